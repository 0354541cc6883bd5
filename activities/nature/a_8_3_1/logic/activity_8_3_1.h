#pragma once
// Activity 8.3.1, the photo album with a magnifier: a strip of farm photos scrolled by two held arrows,
// the photo last tapped large in the frame (the first at the start), and a magnifying glass the child
// moves over it. Every tap on a photo marks the activity completed; play goes on until the child leaves.

#include <string_view>

#include "activities/nature/a_8_3_1/logic/photo_gallery.h"
#include "engine/scene/handle.h"
#include "framework/logic/activity.h"

namespace a_8_3_1::Logic {

// The photos are the textures "1" to "photoCount" of config.xml.
class Activity_8_3_1 : public Common::Logic::Activity {
 public:
  static constexpr std::string_view kTypeName = "a_8_3_1.Logic.Activity_8_3_1";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene value.
  engine::Handle<PhotoGallery> gallery;

  void OnActivityLoaded() override {
    if (auto* strip = gallery.Get()) strip->Init();
  }
  void Validate() override {}
  void DoReset() override {}

  void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(gallery); }
};

}  // namespace a_8_3_1::Logic

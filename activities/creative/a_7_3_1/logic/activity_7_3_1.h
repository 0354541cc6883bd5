#pragma once
// Activity 7.3.1, filling containers: five pictures are dealt one at a time and the child drags each
// into the basket or the toy box. Two buttons repeat the spoken instructions; the picture of the
// containers can be saved to the gallery once a first picture is in. Placing the last picture
// completes the activity; play never ends by itself.

#include <string_view>

#include "activities/creative/a_7_3_1/logic/items_creator.h"
#include "engine/events/event.h"
#include "engine/scene/handle.h"
#include "framework/interface/ui_gallery_save_button.h"
#include "framework/interface/ui_locution_button.h"
#include "framework/logic/activity.h"

namespace a_7_3_1::Logic {

// The data folder gives the pictures "1" to "10" and the instruction clips "1" and "2".
class Activity_7_3_1 : public Common::Logic::Activity {
 public:
  static constexpr std::string_view kTypeName = "a_7_3_1.Logic.Activity_7_3_1";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values.
  engine::Handle<Common::Interface::UILocutionButton> locutionButton1;
  engine::Handle<Common::Interface::UILocutionButton> locutionButton2;
  engine::Handle<ItemsCreator> creator;
  engine::Handle<Common::Interface::UIGallerySaveButton> gallerySaveButton;

  void DoReset() override {}
  void Validate() override {}
  void OnActivityLoaded() override;

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  // Nothing to save until a first picture is placed.
  void Start() override;

 private:
  engine::ScopedConnection saveInitialized_;
  engine::ScopedConnection dropped_;
};

}  // namespace a_7_3_1::Logic

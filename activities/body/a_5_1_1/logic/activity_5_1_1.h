#pragma once
// Activity 5.1.1, sing-along: the play button starts a song and a choir of three sheep, the middle
// one singing; the number buttons choose how many sing. Half a second before the song ends the
// activity shows its text, marks itself completed and returns; the song plays on to its end.

#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "framework/interface/ui_animated_text.h"
#include "framework/logic/activity.h"

namespace a_5_1_1::Logic {

// Data: the clip "song"; the text "ui_completed".
class Activity_5_1_1 : public Common::Logic::Activity {
 public:
  static constexpr std::string_view kTypeName = "a_5_1_1.Logic.Activity_5_1_1";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values.
  engine::Handle<engine::AudioSource> aSource;  // receives the song
  engine::Handle<Common::Interface::UIAnimatedText> animatedText;

  // Nothing plays until the play button is tapped.
  void OnActivityLoaded() override;
  void DoReset() override {}
  void Validate() override {}

  void VisitReferences(engine::ReferenceVisitor& visitor) override {
    visitor(aSource);
    visitor(animatedText);
  }

 protected:
  void Awake() override;
};

}  // namespace a_5_1_1::Logic

#pragma once
// Activity 4.1.2, butterfly wings: the left wing shows a pattern, the right wing another; the child taps
// the right wing through the patterns until it mirrors the left and checks. A right check flies the
// butterfly away and a new one comes with the next left pattern; after as many right answers as there
// are patterns the activity is completed and the order starts again at 1. It never returns by itself.

#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"
#include "framework/interface/ui_tutorial_item.h"
#include "framework/interface/ui_validate_button.h"
#include "framework/logic/activity.h"

namespace a_4_1_2::Logic {

class Wing;
class Butterfly;
class ButterflyHunter;

// The answer sounds play on the activity's own audio source.
class Activity_4_1_2 : public Common::Logic::Activity {
 public:
  static constexpr std::string_view kTypeName = "a_4_1_2.Logic.Activity_4_1_2";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr std::string_view kWingsVar = "wings";
  static constexpr float kBlinkSize = 1.1f;
  static constexpr float kFlyDelay = 0.75f;

  // Scene values.
  std::shared_ptr<engine::AudioClip> ok;
  std::shared_ptr<engine::AudioClip> wrong;
  engine::Handle<Common::Interface::UIValidateButton> validateButton;
  engine::Handle<Wing> leftWing;
  engine::Handle<Wing> rightWing;
  engine::Handle<Butterfly> butterfly;
  engine::Handle<ButterflyHunter> butterflyHunter;
  engine::Handle<Common::Interface::UITutorialItem> tutorialItem;

  int NumberWings() const { return numberWings; }
  int CorrectWings() const { return correctWings; }

  void DoReset() override {}
  void OnActivityLoaded() override;
  void Validate() override;

  // The left wing shows `correctWings`, the right one another pattern drawn among the rest.
  void SelectWings();
  void EnableValidateButton();
  void ShowButterflyAndHunter();
  bool CheckAllWingsOK() const { return correctWings == numberWings; }
  // A whole number from 1 to N.
  int RandomNumber() const;

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 private:
  void PlayAnswer(const std::shared_ptr<engine::AudioClip>& clip);
  engine::Routine Fly();
  engine::Routine DelayBlink();

  int numberWings = 0;
  int correctWings = 1;
};

}  // namespace a_4_1_2::Logic

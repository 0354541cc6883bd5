#pragma once
// Activity 2.2.1, domino chains: levels in order, each a chain with empty slots and the loose
// dominoes that fill them. The child drags each onto a slot, turns it and checks: right slots lock,
// a right level leads on, the dominoes of wrong slots flash and fly home. After the last level the
// activity is completed, shows its closing text and returns.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "activities/maths/a_2_2_1/interface/animated_sheep.h"
#include "activities/maths/a_2_2_1/logic/domino_level.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"
#include "framework/interface/ui_animated_text.h"
#include "framework/interface/ui_counter.h"
#include "framework/interface/ui_validate_button.h"
#include "framework/logic/activity.h"

namespace a_2_2_1::Logic {

// On the activity's scene object, which carries the audio source of the answer sounds. It reads no
// data file: the levels are the scene's; the closing text is the activity's "ui_animatedText".
class Activity_2_2_1 : public Common::Logic::Activity {
 public:
  static constexpr std::string_view kTypeName = "a_2_2_1.Logic.Activity_2_2_1";
  std::string_view TypeName() const override { return kTypeName; }

  using Callback = std::function<void()>;

  static constexpr std::string_view kTextKey = "ui_animatedText";
  static constexpr float kFinishTextTime = 1;

  // Scene values.
  engine::Handle<Common::Interface::UICounter> uiCounter;
  engine::Handle<Common::Interface::UIValidateButton> validateButton;
  float levelChangeTime = 2;
  float levelChangeWaitTime = 0.5f;
  float sheepAnimationTime = 3;
  std::vector<engine::Handle<DominoLevel>> levels;
  engine::Handle<Interface::AnimatedSheep> animatedSheep;
  engine::Handle<Common::Interface::UIAnimatedText> finishText;
  engine::Handle<engine::AudioSource> finishSound;  // none when the closing text plays it
  engine::Handle<engine::AudioSource> counterSlideSound;
  std::shared_ptr<engine::AudioClip> correctSound;
  std::shared_ptr<engine::AudioClip> incorrectSound;

  int CurrentIndex() const { return currentIndex; }
  DominoLevel* CurrentLevel() const;
  void SetCollidersEnabled(bool enabled);
  bool LevelCorrect() const;

  void OnActivityLoaded() override;
  void Validate() override;
  void DoReset() override;

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;

 private:
  void SetLevel();
  void AdvanceLevel();
  void ClearLevel();
  void ResetLevel();
  void DoPositiveFeedback(Callback callback);
  void DoNegativeFeedback(Callback callback);
  void Play(const std::shared_ptr<engine::AudioClip>& clip);

  engine::Routine StartNextFrame();
  engine::Routine SetLevelAfter(float seconds);
  engine::Routine DoDelayFinishFeedback();

  int currentIndex = 0;
};

}  // namespace a_2_2_1::Logic

#pragma once
// Activity 3.3.2, birds' song memory: after the start button the four birds sing a random sequence,
// one a second, and the child taps them back in order. A whole right sequence adds one to the
// counter, and the next start plays one bird more; a wrong tap sets the counter to 0, the cat rises,
// the birds fly off and come back, and the next start plays one bird again. The counter reaching the
// var "complete" completes the activity; play goes on and never returns by itself.

#include <memory>
#include <string_view>
#include <vector>

#include "activities/music/a_3_3_2/logic/bird.h"
#include "activities/music/a_3_3_2/logic/birds_controller.h"
#include "activities/music/a_3_3_2/logic/cat.h"
#include "activities/music/a_3_3_2/logic/start_button.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "framework/interface/ui_counter.h"
#include "framework/logic/activity.h"

namespace a_3_3_2::Logic {

// On the activity's scene object, whose audio source plays `ok` and `wrong`.
// config.xml: var "complete"; the clips "0" to "3", bird k's call.
class Activity_3_3_2 : public Common::Logic::Activity {
 public:
  static constexpr std::string_view kTypeName = "a_3_3_2.Logic.Activity_3_3_2";
  std::string_view TypeName() const override { return kTypeName; }
  static constexpr float kOkDelay = 0.8f;
  static constexpr float kNextSequenceDelay = 2;
  static constexpr float kScapeGap = 0.1f;
  static constexpr float kReturnDelay = 4.5f;
  static constexpr float kStartAfterReturn = 2.5f;
  static constexpr float kIdleSettle = 2;

  // Scene values.
  std::vector<engine::Handle<Bird>> Birds;  // index = bird id
  engine::Handle<Common::Interface::UICounter> sequenceCounter;
  std::shared_ptr<engine::AudioClip> ok;
  std::shared_ptr<engine::AudioClip> wrong;
  engine::Handle<Cat> cat;
  engine::Handle<StartButton> startButton;
  std::vector<engine::Handle<engine::Object>> tutorialItems;
  engine::Handle<BirdsController> birdsController;
  float waitForNextBirdTime = 1;

  int Sequence() const { return sequence; }
  const std::vector<int>& BirdsSequence() const { return birdsSequence; }
  bool CorrectSequence() const { return correctSequence; }

  void StartActivity();
  void NextSequence();
  void BirdColliders(bool state);
  // Whether bird `b` is the next of the sequence; a wrong one ends the sequence at once.
  bool CheckBird(int b);
  void EnableTutorialItems(bool state);

  void Validate() override;
  void DoReset() override {}
  void OnActivityLoaded() override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 private:
  void LoadBirdsSounds();
  void SelectSequence();
  void LaunchBirdsSequence();
  void CorrectIteration();
  void ErrorSequence();
  void BirdsScape();
  void IdleAnim();
  void Play(const std::shared_ptr<engine::AudioClip>& clip);
  engine::Routine WaitForNextBird();
  engine::Routine PlaySound();
  engine::Routine WaitForNextSequence();
  engine::Routine WaitAndScape();
  engine::Routine WaitToReturn();
  engine::Routine BirdsReturn();
  engine::Routine WaitandIdle();

  int sequence = 1;
  std::vector<int> birdsSequence;
  bool correctSequence = false;
  bool firstTime = true;
};

}  // namespace a_3_3_2::Logic

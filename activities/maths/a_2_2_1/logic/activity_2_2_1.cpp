/*
 * Runs the levels one after another: a chain of pieces comes in, Validate checks it and the sheep
 * reacts. SetLevel opens the chain at currentIndex. A right answer leads through AdvanceLevel to
 * the next chain or, after the last, to the finish text and Return; a wrong one leads through
 * ResetLevel to another try at the same chain. Validate turns the button and the chain off, and
 * they come back on when the counter has shown or the wrong pieces are restored.
 */
#include "activities/maths/a_2_2_1/logic/activity_2_2_1.h"

#include "activities/maths/a_2_2_1/logic/domino_piece.h"
#include "engine/log/log.h"
#include "engine/scene/object.h"

namespace a_2_2_1::Logic {

void Activity_2_2_1::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(uiCounter);
  visitor(validateButton);
  visitor(levels);
  visitor(animatedSheep);
  visitor(finishText);
  visitor(finishSound);
  visitor(counterSlideSound);
}

void Activity_2_2_1::Awake() {
  Activity::Awake();
  for (const auto& handle : levels) {
    if (auto* chain = handle.Get()) chain->object().SetActive(true);
  }
}

// Gives null for an index outside the list as well as for a level that has gone, so callers have
// to check.
DominoLevel* Activity_2_2_1::CurrentLevel() const {
  if (currentIndex < 0 || currentIndex >= static_cast<int>(levels.size())) return nullptr;
  return levels[static_cast<std::size_t>(currentIndex)].Get();
}

void Activity_2_2_1::SetCollidersEnabled(bool enabled) {
  if (auto* button = validateButton.Get()) button->SetIsEnabled(enabled);
  if (DominoLevel* chain = CurrentLevel()) chain->SetInteractionEnabled(enabled);
}

bool Activity_2_2_1::LevelCorrect() const {
  const DominoLevel* chain = CurrentLevel();
  // No chain counts as correct, so a gap in the list is passed over instead of stopping the child
  // there.
  return chain == nullptr || chain->IsCorrect();
}

// The flag is static and so shared by all pieces; it keeps its value until something clears it.
void Activity_2_2_1::DoReset() { TutorialInteractiveDominoPiece::TutorialShown = false; }

void Activity_2_2_1::OnActivityLoaded() {
  SetCollidersEnabled(false);
  StartCoroutine(StartNextFrame());
}

engine::Routine Activity_2_2_1::StartNextFrame() {
  co_await engine::NextFrame();
  SetLevel();
}

engine::Routine Activity_2_2_1::SetLevelAfter(float seconds) {
  co_await engine::WaitSeconds(seconds);
  SetLevel();
}

void Activity_2_2_1::SetLevel() {
  const engine::Handle<Activity_2_2_1> self(this);
  if (auto* counter = uiCounter.Get()) {
    // SetLevel runs once per level, and without this each run would leave one more handler on the
    // counter.
    counter->OnShow.Clear();
    counter->OnShow.Connect([self](Common::Interface::UICounter&) {
      if (auto* activity = self.Get()) activity->SetCollidersEnabled(true);
    });
    // The index counts from 0 and the counter from 1, so index 2 shows as 3.
    counter->SetValue(currentIndex + 1, true);
  }
  if (auto* slide = counterSlideSound.Get()) slide->Play();
  DominoLevel* chain = CurrentLevel();
  if (chain == nullptr) {
    engine::log::Warning("-- Level not implemeted");
    return;
  }
  // The callback may run after the activity has gone, so it goes through the handle; the sheep
  // starts to follow only then.
  chain->EnterPieces([self] {
    auto* activity = self.Get();
    if (activity == nullptr) return;
    if (auto* sheep = activity->animatedSheep.Get()) sheep->SetFollowInteraction(true);
    if (DominoLevel* current = activity->CurrentLevel()) current->EnableTargets();
  });
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (auto* each = levels[i].Get()) each->SetTargetsEnabled(static_cast<int>(i) == currentIndex);
  }
}

void Activity_2_2_1::Play(const std::shared_ptr<engine::AudioClip>& clip) {
  auto* source = object().GetComponent<engine::AudioSource>();
  if (source != nullptr && clip != nullptr) source->PlayOneShot(clip);
}

void Activity_2_2_1::Validate() {
  if (auto* sheep = animatedSheep.Get()) sheep->SetFollowInteraction(false);
  SetCollidersEnabled(false);
  if (DominoLevel* chain = CurrentLevel()) chain->DisableCorrect();
  const engine::Handle<Activity_2_2_1> self(this);
  if (LevelCorrect()) {
    DoPositiveFeedback([self] {
      auto* activity = self.Get();
      if (activity == nullptr) return;
      if (auto* sheep = activity->animatedSheep.Get()) sheep->StopAnimations();
      if (activity->currentIndex + 1 < static_cast<int>(activity->levels.size())) {
        activity->AdvanceLevel();
        return;
      }
      activity->MarkAsCompleted();
      // currentIndex has not moved on after the last level, so this still reaches the chain on
      // screen.
      if (DominoLevel* chain = activity->CurrentLevel()) chain->ExitPieces();
      activity->StartCoroutine(activity->DoDelayFinishFeedback());
    });
  } else {
    DoNegativeFeedback([self] {
      if (auto* activity = self.Get()) activity->ResetLevel();
    });
  }
}

void Activity_2_2_1::DoPositiveFeedback(Callback callback) {
  Play(correctSound);
  if (auto* sheep = animatedSheep.Get()) {
    sheep->DoHappyAnimation(sheepAnimationTime, std::move(callback));
  } else if (callback) {
    callback();
  }
}

// With a sheep the callback waits for sheepAnimationTime, so the chain's own feedback starts
// alongside the sad animation and before ResetLevel runs.
void Activity_2_2_1::DoNegativeFeedback(Callback callback) {
  Play(incorrectSound);
  if (auto* sheep = animatedSheep.Get()) {
    sheep->DoSadAnimation(sheepAnimationTime, std::move(callback));
  } else if (callback) {
    callback();
  }
  if (DominoLevel* chain = CurrentLevel()) chain->DoIncorrectFeedback();
}

void Activity_2_2_1::AdvanceLevel() {
  // Has to come before the increment, since it sends out the chain at currentIndex.
  ClearLevel();
  ++currentIndex;
  StartCoroutine(SetLevelAfter(levelChangeWaitTime));
}

void Activity_2_2_1::ClearLevel() {
  SetCollidersEnabled(false);
  if (DominoLevel* chain = CurrentLevel()) chain->ExitPieces();
}

// The sheep follows the finger again at once, but the button and the chain stay off until the
// wrong pieces have been restored.
void Activity_2_2_1::ResetLevel() {
  const engine::Handle<Activity_2_2_1> self(this);
  if (DominoLevel* chain = CurrentLevel()) {
    chain->RestoreIncorrectPieces([self] {
      if (auto* activity = self.Get()) activity->SetCollidersEnabled(true);
    });
  }
  if (auto* sheep = animatedSheep.Get()) {
    sheep->StopAnimations();
    sheep->SetFollowInteraction(true);
  }
}

// Half of levelChangeTime passes before the text and one more second before the return. If the
// lookup gives no words, the text shows what it already holds. Return is reached even without a
// text or a sound.
engine::Routine Activity_2_2_1::DoDelayFinishFeedback() {
  co_await engine::WaitSeconds(levelChangeTime * 0.5f);
  if (auto* text = finishText.Get()) {
    if (const auto words = Text(kTextKey)) text->SetText(*words);
    text->Show(kFinishTextTime);
  }
  if (auto* sound = finishSound.Get()) sound->Play();
  co_await engine::WaitSeconds(1);
  Return();
}

}  // namespace a_2_2_1::Logic

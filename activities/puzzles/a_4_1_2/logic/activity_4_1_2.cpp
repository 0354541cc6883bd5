/*
 * Deals pairs of wing patterns and judges the child's check. Loading reads the number of patterns,
 * deals the first pair and shows the butterfly and its hunter. Validate compares the two wings: a
 * difference gives the button back for another try, a match starts the flight and moves
 * correctWings on. That counter is both the left pattern and the progress, so SelectWings must run
 * after it has moved to show the next pair.
 */
#include "activities/puzzles/a_4_1_2/logic/activity_4_1_2.h"

#include <string>

#include "activities/puzzles/a_4_1_2/logic/butterfly.h"
#include "activities/puzzles/a_4_1_2/logic/butterfly_hunter.h"
#include "activities/puzzles/a_4_1_2/logic/wing.h"
#include "engine/audio/audio_source.h"
#include "engine/random/random.h"
#include "engine/scene/object.h"
#include "framework/interface/game_feedback.h"

namespace a_4_1_2::Logic {

void Activity_4_1_2::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(validateButton);
  visitor(leftWing);
  visitor(rightWing);
  visitor(butterfly);
  visitor(butterflyHunter);
  visitor(tutorialItem);
}

void Activity_4_1_2::OnActivityLoaded() {
  numberWings = Var(kWingsVar).AsInt();
  if (numberWings < 2) {
    // The right wing must be dealt a pattern other than the left's: with fewer than two there is none.
    const int given = numberWings;
    // Zero also makes SelectWings and Validate return early, so an unplayable activity deals and
    // judges nothing.
    numberWings = 0;
    if (auto* wing = rightWing.Get()) wing->ChangeColliderState(false);
    Common::Logic::LeaveUnplayable("Activity_4_1_2: config.xml var \"" + std::string(kWingsVar) + "\" is " +
                                   std::to_string(given) + ", at least 2 patterns are needed");
    return;
  }
  if (auto* button = validateButton.Get()) button->SetIsEnabled(true);
  SelectWings();
  ShowButterflyAndHunter();
  if (auto* hint = tutorialItem.Get()) hint->Show();
}

int Activity_4_1_2::RandomNumber() const { return engine::random::Range(1, numberWings + 1); }

void Activity_4_1_2::SelectWings() {
  if (numberWings < 2) return;
  // Among the N - 1 patterns other than the left's, so the draw never repeats.
  int right = engine::random::Range(1, numberWings);
  // Skips over the left pattern. With 4 patterns and 2 on the left, the draw is 1, 2 or 3: 1
  // stays, 2 becomes 3 and 3 becomes 4.
  if (right >= correctWings) ++right;
  if (auto* wing = leftWing.Get()) wing->SetTextureId(correctWings);
  if (auto* wing = rightWing.Get()) wing->SetTextureId(right);
}

void Activity_4_1_2::EnableValidateButton() {
  if (auto* button = validateButton.Get()) {
    button->SetIsEnabled(true);
    button->Blink(kBlinkSize, -1);
  }
}

void Activity_4_1_2::ShowButterflyAndHunter() {
  if (auto* fly = butterfly.Get()) fly->object().SetActive(true);
  if (auto* hunter = butterflyHunter.Get()) {
    hunter->object().SetActive(true);
    hunter->HunterAnim();
  }
}

void Activity_4_1_2::PlayAnswer(const std::shared_ptr<engine::AudioClip>& clip) {
  if (auto* source = object().GetComponent<engine::AudioSource>()) {
    // Both answers share one source, so the clip has to be set before each play.
    source->SetClip(clip);
    source->Play();
  }
}

void Activity_4_1_2::Validate() {
  if (auto* button = validateButton.Get()) {
    // Off before the check, so a second press cannot count the same answer twice; only a wrong
    // answer turns it on again here.
    button->SetIsEnabled(false);
    button->StopBlink(true);
  }
  const Wing* left = leftWing.Get();
  Wing* right = rightWing.Get();
  if (left == nullptr || right == nullptr || numberWings < 2) return;
  if (left->TextureId() != right->TextureId()) {
    PlayAnswer(wrong);
    if (auto* button = validateButton.Get()) button->SetIsEnabled(true);
    // The blink was stopped earlier in this same call, so it is started again a frame later.
    StartCoroutine("DelayBlink", DelayBlink());
    return;
  }
  // The pattern must not change under further taps once it has been accepted.
  right->ChangeColliderState(false);
  PlayAnswer(ok);
  StartCoroutine("Fly", Fly());
  // Tested before the counter moves: with 4 patterns, the right answer at 4 completes the activity
  // and the order restarts at 1. The flight has already been started, so the last butterfly leaves
  // too.
  if (CheckAllWingsOK()) {
    MarkAsCompleted();
    correctWings = 1;
  } else {
    ++correctWings;
  }
}

engine::Routine Activity_4_1_2::Fly() {
  co_await engine::WaitSeconds(kFlyDelay);
  // Looked up after the delay, since the butterfly may be gone by then.
  if (auto* fly = butterfly.Get()) fly->Fly();
}

engine::Routine Activity_4_1_2::DelayBlink() {
  co_await engine::NextFrame();
  if (auto* button = validateButton.Get()) button->Blink(kBlinkSize, -1);
}

}  // namespace a_4_1_2::Logic

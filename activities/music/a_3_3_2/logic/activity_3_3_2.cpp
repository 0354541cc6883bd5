/*
 * Drives the birds' memory game as a chain of timed routines. StartActivity begins again at one
 * bird and NextSequence sings at the current length; both lead to WaitForNextBird, which opens the
 * colliders when the song is over. CheckBird then shortens birdsSequence, ends the round well or
 * calls ErrorSequence. Both endings close the colliders and, after their waits, show the start
 * button.
 */
#include "activities/music/a_3_3_2/logic/activity_3_3_2.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/random/random.h"

namespace a_3_3_2::Logic {

void Activity_3_3_2::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(Birds);
  visitor(sequenceCounter);
  visitor(cat);
  visitor(startButton);
  visitor(tutorialItems);
  visitor(birdsController);
}

void Activity_3_3_2::OnActivityLoaded() {
  LoadBirdsSounds();
  if (auto* counter = sequenceCounter.Get()) counter->SetValue(0, false);
}

void Activity_3_3_2::LoadBirdsSounds() {
  for (const auto& handle : Birds) {
    if (auto* bird = handle.Get()) bird->Init();
  }
}

// The colliders opened here are closed again through NextSequence, so taps wait for the end of the
// song. The length goes back to 1 here, not in ErrorSequence.
void Activity_3_3_2::StartActivity() {
  if (firstTime) {
    firstTime = false;
    EnableTutorialItems(true);
  }
  sequence = 1;
  BirdColliders(true);
  IdleAnim();
  NextSequence();
  if (auto* button = startButton.Get()) button->ShowAndHide(false);
}

void Activity_3_3_2::NextSequence() {
  SelectSequence();
  LaunchBirdsSequence();
  if (auto* button = startButton.Get()) button->ShowAndHide(false);
}

// Draws the whole sequence afresh instead of adding to the last one, and a bird can come twice
// running. Range leaves out its upper bound, so four birds give 0 to 3, the indexes of Birds.
void Activity_3_3_2::SelectSequence() {
  birdsSequence.clear();
  const int birds = static_cast<int>(Birds.size());
  std::string sung;
  for (int k = 0; k < sequence && birds > 0; ++k) {
    birdsSequence.push_back(engine::random::Range(0, birds));
    sung += " " + std::to_string(birdsSequence.back());
  }
  // Says what the child has to repeat, for whoever follows a game from its log.
  engine::log::Info("Activity_3_3_2: the birds sing" + sung);
}

void Activity_3_3_2::LaunchBirdsSequence() {
  BirdColliders(false);
  StartCoroutine("WaitForNextBird", WaitForNextBird());
}

engine::Routine Activity_3_3_2::WaitForNextBird() {
  // A copy: the child's taps take entries off the sequence only once it has been sung.
  const std::vector<int> sung = birdsSequence;
  for (const int b : sung) {
    if (auto* bird = Birds[static_cast<std::size_t>(b)].Get()) bird->Sing();
    // Waited after the last bird too: three birds at 1 second keep the colliders closed for 3
    // seconds.
    co_await engine::WaitSeconds(waitForNextBirdTime);
  }
  BirdColliders(true);
  correctSequence = false;
  IdleAnim();
  if (auto* birds = birdsController.Get()) birds->Blink();
}

void Activity_3_3_2::BirdColliders(bool state) {
  for (const auto& handle : Birds) {
    if (auto* bird = handle.Get()) bird->EnableCollider(state);
  }
}

// A right tap takes the front entry off: with 2 0 2, the taps 2 and 0 leave just 2, and the third
// finishes the round. That last entry stays until SelectSequence clears it, so the colliders are
// closed at once. With an empty sequence a tap counts as wrong.
bool Activity_3_3_2::CheckBird(int b) {
  if (!birdsSequence.empty() && birdsSequence.front() == b) {
    if (birdsSequence.size() < 2) {
      correctSequence = true;
      BirdColliders(false);
      CorrectIteration();
      StartCoroutine("PlaySound", PlaySound());
    } else {
      birdsSequence.erase(birdsSequence.begin());
    }
    return true;
  }
  Play(wrong);
  ErrorSequence();
  if (auto* counter = sequenceCounter.Get()) counter->SetValue(0, true);
  return false;
}

void Activity_3_3_2::CorrectIteration() {
  if (auto* counter = sequenceCounter.Get()) counter->SetValue(counter->GetValue() + 1, true);
  Validate();
}

void Activity_3_3_2::Validate() {
  const auto* counter = sequenceCounter.Get();
  // CorrectIteration raises the counter by one before calling Validate, so it can't step over a
  // positive target and equality is enough.
  if (counter != nullptr && counter->GetValue() == static_cast<int>(Var("complete"))) MarkAsCompleted();
}

engine::Routine Activity_3_3_2::PlaySound() {
  co_await engine::WaitSeconds(kOkDelay);
  Play(ok);
  StartCoroutine("WaitForNextSequence", WaitForNextSequence());
}

// The button appears 0.8 + 2 = 2.8 seconds after the last right tap, with the length already
// raised for NextSequence.
engine::Routine Activity_3_3_2::WaitForNextSequence() {
  co_await engine::WaitSeconds(kNextSequenceDelay);
  ++sequence;
  if (auto* button = startButton.Get()) button->ShowAndHide(true);
}

// Four birds leave 0.1 to 0.4 seconds after the wrong tap, the cat hides and the birds return at
// 4.5, and the button shows at 4.5 + 2.5 = 7. The leaving must finish before the return, so
// kScapeGap times the number of birds has to stay below kReturnDelay.
void Activity_3_3_2::ErrorSequence() {
  if (auto* theCat = cat.Get()) theCat->Show();
  BirdColliders(false);
  BirdsScape();
  if (auto* button = startButton.Get()) button->SetFirst(true);
  StartCoroutine("WaitToReturn", WaitToReturn());
}

void Activity_3_3_2::BirdsScape() { StartCoroutine("WaitAndScape", WaitAndScape()); }

engine::Routine Activity_3_3_2::WaitAndScape() {
  for (const auto& handle : Birds) {
    co_await engine::WaitSeconds(kScapeGap);
    if (auto* bird = handle.Get()) bird->Scape();
  }
}

engine::Routine Activity_3_3_2::WaitToReturn() {
  co_await engine::WaitSeconds(kReturnDelay);
  if (auto* theCat = cat.Get()) theCat->Hide();
  StartCoroutine("BirdsReturn", BirdsReturn());
}

engine::Routine Activity_3_3_2::BirdsReturn() {
  for (const auto& handle : Birds) {
    if (auto* bird = handle.Get()) bird->Return();
  }
  co_await engine::WaitSeconds(kStartAfterReturn);
  if (auto* button = startButton.Get()) button->ShowAndHide(true);
}

void Activity_3_3_2::IdleAnim() { StartCoroutine("WaitandIdle", WaitandIdle()); }

engine::Routine Activity_3_3_2::WaitandIdle() {
  for (const auto& handle : Birds) {
    if (auto* bird = handle.Get()) bird->Idle();
    // The pause is 0 or 1 whole seconds, so the gaps between the birds vary.
    co_await engine::WaitSeconds(static_cast<float>(engine::random::Range(0, 2)));
  }
  co_await engine::WaitSeconds(kIdleSettle);
}

void Activity_3_3_2::EnableTutorialItems(bool state) {
  for (const auto& handle : tutorialItems) {
    if (auto* item = handle.Get()) item->SetActive(state);
  }
}

void Activity_3_3_2::Play(const std::shared_ptr<engine::AudioClip>& clip) {
  auto* source = object().GetComponent<engine::AudioSource>();
  if (source == nullptr || !clip) return;
  source->Stop();
  source->SetClip(clip);
  source->Play();
}

}  // namespace a_3_3_2::Logic

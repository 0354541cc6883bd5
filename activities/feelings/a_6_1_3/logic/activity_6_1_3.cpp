/*
 * Runs the dance in rounds, with currentSheep as the index of the latest sheep called to the
 * stage. Dancing starts a round and then either NewSheep, which lets the next newcomer peek in, or
 * Applause after the last one. A tap on a dancer reaches SheepOnClick, which ends the round and
 * has that sheep whistle; the newcomer's arrival calls Dancing again. The sheeps' colliders gate
 * these steps, so they must go on and off in pace with currentSheep.
 */
#include "activities/feelings/a_6_1_3/logic/activity_6_1_3.h"

#include <string>

#include "activities/feelings/a_6_1_3/interface/curtain.h"
#include "activities/feelings/a_6_1_3/interface/sheep.h"
#include "framework/interface/game_feedback.h"

namespace a_6_1_3::Logic {

namespace {
constexpr std::string_view kEndTextId = "ui_completed";
constexpr float kAnimatedTextTime = 1;
// Hints go on the dancers only while the first two newcomers peek in, and only on sheeps 0 and 1.
constexpr int kLastHintedNewcomer = 2;
constexpr int kHintedSheeps = 2;
}  // namespace

void Activity_6_1_3::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(curtain);
  visitor(sheeps);
  visitor(animatedText);
  visitor(audioSource);
}

Interface::Sheep* Activity_6_1_3::SheepAt(int index) const {
  if (index < 0 || index >= static_cast<int>(sheeps.size())) return nullptr;
  return sheeps[static_cast<std::size_t>(index)].Get();
}

void Activity_6_1_3::OnActivityLoaded() {
  if (sheeps.empty() || SheepAt(0) == nullptr || curtain.Get() == nullptr) {
    Common::Logic::LeaveUnplayable("Activity_6_1_3: the scene holds no sheep behind the curtains");
    return;
  }
  if (auto* text = animatedText.Get()) text->SetText(Text(kEndTextId).value_or(""));
  const engine::Handle<Activity_6_1_3> self(this);
  // Clearing first keeps a second load from connecting a sheep twice, which would handle one tap
  // two times.
  connections_.clear();
  for (const auto& handle : sheeps) {
    Interface::Sheep* sheep = handle.Get();
    if (sheep == nullptr) continue;
    connections_.emplace_back(sheep->OnClickHandler.Connect([self](Interface::Sheep& sender) {
      if (auto* activity = self.Get()) activity->SheepOnClick(sender);
    }));
    sheep->Hide();
  }
  curtain.Get()->EnableCollider(true);
  tutorialInitialized = false;
  LoadScene();
}

void Activity_6_1_3::LoadScene() {
  currentSheep = 0;
  dancing = false;
  if (auto* source = audioSource.Get()) {
    source->SetClip(songClip);
    // The song has to loop, since a round lasts until the child taps a dancer, however long that
    // takes.
    source->SetLoop(true);
  }
}

void Activity_6_1_3::EnableSheeps(bool enabled) {
  for (int i = 0; i <= currentSheep; ++i) {
    if (auto* sheep = SheepAt(i)) sheep->EnableCollider(enabled);
  }
}

void Activity_6_1_3::SheepOnClick(Interface::Sheep& sender) {
  if (currentSheep <= kLastHintedNewcomer && !tutorialInitialized) {
    for (int i = 0; i <= currentSheep && i < kHintedSheeps; ++i) {
      const Interface::Sheep* sheep = SheepAt(i);
      auto* hint = sheep != nullptr ? sheep->TutorialItem() : nullptr;
      if (hint != nullptr && hint->object().activeSelf()) hint->Hide();
    }
    if (currentSheep == kLastHintedNewcomer) tutorialInitialized = true;
  }
  // Dancing switches the colliders off and NewSheep turns them on only after raising currentSheep,
  // so a tap that gets here finds the newcomer at index currentSheep and the dancers below it.
  if (dancing) {
    if (auto* source = audioSource.Get()) source->Stop();
    for (int i = 0; i < currentSheep; ++i) {
      if (auto* sheep = SheepAt(i)) {
        sheep->EnableCollider(false);
        sheep->ToIdle(false);
      }
    }
    // The whistle starts after all dancers have gone idle: ToIdle turns a sheep from the left side
    // to face left, which would undo its turn toward the newcomer if it came later.
    if (Interface::Sheep* newcomer = SheepAt(currentSheep)) sender.StartWhistle(*newcomer);
    dancing = false;
  } else if (currentSheep == 0) {
    Dancing();
  }
}

void Activity_6_1_3::Dancing() {
  if (auto* source = audioSource.Get()) source->Play();
  for (int i = 0; i <= currentSheep; ++i) {
    if (auto* sheep = SheepAt(i)) {
      sheep->ToDance();
      sheep->EnableCollider(false);
    }
  }
  dancing = true;
  // With four sheeps, the rounds at currentSheep 0, 1 and 2 each call a newcomer, and the round at
  // 3 leads to the applause.
  if (currentSheep < static_cast<int>(sheeps.size()) - 1) {
    StartCoroutine("NewSheep", NewSheep());
  } else {
    StartCoroutine("Applause", Applause());
  }
}

engine::Routine Activity_6_1_3::NewSheep() {
  co_await engine::WaitSeconds(newSheepTime);
  if (currentSheep < kLastHintedNewcomer && !tutorialInitialized) {
    for (int i = 0; i <= currentSheep; ++i) {
      const Interface::Sheep* sheep = SheepAt(i);
      if (auto* hint = sheep != nullptr ? sheep->TutorialItem() : nullptr) hint->Show();
    }
  }
  // The hints above go by the old value, which counts dancers only. From here the index means the
  // newcomer, whose collider stays off because the loop below stops short of it.
  ++currentSheep;
  if (auto* newcomer = SheepAt(currentSheep)) newcomer->Show();
  for (int i = 0; i < currentSheep; ++i) {
    if (auto* sheep = SheepAt(i)) sheep->EnableCollider(true);
  }
}

engine::Routine Activity_6_1_3::Applause() {
  co_await engine::WaitSeconds(applauseTime);
  if (auto* source = audioSource.Get()) {
    source->Stop();
    source->SetLoop(false);
    source->SetClip(applauseClip);
    source->SetVolume(kApplauseVolume);
    source->Play();
  }
  if (auto* text = animatedText.Get()) text->Show(kAnimatedTextTime);
  for (int i = 0; i <= currentSheep; ++i) {
    if (auto* sheep = SheepAt(i)) sheep->ToIdle(false);
  }
  co_await engine::WaitSeconds(closeTime);
  if (auto* stage = curtain.Get()) stage->Close();
  MarkAsCompleted();
  Return();
}

}  // namespace a_6_1_3::Logic

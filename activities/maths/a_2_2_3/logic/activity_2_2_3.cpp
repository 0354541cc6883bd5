/*
 * Runs the odd-one-out rounds, playing each numbered group once in random order. OnData is the
 * gate: only data that passes Refusal gets the taps connected and the first round loaded. Each tap
 * then starts one coroutine, which loads the next group, allows another try, or shows the closing
 * text and returns. Taps stay off from an answer until that coroutine, or the next fade-in,
 * switches them on again.
 */
#include "activities/maths/a_2_2_3/logic/activity_2_2_3.h"

#include <algorithm>
#include <string>
#include <utility>

#include "activities/maths/a_2_2_3/interface/item.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/random/shuffle.h"

namespace a_2_2_3::Logic {

void Activity_2_2_3::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(counter);
  visitor(items);
  visitor(effects);
  visitor(sheepLauncher);
  visitor(animatedText);
}

void Activity_2_2_3::Awake() {
  Activity::Awake();
  // One slot per level, where 0 means free; group numbers therefore have to start at 1. The clamp
  // keeps a negative level count from becoming a huge size.
  groupIndicesUsed.assign(static_cast<std::size_t>(std::max(0, numberLevels)), 0);
}

std::vector<int> Activity_2_2_3::GroupIndicesUsed() const {
  std::vector<int> out;
  for (int group : groupIndicesUsed) {
    if (group != 0) out.push_back(group);
  }
  return out;
}

void Activity_2_2_3::OnActivityLoaded() {
  const engine::Handle<Activity_2_2_3> self(this);
  LoadCustomData<DataModel::GroupsData>(std::string(kDataRoot), [self](DataModel::GroupsData rounds) {
    if (auto* activity = self.Get()) activity->OnData(std::move(rounds));
  });
}

// Gives the first reason the rounds can't be played, or an empty string when they can.
std::string Activity_2_2_3::Refusal(const DataModel::GroupsData& rounds) const {
  if (items.empty()) return "the scene has no item";
  for (int number = 1; number <= numberLevels; ++number) {
    const DataModel::GroupData* group = rounds.Find(number);
    if (group == nullptr) return "no <group id=\"" + std::to_string(number) + "\">";
    // LoadNextGroup works out the pictures from the group number, while OnItemSelected compares
    // with differentId, so the two must agree. Group 3 uses picture 5 as the odd one and 6 for the
    // rest.
    if (group->differentId != 2 * number - 1) {
      return "<group id=\"" + std::to_string(number) + "\"> has different=\"" +
             std::to_string(group->differentId) + "\", not " + std::to_string(2 * number - 1);
    }
    for (int picture : {2 * number - 1, 2 * number}) {
      if (textures.find(std::to_string(picture)) == textures.end()) {
        return "<group id=\"" + std::to_string(number) + "\"> has no texture \"" + std::to_string(picture) +
               "\"";
      }
    }
  }
  return {};
}

void Activity_2_2_3::OnData(DataModel::GroupsData rounds) {
  if (const std::string refusal = Refusal(rounds); !refusal.empty()) {
    engine::log::Error("Activity_2_2_3: config.xml <" + std::string(kDataRoot) + ">: " + refusal);
    Return();
    return;
  }
  groupsData = std::move(rounds);
  const engine::Handle<Activity_2_2_3> self(this);
  for (const auto& handle : items) {
    if (Interface::Item* item = handle.Get()) {
      itemSelected_.emplace_back(item->OnSelected.Connect([self](Interface::Item& sender) {
        if (auto* activity = self.Get()) activity->OnItemSelected(sender);
      }));
    }
  }
  if (auto* text = animatedText.Get()) text->SetText(Text(kClosingTextKey).value_or(""));
  std::fill(groupIndicesUsed.begin(), groupIndicesUsed.end(), 0);
  LoadNextGroup();
  // Set only after the first round is loaded, because Item::Show reads it to decide on the hint;
  // set any earlier, the hint would not appear.
  tutorialInitialized = true;
}

// The pick is 0-based and groups are 1-based, so a pick of 2 means group 3. 0 means that no group
// is left.
int Activity_2_2_3::GetRandomIndex() const {
  const auto pick =
      engine::random::PickFree(static_cast<std::size_t>(std::max(0, numberLevels)),
                               [this](std::size_t i) { return !IsIndexUsed(static_cast<int>(i) + 1); });
  return pick ? static_cast<int>(*pick) + 1 : 0;
}

bool Activity_2_2_3::IsIndexUsed(int group) const {
  return std::find(groupIndicesUsed.begin(), groupIndicesUsed.end(), group) != groupIndicesUsed.end();
}

// Takes the first free slot; when none is left, the group is dropped silently.
void Activity_2_2_3::AddIndexUsed(int group) {
  if (auto it = std::find(groupIndicesUsed.begin(), groupIndicesUsed.end(), 0);
      it != groupIndicesUsed.end()) {
    *it = group;
  }
}

void Activity_2_2_3::LoadNextGroup() {
  currentGroupIndex = GetRandomIndex();
  const DataModel::GroupData* group = groupsData.Find(currentGroupIndex);
  if (group == nullptr) return;  // every group played: the checked data never gets here
  // Has to be in place before the items are shown, since Show asks the activity for the current
  // odd picture.
  currentGroupData = *group;
  const int odd = engine::random::Range(0, static_cast<int>(items.size()));
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (Interface::Item* item = items[i].Get()) {
      // For group 4 the item at position `odd` shows picture 7 and the others show 8.
      const int picture = static_cast<int>(i) == odd ? 2 * currentGroupIndex - 1 : 2 * currentGroupIndex;
      item->Show(*this, picture, true);
    }
  }
  if (auto* badge = counter.Get()) badge->SetValue(currentLevel, true);
  AddIndexUsed(currentGroupIndex);
  ++currentLevel;
}

void Activity_2_2_3::ToggleItems(bool enabled) {
  for (const auto& handle : items) {
    if (Interface::Item* item = handle.Get()) item->SetIsEnabled(enabled);
  }
}

void Activity_2_2_3::OnItemSelected(Interface::Item& sender) {
  engine::AudioSource* source = effects.Get();
  if (sender.Id() == currentGroupData.differentId) {
    if (source != nullptr) source->SetClip(okClip);
    if (auto* flock = sheepLauncher.Get()) flock->LaunchSheeps(kJumps);
    // LoadNextGroup has already raised currentLevel past the round on screen, so it exceeds
    // numberLevels during the last round, not after it.
    if (currentLevel > numberLevels) {
      // Marked at once, so completion doesn't depend on ShowMessage running to its end.
      MarkAsCompleted();
      StartCoroutine("ShowMessage", ShowMessage());
    } else {
      StartCoroutine("DelayNext", DelayNext());
    }
  } else {
    if (source != nullptr) source->SetClip(wrongClip);
    StartCoroutine("DelayRepeat", DelayRepeat());
  }
  if (source != nullptr) source->Play();
  ToggleItems(false);
}

engine::Routine Activity_2_2_3::DelayNext() {
  co_await engine::WaitSeconds(correctWaitTime);
  for (const auto& handle : items) {
    if (Interface::Item* item = handle.Get()) item->Hide();
  }
  // Counts from the start of the fade, as Hide returns at once while the alpha takes 0.5 s to
  // reach 0.
  co_await engine::WaitSeconds(showAgainTime);
  LoadNextGroup();
}

// The same pictures stay up, and only the taps come back, so the child can try the round again.
engine::Routine Activity_2_2_3::DelayRepeat() {
  co_await engine::WaitSeconds(correctWaitTime);
  ToggleItems(true);
}

engine::Routine Activity_2_2_3::ShowMessage() {
  // The last row stays visible for this time, with its taps already off, before it fades and the
  // text comes up.
  co_await engine::WaitSeconds(showMessageTime);
  for (const auto& handle : items) {
    if (Interface::Item* item = handle.Get()) item->Hide();
  }
  if (auto* text = animatedText.Get()) text->Show(kClosingTextTime);
  Return();
}

}  // namespace a_2_2_3::Logic

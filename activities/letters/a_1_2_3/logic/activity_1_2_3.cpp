/*
 * Runs a listening game in rounds: the button plays a question and the player taps the matching
 * picture. The round data is loaded and checked as a whole before anything starts; then
 * LoadNextGroup sets up a round, OnItemSelected judges a tap, and DelayNext or DelayRepeat
 * continues after a pause. The button's clip doubles as a sign that the question is open. After
 * LoadNextGroup, currentGroupIndex already names the following round.
 */
#include "activities/letters/a_1_2_3/logic/activity_1_2_3.h"

#include <string>
#include <utility>

#include "activities/letters/a_1_2_3/logic/image_item.h"
#include "engine/log/log.h"
#include "engine/random/shuffle.h"
#include "engine/scene/object.h"
#include "foundation/ui/ui_extensions.h"

namespace a_1_2_3::Logic {

void Activity_1_2_3::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(sheepController);
  visitor(counter);
  visitor(locutionButton);
  visitor(items);
  visitor(animatedText);
  visitor(effects);
  visitor(label);
  visitor(tutorialItem);
}

// Keeps the caption, button and hint out of sight until the data has arrived; OnData brings back
// the button and the hint.
void Activity_1_2_3::Awake() {
  Activity::Awake();
  if (auto* caption = label.Get()) caption->SetAlpha(0);
  if (auto* button = locutionButton.Get()) button->object().SetActive(false);
  if (auto* hint = tutorialItem.Get()) hint->object().SetActive(false);
}

void Activity_1_2_3::OnActivityLoaded() {
  // The data may arrive after this object is gone, so the callback holds a handle and not the bare
  // pointer.
  const engine::Handle<Activity_1_2_3> self(this);
  LoadCustomData<DataModel::GroupsData>(std::string(kDataRoot), [self](DataModel::GroupsData rounds) {
    if (auto* activity = self.Get()) activity->OnData(std::move(rounds));
  });
}

// Returns the reason why the rounds cannot be played, or an empty string if they can. Picture ids
// run on across rounds: with three items, round 2 owns 4 to 6, so correct="7" is refused there.
// Checking every round now keeps a gap in the data from surfacing in the middle of a game.
std::string Activity_1_2_3::Refusal(const DataModel::GroupsData& rounds) const {
  const int n = static_cast<int>(items.size());
  if (n == 0) return "the scene has no picture";
  for (int k = 1; k <= groupCount; ++k) {
    const std::string round = "<group id=\"" + std::to_string(k) + "\">";
    const DataModel::GroupData* group = rounds.Find(k);
    if (group == nullptr) return "no " + round;
    if (group->correctId < n * (k - 1) + 1 || group->correctId > n * k) {
      return round + " has correct=\"" + std::to_string(group->correctId) + "\", not one of its pictures " +
             std::to_string(n * (k - 1) + 1) + " to " + std::to_string(n * k);
    }
    for (int picture = n * (k - 1) + 1; picture <= n * k; ++picture) {
      if (textures.find(std::to_string(picture)) == textures.end()) {
        return round + " has no texture \"" + std::to_string(picture) + "\"";
      }
    }
    if (audios.find(std::to_string(k)) == audios.end())
      return round + " has no audio \"" + std::to_string(k) + "\"";
  }
  return {};
}

void Activity_1_2_3::OnData(DataModel::GroupsData rounds) {
  if (const std::string refusal = Refusal(rounds); !refusal.empty()) {
    engine::log::Error("Activity_1_2_3: config.xml <" + std::string(kDataRoot) + ">: " + refusal);
    // Leaves before any tap handler is connected, with the button still hidden.
    Return();
    return;
  }
  groupsData = std::move(rounds);
  const engine::Handle<Activity_1_2_3> self(this);
  for (const auto& handle : items) {
    if (ImageItem* item = handle.Get()) {
      // The connections are collected in a member, one per picture, so they outlast this function.
      itemSelected_.emplace_back(item->OnSelected.Connect([self](ImageItem& sender) {
        if (auto* activity = self.Get()) activity->OnItemSelected(sender);
      }));
    }
  }
  if (auto* button = locutionButton.Get()) {
    // The pictures take taps once the question has been asked: never after the right answer, when the
    // button has no clip.
    asked_ = button->OnSelected.Connect([self](Common::Interface::UIButton& sender) {
      if (auto* activity = self.Get(); activity != nullptr && sender.Clip() != nullptr)
        activity->ToggleItems(true);
    });
  }
  if (auto* text = animatedText.Get()) text->SetText(Text(kClosingTextKey).value_or(""));
  // The first round is set up before the button appears, so the button already has its clip when
  // it can be pressed.
  LoadNextGroup();
  if (auto* button = locutionButton.Get()) button->object().SetActive(true);
  if (auto* hint = tutorialItem.Get()) hint->Show();
  tutorialInitialized = true;
}

// Gives each item one id from a consecutive block: three items from 4 get 4, 5 and 6 in random
// order. No id repeats, so the right picture is shown exactly once.
std::vector<int> Activity_1_2_3::GetRandomGroup(int startIndex) const {
  std::vector<int> ids;
  for (std::size_t i = 0; i < items.size(); ++i) ids.push_back(startIndex + static_cast<int>(i));
  engine::random::Shuffle(ids);
  return ids;
}

void Activity_1_2_3::LoadNextGroup() {
  const int k = currentGroupIndex;
  if (const DataModel::GroupData* group = groupsData.Find(k)) currentGroupData = *group;
  const std::vector<int> ids = GetRandomGroup(static_cast<int>(items.size()) * (k - 1) + 1);
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (ImageItem* item = items[i].Get()) item->Show(*this, ids[i], false);
  }
  if (auto* button = locutionButton.Get()) {
    button->SetClip(Audio(std::to_string(k)));
    // Later rounds draw attention to the button by blinking; in the first, OnData shows the hint
    // instead.
    if (k > 1) button->Blink(Common::Interface::UIButton::kStartBlinkSize, -1);
  }
  if (auto* badge = counter.Get()) badge->SetValue(k, true);
  // Moved on here, so code running during the round must subtract one to get its number. With
  // three rounds, the last leaves 4, which OnItemSelected recognises as the end.
  currentGroupIndex = k + 1;
  // Pictures stay locked until the button is pressed, so nobody can answer before asking for the
  // question.
  ToggleItems(false);
}

void Activity_1_2_3::ToggleItems(bool enabled) {
  for (const auto& handle : items) {
    if (ImageItem* item = handle.Get()) item->SetIsEnabled(enabled);
  }
}

void Activity_1_2_3::OnItemSelected(ImageItem& sender) {
  engine::AudioSource* source = effects.Get();
  Common::Logic::SheepAnimationController* sheep = sheepController.Get();
  if (sender.Id() == currentGroupData.correctId) {
    // Without a clip, pressing the button no longer unlocks the pictures, so a solved round cannot
    // be answered again during the pause. A wrong answer keeps the clip, so the question can be
    // replayed.
    if (auto* button = locutionButton.Get()) button->SetClip(nullptr);
    if (sheep != nullptr) sheep->Play(0, true, true);
    if (source != nullptr) source->SetClip(okClip);
    sender.SetOk();
    if (auto* caption = label.Get()) {
      caption->SetText(Text("groups_" + std::to_string(currentGroupIndex - 1)).value_or(""));
      UIExtensions::Animate(*caption, kLabelFadeTime, engine::Prop::Alpha, 1.f);
    }
    if (currentGroupIndex > groupCount) {
      if (auto* text = animatedText.Get()) text->Show(1);
      if (source != nullptr) {
        // In the last round the applause takes the place of okClip.
        source->SetClip(applausesClip);
        source->SetVolume(kApplauseVolume);
        source->Play();
      }
      MarkAsCompleted();
      Return();
    } else {
      StartCoroutine("DelayNext", DelayNext());
    }
  } else {
    if (sheep != nullptr) sheep->Play(1, true, true);
    if (source != nullptr) source->SetClip(wrongClip);
    sender.SetWrong();
    // The routine outlives this call, so it gets a handle to the picture instead of the reference.
    StartCoroutine("DelayRepeat", DelayRepeat(engine::Handle<ImageItem>(&sender)));
  }
  if (source != nullptr) source->Play();
  // Locks all pictures after either answer, so a second tap does not start another pause.
  ToggleItems(false);
}

// Leaves the solved picture and its caption visible for a while, clears them, and after a second
// pause loads the next round.
engine::Routine Activity_1_2_3::DelayNext() {
  co_await engine::WaitSeconds(correctWaitTime);
  for (const auto& handle : items) {
    if (ImageItem* item = handle.Get()) item->Hide();
  }
  if (auto* caption = label.Get()) UIExtensions::Animate(*caption, kLabelFadeTime, engine::Prop::Alpha, 0.f);
  co_await engine::WaitSeconds(showAgainTime);
  LoadNextGroup();
}

// Only the wrongly tapped picture is reset; the round, its picture order and its question stay the
// same.
engine::Routine Activity_1_2_3::DelayRepeat(engine::Handle<ImageItem> item) {
  co_await engine::WaitSeconds(correctWaitTime);
  if (ImageItem* picture = item.Get()) picture->HideState();
  ToggleItems(true);
}

}  // namespace a_1_2_3::Logic

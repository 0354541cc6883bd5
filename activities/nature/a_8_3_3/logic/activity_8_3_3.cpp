/*
 * Runs the game of matching each small window to the big window's picture, set after set. The
 * loaded groups are checked by TakeGroups before LoadNextLevel picks an unplayed set and fills the
 * windows. Taps arrive through OnClickedWindow, which enables the check button once each window
 * has been touched. Validate then either sends the wrong windows back to their question mark or
 * lights a bulb and starts the coroutine that leads to the next set or to the end. The flag
 * changingSet spans that change, and levelsUsed counts the sets begun.
 */
#include "activities/nature/a_8_3_3/logic/activity_8_3_3.h"

#include <algorithm>
#include <string>
#include <utility>

#include "activities/nature/a_8_3_3/interface/alpha_controller.h"
#include "activities/nature/a_8_3_3/interface/bulb.h"
#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/random/shuffle.h"
#include "framework/interface/game_feedback.h"

namespace a_8_3_3::Logic {

namespace {

constexpr std::string_view kDataRoot = "groups";
constexpr std::string_view kWhere = "Activity_8_3_3: ";
constexpr std::string_view kEndTextId = "game_end";

}  // namespace

void Activity_8_3_3::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(bigWindow);
  visitor(smallWindows);
  visitor(bulbsContainer);
  visitor(validateButton);
  visitor(animatedText);
  visitor(sheepController);
  visitor(bulbs);
}

void Activity_8_3_3::Awake() {
  Activity::Awake();
  // There is nothing to check yet; OnClickedWindow enables the button when the last untouched
  // window is tapped.
  SetCheckEnabled(false);
}

void Activity_8_3_3::SetCheckEnabled(bool enabled) {
  if (auto* check = validateButton.Get()) check->SetIsEnabled(enabled);
}

void Activity_8_3_3::OnActivityLoaded() {
  // The data arrives in a callback, by which time the activity may be gone, so the callback holds
  // a handle and tests it instead of using this.
  engine::Handle<Activity_8_3_3> self(this);
  LoadCustomData<DataModel::GroupsData>(std::string(kDataRoot), [self](DataModel::GroupsData groups) {
    Activity_8_3_3* activity = self.Get();
    if (activity == nullptr || !activity->TakeGroups(std::move(groups))) return;
    activity->LoadNextLevel();
  });
}

// Returns true only if all the sets that can be played are complete. LoadNextLevel relies on that:
// it indexes the subgroups by window without a check of its own.
bool Activity_8_3_3::TakeGroups(DataModel::GroupsData groupsRead) {
  groupsData = std::move(groupsRead);
  if (auto* text = animatedText.Get()) text->SetText(Text(kEndTextId).value_or(""));
  engine::Handle<Activity_8_3_3> self(this);
  // Old subscriptions are dropped first; otherwise a second call would have each tap handled
  // twice.
  connections_.clear();
  for (const auto& handle : smallWindows) {
    if (auto* window = handle.Get()) {
      connections_.emplace_back(window->OnClickedWindow.Connect([self](Interface::SmallWindow& sender) {
        if (auto* activity = self.Get()) activity->OnClickedWindow(sender);
      }));
    }
  }
  bulbs.clear();
  if (const engine::Object* container = bulbsContainer.Get()) {
    // The order found here is the order in which the bulbs light up, one for each set solved.
    for (auto* bulb : container->GetComponentsInChildren<Interface::Bulb>(true)) bulbs.emplace_back(bulb);
  }
  tutorialInitialized = false;
  gameLoaded = false;
  const std::string file = "\"" + GetConfigPath(category, level, id) + "\"";
  const int groups = static_cast<int>(groupsData.groups.size());
  // The game uses the first gameLength groups of the file; groups beyond totalLevels are neither
  // checked nor played.
  gameLength = std::min(totalLevels, groups);
  if (gameLength < 1 || smallWindows.empty()) {
    Common::Logic::LeaveUnplayable(std::string(kWhere) + file + " has " + std::to_string(groups) +
                                   " <group> under <groups>: nothing to play");
    return false;
  }
  // Every set played fills every small window with five pictures, one of them its answer.
  for (int g = 0; g < gameLength; ++g) {
    const DataModel::GroupData& group = groupsData.groups[static_cast<std::size_t>(g)];
    std::string fault;
    if (group.subgroups.size() < smallWindows.size()) {
      fault = " has " + std::to_string(group.subgroups.size()) + " <subgroup> for " +
              std::to_string(smallWindows.size()) + " small windows";
    }
    // The test of fault in the condition does two jobs: it skips the loop when there are too few
    // subgroups, which would be indexed past their end, and it keeps the first fault found for the
    // message.
    for (std::size_t k = 0; fault.empty() && k < smallWindows.size(); ++k) {
      const DataModel::SubgroupData& sub = group.subgroups[k];
      // The pictures form a half-open range: with five candidates and first = 11, answers 11 to 15
      // pass and 16 is refused.
      if (sub.related < sub.first || sub.related >= sub.first + kCandidates) {
        fault = ": its <subgroup> " + std::to_string(k + 1) + " has its answer " +
                std::to_string(sub.related) + " outside its pictures " + std::to_string(sub.first) + " to " +
                std::to_string(sub.first + kCandidates - 1);
      }
    }
    if (!fault.empty()) {
      Common::Logic::LeaveUnplayable(std::string(kWhere) + file + ": <group id=\"" +
                                     std::to_string(group.id) + "\">" + fault);
      return false;
    }
  }
  // Fewer sets than planned are no obstacle: the game is just shorter, and the log says so.
  if (gameLength < totalLevels) {
    engine::log::Warning(std::string(kWhere) + file + " has " + std::to_string(groups) +
                         " <group>: a game is " + std::to_string(gameLength) + " sets, not " +
                         std::to_string(totalLevels));
  }
  return true;
}

void Activity_8_3_3::LoadNextLevel() {
  gameLoaded = true;
  changingSet = false;
  windowsTouched.clear();
  for (const auto& handle : smallWindows) {
    // The reset must come before the filling below, because it cuts the window's list back to the
    // question mark.
    if (auto* window = handle.Get()) window->ResetWindow();
  }
  Interface::BigWindow* big = bigWindow.Get();
  if (big != nullptr) big->ResetWindow();
  // Among the first sets of the data, those not played yet in this game.
  const auto pick = engine::random::PickFree(static_cast<std::size_t>(gameLength), [this](std::size_t g) {
    return std::find(levelsUsed.begin(), levelsUsed.end(), static_cast<int>(g)) == levelsUsed.end();
  });
  if (!pick) return;  // never: the game ends with its last set
  currentLevel = static_cast<int>(*pick);
  levelsUsed.push_back(currentLevel);
  const DataModel::GroupData& group = groupsData.groups[*pick];
  if (big != nullptr) big->SetTexture(Texture(std::to_string(group.main)));
  for (std::size_t k = 0; k < smallWindows.size(); ++k) {
    const DataModel::SubgroupData& sub = group.subgroups[k];
    // One answer is added per window position, even for an empty window handle, so that index k
    // means the same window here and in Validate.
    if (big != nullptr) big->AddRelatedImage(sub.related);
    if (auto* window = smallWindows[k].Get()) {
      for (int pictureId = sub.first; pictureId < sub.first + kCandidates; ++pictureId) {
        window->AddImage(Texture(std::to_string(pictureId)), pictureId);
      }
    }
  }
  // A size of 1 means this is the game's first set, so the bulbs start dark.
  if (levelsUsed.size() == 1) {
    for (const auto& handle : bulbs) {
      if (auto* bulb = handle.Get()) bulb->Enlighten(false);
    }
  }
  for (const auto& handle : smallWindows) {
    if (auto* window = handle.Get()) window->ShowTexture();
  }
  if (big != nullptr) big->ShowTexture();
  if (!tutorialInitialized && !smallWindows.empty()) {
    if (auto* window = smallWindows.front().Get(); window != nullptr && window->TutorialItem() != nullptr) {
      window->TutorialItem()->Show();
    }
  }
}

void Activity_8_3_3::OnClickedWindow(Interface::SmallWindow& sender) {
  if (!WindowsTakeTaps()) return;
  if (auto* sheep = sheepController.Get()) sheep->Play(kTapAnimation, true, true);
  if (!tutorialInitialized) {
    // The list has a first element here, since TakeGroups refuses a game without small windows.
    if (auto* window = smallWindows.front().Get(); window != nullptr && window->TutorialItem() != nullptr) {
      window->TutorialItem()->Hide();
    }
    tutorialInitialized = true;
  }
  // A window counts once however often it is tapped: with four windows, taps on 0, 2, 2 and 1
  // leave three entries, and the button waits for window 3. The index must match the window's
  // position in smallWindows, because Validate erases entries by position.
  if (std::find(windowsTouched.begin(), windowsTouched.end(), sender.Index()) == windowsTouched.end()) {
    windowsTouched.push_back(sender.Index());
  }
  if (windowsTouched.size() == smallWindows.size()) {
    if (auto* check = validateButton.Get()) {
      check->SetIsEnabled(true);
      check->Blink(kPulseSize, -1);
    }
  }
}

void Activity_8_3_3::Validate() {
  // A second check during a change of set would start a second change.
  if (!WindowsTakeTaps()) return;
  if (auto* check = validateButton.Get()) {
    check->SetIsEnabled(false);
    check->StopBlink(false);
  }
  const Interface::BigWindow* big = bigWindow.Get();
  std::vector<Interface::SmallWindow*> wrong;
  for (std::size_t k = 0; k < smallWindows.size(); ++k) {
    Interface::SmallWindow* window = smallWindows[k].Get();
    if (window == nullptr || big == nullptr) continue;
    const auto& related = big->RelatedImages();
    if (k >= related.size() || related[k] != window->CurrentTextureId()) {
      wrong.push_back(window);
      // Only wrong windows have to be tapped again. If 1 and 3 of four are wrong, 0 and 2 stay in
      // the list, and the button returns after a tap on each of the other two.
      std::erase(windowsTouched, static_cast<int>(k));
    }
  }
  auto* source = object().GetComponent<engine::AudioSource>();
  if (wrong.empty()) {
    // Set before the coroutines start and cleared by LoadNextLevel, so after the last set it stays
    // on.
    changingSet = true;
    Common::Logic::PlayFeedback(source, okClip);
    StartCoroutine("DelayAnimation", DelayAnimation());
    // levelsUsed already includes the current set, so the first set solved lights bulb 0. Sets
    // beyond the number of bulbs light none.
    const std::size_t lit = levelsUsed.size() - 1;
    if (lit < bulbs.size()) {
      if (auto* bulb = bulbs[lit].Get()) bulb->Enlighten(true);
    }
    // In a game of three sets, the first two lead to DelayNext and the third to DelayEnd.
    if (static_cast<int>(levelsUsed.size()) < gameLength) {
      StartCoroutine("DelayNext", DelayNext());
    } else {
      StartCoroutine("DelayEnd", DelayEnd());
    }
  } else {
    Common::Logic::PlayFeedback(source, wrongClip);
    // The right windows keep their picture; these go back to the question mark, and their next tap
    // starts from the first candidate.
    for (Interface::SmallWindow* window : wrong) window->ShowQuestion();
  }
}

engine::Routine Activity_8_3_3::DelayAnimation() {
  co_await engine::WaitSeconds(kAnimationDelay);
  if (auto* sheep = sheepController.Get()) sheep->Play(kRightAnimation, true, true);
}

engine::Routine Activity_8_3_3::DelayNext() {
  co_await engine::WaitSeconds(correctWaitTime);
  for (const auto& handle : smallWindows) {
    if (auto* window = handle.Get()) window->HideTexture();
  }
  if (auto* big = bigWindow.Get()) big->HideTexture();
  // This wait has to cover the fade-out, or the new set would replace pictures that are still
  // visible.
  co_await engine::WaitSeconds(showAgainTime);
  LoadNextLevel();
}

engine::Routine Activity_8_3_3::DelayEnd() {
  // Lets the sound for a right answer finish before the end of the game uses the same audio
  // source; without a clip there is no wait.
  co_await engine::WaitSeconds(okClip != nullptr ? okClip->Length() : 0.f);
  Common::Logic::EndGame(*this, object().GetComponent<engine::AudioSource>(), applauseClip,
                         animatedText.Get());
}

}  // namespace a_8_3_3::Logic

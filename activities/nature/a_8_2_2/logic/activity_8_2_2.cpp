/*
 * Runs the rounds as a chain of coroutines and taps: a wait, the draw of the pictures, the
 * fade-in, the enabling of the colliders, then taps until the set is found, and after that the
 * next round or the ending. The clicks of the row pictures drive it through CheckObject.
 * sideElementsOK against listed tells when a set is done, numberRound against maxRounds when the
 * game is. Pictures are matched by number alone, so a good and a bad one must not share a number.
 */
#include "activities/nature/a_8_2_2/logic/activity_8_2_2.h"

#include <algorithm>
#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/random/shuffle.h"
#include "framework/interface/game_feedback.h"
#include "framework/interface/ui_tutorial_item.h"

namespace a_8_2_2::Logic {

namespace {

constexpr std::string_view kWhere = "Activity_8_2_2: ";
constexpr std::string_view kEndTextId = "ui_completed";
// The hint sits this far above the first listed picture of the lower row.
constexpr float kHintRaise = 50;

bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

void Activity_8_2_2::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(sheepLauncher);
  visitor(animatedText);
  visitor(tutorialItem);
  visitor(sidesElements);
  visitor(upScreenElements);
  visitor(downScreenElements);
}

void Activity_8_2_2::OnActivityLoaded() {
  // The callbacks hold a handle instead of a plain pointer and look the activity up at each click,
  // so a click that finds it gone does nothing.
  engine::Handle<Activity_8_2_2> self(this);
  // Old connections go first, so a repeated load does not leave a tap handled twice: the second
  // pass would find the number gone from the side list and play the wrong sound.
  connections_.clear();
  for (const auto* row : {&upScreenElements, &downScreenElements}) {
    for (const auto& handle : *row) {
      auto* element = handle.Get();
      if (element == nullptr) continue;
      connections_.emplace_back(element->OnElementClicked.Connect([self](Interface::Element& sender) {
        if (auto* activity = self.Get()) activity->CheckObject(sender.ElementId());
      }));
    }
  }
  Common::Logic::PlayFeedback(object().GetComponent<engine::AudioSource>(), cameraSound);
  StartCoroutine("WaitAndShow", WaitAndShow());
}

engine::Routine Activity_8_2_2::WaitAndShow() {
  co_await engine::WaitSeconds(kShowDelay);
  SelectScreenRandomImages();
  // With nothing listed no tap could match, and a set ends only after a match, so the round would
  // never finish.
  if (listed == 0) {
    Common::Logic::LeaveUnplayable(std::string(kWhere) +
                                   "no picture to list: the lists of bad pictures are empty");
    co_return;
  }
  ShowElements();
}

void Activity_8_2_2::SetSelectedTextures(std::vector<int>& selected, const std::vector<int>& source,
                                         std::string_view name) {
  selected.clear();
  while (static_cast<int>(selected.size()) < kPicks) {
    // The test compares values, not indices, so a number that stands twice in the source is still
    // chosen once. From {4, 4, 7} the set gets 4 and 7; then no index is free and the loop ends
    // with two pictures.
    const auto pick = engine::random::PickFree(source.size(),
                                               [&](std::size_t i) { return !Contains(selected, source[i]); });
    if (!pick) {
      engine::log::Error(std::string(kWhere) + "the list " + std::string(name) + " holds " +
                         std::to_string(selected.size()) + " different pictures, not " +
                         std::to_string(kPicks) + ": the set shows what it has");
      return;
    }
    selected.push_back(source[*pick]);
  }
}

void Activity_8_2_2::SelectScreenRandomImages() {
  SetSelectedTextures(selectedUpBad, badUp, "badUp");
  SetSelectedTextures(selectedDownBad, badDown, "badDown");
  SetSelectedTextures(selectedUpGood, goodUp, "goodUp");
  SetSelectedTextures(selectedDownGood, goodDown, "goodDown");
  // The first half of the side list shows the bad pictures of the upper row, the second half those
  // of the lower. With 6 places half is 3, so index 4 takes selectedDownBad[1]. A place beyond the
  // end of a short list gets 0.
  const std::size_t half = sidesElements.size() / 2;
  listed = 0;
  for (std::size_t i = 0; i < sidesElements.size(); ++i) {
    auto* element = sidesElements[i].Get();
    if (element == nullptr) continue;
    const std::vector<int>& from = i < half ? selectedUpBad : selectedDownBad;
    const std::size_t at = i < half ? i : i - half;
    const int number = at < from.size() ? from[at] : 0;
    element->SetPicture(number, "bad/" + std::to_string(number));
    // Counts the pictures really placed, not the places, so a set with fewer than six can still be
    // completed.
    if (number != 0) ++listed;
  }
  SetElements(upScreenElements, selectedUpBad, selectedUpGood);
  SetElements(downScreenElements, selectedDownBad, selectedDownGood);
}

void Activity_8_2_2::SetElements(const std::vector<engine::Handle<Interface::Element>>& row,
                                 const std::vector<int>& bad, const std::vector<int>& good) {
  // The flag travels with its number through the shuffle, because afterwards it picks the sprite's
  // folder and the place of the hint.
  std::vector<std::pair<int, bool>> pictures;
  for (const int number : bad) pictures.emplace_back(number, true);
  for (const int number : good) pictures.emplace_back(number, false);
  engine::random::Shuffle(pictures);
  bool hintPlaced = false;
  for (std::size_t k = 0; k < row.size(); ++k) {
    auto* element = row[k].Get();
    if (element == nullptr) continue;
    if (k >= pictures.size()) {
      element->SetPicture(0, "");
      continue;
    }
    const auto [number, isBad] = pictures[k];
    element->SetPicture(number, std::string(isBad ? "bad/" : "good/") + std::to_string(number));
    auto* hint = tutorialItem.Get();
    // hintPlaced belongs to one call, so each row moves the hint to its own first bad picture, and
    // the lower row, dealt last, decides where it stays. The local position is copied as it is,
    // which is right only while hint and pictures share a parent.
    if (isBad && !hintPlaced && hint != nullptr) {
      hintPlaced = true;
      const engine::Vec3 at = element->object().transform().localPosition();
      hint->transform().SetLocalPosition({at.x, at.y + kHintRaise, at.z});
    }
  }
}

void Activity_8_2_2::ShowElements() {
  for (const auto* list : {&sidesElements, &upScreenElements, &downScreenElements}) {
    for (const auto& handle : *list) {
      auto* element = handle.Get();
      if (element != nullptr && element->ElementId() != 0) element->FadeElement(false);
    }
  }
  StartCoroutine("WaitAndEnableCollider", WaitAndEnableCollider());
}

engine::Routine Activity_8_2_2::WaitAndEnableCollider() {
  // As long as the 0.5 s fade of the elements, so taps and the hint wait until the pictures have
  // come up.
  co_await engine::WaitSeconds(kEnableDelay);
  ShowTutorial();
  EnableColliders(true, true, 0);
}

void Activity_8_2_2::ShowTutorial() {
  // Nothing sets this flag back, so the hint is shown with the first set and not again in later
  // rounds.
  if (!one) return;
  one = false;
  if (auto* hint = tutorialItem.Get()) {
    hint->SetActive(true);
    if (auto* item = hint->GetComponentInChildren<Common::Interface::UITutorialItem>(true)) item->Show();
  }
}

void Activity_8_2_2::HideTutorial() {
  if (auto* hint = tutorialItem.Get()) {
    if (auto* item = hint->GetComponentInChildren<Common::Interface::UITutorialItem>(true)) item->Hide();
  }
}

void Activity_8_2_2::EnableColliders(bool value, bool all, int number) {
  for (const auto* row : {&upScreenElements, &downScreenElements}) {
    for (const auto& handle : *row) {
      auto* element = handle.Get();
      if (element == nullptr) continue;
      if (all) {
        // A place left empty by a short list stays untappable.
        element->EnableCollider(value && element->ElementId() != 0);
      } else if (element->ElementId() == number) {
        element->DisableElement();
      }
    }
  }
}

void Activity_8_2_2::CheckObject(int number) {
  // The first tap, right or wrong, has understood the game: the hint goes.
  HideTutorial();
  bool matched = false;
  for (const auto& handle : sidesElements) {
    auto* element = handle.Get();
    // Number 0 marks a side place that is empty or already found; letting it through would count
    // such places as finds.
    if (element == nullptr || element->ElementId() != number || number == 0) continue;
    matched = true;
    element->FadeElement(true);
    // Found once: the side picture no longer answers to its number.
    element->SetPicture(0, "");
    ++sideElementsOK;
    // Closes and fades the row picture too, so the same find cannot be tapped again.
    EnableColliders(false, false, number);
  }
  auto* source = object().GetComponent<engine::AudioSource>();
  if (!matched) {
    Common::Logic::PlayFeedback(source, wrong);
    return;
  }
  if (sideElementsOK < listed) {
    Common::Logic::PlayFeedback(source, ok);
    return;
  }
  if (auto* sheep = sheepLauncher.Get()) sheep->LaunchSheeps(kJumps);
  // A new draw recounts listed but leaves this count alone, so it has to go back to 0 here.
  sideElementsOK = 0;
  // numberRound starts at 1 and rises only in NextRound, so with maxRounds at 3 the third
  // completed set leads to the ending.
  if (numberRound >= maxRounds) {
    Finish();
  } else {
    NextRound();
  }
}

void Activity_8_2_2::NextRound() {
  // The good pictures still take taps when a set is complete; left open, they would play the wrong
  // sound during the change.
  EnableColliders(false, true, 0);
  Common::Logic::PlayFeedback(object().GetComponent<engine::AudioSource>(), endOfRound);
  ++numberRound;
  StartCoroutine("WaitAndHide", WaitAndHide());
}

engine::Routine Activity_8_2_2::WaitAndHide() {
  co_await engine::WaitSeconds(kHideDelay);
  HideElements(true);
}

void Activity_8_2_2::HideElements(bool showNext) {
  for (const auto* list : {&sidesElements, &upScreenElements, &downScreenElements}) {
    for (const auto& handle : *list) {
      if (auto* element = handle.Get()) element->FadeElement(true);
    }
  }
  // WaitAndShow first waits 1 s, longer than the 0.5 s fade started above, so the pictures are
  // exchanged while they are invisible.
  if (showNext) StartCoroutine("WaitAndShow", WaitAndShow());
}

void Activity_8_2_2::Finish() {
  // False, so that no further set is scheduled behind the closing text.
  HideElements(false);
  EnableColliders(false, true, 0);
  if (auto* text = animatedText.Get()) {
    text->SetText(Text(std::string(kEndTextId)).value_or(""));
    text->Show(kTextTime);
  }
  Common::Logic::PlayFeedback(object().GetComponent<engine::AudioSource>(), applause,
                              Common::Logic::kApplauseVolume);
  StartCoroutine("WaitAndBack", WaitAndBack());
}

engine::Routine Activity_8_2_2::WaitAndBack() {
  co_await engine::WaitSeconds(kBackDelay);
  // Applause still playing after the 3 s wait is cut off before the activity returns.
  if (auto* source = object().GetComponent<engine::AudioSource>()) source->Stop();
  MarkAsCompleted();
  Return();
}

}  // namespace a_8_2_2::Logic

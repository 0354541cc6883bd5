/*
 * Runs the activity's rounds over the bubble groups. The loaded data passes through Refusal before
 * anything is built; then OnData connects the speak button, has the bubbles created and calls
 * SelectBubbleGroup to show the first group. The speak button marks words as asked in the same
 * bubbleGroups that SelectBubbleGroup reads to find a group with words left. correctId links
 * button and bubbles: it holds the number of the word asked, or 0 between words.
 */
#include "activities/letters/a_1_1_1/logic/activity_1_1_1.h"

#include <string>
#include <utility>

#include "activities/letters/a_1_1_1/interface/bubble.h"
#include "activities/letters/a_1_1_1/interface/locution_button.h"
#include "activities/letters/a_1_1_1/interface/middle_bubble.h"
#include "activities/letters/a_1_1_1/logic/container.h"
#include "engine/log/log.h"
#include "engine/random/shuffle.h"
#include "engine/scene/object.h"

namespace a_1_1_1::Logic {

namespace {

// A whole number other than 0, in plain decimal: digits only, no sign, no leading zero.
bool IsBubbleNumber(const std::string& text) {
  // Nine digits always fit an int, so std::stoi cannot overflow on an accepted text. A leading
  // zero would break the match with a bubble's id: "07" becomes 7 and is compared as "7". 0 itself
  // is kept for "no word asked".
  if (text.empty() || text.size() > 9 || text[0] == '0') return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

void Activity_1_1_1::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(tutorialItem);
  visitor(locutionButton);
  visitor(bubbleContainer);
  visitor(sheepController);
  visitor(bubbleList);
  visitor(middleBubbleList);
}

DataModel::BubbleGroupData* Activity_1_1_1::SelectedGroup() {
  // Also covers the -1 that SelectRandomGroup gives when no group is left.
  if (bubbleGroupSelected < 0 || bubbleGroupSelected >= static_cast<int>(bubbleGroups.items.size()))
    return nullptr;
  return &bubbleGroups.items[static_cast<std::size_t>(bubbleGroupSelected)];
}

void Activity_1_1_1::AddBubble(Interface::Bubble& bubble) { bubbleList.emplace_back(&bubble); }

void Activity_1_1_1::AddMiddleBubble(Interface::MiddleBubble& bubble) {
  middleBubbleList.emplace_back(&bubble);
}

void Activity_1_1_1::OnActivityLoaded() {
  const engine::Handle<Activity_1_1_1> self(this);
  LoadCustomData<DataModel::BubbleGroupsData>(std::string(kDataRoot),
                                              [self](DataModel::BubbleGroupsData groups) {
                                                // The activity may be gone by the time the data
                                                // arrives; the groups are then dropped.
                                                if (auto* activity = self.Get())
                                                  activity->OnData(std::move(groups));
                                              });
}

// Gives the first reason the data cannot be played, or an empty string when it can. Later code
// relies on these checks: SelectBubbleGroup indexes positionsList without a test of its own, and
// the speak button converts locutions to numbers unchecked.
std::string Activity_1_1_1::Refusal(const DataModel::BubbleGroupsData& groups) const {
  if (groups.items.empty()) return "no <bubble_group>";
  if (positionsList.size() < kBubbleCount) return "the scene has fewer than six places";
  for (const DataModel::BubbleGroupData& group : groups.items) {
    const std::string entry = "<bubble_group id=\"" + group.id + "\">";
    if (group.items.empty()) return entry + " has no bubble";
    if (group.items.size() > kBubbleCount) {
      return entry + " has " + std::to_string(group.items.size()) + " bubbles, more than six";
    }
    for (const DataModel::BubbleData& bubble : group.items) {
      // Every language is checked, not only the one in use, so bad data shows up whichever
      // language the app runs in.
      for (const auto& locution : bubble.Locution.TranslatedStrings()) {
        if (!IsBubbleNumber(locution.Text())) {
          return entry + " <bubble id=\"" + bubble.id + "\"> has the locution \"" + locution.Text() +
                 "\" in " + locution.Locale() + ", not a whole number other than 0";
        }
      }
      if (bubble.Locution.TranslatedStrings().empty())
        return entry + " <bubble id=\"" + bubble.id + "\"> has no locution";
    }
  }
  return {};
}

void Activity_1_1_1::OnData(DataModel::BubbleGroupsData groups) {
  if (const std::string refusal = Refusal(groups); !refusal.empty()) {
    engine::log::Error("Activity_1_1_1: config.xml <" + std::string(kDataRoot) + ">: " + refusal);
    // Leaves before any button is connected or any bubble created.
    Return();
    return;
  }
  bubbleGroups = std::move(groups);
  if (auto* hint = tutorialItem.Get()) hint->object().SetActive(true);
  const engine::Handle<Activity_1_1_1> self(this);
  if (auto* button = locutionButton.Get()) {
    itemSet_ = button->OnItemSet.Connect([self](Interface::LocutionButton& sender) {
      if (auto* activity = self.Get()) activity->OnItemSet(sender);
    });
    // Pressing the speak button opens the bubbles to taps; the false leaves the button's own state
    // alone.
    selected_ = button->OnSelected.Connect([self](Common::Interface::UIButton&) {
      if (auto* activity = self.Get()) activity->ChangeColliders(true, false);
    });
  }
  if (auto* container = bubbleContainer.Get()) {
    container->CreateBubbles();
    container->MiddleCreateBubbles();
  }
  // Comes last, because it deals the group out to the bubbles already in bubbleList.
  SelectBubbleGroup();
}

bool Activity_1_1_1::CheckAllCompleted() const {
  for (const DataModel::BubbleGroupData& group : bubbleGroups.items) {
    if (!group.Done()) return false;
  }
  return true;
}

void Activity_1_1_1::ResetLists() {
  for (DataModel::BubbleGroupData& group : bubbleGroups.items) {
    // Both levels must be cleared, since Done() is true for a marked group whatever its bubbles
    // say. This also clears flags that config.xml had set at the start.
    group.completed = 0;
    for (DataModel::BubbleData& bubble : group.items) bubble.completed = 0;
  }
}

int Activity_1_1_1::SelectRandomGroup() const {
  const auto pick = engine::random::PickFree(bubbleGroups.items.size(),
                                             [this](std::size_t i) { return !bubbleGroups.items[i].Done(); });
  return pick ? static_cast<int>(*pick) : -1;
}

void Activity_1_1_1::SelectBubbleGroup() {
  if (bubbleGroups.items.empty()) return;
  // Play goes on after completion: the flags are cleared and a group is drawn afresh. Two groups
  // of 6 and 4 words, none marked at the start, take 10 words to get here.
  if (CheckAllCompleted()) {
    ResetLists();
    MarkAsCompleted();
  }
  // A group stays in the draw until its last word has been asked, so the same one can come up
  // several times, even in a row.
  bubbleGroupSelected = SelectRandomGroup();
  const DataModel::BubbleGroupData* group = SelectedGroup();
  if (group == nullptr) return;
  // Changes which bubble object takes which entry; entry i still goes with place i. From here
  // until the next shuffle, bubbleList[i] shows group item i, which ChangeColliders and OnItemSet
  // depend on.
  engine::random::Shuffle(bubbleList);
  for (std::size_t i = 0; i < bubbleList.size(); ++i) {
    Interface::Bubble* bubble = bubbleList[i].Get();
    if (bubble == nullptr) continue;
    if (i >= group->items.size()) {
      // Left over by a smaller group: hidden, and no tap reaches it.
      if (auto* collider = bubble->Collider2d()) collider->SetEnabled(false);
      bubble->object().SetActive(false);
      continue;
    }
    const DataModel::BubbleData& entry = group->items[i];
    bubble->object().SetActive(true);
    bubble->SetSprite(entry.sprite);
    bubble->SetId(entry.id);
    bubble->transform().SetLocalPosition(positionsList[i]);
    // Must follow SetLocalPosition, because Init takes the present position as the centre of the
    // drift.
    bubble->Init();
  }
  if (auto* container = bubbleContainer.Get()) container->Show();
  // The new pictures cannot be tapped until the speak button is pressed.
  ChangeColliders(false, false);
  if (!firstGroup) {
    if (auto* button = locutionButton.Get()) button->Blink(Common::Interface::UIButton::kStartBlinkSize, -1);
  } else {
    firstGroup = false;
  }
}

void Activity_1_1_1::ChangeColliders(bool activate, bool alsoLocution) {
  const DataModel::BubbleGroupData* group = SelectedGroup();
  // With no group selected, every bubble counts as shown. With a group of four and six bubbles,
  // indexes 0 to 3 follow activate while 4 and 5 stay off.
  const std::size_t shown = group != nullptr ? group->items.size() : bubbleList.size();
  for (std::size_t i = 0; i < bubbleList.size(); ++i) {
    Interface::Bubble* bubble = bubbleList[i].Get();
    if (bubble == nullptr) continue;
    // The bubbles a smaller group leaves over stay off.
    if (auto* collider = bubble->Collider2d()) collider->SetEnabled(activate && i < shown);
  }
  if (alsoLocution) ChangeLocution(activate);
}

void Activity_1_1_1::ChangeLocution(bool activate) {
  if (auto* button = locutionButton.Get()) button->SetIsEnabled(activate);
}

void Activity_1_1_1::SetNextBubbleGroup(bool next) {
  nextBubbleGroup = next;
  // A false value is only recorded; the round goes on untouched.
  if (!next) return;
  // Ends the current word: taps are ignored from now on, and the next press of the speak button
  // draws a new one.
  correctId = 0;
  if (auto* container = bubbleContainer.Get()) container->MoveBubblesUp();
  if (auto* button = locutionButton.Get()) button->newLocution = true;
}

void Activity_1_1_1::OnItemSet(Interface::LocutionButton& /*sender*/) {
  // The first word only: the hint leads from the speak button to its bubble.
  itemSet_.Disconnect();
  const DataModel::BubbleGroupData* group = SelectedGroup();
  const std::size_t count = group != nullptr ? group->items.size() : 0;
  // Each bubble on screen decides for itself whether to show its hint, by comparing its id with
  // the correctId set just before this event.
  for (std::size_t i = 0; i < count && i < bubbleList.size(); ++i) {
    if (Interface::Bubble* bubble = bubbleList[i].Get()) bubble->SetTutorialItem();
  }
}

}  // namespace a_1_1_1::Logic

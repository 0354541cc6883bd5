/*
 * Chooses the word of a round and says it. The first press after newLocution is set draws a word,
 * hands its number to the activity and raises OnItemSet; later presses replay the same clip until
 * SetNextBubbleGroup sets the flag again.
 */
#include "activities/letters/a_1_1_1/interface/locution_button.h"

#include <string>
#include "activities/letters/a_1_1_1/datamodel/bubble_groups_data.h"
#include "activities/letters/a_1_1_1/logic/activity_1_1_1.h"

#include "engine/random/shuffle.h"
#include "framework/logic/activity_language.h"

namespace a_1_1_1::Interface {

void LocutionButton::VisitReferences(engine::ReferenceVisitor& visitor) {
  UILocutionButton::VisitReferences(visitor);
  visitor(activity);
}

bool LocutionButton::CheckGroupCompleted(const DataModel::BubbleGroupData& group) {
  for (const DataModel::BubbleData& bubble : group.items) {
    if (bubble.completed != 1) return false;
  }
  return true;
}

std::string LocutionButton::RandomLocution() {
  Logic::Activity_1_1_1* owner = activity.Get();
  DataModel::BubbleGroupData* group = owner != nullptr ? owner->SelectedGroup() : nullptr;
  if (group == nullptr) return {};
  // Only words not yet asked can be drawn: in a group of three with the second one asked, the pick
  // is index 0 or 2.
  const auto pick = engine::random::PickFree(
      group->items.size(), [group](std::size_t i) { return group->items[i].completed != 1; });
  if (!pick) return {};
  DataModel::BubbleData& bubble = group->items[*pick];
  // Marked when drawn, not when answered, so a wrong tap does not put the word back.
  bubble.completed = 1;
  if (CheckGroupCompleted(*group)) group->completed = 1;
  return bubble.Locution[Common::Logic::AppLanguage(*owner)];
}

void LocutionButton::OnClick() {
  StopBlink(false);
  Logic::Activity_1_1_1* owner = activity.Get();
  if (newLocution && owner != nullptr) {
    const std::string word = RandomLocution();
    if (!word.empty()) {
      // Fits an int, since the activity accepts only locutions of at most nine digits. It must be
      // set before OnItemSet is raised, because the bubbles read CorrectId to place the hint.
      owner->SetCorrectId(std::stoi(word));
      SetClip(owner->Audio(word));
      newLocution = false;
      OnItemSet.Raise(*this);
    }
  }
  if (auto* source = Source()) source->Play();
  CallSelectHandler();
}

}  // namespace a_1_1_1::Interface

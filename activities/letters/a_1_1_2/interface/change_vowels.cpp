/*
 * Shows the starting case on the button and, on a tap, passes the change to the vowels controller
 * and then to the activity's word.
 */
#include "activities/letters/a_1_1_2/interface/change_vowels.h"

#include "activities/letters/a_1_1_2/interface/vowels_controller.h"
#include "activities/letters/a_1_1_2/logic/activity_1_1_2.h"

namespace a_1_1_2::Interface {

const engine::MessageTable& ChangeVowels::Messages() const {
  static const engine::MessageTable table =
      engine::MessageTable::For<ChangeVowels>(Behaviour::Messages(), {{"OnClick", &ChangeVowels::OnClick}});
  return table;
}

void ChangeVowels::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(activity);
  visitor(vowelsController);
  visitor(sprite);
  visitor(collider2d);
}

void ChangeVowels::Init() {
  const Logic::Activity_1_1_2* owner = activity.Get();
  if (owner == nullptr) return;
  if (auto* picture = sprite.Get()) {
    picture->SetSpriteName(owner->Var(VowelsController::kVowelsVar).AsBool() ? "abc_may" : "abc_min");
  }
}

void ChangeVowels::OnClick() {
  // The toggle goes first: ChangeTextSize reads the controller's case, so in the other order the
  // word would take the old one.
  if (auto* controller = vowelsController.Get()) controller->ChangeVowels();
  if (auto* owner = activity.Get()) owner->ChangeTextSize();
}

}  // namespace a_1_1_2::Interface

/*
 * Carries a letter from the key to a board slot. Init copies the key's letter and number, Hit asks
 * the slot whether it takes drops, OnItemDrop hands both values over, and Center sends the piece
 * back to its creator.
 */
#include "activities/letters/a_1_3_3/logic/symbol.h"

#include "activities/letters/a_1_3_3/logic/board_item_letter.h"
#include "activities/letters/a_1_3_3/logic/item_letter.h"
#include "activities/letters/a_1_3_3/logic/symbol_text.h"
#include "engine/scene/object.h"
#include "engine/text/casing.h"
#include "engine/tween/tween.h"
#include "framework/interface/ui_draggable_creator.h"

namespace a_1_3_3::Logic {

void Symbol::Init(const ItemLetter& key) {
  // Letter() is already in symbol form, and converting it again does no harm: "1" stays "1", while
  // "a" becomes "A".
  letter = engine::text::ToUpper(ToSymbolText(key.Letter()));
  if (auto* text = label.Get()) text->SetText(letter);
  SetId(key.Id());
}

bool Symbol::Hit(Common::Interface::UIDroppableBase* droppable) {
  const auto* slot = droppable != nullptr ? droppable->object().GetComponent<BoardItemLetter>() : nullptr;
  return slot != nullptr && slot->AcceptsDrops();
}

void Symbol::OnItemDrop(Common::Interface::UIDroppableBase& target) {
  auto* slot = target.object().GetComponent<BoardItemLetter>();
  if (slot == nullptr) return;
  // Only the stored letter is turned back, "1" into "ñ"; the label keeps its "1", so the piece
  // looks unchanged when Center shows it again.
  letter = FromSymbolText(letter);
  slot->SetBoard(*this, letter, Id());
  slot->SetBackgroundColor(false);
  object().SetActive(false);
}

void Symbol::Center() {
  object().SetActive(true);
  Common::Interface::UIDraggableCreator* owner = Creator();
  if (owner == nullptr) return;
  const engine::Handle<Symbol> self(this);
  engine::Tween::To(transform(), engine::Prop::Position, owner->transform().position(), kCenterTime)
      .OnComplete([self] {
        if (auto* piece = self.Get()) piece->Return();
      });
}

}  // namespace a_1_3_3::Logic

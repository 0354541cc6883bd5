/*
 * Shows one letter of the key in two fonts, switches it on and off, and makes the draggable pieces
 * that carry it. Init has to run before a piece is made, because Create passes the ItemLetter on
 * to Symbol::Init, which copies its letter and number.
 */
#include "activities/letters/a_1_3_3/logic/item_letter.h"

#include "activities/letters/a_1_3_3/logic/symbol.h"
#include "activities/letters/a_1_3_3/logic/symbol_text.h"
#include "engine/physics/collider2d.h"
#include "engine/text/casing.h"
#include "engine/ui/ui_camera.h"
#include "foundation/ui/ui_camera_extensions.h"
#include "foundation/ui/ui_extensions.h"

namespace a_1_3_3::Logic {

void ItemLetter::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(normalLabel);
  visitor(symbolLabel);
  visitor(tutorialItem);
  visitor(root);
}

void ItemLetter::Awake() {
  root = object().GetComponent<engine::UIWidget>();
  // Feeds the collider's own state back in, so that the alpha agrees with it from the start: a
  // letter whose collider is off, or that has none, fades to 0.5.
  SetIsEnabled(IsEnabled());
}

bool ItemLetter::IsEnabled() const {
  const auto* collider = object().GetComponent<engine::Collider2D>();
  return collider != nullptr && collider->enabled();
}

void ItemLetter::SetIsEnabled(bool enabled) {
  if (auto* collider = object().GetComponent<engine::Collider2D>()) collider->SetEnabled(enabled);
  if (auto* widget = root.Get())
    UIExtensions::Animate(*widget, kFadeTime, engine::Prop::Alpha, enabled ? 1.f : 0.5f);
}

void ItemLetter::Init(std::string_view entry, int number) {
  letter = std::string(entry);
  id = number;
  // The ordinary label takes the entry before it is converted: for "ñ" it shows "ñ", while
  // Letter() and the symbol label end up as "1".
  if (auto* label = normalLabel.Get()) label->SetText(letter);
  letter = ToSymbolText(letter);
  if (auto* label = symbolLabel.Get()) label->SetText(engine::text::ToUpper(letter));
}

Common::Interface::UITutorialItem* ItemLetter::EnableTutorialItem() {
  auto* hint = tutorialItem.Get();
  if (hint != nullptr) hint->object().SetActive(true);
  return hint;
}

engine::Transform* SymbolCreator::Create() {
  engine::Transform* item = Get();
  if (item == nullptr) return nullptr;
  // Over the key letter the finger pressed, to follow the finger from there.
  item->SetPosition(transform().position());
  UICameraExtensions::SetDraggable(engine::UICamera::current(), item->object());
  if (auto* piece = item->object().GetComponent<Symbol>(); piece != nullptr && itemLetter.Get() != nullptr)
    piece->Init(*itemLetter.Get());
  return item;
}

}  // namespace a_1_3_3::Logic

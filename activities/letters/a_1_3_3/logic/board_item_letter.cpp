/*
 * Runs one slot of the board through its states: Init makes it empty and coded, SetBoard fills it
 * with a piece, and ResetLetterStep empties it again after a wrong answer. GameLogic hears of
 * drops and resets through OnDropped, and the slot's fields are already up to date when that is
 * raised.
 */
#include "activities/letters/a_1_3_3/logic/board_item_letter.h"

#include "activities/letters/a_1_3_3/logic/symbol.h"
#include "activities/letters/a_1_3_3/logic/symbol_text.h"
#include "engine/scene/object.h"
#include "engine/text/casing.h"

namespace a_1_3_3::Logic {

void BoardItemLetter::VisitReferences(engine::ReferenceVisitor& visitor) {
  UIDroppable::VisitReferences(visitor);
  visitor(normalLabel);
  visitor(symbolLabel);
  visitor(background);
  visitor(tutorialItem);
  visitor(symbol);
  visitor(aSource);
}

// Slots are pooled, so this must clear everything the last word left behind. The number is the
// letter's index in the alphabet, which CheckLetter compares with the dropped id.
void BoardItemLetter::Init(std::string_view character, int number) {
  id = number;
  letter = engine::text::ToUpper(character);
  auto* normal = normalLabel.Get();
  auto* coded = symbolLabel.Get();
  if (normal != nullptr) normal->SetText(letter);
  letter = ToSymbolText(letter);
  if (coded != nullptr) {
    coded->SetText(letter);
    coded->object().SetActive(true);
  }
  if (normal != nullptr) {
    normal->object().SetActive(false);
    // Kept so that the reset can undo the red.
    okColor = normal->color();
  }
  aSource = object().GetComponentInParent<engine::AudioSource>();
  empty = true;
  dropedLetter.clear();
  dropedId = -1;
  symbol = nullptr;
  resetting_ = false;
  SetBackgroundColor(true);
}

// Dropping the same piece again doesn't send it home, since it is still in use here.
void BoardItemLetter::SetBoard(Symbol& piece, std::string_view dropedStr, int number) {
  // The piece it showed before goes home, so that its key letter never runs dry.
  if (Symbol* before = symbol.Get(); before != nullptr && before != &piece) before->Return();
  symbol = &piece;
  dropedLetter = std::string(dropedStr);
  dropedId = number;
  if (auto* normal = normalLabel.Get()) {
    normal->SetText(engine::text::ToUpper(dropedLetter));
    normal->object().SetActive(true);
  }
  if (auto* coded = symbolLabel.Get()) coded->object().SetActive(false);
  if (auto* source = aSource.Get()) source->Play();
  if (auto* hint = tutorialItem.Get(); hint != nullptr && hint->object().activeSelf()) hint->Hide();
  empty = false;
  OnDropped.Raise(*this);
}

void BoardItemLetter::SetBackgroundColor(bool symbolShown) {
  if (auto* sprite = background.Get())
    sprite->SetColor(symbolShown ? symbolBackgroundColor : normalBackgroundColor);
}

// The flag is set before the coroutine starts, so drops are refused from this call on.
void BoardItemLetter::ResetLetter() {
  resetting_ = true;
  StartCoroutine(ResetLetterStep());
}

void BoardItemLetter::ReleaseSymbol() {
  if (Symbol* held = symbol.Get()) held->Return();
  symbol = nullptr;
}

engine::Routine BoardItemLetter::ResetLetterStep() {
  if (auto* normal = normalLabel.Get()) normal->SetColor(wrongColor);
  co_await engine::WaitSeconds(kWrongTime);
  if (Symbol* held = symbol.Get()) held->Center();
  if (auto* normal = normalLabel.Get()) {
    normal->object().SetActive(false);
    normal->SetColor(okColor);
  }
  if (auto* coded = symbolLabel.Get()) coded->object().SetActive(true);
  // Cleared before the event, so that GameLogic counts this slot as empty and disables the check
  // button.
  empty = true;
  dropedLetter.clear();
  dropedId = -1;
  symbol = nullptr;
  SetBackgroundColor(true);
  resetting_ = false;
  OnDropped.Raise(*this);
}

}  // namespace a_1_3_3::Logic

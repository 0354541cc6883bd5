/*
 * Sets a header slot's letter at zero alpha, then fades the label in on ShowLetter. Init must come
 * first, since it supplies the text and clears what the last use left.
 */
#include "activities/letters/a_1_3_2/logic/item_letter.h"

#include "engine/tween/tween.h"

namespace a_1_3_2::Logic {

bool ItemLetter::Shown() const {
  const auto* label = letterLabel.Get();
  return label != nullptr && label->Alpha() > 0;
}

void ItemLetter::Init(std::string_view value) {
  letter = std::string(value);
  if (auto* object = effect.Get()) object->SetActive(false);
  if (auto* label = letterLabel.Get()) {
    // A fade still running from the last use would raise the alpha again after HideLetter.
    engine::Tween::KillAll(*label);
    label->SetText(letter);
    label->Refresh();
  }
  HideLetter();
}

void ItemLetter::HideLetter() {
  if (auto* label = letterLabel.Get()) label->SetAlpha(0);
}

void ItemLetter::ShowLetter() {
  auto* label = letterLabel.Get();
  if (label == nullptr) return;
  if (auto* object = effect.Get()) object->SetActive(true);
  const engine::Handle<ItemLetter> self(this);
  // The sound waits for the end of the fade, while the effect starts with it.
  engine::Tween::Float(
      *label, [label] { return label->Alpha(); }, [label](float v) { label->SetAlpha(v); }, 1, kShowTime)
      .OnComplete([self] {
        if (auto* slot = self.Get()) {
          if (auto* source = slot->audioSource.Get()) source->Play();
        }
      });
}

}  // namespace a_1_3_2::Logic

/*
 * Looks an animation up by two exact text matches, the letter's name and then the locale, so "A"
 * with "es" can match where "a" or "es-ES" finds nothing.
 */
#include "activities/letters/a_1_2_1/logic/animations_controller.h"

#include "activities/letters/a_1_2_1/logic/item_animation.h"

namespace a_1_2_1::Logic {

ItemAnimation* AnimationsController::Find(std::string_view letter, std::string_view locale) const {
  for (const LetterLocalizedAnimation& entry : localizedAnimations) {
    if (LetterTypeName(entry.letter) != letter) continue;
    for (const LocalizedAnimation& localized : entry.localizedAnimations) {
      if (localized.locale == locale) return localized.animation.Get();
    }
    return nullptr;
  }
  return nullptr;
}

}  // namespace a_1_2_1::Logic

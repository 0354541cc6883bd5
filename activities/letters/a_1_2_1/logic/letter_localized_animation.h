#pragma once
// The animations of one letter of the alphabet board, one per language.

#include <vector>

#include "activities/letters/a_1_2_1/logic/letter_type.h"
#include "activities/letters/a_1_2_1/logic/localized_animation.h"

namespace a_1_2_1::Logic {

struct LetterLocalizedAnimation {
  LetterType letter = LetterType::A;
  std::vector<LocalizedAnimation> localizedAnimations;
};

}  // namespace a_1_2_1::Logic

#pragma once
// Holds the alphabet board's letter animations (scene data) and finds the one of a letter entry in a
// language.

#include <string_view>
#include <vector>

#include "activities/letters/a_1_2_1/logic/letter_localized_animation.h"
#include "engine/scene/component.h"

namespace a_1_2_1::Logic {

class AnimationsController : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "a_1_2_1.Logic.AnimationsController";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene value: one entry per letter, each with one animation per language.
  std::vector<LetterLocalizedAnimation> localizedAnimations;

  const std::vector<LetterLocalizedAnimation>& LocalizedAnimations() const { return localizedAnimations; }

  // The first entry whose letter's name equals `letter` exactly, and in it the first animation whose
  // locale equals `locale`; none when either is missing (or the animation's object is gone).
  ItemAnimation* Find(std::string_view letter, std::string_view locale) const;
};

}  // namespace a_1_2_1::Logic

#pragma once
// A letter's animation for one language: the animation shown when the app speaks that language.

#include <string>

#include "engine/scene/handle.h"

namespace a_1_2_1::Logic {

class ItemAnimation;

struct LocalizedAnimation {
  std::string locale;                       // a two-letter language code, "es" or "ca"
  engine::Handle<ItemAnimation> animation;  // an inactive scene object's animation
};

}  // namespace a_1_2_1::Logic

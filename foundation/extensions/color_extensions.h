#pragma once
// Helpers on colours: hexadecimal text and a copy with another alpha.

#include <string>

#include "engine/math/math.h"

struct ColorExtensions {
  // FloatExtensions::ToHex of red, green, blue and alpha times 255, concatenated ("FF000080").
  static std::string ColorToHex(engine::Color colour);
  static engine::Color WithAlpha(engine::Color colour, float alpha) { return colour.WithAlpha(alpha); }
};

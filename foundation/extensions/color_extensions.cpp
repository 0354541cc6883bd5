#include "foundation/extensions/color_extensions.h"

#include "foundation/extensions/numeric_extensions.h"

std::string ColorExtensions::ColorToHex(engine::Color colour) {
  return FloatExtensions::ToHex(colour.r * 255.f) + FloatExtensions::ToHex(colour.g * 255.f) +
         FloatExtensions::ToHex(colour.b * 255.f) + FloatExtensions::ToHex(colour.a * 255.f);
}

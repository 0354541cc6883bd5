#pragma once
// How a letter is written in the symbol font: Ñ as "1" and G as "2", every other letter as itself;
// and back again when a dropped piece is read.

#include <string>
#include <string_view>

#include "engine/text/casing.h"

namespace a_1_3_3::Logic {

inline std::string ToSymbolText(std::string_view letter) {
  const std::string lower = engine::text::ToLower(letter);
  if (lower == "ñ") return "1";
  if (lower == "g") return "2";
  return std::string(letter);
}

inline std::string FromSymbolText(std::string_view text) {
  if (text == "1") return "ñ";
  if (text == "2") return "g";
  return std::string(text);
}

}  // namespace a_1_3_3::Logic

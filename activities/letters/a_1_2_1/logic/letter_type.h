#pragma once
// The letters an alphabet board knows, A to Z with Ñ, and their names: an alphabet entry names its
// letter exactly ("Ñ", never "ñ" or "N~").

#include <array>
#include <optional>
#include <string_view>

namespace a_1_2_1::Logic {

enum class LetterType {
  A = 0,
  B = 1,
  C = 2,
  D = 3,
  E = 4,
  F = 5,
  G = 6,
  H = 7,
  I = 8,
  J = 9,
  K = 10,
  L = 11,
  M = 12,
  N = 13,
  Ñ = 14,
  O = 15,
  P = 16,
  Q = 17,
  R = 18,
  S = 19,
  T = 20,
  U = 21,
  V = 22,
  W = 23,
  X = 24,
  Y = 25,
  Z = 26,
};

inline constexpr int kLetterTypeCount = 27;

// The value's name, "A" to "Z" or "Ñ" (UTF-8); "" for a number outside the enumeration.
std::string_view LetterTypeName(LetterType letter);
// The value whose name equals `name` exactly (case-sensitive), or none.
std::optional<LetterType> ParseLetterType(std::string_view name);
// Every value in order.
const std::array<LetterType, kLetterTypeCount>& AllLetterTypes();

}  // namespace a_1_2_1::Logic

/*
 * Converts between letters and their names by using the enumeration's value as an index into one
 * table, so the values must run from 0 without gaps.
 */
#include "activities/letters/a_1_2_1/logic/letter_type.h"

namespace a_1_2_1::Logic {

namespace {

// The order must follow LetterType: the fourteen names "A" to "N" take 0 to 13, which puts "Ñ" at
// 14 and "Z" at 26.
constexpr std::array<std::string_view, kLetterTypeCount> kNames = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N",
    "Ñ", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};

constexpr std::array<LetterType, kLetterTypeCount> MakeAll() {
  std::array<LetterType, kLetterTypeCount> all{};
  for (int i = 0; i < kLetterTypeCount; ++i) all[static_cast<std::size_t>(i)] = static_cast<LetterType>(i);
  return all;
}

constexpr std::array<LetterType, kLetterTypeCount> kAll = MakeAll();

}  // namespace

std::string_view LetterTypeName(LetterType letter) {
  const int index = static_cast<int>(letter);
  // A cast can produce a number outside the enumeration, which would index past the table.
  if (index < 0 || index >= kLetterTypeCount) return {};
  return kNames[static_cast<std::size_t>(index)];
}

std::optional<LetterType> ParseLetterType(std::string_view name) {
  for (int i = 0; i < kLetterTypeCount; ++i) {
    if (kNames[static_cast<std::size_t>(i)] == name) return static_cast<LetterType>(i);
  }
  return std::nullopt;
}

const std::array<LetterType, kLetterTypeCount>& AllLetterTypes() { return kAll; }

}  // namespace a_1_2_1::Logic

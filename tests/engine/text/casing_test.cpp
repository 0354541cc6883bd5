/*
 * Checks case conversion of single code points and of UTF-8 texts, including two ways of
 * capitalising a first letter. Tables pair each input with its expected output, so a new case
 * needs just one more row.
 */
#include "engine/text/casing.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/text/utf8.h"

namespace engine::text {
namespace {

// Every letter of Spanish and Catalan that has a case, small and capital.
TEST(TextCasing, SpanishAndCatalanLettersMapBothWays) {
  struct Pair {
    char32_t small;
    char32_t capital;
  };
  // No single offset fits these pairs: á to Á is 0x20 down, but ÿ (U+00FF) goes up to Ÿ (U+0178).
  // Further on, capitals are odd for ł and ž (U+0141, U+017D) but even for ŷ (U+0176).
  const Pair pairs[] = {
      {U'a', U'A'}, {U'z', U'Z'}, {U'á', U'Á'}, {U'é', U'É'}, {U'í', U'Í'}, {U'ó', U'Ó'}, {U'ú', U'Ú'},
      {U'à', U'À'}, {U'è', U'È'}, {U'ò', U'Ò'}, {U'ï', U'Ï'}, {U'ü', U'Ü'}, {U'ñ', U'Ñ'}, {U'ç', U'Ç'},
      {U'ŀ', U'Ŀ'}, {U'ÿ', U'Ÿ'}, {U'ł', U'Ł'}, {U'ž', U'Ž'}, {U'ŷ', U'Ŷ'},
  };
  for (const Pair& p : pairs) {
    EXPECT_EQ(ToUpper(p.small), p.capital) << ToUtf8(p.small);
    EXPECT_EQ(ToLower(p.capital), p.small) << ToUtf8(p.capital);
    EXPECT_EQ(ToUpper(p.capital), p.capital) << ToUtf8(p.capital);
    EXPECT_EQ(ToLower(p.small), p.small) << ToUtf8(p.small);
  }
}

TEST(TextCasing, CharactersWithoutASingleCapitalStayAsTheyAre) {
  // Several of these would fall to a plain range rule: × and ÷ lie 0x20 apart among the accented
  // letters, and ß plus 0x20 is ÿ.
  for (char32_t c : {U'ß', U'·', U'×', U'÷', U'1', U'-', U' ', U'ĸ', U'€', U'\U0001F600'}) {
    EXPECT_EQ(ToUpper(c), c) << ToUtf8(c);
    EXPECT_EQ(ToLower(c), c) << ToUtf8(c);
  }
}

TEST(TextCasing, WholeTexts) {
  struct Case {
    std::string text;
    std::string upper;
    std::string lower;
  };
  const Case cases[] = {
      {"", "", ""},
      {"col·lecció", "COL·LECCIÓ", "col·lecció"},
      {"l·l", "L·L", "l·l"},
      {"ŀl", "ĿL", "ŀl"},
      {"Ñandú", "ÑANDÚ", "ñandú"},
      {"pingüino", "PINGÜINO", "pingüino"},
      {"Façana", "FAÇANA", "façana"},
      {"Què és?", "QUÈ ÉS?", "què és?"},
      {"Straße", "STRAßE", "straße"},
      {"x\xFFy", "X\xFFY", "x\xFFy"},  // a malformed byte is copied, not replaced
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToUpper(c.text), c.upper) << c.text;
    EXPECT_EQ(ToLower(c.text), c.lower) << c.text;
  }
}

TEST(TextCasing, UpperFirstKeepsTheRestAndLowersALoneCharacter) {
  struct Case {
    std::string text;
    std::string expected;
  };
  // A lone character is lowered, and length counts characters, not bytes: Ñ takes two bytes in
  // UTF-8 yet becomes ñ. A leading space or digit is the first character, so the letter after it
  // stays small.
  const Case cases[] = {
      {"", ""},
      {"A", "a"},
      {"Ñ", "ñ"},
      {"ç", "ç"},
      {"casa", "Casa"},
      {"CASA", "CASA"},
      {"san JUAN", "San JUAN"},
      {"ñu", "Ñu"},
      {"èxit", "Èxit"},
      {"çA", "ÇA"},
      {" a", " a"},
      {"1a", "1a"},
  };
  for (const Case& c : cases) EXPECT_EQ(UpperFirstKeepRest(c.text), c.expected) << c.text;
}

TEST(TextCasing, UpperFirstLowersTheRest) {
  struct Case {
    std::string text;
    std::string expected;
  };
  // Here a lone "a" becomes "A", the opposite of UpperFirstKeepRest.
  const Case cases[] = {
      {"", ""},           {"a", "A"},   {"ñ", "Ñ"},     {"hOLA", "Hola"},
      {"ÑANDÚ", "Ñandú"}, {"çA", "Ça"}, {"l·L", "L·l"}, {"ÀNEC", "Ànec"},
  };
  for (const Case& c : cases) EXPECT_EQ(UpperFirstLowerRest(c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace engine::text

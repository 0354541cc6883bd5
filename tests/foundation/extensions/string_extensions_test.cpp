/*
 * Checks the text helpers for letter case, colours, numbers, names, truncation, addresses and
 * dates. Most tests run a table of inputs through one helper and print the input on failure, so a
 * new edge case is one more row. Malformed text is covered beside valid text, because these
 * helpers report failure through a false result, an empty optional or a default value. The
 * accented rows require that characters, and not single bytes, are converted and counted.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "foundation/extensions/string_extensions.h"

namespace {

TEST(StringExtensionsToTitleCase, FirstLetterOnlyKeepsTheRestAndLowersALoneCharacter) {
  struct Case {
    std::string text;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"", ""},
      {"A", "a"},  // a lone letter reads as a small letter
      {"a", "a"},
      {"Ñ", "ñ"},
      {"casa", "Casa"},
      {"CASA", "CASA"},
      {"san JUAN", "San JUAN"},
      {"hello WORLD", "Hello WORLD"},
      {"ñandú", "Ñandú"},
      {"çà", "Çà"},
      {"àlex", "Àlex"},
      {"éS", "ÉS"},
      {"1 gat", "1 gat"},
  };
  // With false, only the first character is raised and the rest stays untouched, so CASA is
  // unchanged and san JUAN becomes San JUAN.
  for (const Case& c : cases) EXPECT_EQ(StringExtensions::ToTitleCase(c.text, false), c.expected) << c.text;
}

TEST(StringExtensionsToTitleCase, EachWordLowersThenCapitalisesEveryWord) {
  struct Case {
    std::string text;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"", ""},
      {"A", "A"},
      {"hello WORLD", "Hello World"},
      {"SAN JUAN", "San Juan"},
      {"ÑANDÚ", "Ñandú"},
      {"àNEC ÇOP", "Ànec Çop"},
      {"l'aigua neta", "L'aigua Neta"},
      {"jean-luc", "Jean-Luc"},
      {"  dos  espais", "  Dos  Espais"},
  };
  // With true, the text is lowered before each word is capitalised, so WORLD becomes World. Spaces
  // and hyphens start a new word but an apostrophe does not, and repeated spaces survive. A lone A
  // stays a capital here, unlike in the other mode.
  for (const Case& c : cases) EXPECT_EQ(StringExtensions::ToTitleCase(c.text, true), c.expected) << c.text;
}

// Maps channels from 0 to 255 onto 0 to 1 by dividing by 255. The colours are compared exactly, so
// the helpers must arrive at the same float values.
engine::Color Bytes(int r, int g, int b, int a) {
  return {static_cast<float>(r) / 255.f, static_cast<float>(g) / 255.f, static_cast<float>(b) / 255.f,
          static_cast<float>(a) / 255.f};
}

TEST(StringExtensionsColours, RgbaToColor) {
  struct Case {
    std::string text;
    bool ok;
    engine::Color colour;
  };
  // A count of parts other than four falls back to full alpha, provided there are at least three.
  // A bad part fails the whole text: 1,2,3,-1 gives white although its first three parts are
  // valid.
  const std::vector<Case> cases = {
      {"255, 0, 0", true, {1, 0, 0, 1}},
      {" 0 , 128 ,255 ", true, Bytes(0, 128, 255, 255)},
      {"1,2,3,4", true, Bytes(1, 2, 3, 4)},
      {"1,2,3,4,5", true, Bytes(1, 2, 3, 255)},  // alpha only with exactly four parts
      {"10,20", false, engine::Color::White()},
      {"", false, engine::Color::White()},
      {"300,0,0", false, engine::Color::White()},  // not a byte
      {"a,b,c", false, engine::Color::White()},
      {"1.5,2,3", false, engine::Color::White()},
      {"1,2,3,-1", false, engine::Color::White()},
  };
  for (const Case& c : cases) {
    // The grey start value matches no expected colour, so a failing call that left its output
    // untouched would be noticed: failure must write white.
    engine::Color colour{0.5f, 0.5f, 0.5f, 0.5f};
    EXPECT_EQ(StringExtensions::RgbaToColor(c.text, colour), c.ok) << c.text;
    EXPECT_EQ(colour, c.colour) << c.text;
  }
}

TEST(StringExtensionsColours, HexToColorChecksLengthAndDigits) {
  struct Case {
    std::string text;
    bool ok;
    engine::Color colour;
  };
  const std::vector<Case> cases = {
      {"ff000080", true, Bytes(255, 0, 0, 128)},   {"3A7BD5ff", true, Bytes(0x3a, 0x7b, 0xd5, 255)},
      {"00ff00ffzz", true, Bytes(0, 255, 0, 255)},  // the first eight characters count
      {"ff0000", false, engine::Color::White()},    // too short: no read past the end
      {"", false, engine::Color::White()},         {"gg0000ff", false, engine::Color::White()},
      {"ff 000ff", false, engine::Color::White()},
  };
  for (const Case& c : cases) {
    engine::Color colour{0.5f, 0.5f, 0.5f, 0.5f};
    // Every one of the first eight characters must be a hex digit. A space inside a pair fails,
    // while the trailing zz of the ten-character row is never looked at.
    EXPECT_EQ(StringExtensions::HexToColor(c.text, colour), c.ok) << c.text;
    EXPECT_EQ(colour, c.colour) << c.text;
  }
  EXPECT_EQ(StringExtensions::HexToInt("ff"), 255);
  // This is the largest int. Text that is not hex gives 0, which a caller cannot tell apart from a
  // real zero.
  EXPECT_EQ(StringExtensions::HexToInt("7FFFFFFF"), 2147483647);
  EXPECT_EQ(StringExtensions::HexToInt("zz"), 0);
}

TEST(StringExtensionsNumbers, ToIntegerTruncatesTheInvariantDecimal) {
  struct Case {
    std::string text;
    int defaultValue;
    int expected;
  };
  // Truncation goes toward zero: -7.9 gives -7, where rounding down would give -8. Unreadable text
  // gives the default, but a readable number that is too large gives the largest int instead.
  const std::vector<Case> cases = {
      {"7.9", 0, 7},           {"-7.9", 0, -7}, {" 12 ", 0, 12}, {"1e3", 0, 1000}, {"abc", 0, 0},
      {"abc", 5, 5},           {"", 3, 3},      {"3,5", 0, 0},  // a decimal comma is not read as a number
      {"1e20", 0, 2147483647},                                  // kept within the int range
  };
  for (const Case& c : cases)
    EXPECT_EQ(StringExtensions::ToInteger(c.text, c.defaultValue), c.expected) << c.text;
  EXPECT_DOUBLE_EQ(StringExtensions::ToDouble("2.5"), 2.5);
  EXPECT_DOUBLE_EQ(StringExtensions::ToDouble("x", -1), -1);
}

TEST(StringExtensionsText, BooleansNamesTruncationSlugsAndFormatting) {
  EXPECT_EQ(StringExtensions::ToBoolean("T"), true);
  EXPECT_EQ(StringExtensions::ToBoolean("f"), false);
  EXPECT_EQ(StringExtensions::ToBoolean(" TRUE "), true);
  EXPECT_EQ(StringExtensions::ToBoolean("False"), false);
  // No value means the text was not recognised, which stays distinct from false.
  EXPECT_EQ(StringExtensions::ToBoolean("yes"), std::nullopt);

  struct Case {
    std::string text;
    std::string expected;
  };
  // A letter is raised after a separator, but a second separator directly behind the first does
  // not count. In "st. joan" the dot uses up the space after it, so joan stays small, while in
  // "st.joan:x" both letters are raised.
  for (const Case& c :
       std::vector<Case>{{"", ""},
                         {"jOHN sMITH", "John Smith"},
                         {"ana-maria", "Ana-Maria"},
                         {"a--b", "A--b"},  // of two separators in a row only the first counts
                         {"st.joan:x", "St.Joan:X"},
                         {"st. joan", "St. joan"},
                         {"ÀNGEL ÑOÑO", "Àngel Ñoño"}}) {
    EXPECT_EQ(StringExtensions::ToUpperLowerNameVariant(c.text), c.expected) << c.text;
  }

  struct Cut {
    std::string text;
    int maximum;
    std::string expected;
  };
  // The maximum includes the three dots: 8 leaves five characters, giving hello... in full. A
  // maximum of 3 or 0 leaves no room for text, so the input comes back whole. Trailing spaces are
  // cut before the dots are added: with 6, the kept "ab " becomes "ab...". Length counts
  // characters, since ñañ takes five bytes in UTF-8.
  for (const Cut& c : std::vector<Cut>{{"hello world", 8, "hello..."},
                                       {"hello", 5, "hello"},
                                       {"abc def", 3, "abc def"},
                                       {"abc def", 0, "abc def"},
                                       {"ab   cdef", 6, "ab..."},
                                       {"ñañañaña", 6, "ñañ..."}}) {
    EXPECT_EQ(StringExtensions::Truncate(c.text, c.maximum), c.expected) << c.text;
  }

  EXPECT_EQ(StringExtensions::SlugEncode("a b c"), "a_b_c");
  EXPECT_EQ(StringExtensions::SlugDecode("a_b_c"), "a b c");
  EXPECT_EQ(StringExtensions::FormatWith("{0}-{1}", 1, "a"), "1-a");
  EXPECT_EQ(StringExtensions::Format("{0}", 7), "7");
  EXPECT_EQ(StringExtensions::GetValueOrEmpty(std::nullopt), "");
  EXPECT_EQ(StringExtensions::GetValueOrDefault(std::nullopt, "d"), "d");
  EXPECT_FALSE(StringExtensions::IsNotNullOrEmpty(std::string()));
  EXPECT_TRUE(StringExtensions::IsNotNullOrEmpty(std::string("x")));
}

TEST(StringExtensionsText, AddressesAndDates) {
  // An address is accepted anywhere inside a longer text as long as it has a scheme, whereas the
  // email check below must match the whole text.
  EXPECT_TRUE(StringExtensions::IsValidUrl("see http://example.org/a?b=1"));
  EXPECT_TRUE(StringExtensions::IsValidUrl("https://a.b"));
  EXPECT_FALSE(StringExtensions::IsValidUrl("example.org"));
  EXPECT_TRUE(StringExtensions::IsValidEmailAddress("a.b@c.com"));
  EXPECT_FALSE(StringExtensions::IsValidEmailAddress("a@b"));
  EXPECT_FALSE(StringExtensions::IsValidEmailAddress("x a.b@c.com"));

  const auto iso = StringExtensions::ToDateTime("2024-03-05 14:07:09");
  ASSERT_TRUE(iso.has_value());
  EXPECT_EQ(iso->day, 5);
  EXPECT_EQ(iso->second, 9);
  // With slashes the day comes first, so 05/03 is 5 March.
  const auto spanish = StringExtensions::ToDateTime("05/03/2024");
  ASSERT_TRUE(spanish.has_value());
  EXPECT_EQ(spanish->month, 3);
  EXPECT_FALSE(StringExtensions::ToDateTime("31/02/2024").has_value()) << "no such day";
  engine::text::DateTime fallback;
  fallback.year = 1999;
  // The fallback is returned only because the text cannot be read as a date.
  EXPECT_EQ(StringExtensions::ToDateTime("soon", fallback)->year, 1999);
}

}  // namespace

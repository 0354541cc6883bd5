/*
 * Checks the UTF-8 layer from single code points up to whole strings. DecodeAt reports value,
 * length and validity, and the iteration, the count and the character split are checked for the
 * same treatment of bad bytes. Encoding is then checked by decoding its output again.
 */
#include "engine/text/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::text {
namespace {

TEST(TextUtf8, DecodesEachLengthAndRejectsMalformedBytesOneAtATime) {
  struct Case {
    std::string bytes;
    char32_t value;
    std::size_t length;
    bool valid;
  };
  // A malformed sequence has length 1 however long it looks, so decoding resumes at the very next
  // byte and a good character after a bad lead byte is not lost. The literal before 'A' is split
  // because A is a hex digit and would join the escape.
  const Case cases[] = {
      {"A", U'A', 1, true},
      {"\xC3\xB1", U'ñ', 2, true},
      {"\xC5\x80", U'ŀ', 2, true},
      {"\xE2\x82\xAC", U'€', 3, true},
      {"\xF0\x9F\x98\x80", U'\U0001F600', 4, true},
      {"\x80", kReplacementCharacter, 1, false},  // stray continuation byte
      {"\xC3", kReplacementCharacter, 1, false},  // truncated at the end
      {"\xC3"
       "A",
       kReplacementCharacter, 1, false},                      // lead byte without its continuation
      {"\xC0\x80", kReplacementCharacter, 1, false},          // overlong NUL
      {"\xE0\x80\xAF", kReplacementCharacter, 1, false},      // overlong '/'
      {"\xED\xA0\x80", kReplacementCharacter, 1, false},      // surrogate
      {"\xF4\x90\x80\x80", kReplacementCharacter, 1, false},  // above U+10FFFF
      {"\xFF", kReplacementCharacter, 1, false},
  };
  for (const Case& c : cases) {
    const CodePoint decoded = DecodeAt(c.bytes, 0);
    EXPECT_EQ(decoded.value, c.value) << c.bytes;
    EXPECT_EQ(decoded.length, c.length) << c.bytes;
    EXPECT_EQ(decoded.valid, c.valid) << c.bytes;
  }
}

TEST(TextUtf8, IterationVisitsEveryCodePointWithItsOffset) {
  const std::string text = "a\xC3\xB1\xFF\xE2\x82\xAC";  // a ñ <bad> €
  std::vector<char32_t> values;
  std::vector<std::size_t> offsets;
  for (CodePoint c : CodePoints(text)) {
    values.push_back(c.value);
    offsets.push_back(c.offset);
  }
  EXPECT_EQ(values, (std::vector<char32_t>{U'a', U'ñ', kReplacementCharacter, U'€'}));
  // ñ takes two bytes from 1 and the bad byte takes one at 3, so € starts at 4.
  EXPECT_EQ(offsets, (std::vector<std::size_t>{0, 1, 3, 4}));
  EXPECT_EQ(CodePointCount(text), 4u);
  EXPECT_EQ(CodePointCount(""), 0u);
}

TEST(TextUtf8, CharactersKeepTheirBytes) {
  EXPECT_EQ(Characters("\xC3\x91o\xC3\xB1o"), (std::vector<std::string>{"\xC3\x91", "o", "\xC3\xB1", "o"}));
  // The bad byte comes back as it was, not as the replacement character, so joining the pieces
  // restores the text.
  EXPECT_EQ(Characters("x\xFFy"), (std::vector<std::string>{"x", "\xFF", "y"}));
  EXPECT_TRUE(Characters("").empty());
}

TEST(TextUtf8, EncodingRoundTripsAndReplacesWhatCannotBeEncoded) {
  // These values sit on both sides of the length limits: 7F and 80, 7FF and 800, and 10000 as the
  // first with four bytes. U+FFFD is valid when really encoded, so a caller must test the valid
  // flag, not the value.
  for (char32_t value : {U'\0', U'A', U'\u007F', U'\u0080', U'ç', U'\u07FF', U'\u0800', U'€', U'\uFFFD',
                         U'\U00010000', U'\U0010FFFF'}) {
    const std::string bytes = ToUtf8(value);
    const CodePoint back = DecodeAt(bytes, 0);
    EXPECT_TRUE(back.valid);
    EXPECT_EQ(back.value, value);
    EXPECT_EQ(back.length, bytes.size());
  }
  // A surrogate and a value above 10FFFF both encode as U+FFFD.
  EXPECT_EQ(ToUtf8(0xD800), "\xEF\xBF\xBD");
  EXPECT_EQ(ToUtf8(0x110000), "\xEF\xBF\xBD");
}

}  // namespace
}  // namespace engine::text

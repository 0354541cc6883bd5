/*
 * Checks splitting on one character and trimming white space at both ends, on UTF-8 text as well
 * as ASCII.
 */
#include "engine/text/strings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::text {
namespace {

TEST(TextStrings, SplitKeepsEveryPieceUntrimmed) {
  struct Case {
    std::string text;
    std::vector<std::string> pieces;
  };
  // The piece count is the number of separators plus one, so an empty text still gives one empty
  // piece and a trailing comma adds one.
  const Case cases[] = {
      {"A,B,C", {"A", "B", "C"}},
      {"a,,b", {"a", "", "b"}},
      {"", {""}},
      {",", {"", ""}},
      {" a , b", {" a ", " b"}},
      {"abc", {"abc"}},
      {"Ñ,Ç,", {"Ñ", "Ç", ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(Split(c.text, ','), c.pieces) << "'" << c.text << "'";
  EXPECT_EQ(Split("1024x768", 'x'), (std::vector<std::string>{"1024", "768"}));
}

TEST(TextStrings, TrimTakesAsciiAndUnicodeSpaces) {
  struct Case {
    std::string text;
    std::string trimmed;
  };
  // Inner spaces stay. A malformed byte such as FF counts as text: the space after it goes and the
  // byte itself is kept.
  const Case cases[] = {
      {"", ""},
      {"   ", ""},
      {" a b ", "a b"},
      {"\t\r\n x \v\f", "x"},
      {"\xC2\xA0"
       "x"
       "\xE3\x80\x80",
       "x"},  // no-break space, ideographic space
      {"\xE2\x80\x8B"
       "x",
       "\xE2\x80\x8B"
       "x"},  // a zero-width space is not white space
      {"\xFF ", "\xFF"},
  };
  for (const Case& c : cases) EXPECT_EQ(Trim(c.text), c.trimmed) << "'" << c.text << "'";
}

}  // namespace
}  // namespace engine::text

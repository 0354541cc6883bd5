/*
 * Checks placeholder formatting from both ends: patterns that fill and pad as written, and
 * patterns that are malformed or lack an argument. Bad placeholders come out as literal text, and
 * arguments can be stored first and formatted later through FormatList.
 */
#include "engine/text/format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace engine::text {
namespace {

TEST(TextFormat, FillsPlaceholdersAndPadsWithZeros) {
  EXPECT_EQ(Format("{0} / {1}", 3, 10), "3 / 10");
  EXPECT_EQ(Format("{0:00}_item", 0), "00_item");
  EXPECT_EQ(Format("{0:00}_item", 7), "07_item");
  EXPECT_EQ(Format("{0:00}_item", 123), "123_item");
  // The zeros set a minimum number of digits and the sign is not counted, so -5 takes four
  // characters.
  EXPECT_EQ(Format("{0:000}", -5), "-005");
  EXPECT_EQ(Format("{0}x{1}", 4u, std::int64_t{-2}), "4x-2");
  EXPECT_EQ(Format("a_{0}_{1}_{2}", 1, 2, 3), "a_1_2_3");
  EXPECT_EQ(Format("{1}{0}{1}", "a", "b"), "bab");
  EXPECT_EQ(Format("{0} {1}", std::string("Sheep"), 'n'), "Sheep n");
  EXPECT_EQ(Format("{0} {1}", 0.1f, 2.5), "0.1 2.5");
  EXPECT_EQ(Format("{0:00}", 2.5f), "03");  // a float is rounded, halves away from zero, then padded
  EXPECT_EQ(Format("{0:00}", "ab"), "ab");
  // The smallest 64-bit value has no positive counterpart in its type, so its digits cannot be had
  // by simply negating it.
  EXPECT_EQ(Format("{0:00}", std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

// Texts come from data files: whatever they hold, formatting must answer a text.
TEST(TextFormat, BadPatternsAreCopiedInsteadOfFailing) {
  struct Case {
    std::string pattern;
    std::string expected;
  };
  // Doubled braces collapse to one before any filling, so "{{0}}" gives a literal {0}. In "{0{0}"
  // the unclosed "{0" is copied and the scan goes on to fill the second placeholder.
  const Case cases[] = {
      {"{2}", "{2}"},                      // no such argument
      {"{0} {5}", "x {5}"}, {"{0", "{0"},  // unclosed
      {"{", "{"},           {"abc{", "abc{"},
      {"}", "}"},           {"a}b", "a}b"},
      {"{{", "{"},          {"}}", "}"},
      {"{{0}}", "{0}"},     {"{0{0}", "{0x"},
      {"{}", "{}"},         {"{x}", "{x}"},
      {"{-1}", "{-1}"},     {"{ 0}", "{ 0}"},
      {"{0,5}", "{0,5}"},   {"{99999999999999999999}", "{99999999999999999999}"},
      {"{0:N2}", "x"},  // a format other than zeros shows the plain value
      {"{0:}", "x"},
  };
  for (const Case& c : cases) EXPECT_EQ(Format(c.pattern, "x"), c.expected) << c.pattern;
  EXPECT_EQ(Format("{0} and {1}"), "{0} and {1}");
  EXPECT_EQ(Format(""), "");
}

TEST(TextFormat, AnArgumentIsNeverFormattedAgain) { EXPECT_EQ(Format("{0}", "{0}{1}"), "{0}{1}"); }

TEST(TextFormat, KeptArgumentsFormatAgainLater) {
  std::vector<FormatArg> args;
  {
    // The name dies at the end of this block, so a FormatArg must keep its own copy of the text.
    const std::string name = "Anna";
    args = {FormatArg(name), FormatArg(3)};
  }
  EXPECT_EQ(FormatList("{0}: {1}", args), "Anna: 3");
  EXPECT_EQ(FormatList("{1} - {0}", args), "3 - Anna");
}

}  // namespace
}  // namespace engine::text

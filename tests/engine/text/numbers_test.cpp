/*
 * Checks number parsing and printing as two halves of one contract. Parsers trim surrounding white
 * space, then accept the text only if the whole of it is a number in range; otherwise they return
 * nullopt and not a partial result. Printers choose the shortest text that still identifies the
 * value. The last test joins the halves by printing random bit patterns and parsing them back.
 */
#include "engine/text/numbers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>

namespace engine::text {
namespace {

TEST(TextNumbers, IntegersParseOnlyWholeTrimmedNumbers) {
  struct Case {
    std::string text;
    std::optional<int> expected;
  };
  // The literal with the digit 5 is split because a hex escape takes every hex digit after it, so
  // "\xA05" would be read as one escape. The range is lopsided: -2147483648 fits while 2147483648
  // does not.
  const Case cases[] = {
      {"42", 42},
      {" 42 ", 42},
      {"\t-12\n", -12},
      {"+7", 7},
      {"\xC2\xA0"
       "5"
       "\xC2\xA0",
       5},  // no-break spaces trim too
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<int>::min()},
      {"2147483648", std::nullopt},  // overflow
      {"-2147483649", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"abc", std::nullopt},
      {"7.9", std::nullopt},
      {"3,5", std::nullopt},
      {"1e3", std::nullopt},
      {"+-5", std::nullopt},
      {"--5", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"0x10", std::nullopt},
      {"1 2", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseInt(c.text), c.expected) << "'" << c.text << "'";
}

TEST(TextNumbers, UnsignedAndWideIntegers) {
  EXPECT_EQ(ParseUInt("4294967295"), 4294967295u);
  EXPECT_EQ(ParseUInt("4294967296"), std::nullopt);
  // A minus sign is refused, not wrapped round to 4294967295.
  EXPECT_EQ(ParseUInt("-1"), std::nullopt);
  EXPECT_EQ(ParseUInt("+3"), 3u);
  EXPECT_EQ(ParseInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(ParseInt64("9223372036854775808"), std::nullopt);
}

TEST(TextNumbers, DecimalsUseTheInvariantPoint) {
  struct Case {
    std::string text;
    std::optional<double> expected;
  };
  // Digits may be missing on one side of the point but not on both, and an exponent needs digits
  // before and after its 'e'. Overflow gives nullopt while underflow gives zero. Names such as inf
  // and nan are refused, though the printers below can write "NaN" and "-Infinity".
  const Case cases[] = {
      {" 3.5 ", 3.5},
      {"3,5", std::nullopt},  // a decimal comma is not read (as 3, 5 or 35)
      {"", std::nullopt},
      {"abc", std::nullopt},
      {"1e3", 1000.0},
      {"2.5E-2", 0.025},
      {"1e+2", 100.0},
      {".5", 0.5},
      {"5.", 5.0},
      {"-0.25", -0.25},
      {"+2", 2.0},
      {"7.9", 7.9},
      {"0", 0.0},
      {"1e400", std::nullopt},  // overflow
      {"-1e400", std::nullopt},
      {"1e-400", 0.0},  // too small: zero
      {"1,000.5", std::nullopt},
      {"1 000", std::nullopt},
      {"1.2.3", std::nullopt},
      {".", std::nullopt},
      {"e5", std::nullopt},
      {"1e", std::nullopt},
      {"1e+", std::nullopt},
      {"0x1p3", std::nullopt},
      {"inf", std::nullopt},
      {"Infinity", std::nullopt},
      {"NaN", std::nullopt},
      {"nan", std::nullopt},
      {"5f", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseDouble(c.text), c.expected) << "'" << c.text << "'";
}

TEST(TextNumbers, FloatsRoundOnceAndOverflowAtTheirOwnRange) {
  // Parsing to double and then narrowing would round twice, which can land on a neighbouring float
  // for some texts.
  EXPECT_EQ(ParseFloat("0.1"), 0.1f);
  EXPECT_EQ(ParseFloat(" 3.5 "), 3.5f);
  EXPECT_EQ(ParseFloat("3.4028235e38"), std::numeric_limits<float>::max());
  // This fits a double easily, so the limit checked has to be that of float.
  EXPECT_EQ(ParseFloat("1e39"), std::nullopt);
  EXPECT_EQ(ParseFloat("1e-50"), 0.0f);
  EXPECT_EQ(ParseFloat("3,5"), std::nullopt);
  const auto negativeTiny = ParseFloat("-1e-50");
  ASSERT_TRUE(negativeTiny.has_value());
  // -0.0 equals 0.0, so only the sign bit shows that the minus survived the underflow.
  EXPECT_TRUE(std::signbit(*negativeTiny));
}

TEST(TextNumbers, Hexadecimal) {
  EXPECT_EQ(ParseHex("ff"), 255u);
  EXPECT_EQ(ParseHex("FF"), 255u);
  EXPECT_EQ(ParseHex("0a"), 10u);
  EXPECT_EQ(ParseHex("ffffffff"), 0xFFFFFFFFu);
  EXPECT_EQ(ParseHex("100000000"), std::nullopt);
  EXPECT_EQ(ParseHex("0x10"), std::nullopt);
  EXPECT_EQ(ParseHex("g"), std::nullopt);
  EXPECT_EQ(ParseHex(""), std::nullopt);
}

TEST(TextNumbers, ShortestPrinting) {
  struct FloatCase {
    float value;
    std::string text;
  };
  // One third needs eight digits to be told from its neighbouring floats, while 0.1 needs one.
  // Exponent form starts below 0.0001 and, for floats, at 1e8: 16777216 is still written out.
  const FloatCase floats[] = {
      {0.1f, "0.1"},
      {3.0f, "3"},
      {-2.5f, "-2.5"},
      {100.0f, "100"},
      {1.0f / 3, "0.33333334"},
      {0.0001f, "0.0001"},
      {0.00001f, "1E-05"},
      {1234567.0f, "1234567"},
      {16777216.0f, "16777216"},
      {1e8f, "1E+08"},
      {3.4028235e38f, "3.4028235E+38"},
      {0.0f, "0"},
      {-0.0f, "-0"},
      {0.95f, "0.95"},
  };
  for (const FloatCase& c : floats) EXPECT_EQ(FormatFloat(c.value), c.text) << c.text;
  EXPECT_EQ(FormatFloat(std::numeric_limits<float>::quiet_NaN()), "NaN");
  EXPECT_EQ(FormatFloat(-std::numeric_limits<float>::infinity()), "-Infinity");
  EXPECT_EQ(FormatDouble(0.1), "0.1");
  EXPECT_EQ(FormatDouble(1.0 / 3), "0.3333333333333333");
  EXPECT_EQ(FormatDouble(123456789012345.0), "123456789012345");
  // Doubles stay in plain digits for longer than floats: the fifteen digits above are written out,
  // and 1e15 switches to an exponent.
  EXPECT_EQ(FormatDouble(1e15), "1E+15");
  EXPECT_EQ(FormatDouble(5e-324), "5E-324");
}

// Whatever the value, the printed text reads back as exactly that value.
TEST(TextNumbers, PrintedNumbersReadBackExactly) {
  // The fixed seed repeats the same sequence on every run, so a failing value can be found again.
  std::mt19937 bits(12345);
  for (int i = 0; i < 20000; ++i) {
    // Random bits, unlike random numbers from a range, reach all magnitudes, including subnormals
    // and both signs.
    const auto value = std::bit_cast<float>(static_cast<std::uint32_t>(bits()));
    // NaN and the infinities print as words that the parser refuses, so they cannot make the round
    // trip.
    if (!std::isfinite(value)) continue;
    const auto back = ParseFloat(FormatFloat(value));
    ASSERT_TRUE(back.has_value()) << FormatFloat(value);
    // Comparing bits also tells -0 from 0, which a plain float comparison would let pass.
    ASSERT_EQ(std::bit_cast<std::uint32_t>(*back), std::bit_cast<std::uint32_t>(value)) << FormatFloat(value);
  }
  for (int i = 0; i < 20000; ++i) {
    // The generator yields 32 bits at a time, so two draws make one double.
    const auto value = std::bit_cast<double>((static_cast<std::uint64_t>(bits()) << 32) | bits());
    if (!std::isfinite(value)) continue;
    const auto back = ParseDouble(FormatDouble(value));
    ASSERT_TRUE(back.has_value()) << FormatDouble(value);
    ASSERT_EQ(std::bit_cast<std::uint64_t>(*back), std::bit_cast<std::uint64_t>(value))
        << FormatDouble(value);
  }
}

}  // namespace
}  // namespace engine::text

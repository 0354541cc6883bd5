/*
 * Checks the small helpers for dates, numbers, colours, layer masks, intervals and random picks
 * against fixed values. Inputs sit mostly on boundaries, such as a year's first and last week, a
 * zero total or an out-of-range layer. Date and SameDay keep the calendar checks short. Where a
 * helper depends on outside state, the test fixes that state first: a scoped clock for elapsed
 * time and a seed for the random pick.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/random/random.h"
#include "foundation/extensions/class_extensions.h"
#include "foundation/extensions/color_extensions.h"
#include "foundation/extensions/date_time_extensions.h"
#include "foundation/extensions/layer_mask_extensions.h"
#include "foundation/extensions/numeric_extensions.h"
#include "foundation/extensions/time_span_extensions.h"

namespace {

// Builds a date with the time defaulting to midnight. Nothing is validated here, so callers must
// pass a real date.
engine::text::DateTime Date(int y, int m, int d, int h = 0, int mi = 0, int s = 0) {
  engine::text::DateTime t;
  t.year = y;
  t.month = m;
  t.day = d;
  t.hour = h;
  t.minute = mi;
  t.second = s;
  return t;
}

// Ignores the time of day, because several helpers keep the hour of their input while the expected
// dates are at midnight.
bool SameDay(const engine::text::DateTime& a, const engine::text::DateTime& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day;
}

TEST(DateTimeExtensions, WeeksByRuleAndFirstDay) {
  struct Case {
    engine::text::DateTime date;
    CalendarWeekRule rule;
    DayOfWeek first;
    int week;
  };
  // 1 January 2024 is a Monday. Under FirstDay with weeks from Sunday, week 1 is the short run
  // from the 1st to the 6th, so the 7th opens week 2. Under FirstFullWeek that short run still
  // belongs to the previous year, which gives 53 for the 1st and 1 for the 7th.
  const std::vector<Case> cases = {
      {Date(2024, 1, 1), CalendarWeekRule::FirstDay, DayOfWeek::Sunday, 1},
      {Date(2024, 1, 7), CalendarWeekRule::FirstDay, DayOfWeek::Sunday, 2},
      {Date(2024, 12, 31), CalendarWeekRule::FirstDay, DayOfWeek::Sunday, 53},
      {Date(2024, 1, 1), CalendarWeekRule::FirstFourDayWeek, DayOfWeek::Monday, 1},
      {Date(2021, 1, 1), CalendarWeekRule::FirstFourDayWeek, DayOfWeek::Monday,
       53},  // the week of 31 Dec 2020
      {Date(2021, 1, 4), CalendarWeekRule::FirstFourDayWeek, DayOfWeek::Monday, 1},
      {Date(2024, 1, 1), CalendarWeekRule::FirstFullWeek, DayOfWeek::Sunday, 53},
      {Date(2024, 1, 7), CalendarWeekRule::FirstFullWeek, DayOfWeek::Sunday, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DateTimeExtensions::WeekOfYear(c.date, c.rule, c.first), c.week)
        << c.date.year << "-" << c.date.month << "-" << c.date.day;
  }
}

TEST(DateTimeExtensions, DaysOfTheWeekAndOfTheMonth) {
  const auto wednesday = Date(2024, 3, 6, 15, 30);
  EXPECT_EQ(DateTimeExtensions::GetDayOfWeek(wednesday), DayOfWeek::Wednesday);
  // Counts forward from the first day of the week: with Monday as 0, Sunday is 6.
  EXPECT_EQ(DateTimeExtensions::DaysFromFirstDayOfWeek(DayOfWeek::Sunday, DayOfWeek::Monday), 6);
  EXPECT_TRUE(
      SameDay(DateTimeExtensions::FirstDateTimeOfWeek(wednesday, DayOfWeek::Monday), Date(2024, 3, 4)));
  // Stays within the week that holds the date. The week from Monday 4 March ends on Sunday the
  // 10th, not on Sunday the 3rd.
  EXPECT_TRUE(
      SameDay(DateTimeExtensions::GetDateTimeForDayOfWeek(wednesday, DayOfWeek::Sunday, DayOfWeek::Monday),
              Date(2024, 3, 10)));
  // Next is strictly later: asked for a Wednesday on a Wednesday, it moves a full week from the
  // 6th to the 13th.
  EXPECT_TRUE(SameDay(DateTimeExtensions::Next(wednesday, DayOfWeek::Wednesday), Date(2024, 3, 13)));
  EXPECT_TRUE(SameDay(DateTimeExtensions::Next(wednesday, DayOfWeek::Friday), Date(2024, 3, 8)));
  EXPECT_TRUE(SameDay(DateTimeExtensions::First(wednesday), Date(2024, 3, 1)));
  EXPECT_TRUE(SameDay(DateTimeExtensions::First(wednesday, DayOfWeek::Monday), Date(2024, 3, 4)));
  EXPECT_TRUE(SameDay(DateTimeExtensions::Last(Date(2024, 2, 10)), Date(2024, 2, 29)));
  EXPECT_TRUE(SameDay(DateTimeExtensions::Last(wednesday, DayOfWeek::Sunday), Date(2024, 3, 31)));
  EXPECT_EQ(DateTimeExtensions::Next(wednesday, DayOfWeek::Friday).hour, 15) << "the time of day is kept";
  EXPECT_EQ(DateTimeExtensions::Noon(wednesday).hour, 12);
  EXPECT_EQ(DateTimeExtensions::Midnight(wednesday).minute, 0);
  // The year boundary counts in: one year is 12 months, and going from month 11 to month 2 takes
  // off 9, leaving 3.
  EXPECT_EQ(DateTimeExtensions::MonthDifference(Date(2023, 11, 1), Date(2024, 2, 1)), 3);
  // Whole days are compared. One hour separates these two values, but they fall on different days,
  // so the first counts as future.
  EXPECT_TRUE(DateTimeExtensions::IsFuture(Date(2024, 3, 7), Date(2024, 3, 6, 23)));
  EXPECT_FALSE(DateTimeExtensions::IsPast(Date(2024, 3, 6, 1), Date(2024, 3, 6, 23))) << "the same day";
  EXPECT_EQ(DateTimeExtensions::GetValueOrDefaultToString(wednesday, "dd_MM_yy HH:mm", "-"),
            "06_03_24 15:30");
  EXPECT_EQ(DateTimeExtensions::GetValueOrDefaultToString(std::nullopt, std::nullopt, "-"), "-");
  // Fixes the current time for the rest of this scope and must come before Elapsed. From 15:30 to
  // 16:30 is 3600 seconds.
  engine::text::ScopedNow now(Date(2024, 3, 6, 16, 30));
  EXPECT_EQ(DateTimeExtensions::Elapsed(wednesday), std::chrono::seconds(3600));
}

TEST(NumericExtensions, HexPercentagesAndCurrency) {
  EXPECT_EQ(IntExtensions::ToHex(10), "0A");
  EXPECT_EQ(IntExtensions::ToHex(255), "FF");
  // Two digits are a minimum and not a limit: 10 is padded to 0A, while 256 keeps all three
  // digits.
  EXPECT_EQ(IntExtensions::ToHex(256), "100");
  EXPECT_EQ(FloatExtensions::ToHex(128.f), "80");
  EXPECT_EQ(ColorExtensions::ColorToHex({1, 0, 0, 1}), "FF0000FF");
  EXPECT_EQ(ColorExtensions::WithAlpha({1, 0, 0, 1}, 0.5f), (engine::Color{1, 0, 0, 0.5f}));

  EXPECT_DOUBLE_EQ(IntExtensions::PercentageOf(7, 50), 3) << "integers truncate";
  EXPECT_DOUBLE_EQ(IntExtensions::PercentageOf(7, 50.0), 3.5);
  EXPECT_DOUBLE_EQ(DoubleExtensions::PercentageOf(200.0, 15), 30);
  EXPECT_DOUBLE_EQ(IntExtensions::PercentOf(1, 4), 25);
  // A missing value and, in the next check, a zero total both give 0, so no division by zero
  // reaches the caller.
  EXPECT_DOUBLE_EQ(IntExtensions::PercentOf(std::optional<int>(), 4), 0);
  EXPECT_DOUBLE_EQ(LongExtensions::PercentOf(3, 0), 0);
  // For two floats the same name means the reverse: 1 out of 4 is 25 percent, not 4 percent of 1.
  EXPECT_DOUBLE_EQ(FloatExtensions::PercentageOf(1.f, 4.f), 25) << "a share for floats";

  EXPECT_EQ(DecimalExtensions::ToCurrency(1234.5, "es"), "1.234,50 \xE2\x82\xAC");
  EXPECT_EQ(DecimalExtensions::ToCurrency(-3, "ca"), "-3,00 \xE2\x82\xAC");
  // An unknown language code falls back to comma groups, a decimal point and a leading sign. The
  // expected literal is split because a hex escape takes in every hex digit after it, so the
  // following 1 would become part of the escape.
  EXPECT_EQ(DecimalExtensions::ToCurrency(1234567.891, "xx"),
            "\xC2\xA4"
            "1,234,567.89");
}

TEST(LayerMaskExtensions, MasksFromNamesAndNumbersAndBack) {
  const auto mask = LayerMaskExtensions::Create({"Default", "UI"});
  EXPECT_EQ(mask, (1u << 0) | (1u << 5));
  EXPECT_EQ(LayerMaskExtensions::Create({"NoSuchLayer"}), 1u << 31) << "layer -1 sets bit 31";
  // Only bit 1 is set, as when shift counts are taken modulo 32: 33 becomes 1, just as -1 becomes
  // 31.
  EXPECT_EQ(LayerMaskExtensions::Create({1, 33}), 1u << 1);
  EXPECT_EQ(LayerMaskExtensions::Inverse(0), 0xFFFFFFFFu);
  const std::vector<std::string_view> twoD = {"2D"};
  const auto added = LayerMaskExtensions::AddToMask(mask, twoD);
  EXPECT_EQ(LayerMaskExtensions::MaskToString(added), "Default, UI, 2D");
  EXPECT_EQ(LayerMaskExtensions::RemoveFromMask(added, twoD), mask);
  EXPECT_EQ(LayerMaskExtensions::MaskToNames(1u << 3), std::vector<std::string>{})
      << "unnamed layers are skipped";
}

TEST(SmallExtensions, IntervalsMembershipArgumentsSpansAndPicks) {
  // The lower bound is included and the upper one is not, so 2 lies in the interval from 2 to 5
  // but 5 does not.
  EXPECT_TRUE(ComparableExtensions::Between(2, 2, 5));
  EXPECT_FALSE(ComparableExtensions::Between(5, 2, 5));
  EXPECT_TRUE(Extensions::In(3, {1, 2, 3}));
  EXPECT_FALSE(Extensions::In(4, {1, 2, 3}));
  const int* none = nullptr;
  EXPECT_THROW(ClassExtensions::ThrowIfArgumentIsNull(none, "item"), std::invalid_argument);
  EXPECT_EQ(TimeSpanExtensions::Minutes(2), std::chrono::seconds(120));
  EXPECT_EQ(FileInfoExtensions::SetExtension("a/b.jpg", ".png"), std::filesystem::path("a/b.png"));
  EXPECT_EQ(FileInfoExtensions::SetDirectory("a/b.jpg", "c"), std::filesystem::path("c/b.jpg"));

  const std::vector<int> items = {4, 5, 6};
  engine::random::Seed(3);
  const auto pick = RandomExtensions::OneOf<int>(items);
  engine::random::Seed(3);
  // The pick must use exactly one index drawn from 0 to 2, so replaying the seed finds the same
  // item.
  EXPECT_EQ(pick, items[static_cast<std::size_t>(engine::random::Range(0, 3))]);
  // An empty span has nothing to pick and gives no value.
  EXPECT_EQ(RandomExtensions::OneOf<int>(std::span<const int>()), std::nullopt);
}

}  // namespace

/*
 * Checks the underscore-separated file stamp, in day, month, year, hour, minute, second order, and
 * the scoped override that makes LocalNow() predictable.
 */
#include "engine/text/date_time.h"

#include <gtest/gtest.h>

namespace engine::text {
namespace {

TEST(TextDateTime, FileStampIsTwoDigitsEach) {
  EXPECT_EQ(FormatFileStamp({2024, 3, 5, 14, 7, 9}), "05_03_24_14_07_09");
  // The year keeps its last two digits, so 2000 prints as 00.
  EXPECT_EQ(FormatFileStamp({2000, 12, 31, 0, 0, 0}), "31_12_00_00_00_00");
  EXPECT_EQ(FormatFileStamp({1999, 1, 1, 23, 59, 59}), "01_01_99_23_59_59");
}

TEST(TextDateTime, ScopedNowPinsTheClockAndNests) {
  const ScopedNow outer({2024, 3, 5, 14, 7, 9});
  EXPECT_EQ(FormatFileStamp(LocalNow()), "05_03_24_14_07_09");
  {
    ScopedNow inner({2025, 1, 2, 3, 4, 5});
    EXPECT_EQ(FormatFileStamp(LocalNow()), "02_01_25_03_04_05");
    inner.Set({2025, 1, 2, 3, 4, 6});
    EXPECT_EQ(FormatFileStamp(LocalNow()), "02_01_25_03_04_06");
  }
  // Leaving the block must bring back outer's time, not the real clock.
  EXPECT_EQ(FormatFileStamp(LocalNow()), "05_03_24_14_07_09");
}

TEST(TextDateTime, RealClockGivesACalendarTime) {
  const DateTime now = LocalNow();
  EXPECT_GE(now.year, 2024);
  EXPECT_GE(now.month, 1);
  EXPECT_LE(now.month, 12);
  EXPECT_GE(now.day, 1);
  EXPECT_LE(now.day, 31);
  EXPECT_LE(now.hour, 23);
  // 60 leaves room for a leap second.
  EXPECT_LE(now.second, 60);
}

}  // namespace
}  // namespace engine::text

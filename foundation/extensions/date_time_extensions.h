#pragma once
// Helpers on dates: weeks, first and last days, next weekdays, times of day, month differences and
// past or future, over engine::text::DateTime (the Gregorian calendar, local time).

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/date_time.h"

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };
enum class CalendarWeekRule { FirstDay, FirstFullWeek, FirstFourDayWeek };

struct DateTimeExtensions {
  using DateTime = engine::text::DateTime;

  // Now minus the date.
  static std::chrono::seconds Elapsed(const DateTime& date);
  // The calendar week; by default weeks start on Sunday and week 1 holds 1 January.
  static int WeekOfYear(const DateTime& date, CalendarWeekRule rule = CalendarWeekRule::FirstDay,
                        DayOfWeek firstDayOfWeek = DayOfWeek::Sunday);
  static DayOfWeek GetDayOfWeek(const DateTime& date);
  // (day − firstDay) wrapped into 0 to 6.
  static int DaysFromFirstDayOfWeek(DayOfWeek day, DayOfWeek firstDay);
  // The date in the same week (weeks starting on firstDay) that falls on `day`.
  static DateTime GetDateTimeForDayOfWeek(const DateTime& date, DayOfWeek day, DayOfWeek firstDay);
  // The latest date on or before `date` that falls on firstDay.
  static DateTime FirstDateTimeOfWeek(const DateTime& date, DayOfWeek firstDay);
  static DateTime First(const DateTime& date);
  static DateTime First(const DateTime& date, DayOfWeek day);
  // Strictly after: 1 to 7 days on.
  static DateTime Next(const DateTime& date, DayOfWeek day);
  static DateTime Last(const DateTime& date);
  static DateTime Last(const DateTime& date, DayOfWeek day);
  static DateTime Midnight(const DateTime& date) { return SetTime(date, 0, 0); }
  static DateTime Noon(const DateTime& date) { return SetTime(date, 12, 0); }
  // Milliseconds are not kept by DateTime.
  static DateTime SetTime(const DateTime& date, int hour, int minute, int second = 0, int millisecond = 0);
  static int MonthDifference(const DateTime& a, const DateTime& b);
  // Compared by date alone, the time of day left out.
  static bool IsFuture(const DateTime& date, std::optional<DateTime> from = std::nullopt);
  static bool IsPast(const DateTime& date, std::optional<DateTime> from = std::nullopt);
  // The date in `format` ("dd", "MM", "yyyy", "yy", "HH", "mm", "ss"; default "dd/MM/yyyy HH:mm:ss"), or
  // the default text when there is no date.
  static std::string GetValueOrDefaultToString(const std::optional<DateTime>& date,
                                               std::optional<std::string_view> format,
                                               std::string_view defaultText);

  // Days since 1 January 1970 and back; `AddDays` keeps the time of day.
  static long long DaysFromCivil(int year, int month, int day);
  static DateTime AddDays(const DateTime& date, long long days);
  static int DaysInMonth(int year, int month);
};

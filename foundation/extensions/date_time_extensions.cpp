#include "foundation/extensions/date_time_extensions.h"

#include <cstdio>
#include <cstdlib>

namespace {

using DateTime = engine::text::DateTime;

long long Seconds(const DateTime& d) {
  return DateTimeExtensions::DaysFromCivil(d.year, d.month, d.day) * 86400 + d.hour * 3600 + d.minute * 60 +
         d.second;
}

long long Days(const DateTime& d) { return DateTimeExtensions::DaysFromCivil(d.year, d.month, d.day); }

int DayOfYear(const DateTime& d) {
  return static_cast<int>(Days(d) - DateTimeExtensions::DaysFromCivil(d.year, 1, 1));
}

}  // namespace

long long DateTimeExtensions::DaysFromCivil(int year, int month, int day) {
  // The days_from_civil algorithm of the proleptic Gregorian calendar.
  const int y = year - (month <= 2 ? 1 : 0);
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return static_cast<long long>(era) * 146097 + doe - 719468;
}

DateTime DateTimeExtensions::AddDays(const DateTime& date, long long days) {
  long long z = Days(date) + days + 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long doe = z - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  DateTime out = date;
  out.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  out.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  out.year = static_cast<int>(yoe + era * 400 + (out.month <= 2 ? 1 : 0));
  return out;
}

int DateTimeExtensions::DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

std::chrono::seconds DateTimeExtensions::Elapsed(const DateTime& date) {
  return std::chrono::seconds(Seconds(engine::text::LocalNow()) - Seconds(date));
}

DayOfWeek DateTimeExtensions::GetDayOfWeek(const DateTime& date) {
  // 1 January 1970 was a Thursday.
  const long long days = Days(date);
  return static_cast<DayOfWeek>(((days % 7) + 7 + 4) % 7);
}

int DateTimeExtensions::DaysFromFirstDayOfWeek(DayOfWeek day, DayOfWeek firstDay) {
  return ((static_cast<int>(day) - static_cast<int>(firstDay)) % 7 + 7) % 7;
}

int DateTimeExtensions::WeekOfYear(const DateTime& date, CalendarWeekRule rule, DayOfWeek firstDayOfWeek) {
  const int doy = DayOfYear(date);
  DateTime janFirst = date;
  janFirst.month = 1;
  janFirst.day = 1;
  const int offset =
      DaysFromFirstDayOfWeek(GetDayOfWeek(janFirst), firstDayOfWeek);  // days of week 1 before 1 Jan
  switch (rule) {
    case CalendarWeekRule::FirstDay:
      return (doy + offset) / 7 + 1;
    case CalendarWeekRule::FirstFullWeek:
    case CalendarWeekRule::FirstFourDayWeek: {
      // Days of the year before the first week that counts.
      const int daysInFirstPartial = offset == 0 ? 0 : 7 - offset;
      const bool partialCounts = rule == CalendarWeekRule::FirstFourDayWeek && daysInFirstPartial >= 4;
      int week;
      if (doy < daysInFirstPartial) {
        if (partialCounts) return 1;
        // The last week of the year before.
        DateTime lastDay = date;
        lastDay.year -= 1;
        lastDay.month = 12;
        lastDay.day = 31;
        return WeekOfYear(lastDay, rule, firstDayOfWeek);
      }
      week = (doy - daysInFirstPartial) / 7 + 1 + (partialCounts ? 1 : 0);
      return week;
    }
  }
  return 1;
}

DateTime DateTimeExtensions::GetDateTimeForDayOfWeek(const DateTime& date, DayOfWeek day,
                                                     DayOfWeek firstDay) {
  const DateTime start = FirstDateTimeOfWeek(date, firstDay);
  return AddDays(start, DaysFromFirstDayOfWeek(day, firstDay));
}

DateTime DateTimeExtensions::FirstDateTimeOfWeek(const DateTime& date, DayOfWeek firstDay) {
  return AddDays(date, -DaysFromFirstDayOfWeek(GetDayOfWeek(date), firstDay));
}

DateTime DateTimeExtensions::First(const DateTime& date) {
  DateTime out = date;
  out.day = 1;
  return out;
}

DateTime DateTimeExtensions::First(const DateTime& date, DayOfWeek day) {
  const DateTime first = First(date);
  return AddDays(first, DaysFromFirstDayOfWeek(day, GetDayOfWeek(first)));
}

DateTime DateTimeExtensions::Next(const DateTime& date, DayOfWeek day) {
  int ahead = DaysFromFirstDayOfWeek(day, GetDayOfWeek(date));
  if (ahead == 0) ahead = 7;
  return AddDays(date, ahead);
}

DateTime DateTimeExtensions::Last(const DateTime& date) {
  DateTime out = date;
  out.day = DaysInMonth(date.year, date.month);
  return out;
}

DateTime DateTimeExtensions::Last(const DateTime& date, DayOfWeek day) {
  const DateTime last = Last(date);
  return AddDays(last, -DaysFromFirstDayOfWeek(GetDayOfWeek(last), day));
}

DateTime DateTimeExtensions::SetTime(const DateTime& date, int hour, int minute, int second,
                                     int /*millisecond*/) {
  DateTime out = date;
  out.hour = hour;
  out.minute = minute;
  out.second = second;
  return out;
}

int DateTimeExtensions::MonthDifference(const DateTime& a, const DateTime& b) {
  return std::abs((a.year - b.year) * 12 + a.month - b.month);
}

bool DateTimeExtensions::IsFuture(const DateTime& date, std::optional<DateTime> from) {
  return Days(date) > Days(from.value_or(engine::text::LocalNow()));
}

bool DateTimeExtensions::IsPast(const DateTime& date, std::optional<DateTime> from) {
  return Days(date) < Days(from.value_or(engine::text::LocalNow()));
}

std::string DateTimeExtensions::GetValueOrDefaultToString(const std::optional<DateTime>& date,
                                                          std::optional<std::string_view> format,
                                                          std::string_view defaultText) {
  if (!date) return std::string(defaultText);
  const std::string_view pattern = format.value_or("dd/MM/yyyy HH:mm:ss");
  std::string out;
  auto two = [](int v) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02d", v % 100);
    return std::string(buffer);
  };
  for (std::size_t i = 0; i < pattern.size();) {
    const std::string_view rest = pattern.substr(i);
    if (rest.starts_with("yyyy")) {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "%04d", date->year);
      out += buffer;
      i += 4;
    } else if (rest.starts_with("yy")) {
      out += two(date->year);
      i += 2;
    } else if (rest.starts_with("dd")) {
      out += two(date->day);
      i += 2;
    } else if (rest.starts_with("MM")) {
      out += two(date->month);
      i += 2;
    } else if (rest.starts_with("HH")) {
      out += two(date->hour);
      i += 2;
    } else if (rest.starts_with("mm")) {
      out += two(date->minute);
      i += 2;
    } else if (rest.starts_with("ss")) {
      out += two(date->second);
      i += 2;
    } else {
      out += pattern[i];
      ++i;
    }
  }
  return out;
}

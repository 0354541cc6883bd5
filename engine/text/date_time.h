#pragma once
// Local date and time for file names ("dd_MM_yy_HH_mm_ss", as gallery pictures are named), with a
// scoped override so tests can pin the clock.

#include <string>

namespace engine::text {

struct DateTime {
  int year = 2000;  // full year
  int month = 1;    // 1..12
  int day = 1;      // 1..31
  int hour = 0;     // 0..23
  int minute = 0;
  int second = 0;
};

// The local time now, or the time of the innermost live ScopedNow.
DateTime LocalNow();

// "dd_MM_yy_HH_mm_ss": two digits each, the year without its century (5 March 2024 14:07:09 gives
// "05_03_24_14_07_09").
std::string FormatFileStamp(const DateTime& time);

// While it lives, LocalNow answers `time`. Overrides nest: the innermost one answers.
class ScopedNow {
 public:
  explicit ScopedNow(const DateTime& time);
  ~ScopedNow();
  ScopedNow(const ScopedNow&) = delete;
  ScopedNow& operator=(const ScopedNow&) = delete;

  void Set(const DateTime& time) { time_ = time; }

 private:
  friend DateTime LocalNow();
  DateTime time_;
  ScopedNow* outer_;
};

}  // namespace engine::text

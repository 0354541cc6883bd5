/*
 * Supplies the local time, from the system clock or a scoped override, and formats it as a file
 * stamp.
 */
#include "engine/text/date_time.h"

#include <cstdio>
#include <ctime>

namespace engine::text {
namespace {
ScopedNow* g_now = nullptr;

// Adding 100 brings a negative remainder back into 0..99: 2024 gives 24, -1 gives 99.
int TwoDigits(int value) { return ((value % 100) + 100) % 100; }
}  // namespace

DateTime LocalNow() {
  if (g_now != nullptr) return g_now->time_;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::string FormatFileStamp(const DateTime& time) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02d_%02d_%02d_%02d_%02d_%02d", TwoDigits(time.day),
                TwoDigits(time.month), TwoDigits(time.year), TwoDigits(time.hour), TwoDigits(time.minute),
                TwoDigits(time.second));
  return buffer;
}

// Overrides form a stack linked through outer_, so they must end in the reverse order of their
// making.
ScopedNow::ScopedNow(const DateTime& time) : time_(time), outer_(g_now) { g_now = this; }

ScopedNow::~ScopedNow() { g_now = outer_; }

}  // namespace engine::text

/*
 * Sends each message to the innermost living Capture, or to standard error when there is none.
 * Captures form a stack through their outer_ links with g_capture at its top, so they must be
 * destroyed in the reverse order of their creation.
 */
#include "engine/log/log.h"

#include <cstdio>

namespace engine::log {
namespace {
Capture* g_capture = nullptr;

void ToStandardError(Level level, std::string_view message) {
  // The precision arguments bound the printing, since a string_view need not end in a null
  // character.
  std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(LevelName(level).size()), LevelName(level).data(),
               static_cast<int>(message.size()), message.data());
}
}  // namespace

std::string_view LevelName(Level level) {
  switch (level) {
    case Level::Info:
      return "info";
    case Level::Warning:
      return "warning";
    case Level::Error:
      return "error";
  }
  return "info";
}

void Write(Level level, std::string_view message) {
  if (g_capture != nullptr) {
    g_capture->entries_.push_back({level, std::string(message)});
    // An enclosing capture gets nothing either way; echo_ only adds standard error.
    if (!g_capture->echo_) return;
  }
  ToStandardError(level, message);
}

Capture::Capture(bool echo) : echo_(echo), outer_(g_capture) { g_capture = this; }

Capture::~Capture() { g_capture = outer_; }

bool Capture::Contains(Level level, std::string_view message) const {
  for (const auto& e : entries_) {
    if (e.level == level && e.message == message) return true;
  }
  return false;
}

// Searches all levels; an empty fragment matches as soon as one entry exists.
bool Capture::ContainsText(std::string_view fragment) const {
  for (const auto& e : entries_) {
    if (e.message.find(fragment) != std::string::npos) return true;
  }
  return false;
}

std::vector<std::string> Capture::Messages(Level level) const {
  std::vector<std::string> out;
  for (const auto& e : entries_) {
    if (e.level == level) out.push_back(e.message);
  }
  return out;
}

int Capture::Count(Level level) const {
  int n = 0;
  for (const auto& e : entries_) n += e.level == level ? 1 : 0;
  return n;
}

}  // namespace engine::log

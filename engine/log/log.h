#pragma once
// The one log of the process: information, warnings and errors, one line a message.
// It goes to standard error prefixed by its level; tests capture it to assert on exact texts.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

enum class Level { Info, Warning, Error };

std::string_view LevelName(Level level);  // "info", "warning", "error"

void Write(Level level, std::string_view message);
inline void Info(std::string_view message) { Write(Level::Info, message); }
inline void Warning(std::string_view message) { Write(Level::Warning, message); }
inline void Error(std::string_view message) { Write(Level::Error, message); }

struct Entry {
  Level level;
  std::string message;
};

// Collects every message written while it lives, and (unless told otherwise) keeps them off
// standard error. Captures nest: the innermost one receives.
class Capture {
 public:
  explicit Capture(bool echo = false);
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  const std::vector<Entry>& Entries() const { return entries_; }
  bool Contains(Level level, std::string_view message) const;
  bool ContainsText(std::string_view fragment) const;
  int Count(Level level) const;
  // The messages of one level, in order.
  std::vector<std::string> Messages(Level level) const;
  void Clear() { entries_.clear(); }

 private:
  friend void Write(Level, std::string_view);
  std::vector<Entry> entries_;
  bool echo_;
  Capture* outer_;
};

}  // namespace engine::log

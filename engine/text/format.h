#pragma once
// The composite formatter for texts that come from data: "{0} / {1}", "{0:00}_item". It never throws
// and never reads past its arguments; a placeholder it cannot fill is copied as it was written.

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine::text {

// One argument, held by value so a list of them can be kept and formatted again later (a label
// formats its text anew when the culture changes).
class FormatArg {
 public:
  template <std::integral Int>
  requires(!std::same_as<Int, bool> && !std::same_as<Int, char>)
      FormatArg(Int value) {  // NOLINT(google-explicit-constructor): arguments convert at the call site
    if constexpr (std::signed_integral<Int>) {
      value_ = static_cast<std::int64_t>(value);
    } else {
      value_ = static_cast<std::uint64_t>(value);
    }
  }
  FormatArg(float value) : value_(value) {}                          // NOLINT(google-explicit-constructor)
  FormatArg(double value) : value_(value) {}                         // NOLINT(google-explicit-constructor)
  FormatArg(char value) : value_(std::string(1, value)) {}           // NOLINT(google-explicit-constructor)
  FormatArg(std::string_view value) : value_(std::string(value)) {}  // NOLINT(google-explicit-constructor)
  FormatArg(const std::string& value) : value_(value) {}             // NOLINT(google-explicit-constructor)
  FormatArg(const char* value) : value_(std::string(value ? value : "")) {}  // NOLINT
  FormatArg(bool) = delete;  // no agreed text for a bool; pass the text wanted

  // The argument as "{n}" shows it; `zeros` > 0 is the "{n:00}" form: at least that many integer digits,
  // with a float rounded to a whole number (halves away from zero) first. Texts ignore `zeros`.
  std::string ToText(int zeros = 0) const;

 private:
  std::variant<std::int64_t, std::uint64_t, float, double, std::string> value_;
};

// Replaces "{n}" by argument n and "{n:00...}" by argument n padded with zeros; "{{" and "}}" are a
// literal "{" and "}". A placeholder whose index has no argument, an unclosed "{", and a placeholder
// with any other format ("{0:N2}" shows the plain value; "{0,5}" or "{x}" stays as written) never fail.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return FormatList(pattern, {});
  } else {
    const FormatArg list[] = {FormatArg(args)...};
    return FormatList(pattern, list);
  }
}

}  // namespace engine::text

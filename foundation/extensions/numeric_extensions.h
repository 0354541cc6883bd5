#pragma once
// Helpers on numbers: hexadecimal text, percentages and shares, and a currency text by culture.
// Decimal values are held as double.

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace numeric_extensions_detail {

// number × percent ÷ 100; with two integers the product and the division are integer arithmetic
// (truncating) first.
template <class A, class B>
double PercentageOf(A number, B percent) {
  if constexpr (std::integral<A> && std::integral<B>) {
    return static_cast<double>((static_cast<std::int64_t>(number) * static_cast<std::int64_t>(percent)) /
                               100);
  } else {
    return static_cast<double>(number) * static_cast<double>(percent) / 100.0;
  }
}

// position ÷ total × 100 when both are greater than 0, else 0.
template <class A, class B>
double PercentOf(A position, B total) {
  if (!(position > 0) || !(total > 0)) return 0;
  return static_cast<double>(position) / static_cast<double>(total) * 100.0;
}

}  // namespace numeric_extensions_detail

struct IntExtensions {
  // Upper-case hexadecimal, with a "0" in front of a single digit ("0A", "FF", "100"); a negative value
  // is written as its 32 bits.
  static std::string ToHex(int value);
  template <class B>
  static double PercentageOf(int number, B percent) {
    return numeric_extensions_detail::PercentageOf(number, percent);
  }
  template <class B>
  static double PercentOf(int position, B total) {
    return numeric_extensions_detail::PercentOf(position, total);
  }
  // A missing position counts as 0.
  template <class B>
  static double PercentOf(std::optional<int> position, B total) {
    return numeric_extensions_detail::PercentOf(position.value_or(0), total);
  }
};

struct LongExtensions {
  template <class B>
  static double PercentageOf(std::int64_t number, B percent) {
    return numeric_extensions_detail::PercentageOf(number, percent);
  }
  template <class B>
  static double PercentOf(std::int64_t position, B total) {
    return numeric_extensions_detail::PercentOf(position, total);
  }
};

struct FloatExtensions {
  // IntExtensions::ToHex of the value's integral part; meant for whole values.
  static std::string ToHex(float value);
  // A share: value ÷ of × 100.
  static double PercentageOf(float value, float of) {
    return static_cast<double>(value) / static_cast<double>(of) * 100.0;
  }
  template <class B>
  static double PercentOf(float position, B total) {
    return numeric_extensions_detail::PercentOf(position, total);
  }
};

struct DoubleExtensions {
  template <class B>
  static double PercentageOf(double number, B percent) {
    return numeric_extensions_detail::PercentageOf(number, percent);
  }
  template <class B>
  static double PercentOf(double position, B total) {
    return numeric_extensions_detail::PercentOf(position, total);
  }
};

struct DecimalExtensions {
  template <class B>
  static double PercentageOf(double number, B percent) {
    return numeric_extensions_detail::PercentageOf(number, percent);
  }
  template <class B>
  static double PercentOf(double position, B total) {
    return numeric_extensions_detail::PercentOf(position, total);
  }
  // Two decimals in the culture's currency form: "es" and "ca" write "1.234,56 €"; any other name the
  // invariant "¤1,234.56".
  static std::string ToCurrency(double value, std::string_view cultureName);
};

#pragma once
// Small generic helpers: a coin toss and a random pick over the process generator, an argument check,
// a half-open interval test and membership in a list.

#include <algorithm>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/random/random.h"

struct RandomExtensions {
  static bool CoinToss() { return engine::random::Range(0, 2) == 0; }
  // The element at a uniform index; none for an empty list.
  template <class T>
  static std::optional<T> OneOf(std::span<const T> items) {
    if (items.empty()) return std::nullopt;
    return items[static_cast<std::size_t>(engine::random::Range(0, static_cast<int>(items.size())))];
  }
};

struct ClassExtensions {
  // For programming errors only: throws std::invalid_argument("<name> not allowed to be null").
  template <class P>
  static void ThrowIfArgumentIsNull(const P& value, std::string_view name) {
    if (value == nullptr) throw std::invalid_argument(std::string(name) + " not allowed to be null");
  }
};

struct ComparableExtensions {
  // lower ≤ value < upper.
  template <class T>
  static bool Between(const T& value, const T& lower, const T& upper) {
    return !(value < lower) && value < upper;
  }
};

struct Extensions {
  template <class T>
  static bool In(const T& value, std::span<const T> items) {
    return std::find(items.begin(), items.end(), value) != items.end();
  }
  template <class T>
  static bool In(const T& value, std::initializer_list<T> items) {
    return std::find(items.begin(), items.end(), value) != items.end();
  }
};

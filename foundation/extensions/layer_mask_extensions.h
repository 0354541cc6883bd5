#pragma once
// 32-bit layer masks built from layer names or numbers, and read back as names.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct LayerMaskExtensions {
  using LayerMask = std::uint32_t;

  // Bit (layer number of each name, modulo 32): a name that is no layer (-1) sets bit 31.
  static LayerMask NamesToMask(std::span<const std::string_view> names);
  static LayerMask Create(std::initializer_list<std::string_view> names) { return NamesToMask(names); }
  // Bit (n modulo 32) for each number.
  static LayerMask LayerNumbersToMask(std::span<const int> numbers);
  static LayerMask Create(std::initializer_list<int> numbers) { return LayerNumbersToMask(numbers); }
  static LayerMask Inverse(LayerMask mask) { return ~mask; }
  static LayerMask AddToMask(LayerMask mask, std::span<const std::string_view> names) {
    return mask | NamesToMask(names);
  }
  static LayerMask RemoveFromMask(LayerMask mask, std::span<const std::string_view> names) {
    return mask & ~NamesToMask(names);
  }
  // The names of the set layers 0 to 31 in ascending order, skipping layers without a name.
  static std::vector<std::string> MaskToNames(LayerMask mask);
  static std::string MaskToString(LayerMask mask, std::string_view delimiter = ", ");
};

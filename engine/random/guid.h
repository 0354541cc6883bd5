#pragma once
// A fresh 128-bit unique identifier drawn from the process generator (random version 4 layout), used
// as a throw-away sort key and as the identity of short-lived instances.

#include <compare>
#include <cstdint>
#include <string>

namespace engine::random {

struct Guid {
  std::uint64_t high = 0;
  std::uint64_t low = 0;

  auto operator<=>(const Guid&) const = default;
  // "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx", lower-case hexadecimal.
  std::string ToString() const;
};

Guid NewGuid();

}  // namespace engine::random

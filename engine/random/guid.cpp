/*
 * Builds random identifiers from two 64-bit draws and prints them as hyphenated hexadecimal.
 */
#include "engine/random/guid.h"

#include <cstdio>

#include "engine/random/random.h"

namespace engine::random {

Guid NewGuid() {
  const auto draw64 = [] { return (static_cast<std::uint64_t>(NextUInt32()) << 32) | NextUInt32(); };
  Guid guid{draw64(), draw64()};
  // Bits 12 to 15 are the first digit of the third printed group, which therefore reads 4.
  guid.high = (guid.high & ~std::uint64_t{0xF000}) | 0x4000;                         // version 4
  // The top two bits become 10, so the fourth group starts with 8, 9, a or b.
  guid.low = (guid.low & ~(std::uint64_t{0xC} << 60)) | (std::uint64_t{0x8} << 60);  // RFC 4122 variant
  return guid;
}

std::string Guid::ToString() const {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(high >> 32),
                static_cast<unsigned>((high >> 16) & 0xFFFF), static_cast<unsigned>(high & 0xFFFF),
                static_cast<unsigned>(low >> 48), static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFULL));
  return buffer;
}

}  // namespace engine::random

/*
 * Looks culture names up in a constant table, with each Culture holding just its index there.
 */
#include "engine/text/culture.h"

#include <array>

namespace engine::text {
namespace {

struct CultureEntry {
  std::string_view name;
  std::string_view displayName;
};

// Names must be written in lower case, because SameName lowers only the name being looked up.
constexpr std::array<CultureEntry, 2> kCultures = {{{"es", "Spanish"}, {"ca", "Catalan"}}};

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view name, std::string_view known) {
  // Equal lengths keep name[i] in range below.
  if (name.size() != known.size()) return false;
  for (std::size_t i = 0; i < known.size(); ++i) {
    if (LowerAscii(name[i]) != known[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<Culture> Culture::Find(std::string_view name) {
  for (std::size_t i = 0; i < kCultures.size(); ++i) {
    if (SameName(name, kCultures[i].name)) return Culture(static_cast<int>(i));
  }
  return std::nullopt;
}

// The index needs no check: the constructor that takes one is private, and Find passes only table
// positions.
std::string_view Culture::Name() const { return kCultures[static_cast<std::size_t>(index_)].name; }
std::string_view Culture::DisplayName() const {
  return kCultures[static_cast<std::size_t>(index_)].displayName;
}
std::string_view Culture::TwoLetterCode() const { return kCultures[static_cast<std::size_t>(index_)].name; }

}  // namespace engine::text

#pragma once
// The cultures the app knows, "es" (Spanish) and "ca" (Catalan): found by name, with the name, the
// display name used in log lines, and the two-letter language code that names data folders.

#include <optional>
#include <string_view>

namespace engine::text {

class Culture {
 public:
  // By name, letter case ignored ("es", "CA"). None for any other name, region forms ("es-ES")
  // included: the data names its cultures by language alone.
  static std::optional<Culture> Find(std::string_view name);

  std::string_view Name() const;           // "es"
  std::string_view DisplayName() const;    // "Spanish"
  std::string_view TwoLetterCode() const;  // "es"

  bool operator==(const Culture& other) const { return index_ == other.index_; }

 private:
  explicit Culture(int index) : index_(index) {}
  int index_;
};

}  // namespace engine::text

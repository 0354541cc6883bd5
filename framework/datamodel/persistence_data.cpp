#include "framework/datamodel/persistence_data.h"

#include <optional>

#include "engine/log/log.h"
#include "engine/text/numbers.h"

namespace Common::DataModel {

namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(separator, start);
    pieces.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return pieces;
    start = at + 1;
  }
}

}  // namespace

std::string PersistenceData::Serialize() const {
  std::string out;
  for (const auto& a : activities) {
    if (!out.empty()) out += ",";
    out += std::to_string(a.category) + "_" + std::to_string(a.level) + "_" + std::to_string(a.id);
  }
  return out;
}

void PersistenceData::Deserialize(std::string_view data) {
  for (std::string_view piece : Split(data, ',')) {
    if (piece.empty()) continue;
    const auto parts = Split(piece, '_');
    std::optional<int> values[3];
    if (parts.size() == 3) {
      for (std::size_t i = 0; i < 3; ++i) values[i] = engine::text::ParseInt(parts[i]);
    }
    if (!values[0] || !values[1] || !values[2]) {
      engine::log::Warning("PersistenceData: skipping \"" + std::string(piece) +
                           "\", which is not category_level_id");
      continue;
    }
    activities.push_back({*values[0], *values[1], *values[2]});
  }
}

}  // namespace Common::DataModel

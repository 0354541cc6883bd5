/*
 * Converts saved activity keys between memory and their stored forms. The compact text goes out
 * through Serialize and comes back through Split, first on commas and then on underscores, while
 * ReadKeys takes the keys from a parsed XML tree. Both readers append to the same list and pass
 * over a bad entry instead of giving up.
 */
#include "framework/datamodel/persistence_data.h"

#include <optional>

#include "engine/log/log.h"
#include "engine/text/numbers.h"
#include "engine/xml/serializer.h"

namespace Common::DataModel {

namespace {

// Keeps empty pieces: "a,,b" gives three and an empty text gives one, so callers must expect them.
// The views last only as long as the text behind them.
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
    // A written key is never empty, so an empty string here means the first key, which takes no
    // comma before it.
    if (!out.empty()) out += ",";
    out += std::to_string(a.category) + "_" + std::to_string(a.level) + "_" + std::to_string(a.id);
  }
  return out;
}

// Keys already held stay in place, and neither repeats nor ranges are checked, unlike the repeat
// check in ReadKeys.
void PersistenceData::Deserialize(std::string_view data) {
  for (std::string_view piece : Split(data, ',')) {
    if (piece.empty()) continue;
    const auto parts = Split(piece, '_');
    // With a wrong number of parts, as in "1_2", the three values stay empty, so the one test
    // below catches both that and a part that is no number.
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

namespace {

// The key as written, for a log line: <activity category="1" level="1" id="abc">.
std::string AsWritten(const engine::xml::Node& item) {
  // Attributes that are absent are left out, so the log line shows what the element really holds.
  std::string out = "<" + std::string(item.Name());
  for (const char* name : {"category", "level", "id"}) {
    if (const auto value = item.Attribute(name))
      out += " " + std::string(name) + "=\"" + std::string(*value) + "\"";
  }
  return out + ">";
}

}  // namespace

void PersistenceData::ReadKeys(const engine::xml::Node& root, std::vector<std::string>& problems) {
  const std::vector<engine::xml::Node> lists = root.Children("activities");
  if (lists.size() > 1) {
    problems.push_back("it holds " + std::to_string(lists.size()) +
                       " lists of activities; their keys are read as one list");
  }
  for (const engine::xml::Node& list : lists) {
    for (const engine::xml::Node& item : list.Children("activity")) {
      auto key = engine::xml::ReadFrom<ActivityData>(item);
      if (!key) {
        problems.push_back("the key " + AsWritten(item) + " is left out: " + key.Error());
        continue;
      }
      const ActivityData& k = key.Value();
      bool repeated = false;
      // Compares with all keys held so far, including those of an earlier list or from before this
      // call.
      for (const ActivityData& earlier : activities) repeated = repeated || earlier == k;
      if (repeated) {
        problems.push_back("the key " + AsWritten(item) + " is left out: it repeats an earlier one");
        continue;
      }
      activities.push_back(k);
    }
  }
}

}  // namespace Common::DataModel

/*
 * Keeps one process-wide map of typed values in memory and mirrors it as a text file of
 * tab-separated lines. The calls that read, set or save values enter through Loaded, which reads
 * the file when nothing is loaded yet or the path has changed. Save and Parse are the two halves
 * of the format: what Save writes through Escape, Parse must take back through Unescape, so a
 * change to one needs its counterpart in the other. The setters touch the map alone; nothing
 * reaches the disk before Save.
 */
#include "engine/files/preferences.h"

#include <charconv>
#include <map>
#include <optional>
#include <variant>
#include <vector>

#include "engine/files/files.h"
#include "engine/files/paths.h"
#include "engine/log/log.h"

namespace engine {
namespace {

// One entry a line: kind, key and value separated by tabs, after a header line that names the format.
constexpr std::string_view kHeader = "ramat preferences 1";

using Value = std::variant<int, std::string>;

struct Store {
  bool loaded = false;
  // The path the values belong to. When FilePath gives another one, Loaded reads again and changes
  // not yet saved are dropped.
  std::string loadedFrom;
  // Ordered by key, so equal contents are written in the same order; std::less<> lets find and
  // contains take a string_view without building a string.
  std::map<std::string, Value, std::less<>> values;
};

Store& GetStore() {
  static Store store;
  return store;
}

// Tabs and newlines separate fields and lines, so they cannot stand raw in a key or value. The
// backslash is escaped too, or a text holding a backslash followed by 't' would come back as a
// tab.
std::string Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Gives none for a backslash at the very end or before an unknown letter; Parse then rejects the
// whole file.
std::optional<std::string> Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    if (++i == text.size()) return std::nullopt;
    switch (text[i]) {
      case '\\':
        out += '\\';
        break;
      case 't':
        out += '\t';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      default:
        return std::nullopt;
    }
  }
  return out;
}

// Empty pieces are kept, so an entry with an empty string value still has three fields, and an
// empty text gives one empty piece. The pieces are views into the text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// All or nothing: one bad line rejects the file instead of losing that entry silently. If a key
// appears twice, the later line wins.
std::optional<std::map<std::string, Value, std::less<>>> Parse(std::string_view text) {
  std::vector<std::string_view> lines = Split(text, '\n');
  if (lines.empty() || lines.front() != kHeader) return std::nullopt;
  std::map<std::string, Value, std::less<>> values;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    // The file ends with a newline, which leaves one empty last piece.
    if (lines[i].empty() && i + 1 == lines.size()) break;
    std::vector<std::string_view> fields = Split(lines[i], '\t');
    if (fields.size() != 3) return std::nullopt;
    auto key = Unescape(fields[1]);
    if (!key) return std::nullopt;
    if (fields[0] == "int") {
      int value = 0;
      auto [end, error] = std::from_chars(fields[2].data(), fields[2].data() + fields[2].size(), value);
      // The number must fill its field: "12x" stops at the 'x' and "99999999999" is out of range
      // for int, and either rejects the file.
      if (error != std::errc() || end != fields[2].data() + fields[2].size()) return std::nullopt;
      values[*key] = value;
    } else if (fields[0] == "string") {
      auto value = Unescape(fields[2]);
      if (!value) return std::nullopt;
      values[*key] = std::move(*value);
    } else {
      return std::nullopt;
    }
  }
  return values;
}

void Load(Store& store, const std::string& path) {
  // Marked before reading, so that a missing or unreadable file is not tried again by each later
  // call.
  store.loaded = true;
  store.loadedFrom = path;
  store.values.clear();
  // No file yet is a normal start: empty values and no warning.
  if (!Files::Exists(path)) return;
  auto text = Files::ReadText(path);
  auto values = text ? Parse(*text) : std::nullopt;
  if (values) {
    store.values = std::move(*values);
    return;
  }
  auto aside = Files::SetAside(path);
  log::Warning("The preferences file '" + path + "' could not be read" +
               (aside ? " and was set aside as '" + *aside + "'" : std::string()) +
               "; starting with empty preferences");
}

Store& Loaded() {
  Store& store = GetStore();
  std::string path = Preferences::FilePath();
  if (!store.loaded || store.loadedFrom != path) Load(store, path);
  return store;
}

}  // namespace

std::string Preferences::FilePath() { return Paths::Join(Paths::PersistentFolder(), "preferences"); }

bool Preferences::HasKey(std::string_view key) { return Loaded().values.contains(key); }

void Preferences::SetInt(std::string_view key, int value) {
  Loaded().values.insert_or_assign(std::string(key), value);
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
  const Store& store = Loaded();
  auto it = store.values.find(key);
  if (it == store.values.end()) return defaultValue;
  const int* value = std::get_if<int>(&it->second);
  return value != nullptr ? *value : defaultValue;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  Loaded().values.insert_or_assign(std::string(key), std::string(value));
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
  const Store& store = Loaded();
  auto it = store.values.find(key);
  if (it == store.values.end()) return std::string(defaultValue);
  const std::string* value = std::get_if<std::string>(&it->second);
  return value != nullptr ? *value : std::string(defaultValue);
}

bool Preferences::Save() {
  const Store& store = Loaded();
  std::string text(kHeader);
  text += '\n';
  for (const auto& [key, value] : store.values) {
    if (const int* number = std::get_if<int>(&value)) {
      text += "int\t" + Escape(key) + "\t" + std::to_string(*number) + "\n";
    } else {
      text += "string\t" + Escape(key) + "\t" + Escape(std::get<std::string>(value)) + "\n";
    }
  }
  return Files::WriteText(store.loadedFrom, text);
}

// Calls Load directly, because Loaded would keep the values in memory while the path is unchanged.
void Preferences::Reload() { Load(GetStore(), FilePath()); }

}  // namespace engine

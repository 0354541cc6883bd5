/*
 * Turns a loaded config document into the live store and answers queries from it. LoadData takes
 * the document over, seeds the "data" path, fills in absent settings, expands the paths, and only
 * then applies the display settings and marks the loader as loaded. The static queries reach the
 * store through Instance() and treat a missing instance or missing data like a missing entry.
 * Paths are resolved once, at load, by text passes whose order matters: tags, then slashes, then
 * the scheme.
 */
#include "foundation/config/config.h"

#include <utility>
#include <vector>

#include "engine/display/display.h"
#include "engine/files/paths.h"
#include "engine/log/log.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"

namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (text.compare(i, from.size(), from) == 0) {
      out += to;
      i += from.size();
    } else {
      out += text[i];
      ++i;
    }
  }
  text = std::move(out);
}

// Every "$tag$" (a tag of one or more characters other than "$"), matched left to right.
std::string ExpandTags(std::string_view path, const ConfigData* store) {
  std::string out;
  std::size_t i = 0;
  while (i < path.size()) {
    if (path[i] != '$') {
      out += path[i++];
      continue;
    }
    const std::size_t close = path.find('$', i + 1);
    // A dollar without a partner is plain text, so the rest is copied with the dollar included.
    if (close == std::string_view::npos) {
      out.append(path.substr(i));
      break;
    }
    if (close == i + 1) {  // "$$": no tag starts here, one may start at the second dollar
      out += '$';
      ++i;
      continue;
    }
    const std::string_view tag = path.substr(i + 1, close - i - 1);
    const ConfigData::ConfigPath* expanded = store != nullptr ? store->GetPath(tag) : nullptr;
    out.append(expanded != nullptr ? std::string_view(expanded->value) : tag);
    // Continues behind the closing dollar, so dollars inside the inserted value are not expanded
    // again.
    i = close + 1;
  }
  return out;
}

}  // namespace

engine::Uri Config::AppUri() { return engine::Uri::FromPath(engine::Paths::PersistentFolder()); }
std::string Config::AppPath() { return AppUri().AbsoluteUri(); }
std::string Config::AppPathLocal() { return AppUri().LocalPath(); }
std::string Config::DataPathLocal() { return engine::Paths::Join(AppPathLocal(), dataFolderName); }
engine::Uri Config::DataFolderUri() { return engine::Uri::FromPath(DataPathLocal()); }
std::string Config::DataPath() { return DataFolderUri().AbsoluteUri(); }

std::string Config::XmlFilePath() const { return engine::Paths::Join(DataPathLocal(), "config.xml"); }

const ConfigData* Config::Store() {
  Config* config = Instance();
  return config != nullptr ? config->Data() : nullptr;
}

ConfigDataParam Config::Setting(std::string_view name) const {
  const ConfigData::ConfigSetting* setting = data ? data->GetSetting(name) : nullptr;
  if (setting == nullptr) {
    engine::log::Error("Config Query Error: Asking for the setting named \"" + std::string(name) +
                       "\", not found in the XML.");
    // The answer carries the requested name, so a later conversion warning can still say which
    // setting was asked for.
    return ConfigDataParam(std::string(name), "");
  }
  return ConfigDataParam(setting->name, setting->value);
}

ConfigDataParam Config::Var(std::string_view name) {
  const ConfigData* store = Store();
  const ConfigData::ConfigVar* var = store != nullptr ? store->GetVar(name) : nullptr;
  if (var == nullptr) {
    engine::log::Error("Config Query Error: Asking for the var named \"" + std::string(name) +
                       "\", not found in the XML.");
    return ConfigDataParam(std::string(name), "");
  }
  return ConfigDataParam(var->name, var->value);
}

// A missing tag answers nullopt, which a caller can tell from a path whose value is empty.
std::optional<std::string> Config::Path(std::string_view tag, bool www) {
  const ConfigData* store = Store();
  const ConfigData::ConfigPath* path = store != nullptr ? store->GetPath(tag) : nullptr;
  if (path == nullptr) {
    engine::log::Error("Config Query Error: Asking for the path tagged \"" + std::string(tag) +
                       "\", not found in the XML.");
    return std::nullopt;
  }
  std::string value = path->value;
  if (!www) ReplaceAll(value, "file://", "");
  return value;
}

// Without an instance or loaded data the change is dropped without a log entry, unlike the queries
// above.
void Config::SetVar(std::string_view name, std::string_view value) {
  Config* config = Instance();
  if (config != nullptr && config->data) config->data->SetVar(name, value);
}

void Config::AddVar(std::string_view name, std::string_view value) {
  Config* config = Instance();
  if (config != nullptr && config->data) config->data->AddVar(name, value);
}

std::string Config::ResolvePath(std::string_view path) const {
  return ResolvePath(path, data.get(), engine::CurrentPlatform());
}

std::string Config::ResolvePath(std::string_view path, const ConfigData* store, engine::Platform platform) {
  std::string text = ExpandTags(path, store);
  // Backslashes are turned first so that a doubled one becomes "//" and is folded by the next line
  // too.
  ReplaceAll(text, "\\", "/");
  ReplaceAll(text, "//", "/");

  // Apple and Android builds want a local file URL with three slashes.
  const bool tripleSlashFiles = platform == engine::Platform::Ios || platform == engine::Platform::Android;
  const bool fileUrl = text.rfind("file://", 0) == 0;
  const std::string_view schemeSlashes = tripleSlashFiles && fileUrl ? ":///" : "://";
  std::string out;
  out.reserve(text.size() + 8);
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ':' && i + 2 < text.size() && text[i + 1] == '/' && text[i + 2] != '/') {
      out += schemeSlashes;
      out += text[i + 2];
      i += 3;
    } else {
      out += text[i++];
    }
  }
  if (tripleSlashFiles && out.rfind("file://", 0) == 0) ReplaceAll(out, "file://", "file:///");
  return out;
}

void Config::LoadData(ConfigData document) {
  data = std::make_unique<ConfigData>(std::move(document));
  // Must come before the expansion below, because ResolvePath looks tags up in the expanded list
  // of `data`.
  data->AddPath("data", DataPathLocal());
  static constexpr std::pair<std::string_view, std::string_view> kDefaults[] = {
      {"show_cursor", "true"}, {"resolution", ""}, {"fullscreen", ""}, {"quality", ""}};
  for (const auto& [name, value] : kDefaults) {
    // Only an absent setting gets its default; one present with an empty value stays. The empty
    // defaults let DoSettings ask for optional settings without logging an error.
    if (data->GetSetting(name) == nullptr) data->AddSetting(name, value);
  }
  // Tags see the expanded list as it is while expanding: only "data" so far.
  std::vector<ConfigData::ConfigPath> expanded;
  expanded.reserve(data->paths.size());
  for (const auto& path : data->paths) expanded.push_back({path.tag, ResolvePath(path.value)});
  // This replaces the seeded list, so from here on the tag "data" is found only if the document
  // itself lists a path with it.
  data->expandedPaths = std::move(expanded);
  DoSettings();
  MarkAsLoaded();
}

void Config::DoSettings() {
  engine::Display& display = engine::Display::Current();
  if (const ConfigDataParam cursor = Setting("show_cursor"); !cursor.data().empty()) {
    // AsBool accepts only "true", in any letter case, so "yes" or "1" hides the cursor.
    display.SetCursorVisible(cursor.AsBool());
  }
  if (const ConfigDataParam fullScreen = Setting("fullscreen"); !fullScreen.data().empty()) {
    display.SetFullScreen(fullScreen.AsBool());
  }
  if (const ConfigDataParam resolution = Setting("resolution"); !resolution.data().empty()) {
    const std::vector<std::string> pieces = engine::text::Split(resolution.data(), 'x');
    const auto width = engine::text::ParseInt(pieces[0]);
    // "1024" alone has no second piece, so height stays empty and the warning below is logged
    // instead of setting half a resolution.
    const auto height = pieces.size() > 1 ? engine::text::ParseInt(pieces[1]) : std::nullopt;
    if (width && height) {
      display.SetResolution(*width, *height);
    } else {
      engine::log::Warning("Config Settings Error: the setting \"resolution\" holds \"" + resolution.data() +
                           "\", which is not a width and a height such as \"1024x768\"; it is ignored.");
    }
  }
  if (const ConfigDataParam quality = Setting("quality"); !quality.data().empty()) {
    // The test is on the optional, not on the number, so level 0 is applied.
    if (const auto level = engine::text::ParseInt(quality.data())) {
      display.SetQualityLevel(*level);
    } else {
      engine::log::Warning("Config Settings Error: the setting \"quality\" holds \"" + quality.data() +
                           "\", which is not a whole number; it is ignored.");
    }
  }
}

/*
 * Keeps entries in the order they were added and finds them by a linear search in which the first
 * match wins. AddPath and GetPath work on the expanded list, not on the paths read from the file.
 * Returned pointers point into the vectors, so adding to the same list can invalidate them.
 */
#include "foundation/config/config_data.h"

#include <algorithm>

void ConfigData::AddSetting(std::string_view settingName, std::string_view settingValue) {
  settings.push_back({std::string(settingName), std::string(settingValue)});
}

// Duplicates are not checked: with "lang" already present, a second "lang" is stored, but GetVar
// and SetVar keep using the first.
void ConfigData::AddVar(std::string_view varName, std::string_view varValue) {
  vars.push_back({std::string(varName), std::string(varValue)});
}

void ConfigData::AddPath(std::string_view pathTag, std::string_view pathValue) {
  // The list must exist before push_back; creating it here lets GetPath tell "none yet" from an
  // empty list.
  if (!expandedPaths) expandedPaths.emplace();
  expandedPaths->push_back({std::string(pathTag), std::string(pathValue)});
}

const ConfigData::ConfigSetting* ConfigData::GetSetting(std::string_view settingName) const {
  auto it =
      std::find_if(settings.begin(), settings.end(), [&](const auto& s) { return s.name == settingName; });
  return it == settings.end() ? nullptr : &*it;
}

const ConfigData::ConfigVar* ConfigData::GetVar(std::string_view varName) const {
  auto it = std::find_if(vars.begin(), vars.end(), [&](const auto& v) { return v.name == varName; });
  return it == vars.end() ? nullptr : &*it;
}

const ConfigData::ConfigPath* ConfigData::GetPath(std::string_view pathTag) const {
  if (!expandedPaths) return nullptr;
  auto it = std::find_if(expandedPaths->begin(), expandedPaths->end(),
                         [&](const auto& p) { return p.tag == pathTag; });
  return it == expandedPaths->end() ? nullptr : &*it;
}

void ConfigData::SetVar(std::string_view varName, std::string_view varValue) {
  auto it = std::find_if(vars.begin(), vars.end(), [&](const auto& v) { return v.name == varName; });
  if (it != vars.end()) it->value = std::string(varValue);
}

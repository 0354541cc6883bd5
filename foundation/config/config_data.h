#pragma once
// The document of config.xml: settings, vars and tagged paths, each a name (or tag) and a text, and
// the paths after their tags were expanded, which path queries search.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/xml/mapper.h"

class ConfigData {
 public:
  static constexpr std::string_view kXmlRoot = "config";

  struct ConfigSetting {
    std::string name;   // attribute "name"
    std::string value;  // the element's text
    const std::string& Name() const { return name; }
    const std::string& Value() const { return value; }
    void Serialize(engine::xml::Mapper& m) {
      m.Attribute("name", name);
      m.Text(value);
    }
  };
  struct ConfigVar {
    std::string name;
    std::string value;
    const std::string& Name() const { return name; }
    const std::string& Value() const { return value; }
    void Serialize(engine::xml::Mapper& m) {
      m.Attribute("name", name);
      m.Text(value);
    }
  };
  struct ConfigPath {
    std::string tag;    // attribute "tag"
    std::string value;  // may hold a tag between dollar signs
    const std::string& Tag() const { return tag; }
    const std::string& Value() const { return value; }
    void Serialize(engine::xml::Mapper& m) {
      m.Attribute("tag", tag);
      m.Text(value);
    }
  };

  std::vector<ConfigSetting> settings;
  std::vector<ConfigVar> vars;
  std::vector<ConfigPath> paths;
  // Never read from or written to the file; none until the first path is added.
  std::optional<std::vector<ConfigPath>> expandedPaths;

  const std::vector<ConfigSetting>& Settings() const { return settings; }
  const std::vector<ConfigVar>& Vars() const { return vars; }
  const std::vector<ConfigPath>& Paths() const { return paths; }
  const std::optional<std::vector<ConfigPath>>& ExpandedPaths() const { return expandedPaths; }

  void AddSetting(std::string_view settingName, std::string_view settingValue);
  void AddVar(std::string_view varName, std::string_view varValue);
  // Appends to the expanded paths.
  void AddPath(std::string_view pathTag, std::string_view pathValue);

  // The first entry whose name (or tag) equals the argument exactly, else none.
  const ConfigSetting* GetSetting(std::string_view settingName) const;
  const ConfigVar* GetVar(std::string_view varName) const;
  // Searches the expanded paths; none while there are none.
  const ConfigPath* GetPath(std::string_view pathTag) const;
  // Replaces the value of the first var of that name; nothing when there is none.
  void SetVar(std::string_view varName, std::string_view varValue);

  void Serialize(engine::xml::Mapper& m) {
    m.List("settings", "setting", settings);
    m.List("vars", "var", vars);
    m.List("paths", "path", paths);
  }
};

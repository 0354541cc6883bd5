#pragma once
// An activity's config.xml (root "config"): its named vars, tagged paths, and the pictures and clips it
// loads before it starts, each resource an id and a path per language.

#include <string>
#include <string_view>
#include <vector>

#include "engine/xml/mapper.h"
#include "foundation/config/config_data.h"
#include "foundation/locale/i18n_string.h"

namespace Common::DataModel {

class ActivityConfigData {
 public:
  static constexpr std::string_view kTypeName = "Common.DataModel.ActivityConfigData";
  static constexpr std::string_view kXmlRoot = "config";

  using ConfigVar = ConfigData::ConfigVar;
  using ConfigPath = ConfigData::ConfigPath;

  // One resource: the key the activity asks for it by, and its file path below the language folder.
  class ResourceData {
   public:
    std::string id;   // attribute "id"
    I18nString path;  // element "path", one text per language code

    const std::string& Id() const { return id; }
    const I18nString& Path() const { return path; }

    void Serialize(engine::xml::Mapper& m) {
      m.Attribute("id", id);
      m.Element("path", path);
    }
  };

  std::vector<ConfigVar> vars;         // "vars" / "var"
  std::vector<ConfigPath> paths;       // "paths" / "path"
  std::vector<ResourceData> textures;  // "textures" / "texture"
  std::vector<ResourceData> audios;    // "audios" / "audio"

  std::vector<ConfigVar>& Vars() { return vars; }
  const std::vector<ConfigVar>& Vars() const { return vars; }
  std::vector<ConfigPath>& Paths() { return paths; }
  const std::vector<ConfigPath>& Paths() const { return paths; }
  std::vector<ResourceData>& Textures() { return textures; }
  const std::vector<ResourceData>& Textures() const { return textures; }
  std::vector<ResourceData>& Audios() { return audios; }
  const std::vector<ResourceData>& Audios() const { return audios; }

  // The first entry whose name (or tag) equals the argument exactly, else none.
  const ConfigVar* GetVar(std::string_view name) const;
  const ConfigPath* GetPath(std::string_view tag) const;

  // Further elements of an activity's own are ignored here; the activity reads them with LoadCustomData.
  void Serialize(engine::xml::Mapper& m) {
    m.List("vars", "var", vars);
    m.List("paths", "path", paths);
    m.List("textures", "texture", textures);
    m.List("audios", "audio", audios);
  }
};

}  // namespace Common::DataModel

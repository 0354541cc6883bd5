#pragma once
// The app's configuration store: reads config.xml, adds the default settings, expands tagged paths,
// applies the start-up display settings and answers settings, vars and paths by name.

#include <optional>
#include <string>
#include <string_view>

#include "engine/display/platform.h"
#include "engine/files/uri.h"
#include "foundation/config/config_data.h"
#include "foundation/config/config_data_param.h"
#include "foundation/loaders/xml_loader.h"

class Config : public XmlLoader<Config, ConfigData> {
 public:
  static constexpr std::string_view kTypeName = "Config";
  static constexpr std::string_view dataFolderName = "Data";

  // Locations: the persistent data folder and its "Data" folder.
  static engine::Uri AppUri();
  static std::string AppPath();
  static std::string AppPathLocal();
  static std::string DataPathLocal();
  static engine::Uri DataFolderUri();
  static std::string DataPath();

  std::string XmlFilePath() const override;
  std::string ResourcesPath() const override { return "config"; }
  std::string ShippedDataPath() const override { return "config.xml"; }

  // The first setting of that name; a missing one is logged and answers an empty value.
  ConfigDataParam Setting(std::string_view name) const;
  // The first var of that name in the one store; a missing one is logged and answers an empty value.
  static ConfigDataParam Var(std::string_view name);
  // The first expanded path of that tag: as expanded with `www`, else without any "file://". A missing
  // one is logged and answers none.
  static std::optional<std::string> Path(std::string_view tag, bool www);
  static void SetVar(std::string_view name, std::string_view value);
  static void AddVar(std::string_view name, std::string_view value);

  // Replaces each "$tag$" by the expanded path of that tag (or the bare tag when there is none), turns
  // backslashes into slashes, folds doubled slashes and mends the "scheme:/" that folding leaves.
  std::string ResolvePath(std::string_view path) const;
  // The same rule with the given store (none: no expanded paths) on the given platform.
  static std::string ResolvePath(std::string_view path, const ConfigData* store, engine::Platform platform);

 protected:
  void LoadData(ConfigData document) override;
  // Cursor, full screen, resolution and quality, each when its setting is not empty.
  void DoSettings();

 private:
  static const ConfigData* Store();
};

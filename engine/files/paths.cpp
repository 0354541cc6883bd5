#include "engine/files/paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/log/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct State {
  std::string shipped;
  std::string persistentSetting;
  std::string persistent;  // resolved; empty until first needed
  bool created = false;
};

State& GetState() {
  static State state;
  return state;
}

std::string Normalised(std::string_view folder) {
  std::error_code error;
  fs::path path = fs::absolute(fs::path(folder), error);
  if (error) path = fs::path(folder);
  std::string text = path.lexically_normal().string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string(value) : std::string();
}

bool IsInside(const fs::path& path, const std::string& folder) {
  if (folder.empty() || folder.find("://") != std::string::npos) return false;
  fs::path root(folder);
  auto pathIt = path.begin();
  for (auto rootIt = root.begin(); rootIt != root.end(); ++rootIt, ++pathIt) {
    if (pathIt == path.end() || *pathIt != *rootIt) return false;
  }
  return true;
}

// The folder with every symbolic link followed; a folder reached by URL, or one that cannot be
// followed, stays as it is (nothing real lies inside a URL's text).
std::string RealFolder(const std::string& folder) {
  if (folder.empty() || folder.find("://") != std::string::npos) return folder;
  std::error_code error;
  fs::path real = fs::weakly_canonical(fs::path(folder), error);
  if (error) return folder;
  std::string text = real.string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

}  // namespace

void Paths::SetShippedDataFolder(std::string_view folder) {
  State& state = GetState();
  if (folder.find("://") != std::string_view::npos || folder.empty()) {
    state.shipped = std::string(folder);
  } else {
    state.shipped = Normalised(folder);
  }
}

const std::string& Paths::ShippedDataFolder() { return GetState().shipped; }

void Paths::SetPersistentFolder(std::string_view folder) {
  State& state = GetState();
  state.persistentSetting = std::string(folder);
  state.persistent.clear();
  state.created = false;
}

std::string Paths::PersistentFolderFromEnvironment() {
  if (std::string own = Environment("RAMAT_PERSISTENT"); !own.empty()) return Normalised(own);
  // The XDG rules say a relative value is invalid and must be ignored.
  if (std::string xdg = Environment("XDG_DATA_HOME"); !xdg.empty() && xdg.front() == '/') {
    return Normalised(Join(xdg, "ramat"));
  }
  if (std::string home = Environment("HOME"); !home.empty()) {
    return Normalised(Join(home, ".local/share/ramat"));
  }
  std::error_code error;
  fs::path temp = fs::temp_directory_path(error);
  std::string fallback = Normalised(((error ? fs::path("/tmp") : temp) / "ramat").string());
  log::Warning("No HOME set: keeping the app's data in '" + fallback + "'");
  return fallback;
}

namespace {
// The folder without creating it, so that a check of a path never makes a folder on the way.
const std::string& ResolvedPersistentFolder() {
  State& state = GetState();
  if (state.persistent.empty()) {
    state.persistent = state.persistentSetting.empty() ? Paths::PersistentFolderFromEnvironment()
                                                       : Normalised(state.persistentSetting);
  }
  return state.persistent;
}
}  // namespace

const std::string& Paths::PersistentFolder() {
  State& state = GetState();
  const std::string& folder = ResolvedPersistentFolder();
  if (!state.created) {
    state.created = true;
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) log::Error("Could not create the persistent data folder '" + folder + "': " + error.message());
  }
  return folder;
}

std::string Paths::Join(std::string_view a, std::string_view b) {
  if (a.empty()) return std::string(b);
  if (b.empty()) return std::string(a);
  if (b.front() == '/') return std::string(b);
  std::string joined(a);
  if (joined.back() != '/') joined += '/';
  joined += b;
  return joined;
}

std::optional<std::string> Paths::Resolve(std::string_view path) {
  if (path.empty()) {
    log::Error("Refused an empty path");
    return std::nullopt;
  }
  std::error_code error;
  fs::path absolute = fs::absolute(fs::path(path), error);
  if (error) {
    log::Error("Refused the path '" + std::string(path) + "': " + error.message());
    return std::nullopt;
  }
  absolute = absolute.lexically_normal();
  // A trailing separator leaves an empty last element that the folder comparison must not see.
  std::string text = absolute.string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  absolute = fs::path(text);
  const std::string& shipped = ShippedDataFolder();
  const std::string& persistent = ResolvedPersistentFolder();
  if (!IsInside(absolute, shipped) && !IsInside(absolute, persistent)) {
    log::Error("Refused the path '" + std::string(path) +
               "': it is outside the shipped data folder and the persistent data folder");
    return std::nullopt;
  }
  // The persistent folder is the one the app (and anyone) writes into: a symbolic link planted there
  // may lead elsewhere. So a path in it must lie inside one of the folders with every link on the way
  // followed (the folders' own links followed too). The shipped folder is the installation's own and
  // may be made of links, so its paths keep the check on the text.
  if (!IsInside(absolute, persistent)) return text;
  const fs::path real = fs::weakly_canonical(absolute, error);
  if (error) {
    log::Error("Refused the path '" + std::string(path) + "': " + error.message());
    return std::nullopt;
  }
  if (IsInside(real, RealFolder(shipped)) || IsInside(real, RealFolder(persistent))) return text;
  log::Error("Refused the path '" + std::string(path) + "': a symbolic link leads it to '" + real.string() +
             "', outside the shipped data folder and the persistent data folder");
  return std::nullopt;
}

}  // namespace engine

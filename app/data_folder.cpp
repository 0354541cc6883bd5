/*
 * Builds the list of places to look, tests each for the marker file and picks the folder the game
 * loads from. The order in which candidates are pushed is the order of preference, since the
 * search stops at the first that passes.
 */
#include "app/data_folder.h"

#include <filesystem>
#include <system_error>

namespace app {
namespace {

namespace fs = std::filesystem;

constexpr const char* kMarker = "config.xml";

bool HoldsData(const std::string& folder) {
  std::error_code error;
  // The error_code overload turns a missing or unreadable folder into false instead of an
  // exception, so the search can move on.
  return fs::is_regular_file(fs::path(folder) / kMarker, error);
}

}  // namespace

std::vector<std::string> DataFolderCandidates(const std::string& executableFolder) {
  std::vector<std::string> candidates{"data"};
  if (!executableFolder.empty()) {
    const fs::path exe(executableFolder);
    candidates.push_back((exe / "data").lexically_normal().string());
    // An executable in /usr/bin gives /usr/share/ramat/data.
    candidates.push_back((exe / ".." / "share" / "ramat" / "data").lexically_normal().string());
  }
#ifdef RAMAT_SOURCE_DATA_DIR
  candidates.emplace_back(RAMAT_SOURCE_DATA_DIR);
#endif
  return candidates;
}

DataFolderResult FindDataFolder(const std::string& given, const std::vector<std::string>& candidates) {
  // A given folder that fails ends the search, so a mistyped --data is reported, not replaced by
  // other data.
  if (!given.empty()) {
    if (HoldsData(given)) return {given, {}};
    return {std::nullopt, "no game data in '" + given + "' (it holds no " + kMarker + ")"};
  }
  for (const std::string& candidate : candidates) {
    if (HoldsData(candidate)) return {candidate, {}};
  }
  std::string places;
  for (const std::string& candidate : candidates) places += (places.empty() ? "" : ", ") + candidate;
  return {std::nullopt, "no game data found (looked in " + places + "); give its folder with --data DIR"};
}

std::string ExecutableFolder(const char* argv0) {
  std::error_code error;
  fs::path exe = fs::read_symlink("/proc/self/exe", error);
  if (error && argv0 != nullptr && *argv0 != '\0') {
    const fs::path given(argv0);
    // A bare name was found on the PATH: its folder is unknown here.
    if (!given.has_parent_path()) return {};
    // Success clears the error left by read_symlink, so the check below judges this second
    // attempt.
    exe = fs::absolute(given, error);
  }
  if (error || exe.empty()) return {};
  return exe.parent_path().string();
}

}  // namespace app

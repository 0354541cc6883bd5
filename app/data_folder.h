#pragma once
// Where the game's shipped data is: the folder given on the command line, or else the first folder
// holding "config.xml" among the usual places, so the game starts from any working folder.

#include <optional>
#include <string>
#include <vector>

namespace app {

// The places looked at when no folder is given, in order: "data" in the working folder, "data"
// beside the executable, the install location "<executable folder>/../share/ramat/data", and the
// "data" folder of the source tree the game was built from. Empty entries are left out.
std::vector<std::string> DataFolderCandidates(const std::string& executableFolder);

struct DataFolderResult {
  std::optional<std::string> folder;
  std::string error;  // one line, set when folder is empty
};

// `given` (from --data) must hold the data itself; without it, the first candidate that does.
DataFolderResult FindDataFolder(const std::string& given, const std::vector<std::string>& candidates);

// The folder of the running executable, from the system, else from `argv0`; empty when unknown.
std::string ExecutableFolder(const char* argv0);

}  // namespace app

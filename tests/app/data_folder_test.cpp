// Finding the game's data from any working folder.

#include "app/data_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Gives each test a fresh tree under the temp folder: "empty" exists without data and "game" holds
// a config.xml. "missing" is used in the cases but never created, so it stands for a place that
// does not exist.
class DataFolderTest : public ::testing::Test {
 protected:
  // The process id keeps test processes running at the same time out of each other's folders. The
  // remove_all then clears what an earlier run with the same id may have left.
  DataFolderTest() : base(fs::temp_directory_path() / ("ramat_data_folder_" + std::to_string(::getpid()))) {
    fs::remove_all(base);
    fs::create_directories(base / "empty");
    fs::create_directories(base / "game");
    std::ofstream(base / "game" / "config.xml") << "<config/>";
  }
  ~DataFolderTest() override { fs::remove_all(base); }
  std::string Path(const char* name) const { return (base / name).string(); }

  fs::path base;
};

TEST_F(DataFolderTest, TheGivenFolderOrTheFirstPlaceHoldingTheData) {
  struct Case {
    const char* what;
    std::string given;
    std::vector<std::string> candidates;
    std::optional<std::string> found;
    const char* errorHolds;
  };
  const Case cases[] = {
      {"a given folder with the data", Path("game"), {Path("empty")}, Path("game"), ""},
      {"a given folder without it is not searched past",
       Path("empty"),
       {Path("game")},
       std::nullopt,
       "no game data in '"},
      {"the first place that holds it", "", {Path("missing"), Path("empty"), Path("game")}, Path("game"), ""},
      {"none: every place named", "", {Path("missing"), Path("empty")}, std::nullopt, "looked in "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto result = app::FindDataFolder(c.given, c.candidates);
    EXPECT_EQ(result.folder, c.found);
    EXPECT_NE(result.error.find(c.errorHolds), std::string::npos) << result.error;
    // A failed search must explain itself on a single line.
    if (!c.found) {
      EXPECT_EQ(result.error.find('\n'), std::string::npos);
    }
    // Only a search through the candidates has to name every place tried; a given folder that
    // fails ends the search itself.
    if (!c.found && c.given.empty()) {
      for (const auto& place : c.candidates) EXPECT_NE(result.error.find(place), std::string::npos) << place;
    }
  }
}

TEST(DataFolderCandidates, WorkingFolderThenBesideTheExecutableThenItsInstallLocation) {
  const auto candidates = app::DataFolderCandidates("/opt/ramat/bin");
  ASSERT_GE(candidates.size(), 3u);
  EXPECT_EQ(candidates[0], "data");
  EXPECT_EQ(candidates[1], "/opt/ramat/bin/data");
  // The install location is a sibling of the executable's folder: /opt/ramat/bin becomes
  // /opt/ramat/share/ramat/data.
  EXPECT_EQ(candidates[2], "/opt/ramat/share/ramat/data");
  // Without a known executable folder only the working folder (and the source tree) remain.
  const auto bare = app::DataFolderCandidates("");
  EXPECT_EQ(bare.front(), "data");
  // The source tree's entry may or may not be in the list, hence a bound instead of an exact
  // count.
  EXPECT_LE(bare.size(), 2u);
  EXPECT_FALSE(app::ExecutableFolder(nullptr).empty());
}

}  // namespace

/*
 * Runs the static Preferences store through set, save and reload and checks which values survive.
 * The store is shared state behind static calls, so a test first makes a TempDataFolders, which
 * points the engine's persistent folder, and with it the store's file, at a new directory. Save
 * carries the values in memory to that file, and Reload replaces the values in memory with the
 * file's. Files that cannot be parsed must end up renamed, with an empty store that still works.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/files/preferences.h"
#include "engine/log/log.h"
#include "tests/engine/files/temp_data_folders.h"

namespace {

using engine::Preferences;
using engine::test::TempDataFolders;

TEST(Preferences, SavedValuesComeBackAfterAReload) {
  TempDataFolders folders;
  EXPECT_EQ(Preferences::FilePath(), folders.Persistent() + "/preferences");
  EXPECT_FALSE(Preferences::HasKey("volume_status"));
  EXPECT_EQ(Preferences::GetInt("volume_status", 7), 7);

  Preferences::SetInt("volume_status", 1);
  // The smallest 32-bit int, written as a subtraction because 2147483648 does not fit in an int.
  Preferences::SetInt("negative", -2147483647 - 1);
  // Tabs separate the fields of the file and newlines its records, so this value survives only if
  // tab, newline and backslash are escaped.
  Preferences::SetString("name", "tab\there\nnew line \\ back\\slash");
  Preferences::SetString("with\tkey", "");
  Preferences::SetString("ñ", "ç");
  ASSERT_TRUE(Preferences::Save());
  Preferences::SetInt("unsaved", 3);

  Preferences::Reload();
  EXPECT_FALSE(Preferences::HasKey("unsaved")) << "a reload drops what was not saved";
  EXPECT_TRUE(Preferences::HasKey("volume_status"));
  EXPECT_EQ(Preferences::GetInt("volume_status", 0), 1);
  EXPECT_EQ(Preferences::GetInt("negative", 0), -2147483647 - 1);
  EXPECT_EQ(Preferences::GetString("name"), "tab\there\nnew line \\ back\\slash");
  EXPECT_TRUE(Preferences::HasKey("with\tkey"));
  // The default would show here if an empty value were taken for a missing key.
  EXPECT_EQ(Preferences::GetString("with\tkey", "default"), "");
  EXPECT_EQ(Preferences::GetString("ñ"), "ç");
}

TEST(Preferences, AKeyHoldsOneKindOfValue) {
  TempDataFolders folders;
  Preferences::Reload();
  Preferences::SetString("volume_status", "1");
  EXPECT_EQ(Preferences::GetInt("volume_status", 5), 5) << "a string is not read as an int";
  // Setting an int replaces the string under the same key, so GetString falls back to its default
  // below.
  Preferences::SetInt("volume_status", 0);
  EXPECT_EQ(Preferences::GetInt("volume_status", 5), 0);
  EXPECT_EQ(Preferences::GetString("volume_status", "none"), "none");
}

TEST(Preferences, FollowTheCurrentPersistentFolder) {
  TempDataFolders first;
  Preferences::SetInt("volume_status", 0);
  ASSERT_TRUE(Preferences::Save());
  {
    TempDataFolders second;
    EXPECT_FALSE(Preferences::HasKey("volume_status")) << "another folder, another store";
  }
  // The destructor of second set the persistent folder to "", not back to first's, so it has to be
  // set again. The saved file is still there, as second removed only its own root.
  engine::Paths::SetPersistentFolder(first.Persistent());
  EXPECT_EQ(Preferences::GetInt("volume_status", 1), 0);
}

TEST(Preferences, ACorruptFileIsSetAsideAndTheStoreStartsEmpty) {
  // Each entry breaks the format in one way: no content, no heading line, a word or 99999999999 as
  // an int, an unknown kind, a missing value, an unknown escape.
  const char* corrupt[] = {
      "",
      "volume_status=1\n",
      "ramat preferences 1\nint\tvolume_status\tone\n",
      "ramat preferences 1\nint\tvolume_status\t99999999999\n",
      "ramat preferences 1\nfloat\tvolume_status\t1\n",
      "ramat preferences 1\nint\tvolume_status\n",
      "ramat preferences 1\nstring\tname\tbad \\q escape\n",
  };
  for (const char* content : corrupt) {
    TempDataFolders folders;
    const std::string path = folders.Persistent() + "/preferences";
    TempDataFolders::Put(path, content);
    engine::log::Capture capture;
    Preferences::Reload();
    EXPECT_FALSE(Preferences::HasKey("volume_status")) << content;
    EXPECT_TRUE(
        capture.Contains(engine::log::Level::Warning, "The preferences file '" + path +
                                                          "' could not be read and was set aside as '" +
                                                          path + ".bad'; starting with empty preferences"))
        << content;
    EXPECT_EQ(TempDataFolders::Get(path + ".bad"), content) << "the bad file is kept";
    EXPECT_FALSE(std::filesystem::exists(path));

    // The path is free again after the rename, so a save must be able to write a readable file
    // there.
    Preferences::SetInt("volume_status", 1);
    EXPECT_TRUE(Preferences::Save());
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("volume_status", 0), 1) << content;
  }
}

}  // namespace

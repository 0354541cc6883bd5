/*
 * Checks how Resources::Load turns a name without extension into the bytes of a file under the
 * shipped data folder. Tests put real files into a TempDataFolders, load by name and compare the
 * text; a captured log shows which failures are reported and which stay silent.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/files/resources.h"
#include "engine/log/log.h"
#include "tests/engine/files/temp_data_folders.h"

namespace {

using engine::Resources;
using engine::test::TempDataFolders;

// Turns a miss into a text no test file holds, so that one comparison covers hits and misses, and
// an empty file would still differ from a miss.
std::string Text(const std::optional<engine::ByteArray>& bytes) {
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<none>");
}

TEST(Resources, FoundByNameWithoutExtension) {
  TempDataFolders folders;
  TempDataFolders::Put(folders.Shipped() + "/config.xml", "<config/>");
  TempDataFolders::Put(folders.Shipped() + "/xml/texts.xml", "<data/>");
  TempDataFolders::Put(folders.Shipped() + "/xml/texts.txt", "not this one");
  TempDataFolders::Put(folders.Shipped() + "/notes.txt", "plain");
  TempDataFolders::Put(folders.Shipped() + "/other/b.json", "b");
  // b.csv sorts before b.json, so it wins for "other/b"; bb.csv shows that the whole stem must
  // match, not just its start.
  TempDataFolders::Put(folders.Shipped() + "/other/b.csv", "first by name");
  TempDataFolders::Put(folders.Shipped() + "/other/bb.csv", "longer stem");

  struct Case {
    const char* name;
    const char* content;
  };
  const Case cases[] = {
      {"config", "<config/>"},
      {"xml/texts", "<data/>"},  // the .xml file wins over another file with the
                                 // same stem
      {"notes", "plain"},
      {"other/b", "first by name"},
      {"missing", "<none>"},
      {"xml/missing", "<none>"},
      {"config.xml", "<none>"},  // names carry no extension
  };
  engine::log::Capture capture;
  for (const auto& c : cases) EXPECT_EQ(Text(Resources::Load(c.name)), c.content) << c.name;
  EXPECT_TRUE(capture.Entries().empty()) << "a miss is the caller's to report";
}

TEST(Resources, NamesCannotLeaveTheShippedFolder) {
  TempDataFolders folders;
  // Both files exist where the names below point, so an empty result comes from the refusal and
  // not from a missing file.
  TempDataFolders::Put(folders.Persistent() + "/secret.xml", "persistent data is no resource");
  TempDataFolders::Put(folders.Root() + "/outside.xml", "outside");
  engine::log::Capture capture;
  EXPECT_FALSE(Resources::Load("../persistent/secret"));
  EXPECT_FALSE(Resources::Load("../outside"));
  EXPECT_FALSE(Resources::Load("/etc/passwd"));
  // Three loads give nothing but two errors are expected, so the count is not one per refused
  // name.
  EXPECT_EQ(capture.Count(engine::log::Level::Error), 2);
}

TEST(Resources, NoneWithoutAShippedFolder) {
  TempDataFolders folders;
  // Only the setting is cleared; the destructor of folders later puts back the folder that was set
  // before the test.
  engine::Paths::SetShippedDataFolder("");
  EXPECT_FALSE(Resources::Load("config"));
}

}  // namespace

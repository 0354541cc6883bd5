/*
 * Drives the configuration component through loading, start-up settings, variables and path
 * lookup, using documents built as strings and written to test folders. The fixture adds a Config,
 * counts its loaded events and calls Load; the tests then compare the display requests, the log
 * and the answers to queries. Many queries are static and are answered from the Config in the
 * world, so loops that load several documents destroy each Config before adding the next. Display
 * requests and log entries outlast a Config and have to be cleared between cases.
 */
#include "foundation/config/config.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/platform.h"
#include "engine/files/paths.h"
#include "engine/scene/object.h"
#include "engine/testing/source_folder.h"
#include "tests/foundation/foundation_fixture.h"

namespace {

// All three sections are written even when empty. The arguments go in as they are, without
// escaping, so they must already be valid XML.
std::string Document(const std::string& settings, const std::string& vars = "",
                     const std::string& paths = "") {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<config>\n<settings>" + settings +
         "</settings>\n<vars>" + vars + "</vars>\n<paths>" + paths + "</paths>\n</config>\n";
}
// Builds one element of any section: Var("speed", "1") ends up as <var name="speed">1</var>.
std::string Entry(const std::string& element, const std::string& key, const std::string& name,
                  const std::string& value) {
  return "<" + element + " " + key + "=\"" + name + "\">" + value + "</" + element + ">";
}
std::string Setting(const std::string& name, const std::string& value) {
  return Entry("setting", "name", name, value);
}
std::string Var(const std::string& name, const std::string& value) {
  return Entry("var", "name", name, value);
}
// Paths are identified by a "tag" attribute, where settings and vars use "name".
std::string PathEntry(const std::string& tag, const std::string& value) {
  return Entry("path", "tag", tag, value);
}

class ConfigTest : public foundation_test::FoundationTest {
 protected:
  // Returns a Config that is not loaded yet, so a test can look at the state before loading or
  // choose the moment of Load.
  Config& AddConfig(const std::string& mode = "Resources") {
    Config& config = world.CreateObject("Config").AddComponent<Config>();
    config.loadMode = mode;
    loadedEvents = 0;
    // Connected before Load is called, because in some modes the event is raised before Load
    // returns and would otherwise be missed.
    connection = config.OnLoaded.Connect([this](auto&) { ++loadedEvents; });
    return config;
  }
  // Loads `document` as the packed resource "config".
  Config& LoadResource(const std::string& document) {
    // The file has to exist before Load, which reads it straight away in "Resources" mode.
    Put(folders.Shipped() + "/config.xml", document);
    Config& config = AddConfig();
    config.Load();
    return config;
  }

  int loadedEvents = 0;
  // Declared after loadedEvents and therefore destroyed before it, so the callback is never left
  // connected to a counter that is gone.
  engine::ScopedConnection connection;
};

TEST_F(ConfigTest, ReadsItsDocumentInEachMode) {
  struct Case {
    std::string mode;
    std::string file;
    int framesToLoad;
  };
  // "Resources" and "ShippedData" read the same file, so each case overwrites it with its own mode
  // name as "origin"; an answer from an earlier document would show. Only "ShippedData" needs a
  // frame to finish, the other two are loaded when Load returns.
  const Case cases[] = {
      {"Data", folders.Persistent() + "/Data/config.xml", 0},
      {"Resources", folders.Shipped() + "/config.xml", 0},
      {"ShippedData", folders.Shipped() + "/config.xml", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    Put(c.file, Document("", Var("origin", c.mode)));
    Config& config = AddConfig(c.mode);
    config.Load();
    world.RunFrames(c.framesToLoad);
    ASSERT_TRUE(config.Loaded());
    EXPECT_EQ(loadedEvents, 1);
    EXPECT_EQ(Config::Var("origin").AsString(), c.mode);
    // Removed at once rather than at the end of a frame, so the next round's static queries cannot
    // reach this Config.
    world->DestroyImmediate(config.object());
  }
  EXPECT_TRUE(Errors().empty());
}

TEST_F(ConfigTest, LocationsLieInTheDataFolderOfThePersistentFolder) {
  // Load is not called: the locations are known without a document.
  Config& config = AddConfig();
  EXPECT_EQ(Config::AppPathLocal(), folders.Persistent());
  EXPECT_EQ(Config::DataPathLocal(), folders.Persistent() + "/Data");
  EXPECT_EQ(Config::DataPath(), "file://" + folders.Persistent() + "/Data");
  EXPECT_EQ(config.XmlFilePath(), folders.Persistent() + "/Data/config.xml");
  // The resource name has no extension, while the shipped file is named with it.
  EXPECT_EQ(config.ResourcesPath(), "config");
  EXPECT_EQ(config.ShippedDataPath(), "config.xml");
}

TEST_F(ConfigTest, ADocumentWithoutSettingsShowsTheCursorAndChangesNothingElse) {
  Config& config = LoadResource(Document(""));
  ASSERT_TRUE(config.Loaded());
  EXPECT_EQ(display.Requests(), std::vector<std::string>{"cursor true"});
  // Loading fills in the start-up settings the document leaves out. "show_cursor" becomes "true";
  // "resolution" is present but empty, which counts as not set and gives neither a request nor a
  // warning.
  for (const char* name : {"show_cursor", "resolution", "fullscreen", "quality"}) {
    EXPECT_NE(config.Data()->GetSetting(name), nullptr) << name;
  }
  EXPECT_EQ(config.Setting("show_cursor").AsString(), "true");
  EXPECT_EQ(config.Setting("resolution").AsString(), "");
  EXPECT_TRUE(Errors().empty());
}

TEST_F(ConfigTest, StartUpSettingsAreAppliedInOrderAndABadOneIsSkippedWithAWarning) {
  auto resolutionWarning = [](const std::string& text) {
    return "Config Settings Error: the setting \"resolution\" holds \"" + text +
           "\", which is not a width and a height such as \"1024x768\"; it is ignored.";
  };
  struct Case {
    std::string settings;
    std::vector<std::string> requests;
    std::vector<std::string> warnings;
  };
  // Requests follow a fixed order of cursor, fullscreen, resolution, quality, whatever the order
  // in the document; the first case lists them differently to show it. Spaces around the numbers
  // of a resolution are accepted, a capital X is not. A blank "fullscreen" makes no request, and
  // "no" for the cursor is simply read as false, without a warning.
  const Case cases[] = {
      {Setting("quality", "3") + Setting("resolution", "1024x768") + Setting("fullscreen", "True") +
           Setting("show_cursor", "false"),
       {"cursor false", "fullscreen true", "resolution 1024x768", "quality 3"},
       {}},
      {Setting("resolution", " 800 x 600 ") + Setting("fullscreen", " "),
       {"cursor true", "resolution 800x600"},
       {}},
      {Setting("resolution", "big") + Setting("quality", "2"),
       {"cursor true", "quality 2"},
       {resolutionWarning("big")}},
      {Setting("resolution", "1024"), {"cursor true"}, {resolutionWarning("1024")}},
      {Setting("resolution", "1024X768"), {"cursor true"}, {resolutionWarning("1024X768")}},
      {Setting("quality", "high") + Setting("show_cursor", "no"),
       {"cursor false"},
       {"Config Settings Error: the setting \"quality\" holds \"high\", which is not a whole number; it is "
        "ignored."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings);
    // Both records are shared by all cases, so what the previous document left behind would
    // otherwise be compared again.
    display.ClearRequests();
    world.log().Clear();
    Config& config = LoadResource(Document(c.settings));
    EXPECT_TRUE(config.Loaded()) << "a bad setting does not stop the load";
    EXPECT_EQ(loadedEvents, 1);
    EXPECT_EQ(display.Requests(), c.requests);
    EXPECT_EQ(Warnings(), c.warnings);
    world->DestroyImmediate(config.object());
  }
}

TEST_F(ConfigTest, PathsAreExpandedInDocumentOrderAndAnsweredWithOrWithoutFileScheme) {
  const std::string paths = PathEntry("xml", "$data$/xml") + PathEntry("images", "$images$/a") +
                            PathEntry("local", "file://x/y") + PathEntry("res", "res://host//a") +
                            PathEntry("after", "$xml$/b");
  Config& config = LoadResource(Document("", "", paths));
  ASSERT_TRUE(config.Loaded());
  ASSERT_TRUE(config.Data()->ExpandedPaths().has_value());
  std::vector<std::string> tags;
  for (const auto& p : *config.Data()->ExpandedPaths()) tags.push_back(p.tag);
  EXPECT_EQ(tags, (std::vector<std::string>{"xml", "images", "local", "res", "after"}));

  // "$data$" is known from the default list and becomes the data folder. A tag that is not known
  // loses its dollar signs and stays as a plain name, hence "images/a".
  EXPECT_EQ(Config::Path("xml", true), Config::DataPathLocal() + "/xml");
  EXPECT_EQ(Config::Path("images", true), "images/a");
  EXPECT_EQ(Config::Path("local", true), "file://x/y");
  EXPECT_EQ(Config::Path("local", false), "x/y");
  EXPECT_EQ(Config::Path("res", true), "res://host/a");
  EXPECT_EQ(Config::Path("after", true), "xml/b") << "paths cannot name each other";
  EXPECT_TRUE(Errors().empty());

  // Although "$data$" could be expanded while loading, it is not a tag of this document, so asking
  // for it is a miss.
  EXPECT_EQ(Config::Path("data", true), std::nullopt) << "the document's own list replaces the default";
  EXPECT_EQ(Errors(), std::vector<std::string>{
                          "Config Query Error: Asking for the path tagged \"data\", not found in the XML."});
}

TEST_F(ConfigTest, ResolvePathExpandsTagsAndMendsSlashesPerPlatform) {
  // A store of its own and an explicit platform keep these cases independent of any loaded Config
  // and of the machine running them.
  ConfigData store;
  store.AddPath("data", "/persistent/Data");
  struct Case {
    std::string path;
    engine::Platform platform;
    std::string expected;
  };
  const Case cases[] = {
      {"$data$/xml", engine::Platform::Desktop, "/persistent/Data/xml"},
      {"res://host//a", engine::Platform::Desktop, "res://host/a"},
      {"file://x/y", engine::Platform::Android, "file:///x/y"},
      {"file://x/y", engine::Platform::Ios, "file:///x/y"},
      {"file://x/y", engine::Platform::Desktop, "file://x/y"},
      {"$images$/a", engine::Platform::Desktop, "images/a"},
      {"a///b", engine::Platform::Desktop, "a//b"},
      {"a\\b\\\\c", engine::Platform::Desktop, "a/b/c"},
      {"$data$\\xml", engine::Platform::Desktop, "/persistent/Data/xml"},
      {"$$data$", engine::Platform::Desktop, "$/persistent/Data"},
      {"$a$b$c$", engine::Platform::Desktop, "abc"},
      {"$open/x", engine::Platform::Desktop, "$open/x"},
      {"file:///x/y", engine::Platform::Android, "file:///x/y"},
      {"", engine::Platform::Desktop, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(Config::ResolvePath(c.path, &store, c.platform), c.expected);
  }
  // Without a store no tag is known, so "data" stays as a plain name.
  EXPECT_EQ(Config::ResolvePath("$data$/xml", nullptr, engine::Platform::Desktop), "data/xml");
}

TEST_F(ConfigTest, MissesAreLoggedAndAnswerEmptyValues) {
  Config& config = LoadResource(Document("", Var("count", " 12 ")));
  EXPECT_EQ(static_cast<int>(Config::Var("count")), 12);
  EXPECT_TRUE(world.log().Entries().empty());

  int missing = Config::Var("missing");
  EXPECT_EQ(missing, 0);
  // One miss leaves two entries: the lookup logs an error and returns an empty value, then
  // converting its empty text to int logs a warning and gives 0.
  ASSERT_EQ(world.log().Entries().size(), 2u);
  EXPECT_EQ(world.log().Entries()[0].level, engine::log::Level::Error);
  EXPECT_EQ(world.log().Entries()[0].message,
            "Config Query Error: Asking for the var named \"missing\", not found in the XML.");
  EXPECT_EQ(world.log().Entries()[1].level, engine::log::Level::Warning);
  EXPECT_EQ(world.log().Entries()[1].message,
            "Config Query Error: Asking for the int named \"missing\", not found in the XML.");

  world.log().Clear();
  EXPECT_EQ(config.Setting("volume").AsString(), "");
  EXPECT_EQ(Errors(),
            std::vector<std::string>{
                "Config Query Error: Asking for the setting named \"volume\", not found in the XML."});
}

TEST_F(ConfigTest, SetVarReplacesTheFirstVarOfThatNameAndIgnoresMissingOnes) {
  // The name occurs twice, and the lookup answers with the first, the same one SetVar changes.
  LoadResource(Document("", Var("speed", "1") + Var("speed", "2")));
  Config::SetVar("speed", "3");
  // Setting an unknown name is ignored without a log entry; a new variable has to go through
  // AddVar.
  Config::SetVar("nothing", "4");
  EXPECT_EQ(Config::Var("speed").AsString(), "3");
  Config::AddVar("added", "5");
  EXPECT_EQ(Config::Var("added").AsInt(), 5);
  EXPECT_TRUE(world.log().Entries().empty());
}

TEST_F(ConfigTest, QueriesBeforeLoadingAreMisses) {
  Config& config = AddConfig();
  EXPECT_EQ(Config::Var("count").AsString(), "");
  EXPECT_EQ(config.Setting("show_cursor").AsString(), "");
  EXPECT_EQ(Config::Path("xml", true), std::nullopt);
  // One error for each of the three queries. Even "show_cursor" is missing, since its default is
  // only filled in by loading.
  EXPECT_EQ(Errors().size(), 3u);
}

TEST_F(ConfigTest, ADocumentThatDoesNotReadAppliesNothingAndRaisesNoEvent) {
  // The quality setting is complete, but the elements around it are never closed. Nothing may be
  // applied from the part that could be read.
  Config& config = LoadResource("<config><settings><setting name=\"quality\">3</setting>");
  EXPECT_FALSE(config.Loaded());
  EXPECT_EQ(loadedEvents, 0);
  EXPECT_TRUE(display.Requests().empty());
  ASSERT_EQ(Errors().size(), 1u);
  // rfind with position 0 matches only at the start of the text, so this checks the prefix and
  // leaves the parser's own reason open.
  EXPECT_EQ(Errors()[0].rfind("[LoaderBase] Load failed: Config could not read the resource \"config\": ", 0),
            0u)
      << Errors()[0];
}

TEST_F(ConfigTest, TheShippedConfigurationLoads) {
  // Points to the data folder in the source tree, and has to do so before Load looks for the file.
  engine::Paths::SetShippedDataFolder(engine::testing::SourceDataFolder());
  Config& config = AddConfig();
  config.Load();
  ASSERT_TRUE(config.Loaded());
  EXPECT_TRUE(Errors().empty());
  EXPECT_TRUE(Warnings().empty());
  for (int category = 1; category <= 8; ++category) {
    const std::string name = "category_" + std::to_string(category) + "_color";
    EXPECT_EQ(Config::Var(name).AsString().size(), 6u) << name << ": six hexadecimal digits";
  }
  // Checked again because a missing variable is logged when it is asked for, not while loading.
  EXPECT_TRUE(Errors().empty());
}

}  // namespace

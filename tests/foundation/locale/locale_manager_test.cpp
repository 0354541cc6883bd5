/*
 * Tests the manager that loads the texts document and serves texts and cultures through static
 * functions. Each test writes a document built by the small helpers, adds a manager component,
 * loads it and then asks the class, not the instance, for texts. The manager and its listeners
 * share static state, so tests that repeat a load destroy the manager between passes. Events are
 * recorded in order, because the loaded event must come before the culture change that follows it.
 */
#include "foundation/locale/locale_manager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/files/paths.h"
#include "engine/scene/object.h"
#include "engine/testing/source_folder.h"
#include "engine/text/culture.h"
#include "tests/foundation/foundation_fixture.h"

namespace {

const engine::text::Culture kEs = *engine::text::Culture::Find("es");
const engine::text::Culture kCa = *engine::text::Culture::Find("ca");

// An empty ca leaves the element out altogether, so the text has no Catalan entry rather than an
// empty one. The texts go into CDATA and must not contain its closing sequence.
std::string Text(const std::string& id, const std::string& es, const std::string& ca = "") {
  std::string inner = "<es><![CDATA[" + es + "]]></es>";
  if (!ca.empty()) inner += "<ca><![CDATA[" + ca + "]]></ca>";
  return "<text id=\"" + id + "\">" + inner + "</text>";
}
std::string Group(const std::string& id, const std::string& texts) {
  return "<text_group id=\"" + id + "\">" + texts + "</text_group>";
}
// The default culture is independent of the list of cultures here, so a caller that changes one
// must keep the other in agreement.
std::string Texts(const std::string& groups,
                  const std::string& cultures = "<culture>es</culture><culture>ca</culture>",
                  const std::string& defaultCulture = "es") {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<data>\n<default_culture>" + defaultCulture +
         "</default_culture>\n<available_cultures>" + cultures + "</available_cultures>\n<text_groups>" +
         groups + "</text_groups>\n</data>\n";
}

class LocaleManagerTest : public foundation_test::FoundationTest {
 protected:
  // The culture event is static, so every call connects one more listener to the same event. A
  // test that adds two managers would see each culture change recorded twice.
  LocaleManager& AddManager(const std::string& mode = "Resources") {
    LocaleManager& manager = world.CreateObject("Locale").AddComponent<LocaleManager>();
    manager.loadMode = mode;
    connections.emplace_back(manager.OnLoaded.Connect([this](auto&) { events.push_back("loaded"); }));
    connections.emplace_back(LocaleManager::OnCultureChanged.Connect(
        [this](const engine::text::Culture& c) { events.push_back("culture " + std::string(c.Name())); }));
    return manager;
  }
  // Loads `document` as the packed resource "xml/texts".
  LocaleManager& LoadResource(const std::string& document) {
    // Replaces any earlier document, which the repeated loads rely on. Resources mode finishes
    // inside Load, so the texts are ready when this returns.
    Put(folders.Shipped() + "/xml/texts.xml", document);
    LocaleManager& manager = AddManager();
    manager.Load();
    return manager;
  }

  std::vector<std::string> events;
  std::vector<engine::ScopedConnection> connections;
};

TEST_F(LocaleManagerTest, ReadsItsDocumentInEachMode) {
  struct Case {
    std::string mode;
    std::string file;
    int framesToLoad;
  };
  // Resources and ShippedData name the same file here and differ in when the document arrives:
  // within Load, or one frame later.
  const Case cases[] = {
      {"Data", folders.Persistent() + "/Data/xml/texts.xml", 0},
      {"Resources", folders.Shipped() + "/xml/texts.xml", 0},
      {"ShippedData", folders.Shipped() + "/xml/texts.xml", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    // The mode name is the text itself, so reading it back proves that this pass's document was
    // used and not one left from an earlier pass.
    Put(c.file, Texts(Group("menu", Text("origin", c.mode))));
    LocaleManager& manager = AddManager(c.mode);
    manager.Load();
    world.RunFrames(c.framesToLoad);
    ASSERT_TRUE(manager.Loaded());
    // A key is the group id and the text id joined by an underscore: "menu" and "origin" give
    // "menu_origin".
    EXPECT_EQ(LocaleManager::GetText("menu_origin").ToString(), c.mode);
    // Every pass uses the same key and the first text of a key wins, so the texts must go away
    // with the manager for the next pass to see its own.
    world->DestroyImmediate(manager.object());
  }
  EXPECT_TRUE(Errors().empty());
}

TEST_F(LocaleManagerTest, LoadedListenersRunBeforeTheCultureChangeWhichGivesTheDefaultCulture) {
  // The default is set to the second culture in the list, so a manager that simply took the first
  // one would fail here.
  LoadResource(Texts(Group("menu", Text("play", "Jugar", "Jugar")),
                     "<culture>es</culture><culture>ca</culture>", "ca"));
  EXPECT_EQ(events, (std::vector<std::string>{"loaded", "culture ca"}));
  EXPECT_EQ(LocaleManager::CurrentCulture(), kCa);
  EXPECT_EQ(LocaleManager::DefaultCulture(), kCa);
}

TEST_F(LocaleManagerTest, TheFirstTextOfAKeyWins) {
  struct Case {
    std::string name;
    std::string groups;
    std::string key;
    std::string expected;
  };
  // The last two cases join different ids to one key: "a_b" with "c" and "a" with "b_c" both give
  // "a_b_c". Swapping the groups shows that document order decides, not the length of the ids.
  const Case cases[] = {
      {"two groups of one id", Group("menu", Text("play", "first")) + Group("menu", Text("play", "second")),
       "menu_play", "first"},
      {"one group holding a text twice", Group("menu", Text("play", "first") + Text("play", "second")),
       "menu_play", "first"},
      {"ids that join to the same key", Group("a_b", Text("c", "first")) + Group("a", Text("b_c", "second")),
       "a_b_c", "first"},
      {"the same key the other way round",
       Group("a", Text("b_c", "first")) + Group("a_b", Text("c", "second")), "a_b_c", "first"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LocaleManager& manager = LoadResource(Texts(c.groups));
    EXPECT_EQ(LocaleManager::GetText(c.key)[kEs], c.expected);
    EXPECT_TRUE(world.log().Entries().empty()) << "duplicates are ignored without a message";
    world->DestroyImmediate(manager.object());
  }
}

TEST_F(LocaleManagerTest, GetTextByGroupAndIdSearchesTheDocumentInOrder) {
  LoadResource(Texts(Group("menu", Text("play", "first")) +
                     Group("menu", Text("play", "second") + Text("stop", "x"))));
  EXPECT_EQ(LocaleManager::GetText("menu", "play")[kEs], "first");
  EXPECT_TRUE(Errors().empty());
  // The second menu group does hold "stop", but the search ends with the first group of that id.
  // The error still prints the joined key, as a lookup by key does.
  const I18nString missing = LocaleManager::GetText("menu", "stop");
  EXPECT_TRUE(missing.TranslatedStrings().empty()) << "only the first group of that id is searched";
  EXPECT_EQ(Errors(), std::vector<std::string>{"Text with ID: 'menu_stop' not found."});
}

TEST_F(LocaleManagerTest, AMissingKeyIsLoggedAndGivesAnEmptyText) {
  LoadResource(Texts(Group("menu", Text("play", "Jugar"))));
  // A missing key gives a usable empty text, so callers can show it without a check of their own.
  const I18nString missing = LocaleManager::GetText("menu_nothing");
  EXPECT_TRUE(missing.TranslatedStrings().empty());
  EXPECT_EQ(missing.ToString(), "");
  EXPECT_EQ(Errors(), std::vector<std::string>{"Text with ID: 'menu_nothing' not found."});
}

TEST_F(LocaleManagerTest, SwitchingToAnAvailableCultureChangesEveryTextAndTellsListeners) {
  LoadResource(
      Texts(Group("menu", Text("play", "Jugar", "Jugar-hi")) + Group("menu", Text("only_es", "Sólo"))));
  // Taken before the switch and converted again after it with a different result: the text holds
  // all its languages and looks up the current culture at the time of conversion.
  const I18nString play = LocaleManager::GetText("menu_play");
  EXPECT_EQ(static_cast<std::string>(play), "Jugar");
  events.clear();

  LocaleManager::SetCurrentCulture(kCa);
  EXPECT_EQ(events, std::vector<std::string>{"culture ca"});
  EXPECT_EQ(LocaleManager::CurrentCulture(), kCa);
  EXPECT_EQ(static_cast<std::string>(play), "Jugar-hi");
  // This text exists in Spanish only, and conversion does not fall back to the default culture.
  // Being found at all shows that a lookup by key covers the second group of the same id, unlike
  // the lookup by group and id.
  EXPECT_EQ(LocaleManager::GetText("menu_only_es").ToString(), "") << "no text in the current culture";
  EXPECT_EQ(LocaleManager::CurrentCultureIndex(), 1);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(LocaleManagerTest, AnUnavailableCultureIsRefusedAndNothingChanges) {
  LocaleManager& manager =
      LoadResource(Texts(Group("menu", Text("play", "Jugar", "Jugar-ca")), "<culture>es</culture>"));
  events.clear();
  LocaleManager::SetCurrentCulture(kCa);
  // The message shows the culture's display name, not the "ca" used in the document.
  EXPECT_EQ(Errors(), std::vector<std::string>{"Culture 'Catalan' not found in available cultures"});
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(LocaleManager::CurrentCulture(), kEs);
  // The loaded document keeps a current culture too, and it must stay in step with the static one
  // when a switch is refused.
  EXPECT_EQ(manager.Data()->CurrentCulture().Name(), "es");
  EXPECT_EQ(LocaleManager::GetText("menu_play").ToString(), "Jugar");
  EXPECT_EQ(LocaleManager::CurrentCultureIndex(), 0);
}

TEST_F(LocaleManagerTest, ASecondLoadKeepsTheFirstTextsAndStartsAgainFromTheDefaultCulture) {
  LocaleManager& manager = LoadResource(Texts(Group("menu", Text("play", "old"))));
  // Moves away from the default, so that the return to "es" after the second load can be seen.
  LocaleManager::SetCurrentCulture(kCa);
  Put(folders.Shipped() + "/xml/texts.xml",
      Texts(Group("menu", Text("play", "new") + Text("stop", "Parar"))));
  events.clear();
  // Loading again without Unload merges: keys already known keep their text, so "play" stays
  // "old", and new keys such as "stop" are added. The current culture is not kept.
  manager.Load();
  EXPECT_EQ(events, (std::vector<std::string>{"loaded", "culture es"}));
  EXPECT_EQ(LocaleManager::CurrentCulture(), kEs);
  EXPECT_EQ(LocaleManager::GetText("menu_play").ToString(), "old");
  EXPECT_EQ(LocaleManager::GetText("menu_stop").ToString(), "Parar");

  // Unload empties the static state as well, so there is no current culture afterwards, not even
  // the default.
  manager.Unload();
  EXPECT_FALSE(manager.Loaded());
  EXPECT_FALSE(LocaleManager::ContainsKey("menu_play"));
  EXPECT_EQ(LocaleManager::CurrentCulture(), std::nullopt);
}

TEST_F(LocaleManagerTest, AddTextAddsNewKeysOnly) {
  LoadResource(Texts(Group("menu", Text("play", "Jugar"))));
  I18nString extra;
  extra.AddString("es", "Otro");
  LocaleManager::AddText("menu_extra", extra);
  EXPECT_TRUE(LocaleManager::ContainsKey("menu_extra"));
  EXPECT_EQ(LocaleManager::GetText("menu_extra").ToString(), "Otro");
  // An existing key is left alone and the refusal is logged, unlike duplicates within a document,
  // which are dropped silently.
  LocaleManager::AddText("menu_play", extra);
  EXPECT_EQ(LocaleManager::GetText("menu_play").ToString(), "Jugar");
  EXPECT_EQ(Errors(),
            std::vector<std::string>{"Text with ID: 'menu_play' already exists; it keeps its text."});
}

TEST_F(LocaleManagerTest, CulturesAreListedInDocumentOrder) {
  LoadResource(Texts("", "<culture>ca</culture><culture>es</culture>"));
  EXPECT_EQ(LocaleManager::AvailableCultures(), (std::vector<engine::text::Culture>{kCa, kEs}));
  // The index is the current culture's position in the document's list. The default is "es" and it
  // stands second, so a fresh load already gives 1.
  EXPECT_EQ(LocaleManager::CurrentCultureIndex(), 1);
}

TEST_F(LocaleManagerTest, TheShippedTextsLoad) {
  // Points at the data folder of the source tree instead of the temporary one, so this test
  // depends on the real texts document and fails if either key loses a language.
  engine::Paths::SetShippedDataFolder(engine::testing::SourceDataFolder());
  LocaleManager& manager = AddManager();
  manager.Load();
  ASSERT_TRUE(manager.Loaded());
  EXPECT_EQ(events, (std::vector<std::string>{"loaded", "culture es"}));
  for (const char* key : {"activity_loading", "activity_loading_detailed"}) {
    const I18nString text = LocaleManager::GetText(key);
    EXPECT_FALSE(text[kEs].empty()) << key;
    EXPECT_FALSE(text[kCa].empty()) << key;
  }
  EXPECT_TRUE(Errors().empty());
}

}  // namespace

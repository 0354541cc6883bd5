// Checks the shipped data folder against what the shell and the activities need of it: the texts the
// menus show in both languages, the sprites they name, and every activity's spoken help.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/files/files.h"
#include "engine/files/paths.h"
#include "engine/testing/source_folder.h"
#include "engine/testing/world.h"
#include "engine/text/culture.h"
#include "foundation/locale/locale_manager.h"

namespace {

std::string DataFolder() { return engine::testing::SourceDataFolder(); }

// Category 2, level 1, id 3 gives "a_2_1_3". The same name serves for the activity's folder and
// for its picture in the atlas, so both checks below depend on it.
std::string ActivityFolder(int c, int l, int i) {
  return "a_" + std::to_string(c) + "_" + std::to_string(l) + "_" + std::to_string(i);
}

// Calls f for the 72 combinations, category first and id fastest. A gtest assertion that fails
// inside f ends that one call only, and the loop goes on with the next activity.
template <class F>
void ForEachActivity(F&& f) {
  for (int c = 1; c <= 8; ++c) {
    for (int l = 1; l <= 3; ++l) {
      for (int i = 1; i <= 3; ++i) f(c, l, i);
    }
  }
}

TEST(ShippedData, EveryTextTheShellShowsExistsInBothLanguages) {
  const std::string data = DataFolder();
  engine::testing::World w;
  // The folder has to be set before Load is called below, since the texts are to come from the
  // shipped data.
  engine::Paths::SetShippedDataFolder(data);
  auto& manager = w.CreateObject("Locale").AddComponent<LocaleManager>();
  manager.loadMode = "Resources";
  manager.Load();
  ASSERT_TRUE(manager.Loaded());

  std::vector<std::string> keys{"intro_credits_dialog_title",
                                "intro_credits_dialog_text",
                                "intro_requirements_dialog_title",
                                "intro_requirements_dialog_text",
                                "activity_dialog_title",
                                "activity_dialog_text",
                                "level_dialog_title",
                                "level_dialog_text",
                                "activity_loading_detailed",
                                "activity_loading",
                                "settings_dialog_title",
                                "settings_dialog_text",
                                "settings_dialog_enable_title",
                                "settings_dialog_enable_text",
                                "settings_dialog_delete_title",
                                "settings_dialog_delete_text"};
  // The numbered keys bring the list from 16 to 27: level_1 to level_3 and categories_1 to
  // categories_8.
  for (int level = 1; level <= 3; ++level) keys.push_back("level_" + std::to_string(level));
  for (int category = 1; category <= 8; ++category) keys.push_back("categories_" + std::to_string(category));

  const auto es = engine::text::Culture::Find("es");
  const auto ca = engine::text::Culture::Find("ca");
  // Both cultures are dereferenced in the loop, so the test must stop here if either is not found.
  ASSERT_TRUE(es && ca);
  for (const auto& key : keys) {
    ASSERT_TRUE(LocaleManager::ContainsKey(key)) << key;
    const I18nString text = LocaleManager::GetText(key);
    // A key can exist and still have no text in one of the languages, so each language is checked
    // apart from the key.
    EXPECT_FALSE(text[*es].empty()) << key << " in es";
    EXPECT_FALSE(text[*ca].empty()) << key << " in ca";
  }
  // The lookups above see only the listed keys. An error logged while loading fails the test even
  // when all 27 are there.
  EXPECT_EQ(w.log().Count(engine::log::Level::Error), 0);
}

TEST(ShippedData, EverySpriteTheMenusNameIsInTheAtlas) {
  const std::string data = DataFolder();
  std::vector<std::string> sprites{"menu/arrow_white", "misc/icono_drag", "misc/icono_release"};
  for (int level = 1; level <= 3; ++level) {
    sprites.push_back("selector/level/" + std::to_string(level));
    sprites.push_back("header/" + std::to_string(level));
  }
  ForEachActivity([&](int c, int l, int i) { sprites.push_back(ActivityFolder(c, l, i)); });
  // The list holds 81 names: 3 fixed ones, 2 for each of the 3 levels and one for each of the 72
  // activities. Only the presence of the PNG is checked, not its content.
  for (const auto& name : sprites) {
    EXPECT_TRUE(std::filesystem::is_regular_file(data + "/atlas/" + name + ".png")) << name;
  }
}

TEST(ShippedData, EveryActivitySpeaksItsHelpInBothLanguages) {
  const std::string data = DataFolder();
  engine::Paths::SetShippedDataFolder(data);
  ForEachActivity([&](int c, int l, int i) {
    for (const char* language : {"es", "ca"}) {
      const std::string path = data + "/" + ActivityFolder(c, l, i) + "/audios/" + language + "/help.mp3";
      const auto bytes = engine::Files::ReadBytes(path);
      // A file that cannot be read ends the check for this activity, its second language included,
      // and the remaining activities are still checked.
      ASSERT_TRUE(bytes) << path;
      // Decoding shows that the file holds sound that can be played, which its mere presence would
      // not.
      const auto clip = engine::AudioClip::FromMp3(*bytes, "help");
      ASSERT_NE(clip, nullptr) << path;
      EXPECT_GT(clip->Length(), 1.f) << path;  // a spoken sentence, not a blip
    }
  });
}

}  // namespace

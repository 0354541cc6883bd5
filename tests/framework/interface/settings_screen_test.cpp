/*
 * Checks the settings screen: moving between its level pages, choosing activities singly or all at
 * once, teacher mode, and the ways out. A test starts the shell, opens the level selector and then
 * the settings, and acts by taps and keys as a user would. Results are compared in up to four
 * places that have to agree: the tiles on the page, the activity objects, the counts of the
 * settings store and the text of the settings file. The expected values rest on the listing, which
 * has two activities in level 1, four in level 2 and none in level 3.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/ui_button_scale.h"
#include "engine/ui/ui_toggle.h"
#include "framework/interface/ui_settings_pooleable.h"
#include "framework/logic/activity_controller.h"
#include "tests/framework/interface/teacher_fixture.h"

namespace teacher_test {
namespace {

using Common::Interface::UISettingsActivityItem;
using Common::Logic::ActivityController;

// The three attributes as the settings file writes them. It is searched for as plain text, so the
// order and the spacing have to match the file's exactly.
std::string Key(int category, int level, int id) {
  return "category=\"" + std::to_string(category) + "\" level=\"" + std::to_string(level) + "\" id=\"" +
         std::to_string(id) + "\"";
}

// Adds ways to reach the toggles and to prepare or count a selection. Select needs a started
// shell, because it looks the activities up in the controller.
class SettingsScreenTest : public TeacherTest {
 protected:
  engine::UIToggle& SelectAll() { return *UI("Settings/Page/SelectAll").GetComponent<engine::UIToggle>(); }
  engine::UIToggle& TeacherMode() { return *UI("Settings/TeacherMode").GetComponent<engine::UIToggle>(); }

  // Marks activities selected and saved, as an earlier visit to the settings left them.
  void Select(const std::vector<std::array<int, 3>>& triples) {
    for (const auto& t : triples) {
      auto activity = Controller().GetActivityData(t[0], t[1], t[2]);
      ASSERT_NE(activity, nullptr);
      // Both steps are needed: the flag is what the activity reports as selected, and Save puts it
      // in the store that the counts and the file come from.
      activity->SetSelected(true);
      Settings().Save(*activity);
    }
  }
  // Counts the tiles of the page on show, not the store, so the two can be compared.
  int SelectedOnScreen() {
    const auto tiles = SettingsTiles();
    return static_cast<int>(std::count_if(tiles.begin(), tiles.end(), [](auto* t) { return t->selected; }));
  }
};

TEST_F(SettingsScreenTest, OpensOnLevelOneEveryTimeWithTheLeftArrowDimmedAndShut) {
  StartShell();
  OpenLevelSelector();
  OpenSettings();
  auto& screen = SettingsScreen();
  int pages = 0;
  // Held in a named variable so that the counting lasts through all the steps; the handler refers
  // to `pages`, which is declared earlier and so outlives it.
  const engine::ScopedConnection counted = screen.OnPageChanged.Connect([&](auto&) { ++pages; });

  struct Step {
    const char* click;  // "previous", "next" or none
    int level;
    float leftAlpha;
    float rightAlpha;
  };
  // Starts on level 1 and tries to go past both ends. "previous" on level 1 and the second "next"
  // on level 3 must change nothing, so the six rows give only three page changes.
  const std::vector<Step> steps = {
      {nullptr, 1, 0.5f, 1.f}, {"previous", 1, 0.5f, 1.f}, {"next", 2, 1.f, 1.f},
      {"next", 3, 1.f, 0.5f},  {"next", 3, 1.f, 0.5f},     {"previous", 2, 1.f, 1.f},
  };
  int expectedPages = 0;
  for (const Step& step : steps) {
    const std::string name = step.click != nullptr ? step.click : "open";
    if (step.click != nullptr) {
      // Asked before the tap, because the tap may change the level and with it the arrows.
      const bool allowed =
          std::string(step.click) == "next" ? screen.ArrowRightEnabled() : screen.ArrowLeftEnabled();
      Tap(UI(std::string("Settings/") + (std::string(step.click) == "next" ? "ArrowRight" : "ArrowLeft")));
      expectedPages += allowed ? 1 : 0;
      Run(0.5f);
    }
    EXPECT_EQ(screen.Level(), step.level) << name;
    EXPECT_EQ(screen.titleLabel->text(), "Nivel " + std::to_string(step.level)) << name;
    EXPECT_FLOAT_EQ(engine::FindWidget(*screen.arrowLeft)->alpha(), step.leftAlpha) << name;
    EXPECT_FLOAT_EQ(engine::FindWidget(*screen.arrowRight)->alpha(), step.rightAlpha) << name;
    // The press effect goes with the dimming: it is on only while the arrow has full alpha.
    EXPECT_EQ(screen.arrowLeft->GetComponent<engine::UIButtonScale>()->enabled(), step.leftAlpha == 1.f)
        << name;
    EXPECT_EQ(pages, expectedPages) << name;
    const engine::Color level = ActivityController::GetColorFromLevel(step.level);
    EXPECT_EQ(Menus().background->color(), level) << name;
    // Only the colour has to match the level's, so the alpha of the toggle backgrounds is set to 1
    // before comparing.
    EXPECT_EQ(screen.toggleBackground->color().WithAlpha(1), level) << name;
    EXPECT_EQ(screen.toggleBackgroundProfessor->color().WithAlpha(1), level) << name;
  }

  // Closed on level 2, opened again: level 1.
  Tap(UI("Settings/ButtonClose"));
  // Waits for the levels as well, since the settings are opened again from their button.
  ASSERT_TRUE(RunUntil([this] { return Hidden(SettingsScreen()) && Shown(Levels()); }));
  OpenSettings();
  EXPECT_EQ(screen.Level(), 1);
  EXPECT_FALSE(screen.ArrowLeftEnabled());
}

TEST_F(SettingsScreenTest, APageShowsTheLevelsActivitiesAndATapSavesTheChoice) {
  StartShell();
  OpenLevelSelector();
  OpenSettings();
  GoToPage(2);
  std::vector<std::string> names;
  for (UISettingsActivityItem* tile : SettingsTiles()) names.push_back(tile->object().name());
  // Only the level 2 activities, by category and then id; the names read a_category_level_id.
  EXPECT_EQ(names, (std::vector<std::string>{"a_1_2_1", "a_1_2_2", "a_2_2_1", "a_3_2_3"}));
  EXPECT_FALSE(UI("Settings/EmptyLabel").activeSelf());

  UISettingsActivityItem& tile = *SettingsTile(2, 2, 1);
  EXPECT_EQ(tile.label->text(), "Actividad 2.2.1");
  EXPECT_EQ(tile.icon->spriteName(), "a_2_2_1");
  // Category 2 is green in the fixture's configuration; the tile keeps its own alpha.
  EXPECT_EQ(tile.border->color(), (engine::Color{0, 1, 0, 1}));
  EXPECT_FALSE(tile.statusContainer->activeSelf());

  // A single tap must select the tile and the activity, show the status mark and write the file,
  // with no separate save.
  Tap(tile.object());
  EXPECT_TRUE(tile.selected);
  EXPECT_TRUE(Controller().GetActivityData(2, 2, 1)->Selected());
  EXPECT_TRUE(tile.statusContainer->activeSelf());
  EXPECT_TRUE(tile.labelContainer->activeSelf());
  EXPECT_NE(SettingsFile().find(Key(2, 2, 1)), std::string::npos);

  // The second tap takes the same choice back, and the entry leaves the file instead of staying
  // there as unselected.
  Tap(tile.object());
  EXPECT_FALSE(Controller().GetActivityData(2, 2, 1)->Selected());
  EXPECT_FALSE(tile.statusContainer->activeSelf());
  EXPECT_EQ(SettingsFile().find(Key(2, 2, 1)), std::string::npos);
}

// The toggle changes only when the count reaches none or all, and in between keeps its last value.
// From four selected, taps that leave 3, 2 and 1 keep it on, and the tap that leaves 0 turns it
// off; from none, the first tap leaves it off.
TEST_F(SettingsScreenTest, TheSelectAllToggleFollowsTheTapsOnlyAtNoneAndAll) {
  struct Case {
    const char* name;
    std::vector<std::array<int, 3>> before;
    std::vector<std::array<int, 3>> taps;
    bool toggleBefore;
    bool toggleAfter;
    int selectedAfter;
  };
  const std::vector<Case> cases = {
      {"selecting the last unselected one", {{1, 2, 1}, {1, 2, 2}, {2, 2, 1}}, {{3, 2, 3}}, false, true, 4},
      {"deselecting all but one",
       {{1, 2, 1}, {1, 2, 2}, {2, 2, 1}, {3, 2, 3}},
       {{1, 2, 1}, {1, 2, 2}, {2, 2, 1}},
       true,
       true,
       1},
      {"deselecting the last selected one", {{1, 2, 1}}, {{1, 2, 1}}, false, false, 0},
      {"deselecting every one",
       {{1, 2, 1}, {1, 2, 2}, {2, 2, 1}, {3, 2, 3}},
       {{1, 2, 1}, {1, 2, 2}, {2, 2, 1}, {3, 2, 3}},
       true,
       false,
       0},
      {"selecting one of none", {}, {{2, 2, 1}}, false, false, 1},
  };
  StartShell();
  OpenLevelSelector();
  OpenSettings();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Away and back: the page shows the level as the case leaves it.
    GoToPage(1);
    // Clears what the last case left. Done with level 1 on show, so that level 2's page is filled
    // afresh from the store on the way back.
    Settings().UnselectAll(2);
    Select(c.before);
    GoToPage(2);
    // A page opened with only part of its level selected starts with the toggle off, unlike one
    // brought to the same count by taps from all selected.
    EXPECT_EQ(SelectAll().value(), c.toggleBefore);
    for (const auto& t : c.taps) Tap(SettingsTile(t[0], t[1], t[2])->object());
    EXPECT_EQ(SelectAll().value(), c.toggleAfter);
    // The store and the tiles are counted separately, as a tap has to change both.
    EXPECT_EQ(Settings().SelectedCount(2), c.selectedAfter);
    EXPECT_EQ(SelectedOnScreen(), c.selectedAfter);
  }
}

TEST_F(SettingsScreenTest, SelectAllSelectsEveryTileOfTheLevelAndSavesThemAndOffRemovesThem) {
  StartShell();
  // A choice in level 1, there to show at the end that select all works on the shown level only.
  Select({{1, 1, 1}});
  OpenLevelSelector();
  OpenSettings();
  GoToPage(2);
  Tap(UI("Settings/Page/SelectAll"));
  EXPECT_TRUE(SelectAll().value());
  EXPECT_EQ(SelectedOnScreen(), 4);
  for (const auto& t : std::vector<std::array<int, 3>>{{1, 2, 1}, {1, 2, 2}, {2, 2, 1}, {3, 2, 3}}) {
    EXPECT_TRUE(Controller().GetActivityData(t[0], t[1], t[2])->Selected());
    EXPECT_NE(SettingsFile().find(Key(t[0], t[1], t[2])), std::string::npos);
  }

  Tap(UI("Settings/Page/SelectAll"));
  EXPECT_FALSE(SelectAll().value());
  EXPECT_EQ(SelectedOnScreen(), 0);
  EXPECT_EQ(Settings().SelectedCount(2), 0);
  // Searching for the level attribute alone catches any entry of level 2 that is still in the
  // file.
  EXPECT_EQ(SettingsFile().find("level=\"2\""), std::string::npos);
  // Another level's choice is left alone.
  EXPECT_NE(SettingsFile().find(Key(1, 1, 1)), std::string::npos);
}

TEST_F(SettingsScreenTest, ChangingPageShowsTheNextLevelsStateWithoutTouchingItsPartialSelection) {
  StartShell();
  // Level 1 wholly selected, level 2 in part.
  Select({{1, 1, 1}, {2, 1, 1}, {1, 2, 1}, {3, 2, 3}});
  OpenLevelSelector();
  OpenSettings();
  EXPECT_TRUE(SelectAll().value());
  // Taken once the settings are open: going to page 2 and back must not write at all.
  const int saves = Settings().saves;

  GoToPage(2);
  // The toggle goes from on to off here because the page changed. If that counted as a tap, it
  // would clear the two activities selected in level 2.
  EXPECT_FALSE(SelectAll().value());
  EXPECT_EQ(Settings().SelectedCount(2), 2);
  EXPECT_TRUE(SettingsTile(1, 2, 1)->selected);
  EXPECT_TRUE(SettingsTile(3, 2, 3)->selected);
  EXPECT_FALSE(SettingsTile(1, 2, 2)->selected);

  GoToPage(1);
  // And on the way back it goes from off to on, which must not select the rest of any level.
  EXPECT_TRUE(SelectAll().value());
  EXPECT_EQ(Settings().SelectedCount(1), 2);
  EXPECT_EQ(Settings().SelectedCount(2), 2);
  EXPECT_EQ(Settings().saves, saves);
}

// With teacher mode saved off and on.
class SettingsTeacherModeTest : public SettingsScreenTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SettingsTeacherModeTest, TheToggleShowsTheSavedModeAndSavesAChange) {
  const bool saved = GetParam();
  // Written before the shell starts, so that the mode is loaded from the file as after an earlier
  // run.
  Put(folders.Persistent() + "/settings.xml",
      std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<data>\n  <activities></activities>\n"
                  "  <teacherModeOn>") +
          (saved ? "true" : "false") + "</teacherModeOn>\n</data>\n");
  StartShell();
  OpenLevelSelector();
  // The tick on the settings button shows teacher mode in the level selector, before the settings
  // are opened.
  EXPECT_EQ(UI("LevelSelector/ButtonSettings/Tick").activeSelf(), saved);
  const int saves = Settings().saves;
  OpenSettings();
  EXPECT_EQ(TeacherMode().value(), saved);
  // Showing the saved mode is no change: nothing is written.
  EXPECT_EQ(Settings().saves, saves);

  Tap(UI("Settings/TeacherMode"));
  EXPECT_EQ(Settings().TeacherModeOn(), !saved);
  // Exactly one save for one tap, counted from before the settings were opened.
  EXPECT_EQ(Settings().saves, saves + 1);
  EXPECT_NE(SettingsFile().find(std::string("<teacherModeOn>") + (saved ? "false" : "true")),
            std::string::npos);

  Tap(UI("Settings/ButtonClose"));
  ASSERT_TRUE(RunUntil([this] { return Shown(Levels()); }));
  // The tick follows the new mode as soon as the levels are back, without a restart.
  EXPECT_EQ(UI("LevelSelector/ButtonSettings/Tick").activeSelf(), !saved);
}

// Bool() gives false and true, so both directions of the change are run.
INSTANTIATE_TEST_SUITE_P(SavedMode, SettingsTeacherModeTest, ::testing::Bool());

// Both ways out run in the same shell, so the second pass also opens the settings again after a
// first exit.
TEST_F(SettingsScreenTest, LeavingByTheBackKeyOrTheCloseButtonBringsBackTheLevelsAndTheMenuCloseButton) {
  StartShell();
  OpenLevelSelector();
  for (const char* way : {"back key", "close button"}) {
    SCOPED_TRACE(way);
    OpenSettings();
    EXPECT_FALSE(Menus().CloseButton()->IsVisible());
    EXPECT_TRUE(Hidden(Levels()));
    if (std::string(way) == "back key") {
      PressKey(engine::KeyCode::Escape);
    } else {
      Tap(UI("Settings/ButtonClose"));
    }
    ASSERT_TRUE(RunUntil([this] { return Hidden(SettingsScreen()); }));
    // The settings are hidden before the menus have finished coming back, so this leaves them a
    // whole animation and a little more.
    Run(animTime + 0.1f);
    EXPECT_TRUE(Shown(Levels()));
    EXPECT_TRUE(Menus().CloseButton()->IsVisible());
    EXPECT_FALSE(Menus().CloseButton()->IsAnimating());
    EXPECT_TRUE(Hidden(Intro()));
  }
}

TEST_F(SettingsScreenTest, TheBackKeyLeavesTheSettingsAloneWhileADialogIsOpenOverThem) {
  StartShell();
  OpenLevelSelector();
  OpenSettings();
  Tap(UI("Settings/ButtonDelete"));
  ASSERT_TRUE(RunUntil([this] { return Shown(Dialog()); }));
  PressKey(engine::KeyCode::Escape);
  // Longer than a window's animation: had the key closed the settings or the dialog, it would show
  // by now.
  Run(animTime + 0.1f);
  // The erase confirmation never stands over the children's menus.
  EXPECT_TRUE(Shown(SettingsScreen()));
  EXPECT_TRUE(Shown(Dialog()));
  EXPECT_TRUE(Hidden(Levels()));
}

TEST_F(SettingsScreenTest, ALevelWithoutActivitiesShowsTheEmptyLabel) {
  StartShell();
  OpenLevelSelector();
  OpenSettings();
  // No listed activity has level 3. Going back to level 2 afterwards shows that the label is also
  // turned off again.
  GoToPage(3);
  EXPECT_TRUE(SettingsTiles().empty());
  EXPECT_TRUE(UI("Settings/EmptyLabel").activeSelf());
  GoToPage(2);
  EXPECT_FALSE(UI("Settings/EmptyLabel").activeSelf());
}

}  // namespace
}  // namespace teacher_test

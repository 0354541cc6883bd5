/*
 * Checks the level buttons: what they count, when they can be chosen, and where a tap or the back
 * key leads. Flags on the activities and the teacher mode setting go in first, then the level
 * selector is shown, which makes the buttons count, and then labels, dimming and screen visibility
 * are read. The current level is shared static state of ActivityController, with -1 while no level
 * is chosen. One test starts a button before the shell exists, to cover the opposite order.
 */
#include "framework/interface/ui_level_selector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ui_button_scale.h"
#include "engine/ui/ui_panel.h"
#include "foundation/windows/ui_window_panel_fade_effect.h"
#include "framework/interface/ui_level_selector_item.h"
#include "tests/framework/interface/menus_fixture.h"

namespace {

using Common::Interface::UILevelSelectorItem;
using Common::Logic::ActivityController;

class UILevelSelectorTest : public menus_test::MenusTest {
 protected:
  // The triples are category, level and id, in the order GetActivityData takes them. They give
  // level 1 one activity, level 2 three and level 3 one.
  UILevelSelectorTest() { listed = {{1, 1, 1}, {1, 2, 1}, {2, 2, 1}, {3, 2, 1}, {1, 3, 1}}; }
  // Levels count from 1 and the items from 0, so level 2 is item 1; at() throws for a level
  // without an item.
  UILevelSelectorItem& Item(int level) { return *Levels().Items().at(static_cast<std::size_t>(level - 1)); }
  // Expects the intro to be on screen. A failed ASSERT here ends this helper alone, and the
  // calling test goes on.
  void ShowLevels() {
    Intro().OnButtonClick();
    ASSERT_TRUE(RunUntil([this] { return Shown(Levels()); }));
  }
};

TEST_F(UILevelSelectorTest, InTeacherModeEachLevelCountsItsSelectionAndALevelWithoutOneCannotBeChosen) {
  StartShell();
  struct Case {
    const char* name;
    bool teacherMode;
    std::vector<std::array<int, 3>> selected;
    std::vector<std::array<int, 3>> completed;
    // Level 2's label and whether it is drawn, then whether each level can be chosen.
    std::string label2;
    bool label2Drawn;
    std::array<bool, 3> enabled;
  };
  // A completed activity counts when it is selected too and belongs to the level. In "all done",
  // level 2 has two selected and both completed, giving "2 / 2", while the completed activity of
  // level 1 changes nothing. In "nothing selected", one is completed but none selected, giving "0
  // / 0". With teacher mode off the text is still worked out but not drawn, and each level can be
  // chosen.
  const Case cases[] = {
      {"one of three done",
       true,
       {{1, 2, 1}, {2, 2, 1}, {3, 2, 1}},
       {{2, 2, 1}},
       "1 / 3",
       true,
       {false, true, false}},
      {"all done",
       true,
       {{1, 2, 1}, {3, 2, 1}},
       {{1, 2, 1}, {3, 2, 1}, {1, 1, 1}},
       "2 / 2",
       true,
       {false, true, false}},
      {"nothing selected", true, {}, {{1, 2, 1}}, "0 / 0", false, {false, false, false}},
      {"teacher mode off", false, {{1, 2, 1}}, {}, "0 / 1", false, {true, true, true}},
      {"teacher mode off, nothing selected", false, {}, {}, "0 / 0", false, {true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one shell, so flags set by the previous case are cleared first.
    for (const auto& activity : Controller().Activities()) {
      activity->SetSelected(false);
      activity->SetCompleted(false);
    }
    for (const auto& t : c.selected) Controller().GetActivityData(t[0], t[1], t[2])->SetSelected(true);
    for (const auto& t : c.completed) Controller().GetActivityData(t[0], t[1], t[2])->SetCompleted(true);
    Settings().SetTeacherModeOn(c.teacherMode);
    // Every show enables the buttons again, and so counts again.
    ShowLevels();
    EXPECT_EQ(Item(2).countLabel->text(), c.label2);
    EXPECT_EQ(Item(2).countLabel->enabled(), c.label2Drawn);
    for (int level = 1; level <= 3; ++level) {
      SCOPED_TRACE(level);
      UILevelSelectorItem& item = Item(level);
      EXPECT_EQ(item.IsEnabled(), c.enabled[static_cast<std::size_t>(level - 1)]);
      EXPECT_FLOAT_EQ(item.Widget()->alpha(), item.IsEnabled() ? 1.f : 0.5f);
      EXPECT_EQ(item.object().GetComponent<engine::UIButtonScale>()->enabled(), item.IsEnabled());
      // No case selects an activity of level 1 or 3, so their labels stay undrawn in either mode.
      if (level != 2) {
        EXPECT_FALSE(item.countLabel->enabled());
      }
    }
    // Hiding the levels brings the intro back, and the next ShowLevels starts from there.
    Levels().Hide();
    ASSERT_TRUE(RunUntil([this] { return Shown(Intro()); }));
  }
}

TEST_F(UILevelSelectorTest, ADimmedLevelIgnoresTheTapAndAnEnabledOneOpensItsActivitySelector) {
  StartShell();
  Settings().SetTeacherModeOn(true);
  Controller().GetActivityData(2, 2, 1)->SetSelected(true);
  ShowLevels();
  Item(3).OnClick();
  // Long enough for a hide to have finished, had the tap on the dimmed level started one.
  Run(animTime + 0.1f);
  EXPECT_TRUE(Shown(Levels()));
  EXPECT_EQ(ActivityController::CurrentLevel(), -1);

  Item(2).OnClick();
  // The level is already set when OnClick returns; the change of screens takes longer and is
  // awaited below.
  EXPECT_EQ(ActivityController::CurrentLevel(), 2);
  ASSERT_TRUE(RunUntil([this] { return Hidden(Levels()) && Shown(Selector()); }));
  EXPECT_TRUE(Header().Window()->IsVisible());
  EXPECT_EQ(Header().titleLabel->text(), "Nivel 2");
  EXPECT_EQ(Header().CurrentMode(), Common::Interface::UIHeader::Mode::Title);
  EXPECT_TRUE(Hidden(Intro()));
}

TEST_F(UILevelSelectorTest, TheBackKeyLeadsToTheIntroUnlessTheSettingsScreenIsOnItsWayIn) {
  engine::Handle<Common::Interface::UIBaseScreen> settings;
  // This must be set before StartShell, which builds the scene with it. The handle lives outside
  // the lambda so that the test can pass the screen to the menus afterwards.
  extraShell = [&](engine::World& w, engine::Scene& scene) {
    engine::Object& screen = w.CreateObject("Settings", scene);
    screen.AddComponent<UIAnimatedWindow>().animTime = 1;
    screen.AddComponent<UIWindowPanelFadeEffect>();
    screen.AddComponent<engine::UIPanel>();
    settings = &screen.AddComponent<Common::Interface::UIBaseScreen>();
  };
  StartShell();
  Menus().settings = settings;
  ShowLevels();
  // The teacher's gesture: the level selector hides and the settings screen shows at the same moment.
  Menus().HideLevelSelector();
  Menus().ShowSettingsScreen();
  ASSERT_TRUE(RunUntil([this] { return Hidden(Levels()); }));
  Run(animTime);
  // Hiding the levels normally shows the intro, as the other tests rely on; here it must stay away
  // because the settings screen is coming in.
  EXPECT_TRUE(Hidden(Intro()));

  settings->Window()->Hide(0, 0);
  Menus().ShowLevelSelector();
  ASSERT_TRUE(RunUntil([this] { return Shown(Levels()); }));
  // A level is set by hand so that the -1 after the key press shows that Escape cleared it.
  ActivityController::SetCurrentLevel(3);
  PressKey(engine::KeyCode::Escape);
  EXPECT_EQ(ActivityController::CurrentLevel(), -1);
  ASSERT_TRUE(RunUntil([this] { return Shown(Intro()); }));
  EXPECT_TRUE(Hidden(Levels()));
  EXPECT_TRUE(Hidden(Selector()));
}

TEST_F(UILevelSelectorTest, AButtonStartedBeforeAnyShellCountsOnceTheListHasLoaded) {
  // Written before the shell starts, so that it is there when the settings are loaded. It selects
  // category 3, level 2, id 1, which is in the fixture's list, and turns teacher mode on.
  Put(folders.Persistent() + "/settings.xml",
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<data>\n  <activities>\n    <activity category=\"3\" "
      "level=\"2\" "
      "id=\"1\" />\n  </activities>\n  <teacherModeOn>true</teacherModeOn>\n</data>\n");
  engine::Object& early = world.CreateObject("Early");
  // Keeps the button alive across the scene load that brings the shell in.
  world->DontDestroyOnLoad(early);
  auto& item = early.AddComponent<UILevelSelectorItem>();
  item.level = 2;
  item.countLabel = &early.AddChild("Count").AddComponent<engine::UILabel>();
  world.RunFrames(2);
  ASSERT_FALSE(ActivityController::Initialized());
  EXPECT_EQ(item.countLabel->text(), "");
  StartShell();
  // One activity of level 2 is selected and none completed. The label was empty until now, so the
  // button caught up by itself once the list was there.
  EXPECT_EQ(item.countLabel->text(), "0 / 1");
  EXPECT_TRUE(item.countLabel->enabled());
  EXPECT_TRUE(item.IsEnabled());
}

}  // namespace

/*
 * Checks the screen that lists a level's activities as tiles: which ones may be tapped, what they
 * display, how taps select and open them, and how the screen leaves. Each test starts the shell
 * and opens a level, after which the selector's viewer pops the tiles in one animation and the
 * window itself moves in another. Several checks depend on that split, because the window stays
 * visible until the tiles have gone. The current level, the selection and the completion marks
 * live in the controller, outside the screen.
 */
#include "framework/interface/ui_activity_selector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/collider2d.h"
#include "engine/ui/ui_inspect.h"
#include "framework/interface/ui_activity_item.h"
#include "tests/framework/interface/menus_fixture.h"

namespace {

using Common::Interface::UIActivityItem;
using Common::Logic::ActivityController;
using Triple = std::array<int, 3>;

class UIActivitySelectorTest : public menus_test::MenusTest {
 protected:
  // Each triple is category, level, id. Level 1 therefore has three tiles, level 2 has one, and
  // level 3 has none, since {3, 1, 2} is category 3 in level 1.
  UIActivitySelectorTest() { listed = {{1, 1, 1}, {2, 1, 1}, {3, 1, 2}, {1, 2, 1}}; }
  // A tile takes touches through its collider, so a disabled collider means that it cannot be
  // tapped.
  bool Touchable(UIActivityItem& tile) { return tile.object().GetComponent<engine::Collider2D>()->enabled(); }
  // The marks belong to the controller's activity data, which outlives the tiles, so each case
  // must clear those left by the one before.
  void Reset() {
    for (const auto& activity : Controller().Activities()) {
      activity->SetSelected(false);
      activity->SetCompleted(false);
    }
  }
};

TEST_F(UIActivitySelectorTest, TheTeachersSelectionDecidesWhichTilesMayBeTapped) {
  StartShell();
  struct Case {
    const char* name;
    bool teacherMode;
    std::vector<Triple> selected;
    std::vector<Triple> completed;
    std::vector<Triple> playable;  // of level 1's three tiles
  };
  // The selection restricts the tiles only in teacher mode and only until all of it is completed.
  // With 1.1.1 and 3.1.2 selected, completing just 3.1.2 keeps 2.1.1 locked; completing both opens
  // all three. An empty selection in teacher mode does not count as done, so nothing is playable.
  const Case cases[] = {
      {"teacher mode off", false, {{2, 1, 1}}, {}, {{1, 1, 1}, {2, 1, 1}, {3, 1, 2}}},
      {"selection not done", true, {{1, 1, 1}, {3, 1, 2}}, {{3, 1, 2}}, {{1, 1, 1}, {3, 1, 2}}},
      {"selection done",
       true,
       {{1, 1, 1}, {3, 1, 2}},
       {{1, 1, 1}, {3, 1, 2}},
       {{1, 1, 1}, {2, 1, 1}, {3, 1, 2}}},
      {"nothing selected", true, {}, {{2, 1, 1}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    // Marks and mode are set before Show, so that the tiles are built with this case's state.
    for (const auto& t : c.selected) Controller().GetActivityData(t[0], t[1], t[2])->SetSelected(true);
    for (const auto& t : c.completed) Controller().GetActivityData(t[0], t[1], t[2])->SetCompleted(true);
    Settings().SetTeacherModeOn(c.teacherMode);
    ActivityController::SetCurrentLevel(1);
    Selector().Show();
    ASSERT_TRUE(RunUntil([this] { return Shown(Selector()); }));
    // The window can be shown while tiles are still popping in; the viewer's total time and a
    // small margin let them finish before their colliders are read.
    Run(Selector().viewer->TotalTime() + 0.1f);
    ASSERT_EQ(Tiles().size(), 3u);
    for (UIActivityItem* tile : Tiles()) {
      const auto& d = *tile->Data();
      SCOPED_TRACE(tile->object().name());
      const bool playable = std::find(c.playable.begin(), c.playable.end(),
                                      Triple{d.Category(), d.Level(), d.Id()}) != c.playable.end();
      EXPECT_EQ(Touchable(*tile), playable);
      EXPECT_FLOAT_EQ(tile->root->alpha(), playable ? 1.f : 0.5f);
      // The completion mark is independent of whether the tile may be tapped: in the last case
      // 2.1.1 is marked although it is locked.
      EXPECT_EQ(tile->statusContainer->activeSelf(), d.Completed());
    }
    // The selector is hidden before the next case, so each Show starts from a hidden screen.
    Selector().Hide(true);
    world.Step();
  }
}

TEST_F(UIActivitySelectorTest, ATileShowsItsActivityInItsCategorysColourWithTheLevelsSheepAndColour) {
  StartShell();
  OpenLevel(1);
  UIActivityItem* tile = Tile(3, 1, 2);
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->object().name(), "a_3_1_2");
  EXPECT_EQ(tile->icon->spriteName(), "a_3_1_2");
  // The colour comes from category 3, not from level 1, whose colour goes on the menu background.
  EXPECT_EQ(tile->border->color(), (engine::Color{0, 0, 1, 1}));
  EXPECT_EQ(tile->labelBackground->color(), (engine::Color{0, 0, 1, 1}));
  EXPECT_EQ(tile->label->text(), "Actividad 3.1.2");
  // The icon keeps its place in the tile (plus the listing's offset of 0,0).
  EXPECT_FLOAT_EQ(tile->icon->transform().localPosition().x, 5.f);
  EXPECT_FLOAT_EQ(tile->icon->transform().localPosition().y, -3.f);
  EXPECT_EQ(Selector().sheepSprite->spriteName(), "selector/level/1");
  EXPECT_EQ(Menus().background->color(), ActivityController::GetColorFromLevel(1));
  EXPECT_FALSE(Selector().emptyLabel->object().activeSelf());
}

TEST_F(UIActivitySelectorTest, TheFirstTapSelectsATileAndTheSecondOpensIt) {
  StartShell();
  OpenLevel(1);
  UIActivityItem& a = *Tile(2, 1, 1);
  UIActivityItem& b = *Tile(1, 1, 1);
  b.OnClick();
  EXPECT_TRUE(b.selected);
  EXPECT_TRUE(b.labelContainer->activeSelf());
  a.OnClick();
  EXPECT_TRUE(a.selected);
  EXPECT_FALSE(b.selected);
  EXPECT_FALSE(b.labelContainer->activeSelf());
  // Selecting a tile, or moving the selection to another, must not yet choose an activity in the
  // controller.
  EXPECT_EQ(Controller().CurrentActivityData(), nullptr);
  // 2.1.1 has no scene: the opening is refused, and the choice is not left behind to block the next.
  a.OnClick();
  EXPECT_EQ(Controller().CurrentActivityData(), nullptr);
  EXPECT_EQ(Controller().GetPhase(), ActivityController::Phase::Idle);

  // The selection had moved to the other tile, so this one needs two taps again.
  b.OnClick();
  EXPECT_TRUE(b.selected);
  b.OnClick();
  EXPECT_EQ(Controller().CurrentActivityData(), b.Data());
  EXPECT_EQ(Controller().GetPhase(), ActivityController::Phase::Loading);
  // A further opening tap while this one is under way is ignored.
  a.OnClick();
  a.OnClick();
  // Two taps on the other tile would normally open it, so unchanged data shows that the running
  // load was not replaced.
  EXPECT_EQ(Controller().CurrentActivityData(), b.Data());
  ASSERT_TRUE(RunUntil([this] { return Controller().CurrentActivity() != nullptr && Hidden(Loading()); }));
  EXPECT_TRUE(Hidden(Selector()));
  EXPECT_TRUE(Tiles().empty());
}

TEST_F(UIActivitySelectorTest,
       TheAnimatedHidePopsTheTilesOutThenHidesTheWindowAndRefusesTheBackKeyMeanwhile) {
  StartShell();
  OpenLevel(1);
  // Read while the tiles are still listed; it is then the time that the hide has to wait for them.
  const float wait = Selector().viewer->TotalTime();
  EXPECT_FLOAT_EQ(wait, 0.2f);
  PressKey(engine::KeyCode::Escape);
  EXPECT_TRUE(Selector().IsWaitingViewer());
  // The tiles stop taking touches as soon as the hide begins, so none can be opened on its way
  // out.
  for (UIActivityItem* tile : Tiles()) EXPECT_FALSE(Touchable(*tile));
  EXPECT_TRUE(Selector().Window()->IsVisible());
  // Refused while the tiles go.
  EXPECT_FALSE(Selector().CanReturn());
  Run(wait);
  EXPECT_FALSE(Selector().IsWaitingViewer());
  // Only after the tiles' time has passed does the window start its own hide animation, hence
  // still animating here and hidden later.
  EXPECT_TRUE(Selector().Window()->IsAnimating());
  ASSERT_TRUE(RunUntil([this] { return Hidden(Selector()) && Shown(Levels()); }));
  EXPECT_EQ(ActivityController::CurrentLevel(), -1);
  EXPECT_FALSE(Header().Window()->IsVisible());
}

TEST_F(UIActivitySelectorTest, ALevelWithoutActivitiesShowsTheEmptyLabelAndNoTile) {
  StartShell();
  // Level 3 is missing from the fixture's list, which makes it the empty level.
  OpenLevel(3);
  EXPECT_TRUE(Tiles().empty());
  EXPECT_TRUE(Selector().emptyLabel->object().activeSelf());
}

TEST_F(UIActivitySelectorTest, AVisibleHeaderKeepsItsModeAndAHiddenOneShowsInTitleMode) {
  StartShell();
  OpenLevel(1);
  EXPECT_EQ(Header().CurrentMode(), Common::Interface::UIHeader::Mode::Title);
  Header().ChangeMode(Common::Interface::UIHeader::Mode::Button);
  // Shown a second time without hiding, so the header is still visible and must keep the mode just
  // set.
  Selector().Show();
  EXPECT_EQ(Header().CurrentMode(), Common::Interface::UIHeader::Mode::Button);
  // Zero times hide the header without an animation, so the next Show already finds it hidden.
  Header().Window()->Hide(0, 0);
  Selector().Show();
  EXPECT_EQ(Header().CurrentMode(), Common::Interface::UIHeader::Mode::Title);
}

TEST_F(UIActivitySelectorTest, TheBackToLevelsButtonTakesTheTilesAwayThenShowsTheLevelSelector) {
  StartShell();
  OpenLevel(2);
  Click("UI Root/Header/Top/ButtonLevels");
  // The header's button takes the same path as the back key: the tiles leave first, then the
  // window.
  EXPECT_TRUE(Selector().IsWaitingViewer());
  ASSERT_TRUE(RunUntil([this] { return Hidden(Selector()); }));
  EXPECT_TRUE(RunUntil([this] { return Shown(Levels()); }));
  EXPECT_EQ(ActivityController::CurrentLevel(), -1);
}

}  // namespace

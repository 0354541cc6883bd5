/*
 * Drives the viewer of activity tiles inside the menus shell, stepping the world and checking when
 * tiles appear, leave and go back to the pool. Apart from the scroll view case, a test starts the
 * shell, shows the selector on level 2 and lets that first pop-in finish before it measures.
 * Handlers on the grid and on the viewer then record layouts and the order in which tiles are
 * returned.
 */
#include "framework/interface/ui_base_viewer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/collider2d.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_scroll_view.h"
#include "framework/interface/ui_activity_viewer.h"
#include "tests/framework/interface/menus_fixture.h"

namespace {

using Common::Interface::UIActivityItem;
using Common::Interface::UIActivityViewer;

class UIBaseViewerTest : public menus_test::MenusTest {
 protected:
  // Fills in nine activities, from {1, 2, 1} to {3, 2, 3}, before a test body can call StartShell.
  // The tile names checked below, such as a_3_2_3, carry the same three numbers.
  UIBaseViewerTest() {
    for (int c = 1; c <= 3; ++c) {
      for (int i = 1; i <= 3; ++i) listed.push_back({c, 2, i});
    }
  }
  UIActivityViewer& Viewer() { return *Selector().viewer.Get(); }
  // The selector shown at once on level 2, so its tiles live in an active hierarchy.
  void ShowSelector() {
    Common::Logic::ActivityController::SetCurrentLevel(2);
    Selector().Window()->Show(0, 0);
  }
  // Tiles whose pop-in has begun: it starts at the scale of 1.3.
  int Started() {
    int n = 0;
    for (UIActivityItem* tile : Tiles()) {
      // Either sign is enough, and a finished tile still has an alpha above 0, so the count does
      // not fall back as tiles complete their pop-in.
      n += tile->root->transform().localScale().x > 1.001f || tile->root->alpha() > 0 ? 1 : 0;
    }
    return n;
  }
};

TEST_F(UIBaseViewerTest, NineTilesPopInFiveHundredthsApartAndTheGridIsLaidOutAfterwards) {
  StartShell();
  ShowSelector();
  // Showing the selector has already filled the viewer once. Waiting here keeps the layout of that
  // first round out of the counter connected below.
  Run(0.6f);
  int layouts = 0;
  engine::ScopedConnection counted = Viewer().grid->onReposition.Connect([&](engine::UIGrid&) { ++layouts; });
  const auto level = Controller().GetActivitiesDataFromLevel(2, false);
  ASSERT_EQ(level.size(), 9u);
  Viewer().Show(level);
  ASSERT_EQ(Tiles().size(), 9u);
  EXPECT_FLOAT_EQ(Viewer().TotalTime(), 0.5f);
  // Frame by frame at 60 a second: tile k (from 0) starts at 0.05 (k + 1) s.
  std::vector<int> started;
  for (int frame = 1; frame <= 30; ++frame) {
    world.Step();
    started.push_back(Started());
  }
  EXPECT_EQ(started[1], 0);   // 0.033 s
  EXPECT_EQ(started[3], 1);   // 0.067 s
  EXPECT_EQ(started[8], 3);   // 0.150 s
  EXPECT_EQ(started[25], 8);  // 0.433 s
  EXPECT_EQ(started[27], 9);  // 0.467 s
  EXPECT_EQ(layouts, 1);
  // Each grows from 1.3 to 1 and fades in over 0.1 s.
  Run(0.2f);
  // The last tile starts at 0.45 s and needs 0.1 s, so it was still growing after the 30 frames
  // (0.5 s). The extra 0.2 s takes the clock past 0.55 s.
  for (UIActivityItem* tile : Tiles()) {
    EXPECT_FLOAT_EQ(tile->root->alpha(), 1.f);
    EXPECT_FLOAT_EQ(tile->root->transform().localScale().x, 1.f);
  }
}

TEST_F(UIBaseViewerTest, AnEmptyListMakesNoTileAndStillLaysTheGridOut) {
  StartShell();
  ShowSelector();
  Run(0.6f);
  int layouts = 0;
  engine::ScopedConnection counted = Viewer().grid->onReposition.Connect([&](engine::UIGrid&) { ++layouts; });
  Viewer().Show({});
  world.RunFrames(3);
  EXPECT_TRUE(Tiles().empty());
  EXPECT_EQ(layouts, 1);
}

TEST_F(UIBaseViewerTest, AFastHideEmptiesTheViewerAtOnceLastTileFirst) {
  StartShell();
  ShowSelector();
  Run(0.6f);
  std::vector<std::string> returned;
  engine::ScopedConnection order = Viewer().OnItemDisabled.Connect(
      [&](PooleableBehaviour&, engine::Object& item) { returned.push_back(item.name()); });
  Viewer().Hide(true);
  // No frame has run since Hide(true), so the tiles must be gone when the call returns.
  EXPECT_TRUE(Tiles().empty());
  ASSERT_EQ(returned.size(), 9u);
  EXPECT_EQ(returned.front(), "a_3_2_3");
  EXPECT_EQ(returned.back(), "a_1_2_1");
}

TEST_F(UIBaseViewerTest, AnAnimatedHidePopsTheTilesOutLastFirstAndGivesThemBack) {
  StartShell();
  ShowSelector();
  Run(0.6f);
  std::vector<std::string> returned;
  engine::ScopedConnection order = Viewer().OnItemDisabled.Connect(
      [&](PooleableBehaviour&, engine::Object& item) { returned.push_back(item.name()); });
  Viewer().Hide(false);
  Run(0.12f);
  // Only the last tile (no delay, 0.1 s) is back so far.
  EXPECT_EQ(returned, std::vector<std::string>{"a_3_2_3"});
  Run(0.45f);
  ASSERT_EQ(returned.size(), 9u);
  EXPECT_EQ(returned.back(), "a_1_2_1");
  EXPECT_TRUE(Tiles().empty());
}

TEST_F(UIBaseViewerTest, TilesComeFromThePoolSoShowingAgainMakesNoNewObject) {
  StartShell();
  ShowSelector();
  const auto level = Controller().GetActivitiesDataFromLevel(2, false);
  Run(0.6f);
  // childCount counts tile objects, pooled ones included, while Tiles() counts those in use. Going
  // from 9 to 4 and back to 9 must therefore leave it unchanged.
  const int objects = Viewer().object().childCount();
  EXPECT_EQ(objects, 9);
  Viewer().Show({level.begin(), level.begin() + 4});
  Run(0.6f);
  EXPECT_EQ(Tiles().size(), 4u);
  Viewer().Show(level);
  Run(0.6f);
  EXPECT_EQ(Viewer().object().childCount(), objects);
  EXPECT_EQ(Tiles().size(), 9u);
}

TEST_F(UIBaseViewerTest, TheScrollViewIsHeldAtItsStartWhileTheTilesComeInAndItsColliderStaysOff) {
  StartShell();
  // A clipping scroll view around the tiles, with the drag collider that the viewer keeps off.
  engine::Object& holder = Selector().object().AddChild("Scroll");
  auto& panel = holder.AddComponent<engine::UIPanel>();
  panel.clipping = engine::UIPanel::Clipping::Clip;
  panel.baseClipRegion = {0, 0, 2000, 2000};
  auto& scrollView = holder.AddComponent<engine::UIScrollView>();
  auto& collider = holder.AddComponent<engine::BoxCollider2D>();
  // The viewer is moved under the scroll view and given both references before ShowSelector, so
  // the first pop-in already runs with them.
  Viewer().object().SetParent(&holder, false);
  Viewer().scrollView = scrollView;
  Viewer().scrollCollider = collider;
  ShowSelector();
  world.RunFrames(3);
  const engine::Vec3 start = holder.transform().localPosition();
  // A drag in the middle of the pop-in is undone at the next frame.
  scrollView.MoveRelative({120, 0});
  // Proves that the drag really moved the holder; without it the later comparison with start.x
  // could pass with nothing undone.
  ASSERT_NE(holder.transform().localPosition().x, start.x);
  collider.SetEnabled(true);
  world.Step();
  EXPECT_FALSE(collider.enabled());
  EXPECT_FLOAT_EQ(holder.transform().localPosition().x, start.x);
  Run(0.6f);
  EXPECT_FALSE(collider.enabled());
  // Switched on by hand once more, so that the last check shows Hide(true) itself turning it off,
  // without a frame.
  collider.SetEnabled(true);
  Viewer().Hide(true);
  EXPECT_FALSE(collider.enabled());
}

}  // namespace

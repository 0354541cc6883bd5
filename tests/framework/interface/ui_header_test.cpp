/*
 * Follows the header of the menus through its two modes, a title for the level and a touchable
 * sheep button, and through the two ways back out of a running activity. The tests start the
 * shell, open an activity where needed and wait with RunUntil for windows and loading phases to
 * settle before they check.
 */
#include "framework/interface/ui_header.h"

#include <gtest/gtest.h>

#include "engine/physics/collider2d.h"
#include "framework/interface/ui_return_activity_button.h"
#include "tests/framework/interface/menus_fixture.h"

namespace {

using Common::Interface::UIHeader;
using Common::Logic::ActivityController;

class UIHeaderTest : public menus_test::MenusTest {};

TEST_F(UIHeaderTest, TheTitleModeShowsTheLevelsTitleAndTheButtonModeItsTouchableSheep) {
  StartShell();
  // The level has to be set before Show, which derives both the title "Nivel 3" and the sprite
  // "header/3" from it.
  ActivityController::SetCurrentLevel(3);
  Header().Show(UIHeader::Mode::Title);
  ASSERT_TRUE(RunUntil([this] { return Shown(Header()); }));
  EXPECT_EQ(Header().titleLabel->text(), "Nivel 3");
  EXPECT_EQ(Header().sheepSprite->spriteName(), "header/3");
  EXPECT_TRUE(Header().titleLabel->object().activeSelf());
  EXPECT_FALSE(Header().sheepSprite->object().activeSelf());
  EXPECT_FALSE(Header().sheepCollider->enabled());
  // The shell has its own close button.
  EXPECT_FALSE(Header().closeButton->activeSelf());

  Header().ChangeMode(UIHeader::Mode::Button);
  // ChangeMode works on the visible header at once, with no frame in between.
  EXPECT_FALSE(Header().titleLabel->object().activeSelf());
  EXPECT_TRUE(Header().sheepSprite->object().activeSelf());
  EXPECT_TRUE(Header().sheepCollider->enabled());
  // The window gives the collider its new state back after a hide and a show.
  Header().Hide();
  ASSERT_TRUE(RunUntil([this] { return Hidden(Header()); }));
  // The header's own Show takes a mode and hides the base's version without one. The qualified
  // call brings the window back without choosing a mode, so the collider's state must come from
  // the earlier ChangeMode.
  Header().UIBaseScreen::Show();
  ASSERT_TRUE(RunUntil([this] { return Shown(Header()); }));
  EXPECT_TRUE(Header().sheepCollider->enabled());
  Header().ChangeMode(UIHeader::Mode::Title);
  Header().Hide();
  ASSERT_TRUE(RunUntil([this] { return Hidden(Header()); }));
  Header().UIBaseScreen::Show();
  ASSERT_TRUE(RunUntil([this] { return Shown(Header()); }));
  // The same round trip in title mode, so that a window which simply enabled the collider on every
  // show would fail.
  EXPECT_FALSE(Header().sheepCollider->enabled());
}

TEST_F(UIHeaderTest, ReturningToTheSelectorClicksTheBackButtonWhichLeavesARunningActivity) {
  StartShell();
  ASSERT_NE(Header().ActivityButton(), nullptr);
  // In the menus the back button does nothing.
  Header().ReturnToActivitiesSelector();
  EXPECT_EQ(Controller().GetPhase(), ActivityController::Phase::Idle);

  OpenLevel(1);
  Tile(1, 1, 1)->OnClick();
  Tile(1, 1, 1)->OnClick();
  // Waits for the loading window to go as well, since the activity can exist while it is still
  // shown.
  ASSERT_TRUE(RunUntil([this] { return CurrentTestActivity() != nullptr && Hidden(Loading()); }));
  EXPECT_EQ(Header().CurrentMode(), UIHeader::Mode::Button);
  Header().ReturnToActivitiesSelector();
  // Unloading begins within the call, before any frame has run.
  EXPECT_EQ(Controller().GetPhase(), ActivityController::Phase::Unloading);
  ASSERT_TRUE(RunUntil([this] { return Controller().GetPhase() == ActivityController::Phase::Idle; }));
  ASSERT_TRUE(RunUntil([this] { return Shown(Selector()) && Hidden(Loading()); }));
  EXPECT_EQ(Header().CurrentMode(), UIHeader::Mode::Title);
  // This way back keeps level 1 selected, so the selector returns with that level's single tile.
  EXPECT_EQ(ActivityController::CurrentLevel(), 1);
  EXPECT_EQ(Tiles().size(), 1u);
}

TEST_F(UIHeaderTest, TheBackToLevelsButtonInsideAnActivityLeadsToTheLevelSelectorWithoutHeader) {
  StartShell();
  OpenLevel(1);
  Tile(1, 1, 1)->OnClick();
  Tile(1, 1, 1)->OnClick();
  ASSERT_TRUE(RunUntil([this] { return CurrentTestActivity() != nullptr && Hidden(Loading()); }));
  Click("UI Root/Header/Top/ButtonLevels");
  ASSERT_TRUE(RunUntil([this] { return Controller().GetPhase() == ActivityController::Phase::Idle; }));
  ASSERT_TRUE(RunUntil([this] { return Shown(Levels()) && Hidden(Header()) && Hidden(Loading()); }));
  // Unlike the return to the selector, this one drops the chosen level: -1 stands for none, and
  // both the header and the selector end up hidden.
  EXPECT_EQ(ActivityController::CurrentLevel(), -1);
  EXPECT_TRUE(Hidden(Selector()));
}

}  // namespace

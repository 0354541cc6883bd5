/*
 * Checks what the menu screens share: when the back key closes a screen, when it is ignored, and
 * how the background colour follows the screen on show. The key must have no effect while a window
 * is moving or an activity is being opened, otherwise two transitions would run at once. The
 * colour tests sample the background between frames, to tell an immediate change from a tween.
 */
#include "framework/interface/ui_base_screen.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/math/math.h"
#include "engine/ui/ui_widget.h"
#include "framework/interface/interface_manager.h"
#include "tests/framework/interface/menus_fixture.h"

namespace {

using Common::Interface::InterfaceManager;
using Common::Interface::UIBaseScreen;
using Common::Logic::ActivityController;
using engine::KeyCode;

class UIBaseScreenTest : public menus_test::MenusTest {};

TEST_F(UIBaseScreenTest, TheBackKeyClosesOnlyTheScreensThatAllowItAndNeverOpensTheExitConfirmation) {
  StartShell();
  struct Case {
    const char* name;
    // A plain function pointer suffices as the lambdas capture nothing; their explicit return type
    // gives them all the same signature although the getters return different screens.
    UIBaseScreen* (*screen)(InterfaceManager&);
    bool closes;
  };
  const Case cases[] = {
      {"intro", [](InterfaceManager& m) -> UIBaseScreen* { return m.Intro(); }, false},
      {"header", [](InterfaceManager& m) -> UIBaseScreen* { return m.Header(); }, false},
      {"message dialog", [](InterfaceManager& m) -> UIBaseScreen* { return m.MessageDialog(); }, false},
      {"exit confirmation", [](InterfaceManager& m) -> UIBaseScreen* { return m.ExitConfirmation(); }, false},
      {"loading screen", [](InterfaceManager& m) -> UIBaseScreen* { return m.ActivityLoadingScreen(); },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UIBaseScreen& screen = *c.screen(Menus());
    // Zero times show the window without an animation, so the key is not refused merely because
    // the window is moving.
    screen.Window()->Show(0, 0);
    ASSERT_TRUE(Shown(screen));
    PressKey(KeyCode::Escape);
    // Longer than the window animation, so a hide started by the key has finished before the
    // check.
    Run(animTime + 0.1f);
    EXPECT_EQ(Hidden(screen), c.closes);
    // The exit confirmation is itself one of the cases and stays open there, so it is left out of
    // this check.
    if (&screen != &Exit()) {
      EXPECT_TRUE(Hidden(Exit()));
    }
    // Screens that refused the key are still up and must go before the next case.
    screen.Window()->Hide(0, 0);
  }
}

TEST_F(UIBaseScreenTest, TheBackKeyIsIgnoredWhileTheWindowStillMoves) {
  StartShell();
  Intro().OnButtonClick();
  world.Step();
  // Without this the test could pass with a window already at rest, where the key is allowed.
  ASSERT_TRUE(Levels().Window()->IsAnimating());
  PressKey(KeyCode::Escape);
  ASSERT_TRUE(RunUntil([this] { return !Levels().Window()->IsAnimating(); }));
  EXPECT_TRUE(Shown(Levels()));
  EXPECT_TRUE(Hidden(Intro()));
  // Once still, the same key leads back to the intro.
  PressKey(KeyCode::Escape);
  EXPECT_TRUE(RunUntil([this] { return Shown(Intro()); }));
  EXPECT_TRUE(Hidden(Levels()));
}

TEST_F(UIBaseScreenTest, TheBackKeyIsIgnoredWhileAnActivityIsOpenedSoTheChildIsNeverLeftWithoutMenus) {
  StartShell();
  OpenLevel(1);
  auto* tile = Tile(1, 1, 1);
  ASSERT_NE(tile, nullptr);
  // A slow loading screen: the selector could hide completely before it has shown.
  Loading().Window()->animTime = 3 * animTime;
  tile->OnClick();
  tile->OnClick();
  // Confirms that the opening has begun; both key presses below fall before it ends.
  ASSERT_EQ(Controller().GetPhase(), ActivityController::Phase::Loading);
  // The selector is still shown under the loading screen that is coming in, and the loading screen
  // itself stands still for a moment once shown: neither may take the key.
  PressKey(KeyCode::Escape);
  ASSERT_TRUE(RunUntil([this] { return Loading().IsShown(); }));
  PressKey(KeyCode::Escape);
  ASSERT_TRUE(RunUntil([this] { return Controller().CurrentActivity() != nullptr && Hidden(Loading()); }));
  // There is no current level while the activity is open, yet returning to the selector below must
  // bring back level 1, so it has to be remembered elsewhere.
  EXPECT_EQ(ActivityController::CurrentLevel(), -1);
  EXPECT_TRUE(Header().Window()->IsVisible());
  EXPECT_EQ(Header().CurrentMode(), Common::Interface::UIHeader::Mode::Button);
  EXPECT_TRUE(Hidden(Levels()));
  EXPECT_TRUE(Hidden(Selector()));

  // The way back still knows the level.
  Header().ReturnToActivitiesSelector();
  ASSERT_TRUE(RunUntil([this] { return Controller().GetPhase() == ActivityController::Phase::Idle; }));
  EXPECT_EQ(ActivityController::CurrentLevel(), 1);
  EXPECT_TRUE(RunUntil([this] { return Shown(Selector()); }));
  EXPECT_EQ(Header().CurrentMode(), Common::Interface::UIHeader::Mode::Title);
}

TEST_F(UIBaseScreenTest, WidgetColoursChangeAtOnceForZeroAndOverHalfASecondForAnyOtherTime) {
  StartShell();
  engine::UIWidget& widget = *Menus().background.Get();
  const engine::Color red{1, 0, 0, 1};
  const engine::Color green{0, 1, 0, 1};
  InterfaceManager::AnimateWidgetColor(widget, red, 0);
  EXPECT_EQ(widget.color(), red);
  // Any time other than zero only asks for a tween; the value 2 is not its length. At 0.25 s the
  // colour is in between, and at 0.25 + 0.3 = 0.55 s it is already the target.
  InterfaceManager::AnimateWidgetColor(widget, green, 2);
  EXPECT_EQ(widget.color(), red);
  Run(0.25f);
  EXPECT_GT(widget.color().g, 0.1f);
  EXPECT_LT(widget.color().g, 0.99f);
  Run(0.3f);
  EXPECT_EQ(widget.color(), green);
}

TEST_F(UIBaseScreenTest, TheStartingScreenColoursTheBackgroundBeforeTheFirstFrameAndEachShowTweensIt) {
  StartShell();
  // The intro starts selected with blue; the level selector is green.
  Intro().OnButtonClick();
  world.Step();
  // One frame into the tween green must still be below half, which rules out an immediate jump to
  // the level selector's colour.
  EXPECT_LT(Menus().background->color().g, 0.5f);
  Run(InterfaceManager::kColorAnimTime + 0.05f);
  EXPECT_EQ(Menus().background->color(), (engine::Color{0, 1, 0, 1}));
}

TEST_F(UIBaseScreenTest, TheStartingColourIsOnTheBackgroundFromTheFirstFrame) {
  StartShell(false);
  // Read before this test steps the world, so the colour cannot be the result of a tween that ran
  // over its frames.
  EXPECT_EQ(Menus().background->color(), (engine::Color{0, 0, 1, 1}));
  // The intro's show at start tweens toward the same colour: no other colour shows meanwhile.
  for (int frame = 0; frame < 5; ++frame) {
    world.Step();
    EXPECT_EQ(Menus().background->color(), (engine::Color{0, 0, 1, 1}));
  }
}

}  // namespace

/*
 * Checks when the close button may quit the program: inside the shell it first opens a question
 * window, and without a shell it quits directly. It also follows the button's enabled state while
 * an activity is loaded and unloaded.
 */
#include "framework/interface/ui_close_button.h"

#include <gtest/gtest.h>

#include "engine/display/platform.h"
#include "engine/messages/message.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/ui_widget.h"
#include "tests/framework/interface/menus_fixture.h"

namespace {

using Common::Interface::UICloseButton;

class UICloseButtonTest : public menus_test::MenusTest {};

TEST_F(UICloseButtonTest, IsDimmedAndUntouchableWhileDisabled) {
  StartShell();
  UICloseButton& button = CloseButton();
  button.SetIsEnabled(false);
  EXPECT_FALSE(button.IsEnabled());
  EXPECT_FALSE(button.bCollider->enabled());
  // Read without running a frame: collider and alpha change together within SetIsEnabled, with no
  // fade.
  EXPECT_FLOAT_EQ(button.widget->alpha(), 0.5f);
  button.SetIsEnabled(true);
  EXPECT_TRUE(button.bCollider->enabled());
  EXPECT_FLOAT_EQ(button.widget->alpha(), 1.f);
}

TEST_F(UICloseButtonTest, TheFirstTapAsksTheSecondQuitsAndOnlyYesInTheQuestionQuits) {
  StartShell();
  CloseButton().OnClick();
  EXPECT_FALSE(engine::QuitRequested());
  ASSERT_TRUE(RunUntil([this] { return Shown(Exit()); }));
  engine::SendMessage(*Exit().noButton.Get(), "OnClick");
  ASSERT_TRUE(RunUntil([this] { return Hidden(Exit()); }));
  EXPECT_FALSE(engine::QuitRequested());

  // After a "no" the button starts over, so this click asks again instead of quitting.
  CloseButton().OnClick();
  ASSERT_TRUE(RunUntil([this] { return Shown(Exit()); }));
  engine::SendMessage(*Exit().yesButton.Get(), "OnClick");
  EXPECT_TRUE(engine::QuitRequested());
  // Clears the flag left by "yes"; otherwise the last check would pass whatever the next click
  // did.
  engine::ClearQuitRequest();

  // No "no" has been given since the question came up, so this click counts as the second one and
  // quits.
  CloseButton().OnClick();
  EXPECT_TRUE(engine::QuitRequested());
}

TEST_F(UICloseButtonTest, LoadingAnActivitySceneDimsItAndThePlaceholderEnablesItAgain) {
  StartShell();
  OpenLevel(1);
  Tile(1, 1, 1)->OnClick();
  Tile(1, 1, 1)->OnClick();
  ASSERT_TRUE(RunUntil([this] { return CurrentTestActivity() != nullptr; }));
  EXPECT_FALSE(CloseButton().IsEnabled());
  ASSERT_TRUE(Controller().UnloadActivity(Common::Logic::ActivityController::ReturnMode::ActivitySelector));
  ASSERT_TRUE(
      RunUntil([this] { return Controller().GetPhase() == Common::Logic::ActivityController::Phase::Idle; }));
  EXPECT_TRUE(CloseButton().IsEnabled());
}

TEST_F(UICloseButtonTest, WithoutAShellItQuitsAtOnce) {
  // StartShell is not called here, so there is no question window to show.
  engine::Object& object = world.CreateObject("Close");
  auto& button = object.AddComponent<UICloseButton>();
  button.OnClick();
  EXPECT_TRUE(engine::QuitRequested());
}

}  // namespace

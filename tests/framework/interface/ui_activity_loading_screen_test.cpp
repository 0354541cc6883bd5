/*
 * Checks the loading screen both as a widget, with its sheep and text, and through the interface
 * that the controller uses to wait for it. The text starts as a base string with dots and is then
 * replaced by progress messages while an activity's resources load.
 */
#include "framework/interface/ui_activity_loading_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/framework/interface/menus_fixture.h"

namespace {

using Common::Logic::ActivityController;

class UIActivityLoadingScreenTest : public menus_test::MenusTest {};

TEST_F(UIActivityLoadingScreenTest, ShowsTheLevelsSheepOnlyWithALevelAndTheLoadingTextWithItsDots) {
  StartShell();
  struct Case {
    int level;
    bool sheep;
  };
  for (const Case c : {Case{2, true}, Case{-1, false}}) {
    SCOPED_TRACE(c.level);
    ActivityController::SetCurrentLevel(c.level);
    Loading().Show();
    EXPECT_EQ(Loading().sheepSprite->enabled(), c.sheep);
    if (c.sheep) {
      EXPECT_EQ(Loading().sheepSprite->spriteName(), "header/" + std::to_string(c.level));
    }
    // On the second pass this also shows that the progress text written in the first did not
    // replace the stored base text.
    EXPECT_EQ(Loading().originalText, "Cargando");
    EXPECT_EQ(Loading().label->text(), "Cargando...");
    // An activity writes its progress over it.
    Loading().SetProgressText("Cargando 2 de 5");
    // Frames pass before the check, so a dot animation still running would have overwritten the
    // progress text.
    world.RunFrames(2);
    EXPECT_EQ(Loading().label->text(), "Cargando 2 de 5");
    Loading().Hide();
    ASSERT_TRUE(RunUntil([this] { return Hidden(Loading()); }));
  }
}

TEST_F(UIActivityLoadingScreenTest, TellsTheControllerWhenItHasShownAndHowLongItTakes) {
  StartShell();
  Common::Logic::ILoadingScreen& screen = Loading();
  EXPECT_FLOAT_EQ(screen.AnimTime(), animTime);
  int shown = 0;
  // Declared after the counter it captures by reference, so it disconnects before the counter goes
  // out of scope.
  engine::ScopedConnection counted = screen.ConnectShown([&] { ++shown; });
  screen.Show();
  // Show only starts the animation: the screen counts as shown when that ends, and stops counting
  // as soon as Hide is called.
  EXPECT_FALSE(screen.IsShown());
  ASSERT_TRUE(RunUntil([&] { return screen.IsShown(); }));
  EXPECT_EQ(shown, 1);
  screen.Hide();
  EXPECT_FALSE(screen.IsShown());
}

TEST_F(UIActivityLoadingScreenTest, OpeningAnActivityShowsTheProgressOfItsResources) {
  StartShell();
  OpenLevel(1);
  Tile(1, 1, 1)->OnClick();
  Tile(1, 1, 1)->OnClick();
  std::vector<std::string> seen;
  ASSERT_TRUE(RunUntil([&] {
    const std::string text = Loading().label->text();
    // Keeps a text only when it differs from the last one, so the list holds the sequence of
    // messages rather than one entry per check.
    if (seen.empty() || seen.back() != text) seen.push_back(text);
    return CurrentTestActivity() != nullptr && Hidden(Loading());
  }));
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.front(), "Cargando...");
  // Two pictures, the help clip and one more clip.
  EXPECT_NE(std::find(seen.begin(), seen.end(), "Cargando 4 de 4"), seen.end());
}

}  // namespace

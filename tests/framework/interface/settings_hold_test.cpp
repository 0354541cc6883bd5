#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animation.h"
#include "framework/interface/ui_intro_button.h"
#include "framework/interface/ui_settings_button.h"
#include "framework/interface/ui_settings_delete_data_button.h"
#include "framework/interface/ui_settings_dialog_button.h"
#include "tests/framework/interface/teacher_fixture.h"

namespace teacher_test {
namespace {

using namespace Common::Interface;

class SettingsHoldTest : public TeacherTest {
 protected:
  UIAnimatedWindow& IndicatorWindow() { return *Hold().indicator->animatedWindow.Get(); }
  void ShowHint() {
    Tap(UI("LevelSelector/ButtonSettings"));
    ASSERT_TRUE(RunUntil([this] { return Shown(Dialog()); }));
    Step();
  }
  void Step() { world.Step(); }
};

TEST_F(SettingsHoldTest, ThePressAreaIsOpenOnlyWhileTheDialogShowsTheSettingsHint) {
  StartShell();
  OpenLevelSelector();
  EXPECT_FALSE(Hold().IsOpen());
  EXPECT_FALSE(Tappable(HoldObject()));

  Tap(UI("LevelSelector/ButtonSettings"));
  // Closed while the dialog is still on its way in, as the dialog's own buttons are.
  EXPECT_TRUE(Dialog().IsSetting());
  EXPECT_FALSE(Hold().IsOpen());
  ASSERT_TRUE(RunUntil([this] { return Shown(Dialog()); }));
  Step();
  EXPECT_TRUE(Hold().IsOpen());
  EXPECT_TRUE(Tappable(HoldObject()));
  // Over the body, below the band left to the title and the close button.
  const auto& area = *Hold().pressArea.Get();
  const auto corners = Dialog().background->worldCorners();
  EXPECT_FLOAT_EQ(area.size.x, corners[2].x - corners[0].x);
  EXPECT_FLOAT_EQ(area.offset.y + area.size.y / 2, corners[2].y - Hold().topMargin);
  EXPECT_FLOAT_EQ(area.offset.y - area.size.y / 2, corners[0].y);

  Dialog().Hide();
  Step();
  EXPECT_FALSE(Hold().IsOpen());

  // Any other message of the dialog leaves it closed.
  for (const char* other : {"Intro/Content/ButtonCredits", "Settings/ButtonInfo", "Settings/ButtonDelete"}) {
    SCOPED_TRACE(other);
    ASSERT_TRUE(RunUntil([this] { return Hidden(Dialog()); }));
    engine::Object& o = UI(other);
    if (auto* b = o.GetComponent<UIIntroButton>()) b->OnClick();
    if (auto* b = o.GetComponent<UISettingsDialogButton>()) b->OnClick();
    if (auto* b = o.GetComponent<UISettingsDeleteDataButton>()) b->OnClick();
    ASSERT_TRUE(RunUntil([this] { return Shown(Dialog()); }));
    Step();
    EXPECT_FALSE(Hold().IsOpen());
    Dialog().Hide();
  }
}

TEST_F(SettingsHoldTest, ReleasingBeforeTheAnimationHasRunOpensNothingAndTakesTheIndicatorAway) {
  StartShell();
  OpenLevelSelector();
  ShowHint();
  EXPECT_FLOAT_EQ(Hold().AnimationTime(), kHoldTime);

  Press(HoldObject());
  EXPECT_TRUE(Settings().checkStart);
  Run(kHoldTime / 2);
  EXPECT_TRUE(IndicatorWindow().IsVisible());
  EXPECT_TRUE(Hold().indicator->anim->isPlaying());
  Release(HoldObject());
  EXPECT_FALSE(Settings().checkStart);
  Run(kHoldTime);
  EXPECT_FALSE(IndicatorWindow().IsVisible());
  EXPECT_FALSE(Hold().indicator->anim->isPlaying());
  EXPECT_TRUE(Hidden(SettingsScreen()));
  EXPECT_TRUE(Shown(Dialog()));
  EXPECT_TRUE(Shown(Levels()));

  // A second, whole hold still opens the settings.
  Press(HoldObject());
  Run(kHoldTime + 0.05f);
  Release(HoldObject());
  ASSERT_TRUE(RunUntil([this] { return Shown(SettingsScreen()); }));
}

TEST_F(SettingsHoldTest, HoldingForTheWholeAnimationOpensTheSettingsAndPutsAwayTheMenus) {
  StartShell();
  OpenLevelSelector();
  ShowHint();
  Press(HoldObject());
  Run(kHoldTime + 0.05f);
  // Open before the finger is lifted.
  EXPECT_TRUE(SettingsScreen().Window()->IsVisible() || SettingsScreen().Window()->IsAnimating());
  Release(HoldObject());
  Run(animTime + 0.1f);
  EXPECT_TRUE(Shown(SettingsScreen()));
  EXPECT_TRUE(Hidden(Dialog()));
  EXPECT_TRUE(Hidden(Levels()));
  // The level selector's hide found the settings on their way in and left the intro alone.
  EXPECT_TRUE(Hidden(Intro()));
  EXPECT_FALSE(Menus().CloseButton()->IsVisible());
  EXPECT_FALSE(IndicatorWindow().IsVisible());
  EXPECT_FALSE(Hold().IsOpen());
}

}  // namespace
}  // namespace teacher_test

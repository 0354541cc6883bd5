/*
 * Checks what a player meets first: the intro screen while the activity list loads, its handover
 * to the level selector, and the message dialog that the menu buttons open. The tests start the
 * shell through the fixture, drive it by clicks or direct handler calls, let time run, and then
 * read alpha, active flags and label texts. The length of each wait matters, because the screens
 * fade and a check made too early sees a state halfway.
 */
#include "framework/interface/ui_intro.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/messages/message.h"
#include "engine/text/culture.h"
#include "engine/ui/ui_inspect.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_widget.h"
#include "foundation/locale/locale_manager.h"
#include "tests/framework/interface/menus_fixture.h"

namespace {

class UIIntroTest : public menus_test::MenusTest {
 protected:
  engine::Object& StartButton() { return *Intro().button.Get(); }
  // The active flag is read on the indicator's parent, the object that is switched off once the
  // fade is over; the indicator's own alpha is checked separately.
  engine::Object& IndicatorParent() { return *Intro().loadingIndicator->object().parent(); }
};

TEST_F(UIIntroTest, OnlyTheLoadingIndicatorShowsUntilTheListHasLoadedThenTheContentFadesIn) {
  // Enough listings to take a while: one arrives every few frames.
  for (int c = 1; c <= 8; ++c) listed.push_back({c, 2, 1});
  // With false the call comes back before the list has loaded, and the checks on the waiting state
  // depend on that.
  StartShell(false);
  world.RunFrames(5);
  ASSERT_FALSE(Controller().Loaded());
  EXPECT_FLOAT_EQ(Intro().contentPanel->alpha(), 0.f);
  EXPECT_FALSE(engine::IsTappable(StartButton()));
  EXPECT_TRUE(IndicatorParent().activeSelf());

  ASSERT_TRUE(RunUntil([this] { return Controller().Loaded(); }));
  EXPECT_TRUE(Intro().Initialized());
  // A quarter of a second in, the fade is under way, so alpha lies between its ends and the
  // indicator is still active. After 0.55 s in all, both alphas have reached their final values.
  Run(0.25f);
  EXPECT_GT(Intro().contentPanel->alpha(), 0.2f);
  EXPECT_LT(Intro().contentPanel->alpha(), 0.95f);
  EXPECT_TRUE(IndicatorParent().activeSelf());
  Run(0.3f);
  EXPECT_FLOAT_EQ(Intro().contentPanel->alpha(), 1.f);
  EXPECT_FLOAT_EQ(Intro().loadingIndicator->alpha(), 0.f);
  EXPECT_FALSE(IndicatorParent().activeSelf());
  EXPECT_TRUE(engine::IsTappable(StartButton()));
}

TEST_F(UIIntroTest, TheStartButtonHidesTheIntroAndShowsTheLevelSelectorTogether) {
  StartShell();
  Run(0.6f);
  engine::Object& closeButton = *Intro().closeButton.Get();
  EXPECT_FALSE(closeButton.activeSelf());
  Click("UI Root/Intro/Content/ButtonStart");
  // One frame is enough to see both windows moving, which shows that the selector does not wait
  // for the intro to be gone.
  world.Step();
  EXPECT_TRUE(Intro().Window()->IsAnimating());
  EXPECT_TRUE(Levels().Window()->IsAnimating());
  EXPECT_TRUE(closeButton.activeSelf());
  Run(animTime);
  EXPECT_TRUE(Hidden(Intro()));
  EXPECT_TRUE(Shown(Levels()));
  EXPECT_EQ(Common::Logic::ActivityController::CurrentLevel(), -1);
}

// Each caller sets both flags: an erase button left on by the settings never reaches the child.
TEST_F(UIIntroTest, EveryMenuCallerOfTheDialogSetsBothOfItsFlags) {
  StartShell();
  struct Case {
    engine::Object* screen;
    const char* button;
    const char* title;
    bool icons;
  };
  const Case cases[] = {
      {&Intro().object(), "Content/ButtonCredits", "Créditos", false},
      {&Intro().object(), "Content/ButtonRequirements", "Qué necesitas", false},
      {&Levels().object(), "ButtonHelp", "Los niveles", false},
      {&Header().object(), "Top/ButtonHelp", "Los juegos", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // What the settings' erase dialog leaves behind.
    Dialog().SetShowButton(true);
    // Set to the opposite of what the case expects, so a caller that leaves the flag alone fails
    // the check.
    Dialog().SetShowIcons(!c.icons);
    engine::Object* button = c.screen->Find(c.button);
    ASSERT_NE(button, nullptr);
    // Straight to the button's handler: the header and the level selector are hidden (inactive) here.
    for (int i = 0; i < button->componentCount(); ++i) {
      engine::Component& component = button->component(i);
      if (const auto* entry = component.Messages().Find("OnClick")) entry->call(component, {});
    }
    Run(animTime + 0.1f);
    EXPECT_TRUE(Shown(Dialog()));
    EXPECT_EQ(Dialog().titleLabel->text(), c.title);
    EXPECT_FALSE(Dialog().ShowButton());
    EXPECT_FALSE(Dialog().buttonWidget->object().activeSelf());
    EXPECT_EQ(Dialog().ShowIcons(), c.icons);
    EXPECT_EQ(Dialog().gridContainer->activeSelf(), c.icons);
    Dialog().Hide();
    Run(animTime + 0.1f);
  }
}

TEST_F(UIIntroTest, TheDialogTextsFollowTheCurrentCulture) {
  StartShell();
  // The culture changes after the shell is up, so texts fixed at the start would still be Spanish
  // here.
  LocaleManager::SetCurrentCulture(engine::text::Culture::Find("ca").value());
  Click("UI Root/Intro/Content/ButtonCredits");
  EXPECT_EQ(Dialog().titleLabel->text(), "Crèdits");
  EXPECT_EQ(Dialog().textLabel->text(), "Fet per");
}

}  // namespace

/*
 * Checks the message dialog: its height, title size, settings mode, sound and icon, and what
 * closes it. Label sizes, limits and flags are set before Show, which lays the dialog out from
 * them, so the order of calls is part of what is tested. Some effects are read right after the
 * call and others after a wait of animTime plus a margin, because the window fades in and out.
 */
#include "framework/interface/ui_message_dialog.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/messages/message.h"
#include "engine/ui/ui_label.h"
#include "tests/framework/interface/menus_fixture.h"

namespace {

class UIMessageDialogTest : public menus_test::MenusTest {
 protected:
  // Sets the label heights directly, so the expected body heights do not depend on fonts or
  // wrapping.
  void Labels(int title, int text) {
    Dialog().titleLabel->SetDimensions(400, title);
    Dialog().textLabel->SetDimensions(400, text);
  }
};

TEST_F(UIMessageDialogTest, TheBodyFitsTheTextWithinItsLimitsAndTheFlagsGiveItsFixedHeights) {
  StartShell();
  struct Case {
    const char* name;
    int title;
    int text;
    bool icons;
    bool button;
    float max;
    int height;
  };
  // Without flags, the height is title plus text plus 40, held within the limits: 60 + 300 + 40 =
  // 400, while 60 + 900 + 40 = 1000 is cut to 800 and 20 + 40 + 40 = 100 is raised to 200. Icons
  // take the full upper limit. The button cases expect half of it, 400 for 800 and also for 801,
  // where the fraction is dropped.
  const Case cases[] = {
      {"fits", 60, 300, false, false, 800, 400},
      {"too long", 60, 900, false, false, 800, 800},
      {"too short", 20, 40, false, false, 800, 200},
      {"icons", 60, 300, true, false, 800, 800},
      {"button", 60, 300, false, true, 800, 400},
      {"button wins over icons", 60, 300, true, true, 800, 400},
      {"odd limit with button", 60, 300, false, true, 801, 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Dialog().size = Range(200, c.max);
    Labels(c.title, c.text);
    Dialog().SetShowIcons(c.icons);
    Dialog().SetShowButton(c.button);
    Dialog().Show();
    EXPECT_EQ(Dialog().background->height(), c.height);
    EXPECT_EQ(Dialog().gridContainer->activeSelf(), c.icons);
    EXPECT_EQ(Dialog().buttonWidget->object().activeSelf(), c.button);
    // The parts laid out from the edges follow them.
    EXPECT_FLOAT_EQ(Dialog().topAnchor->transform().localPosition().y, c.height / 2.f);
    // The anchors are measured from the middle of the body, so a height of 400 puts them at 200
    // and -200.
    EXPECT_FLOAT_EQ(Dialog().bottomAnchor->transform().localPosition().y, -c.height / 2.f);
    Dialog().Window()->Hide(0, 0);
  }
}

TEST_F(UIMessageDialogTest, ATitleSizeSetForOneShowIsUsedForThatShowOnly) {
  StartShell();
  // Read from the label instead of written out, so the test holds for whatever size the scene
  // gives the title.
  const int standard = Dialog().titleLabel->fontSize();
  Dialog().SetTitleFontSize(90);
  Dialog().Show();
  EXPECT_EQ(Dialog().titleLabel->fontSize(), 90);
  Dialog().Hide();
  Dialog().Show();
  EXPECT_EQ(Dialog().titleLabel->fontSize(), standard);
}

TEST_F(UIMessageDialogTest, PausingOrResumingTheAppClosesAnOpenDialogButTheBackKeyNever) {
  StartShell();
  Dialog().Show();
  Run(animTime + 0.1f);
  PressKey(engine::KeyCode::Escape);
  Run(animTime + 0.1f);
  EXPECT_TRUE(Shown(Dialog()));
  world->SetApplicationPaused(true);
  Run(animTime + 0.1f);
  EXPECT_TRUE(Hidden(Dialog()));
  // Opened while the app is still paused, so that the resume below meets an open dialog.
  Dialog().Show();
  Run(animTime + 0.1f);
  world->SetApplicationPaused(false);
  Run(animTime + 0.1f);
  EXPECT_TRUE(Hidden(Dialog()));
}

TEST_F(UIMessageDialogTest, TheSettingsModeLastsFromShowSettingsToTheNextHideAndTheCloseButtonHides) {
  StartShell();
  Dialog().ShowSettings(true, true);
  EXPECT_TRUE(Dialog().IsSetting());
  // The flags it is given are not applied: the caller sets them first.
  EXPECT_FALSE(Dialog().ShowIcons());
  EXPECT_FALSE(Dialog().ShowButton());
  Run(animTime + 0.1f);
  engine::SendMessage(*Dialog().close.Get(), "OnClick");
  // The mode ends with the call to hide, before the window has finished fading.
  EXPECT_FALSE(Dialog().IsSetting());
  Run(animTime + 0.1f);
  EXPECT_TRUE(Hidden(Dialog()));
}

TEST_F(UIMessageDialogTest, HidingStopsTheDialogsSoundAndOnlyCategoriesOneToEightHaveAnIcon) {
  StartShell();
  auto& source = *Dialog().object().GetComponent<engine::AudioSource>();
  // As many samples as are played in one second, so the clip is still sounding when Hide is called
  // a frame later.
  const std::vector<float> second(engine::AudioClip::kFrequency, 0.25f);
  Dialog().Show();
  Dialog().PlayAudio(engine::AudioClip::FromSamples(second, 1, engine::AudioClip::kFrequency, "tone"));
  world.Step();
  EXPECT_TRUE(source.isPlaying());
  Dialog().Hide();
  EXPECT_FALSE(source.isPlaying());
  Dialog().SetIcon(2);
  EXPECT_EQ(Dialog().icon->spriteName(), "categories/2");
  EXPECT_TRUE(Dialog().icon->enabled());
  // 0 lies below the range and 12 above it; both switch the icon off instead of leaving the sprite
  // of category 2 in view.
  Dialog().SetIcon(0);
  EXPECT_FALSE(Dialog().icon->enabled());
  Dialog().SetIcon(12);
  EXPECT_FALSE(Dialog().icon->enabled());
}

}  // namespace

/*
 * Checks the help button of the header, which explains the open activity when there is one and the
 * kinds of activities in the menus. Inside an activity, a tap lowers the music and fills the
 * shared dialog, the effects fall silent once the dialog is shown, and closing the dialog gives
 * both volumes back. The tests compare volumes read before the tap with those after the close,
 * including after a double tap and after leaving the activity with the help open.
 */
#include "framework/interface/ui_activity_dialog_button.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/messages/message.h"
#include "framework/logic/activity.h"
#include "tests/framework/interface/menus_fixture.h"

namespace {

using Common::Interface::UIActivityDialogButton;
using Common::Logic::Activity;
using Common::Logic::ActivityController;

class UIActivityDialogButtonTest : public menus_test::MenusTest {
 protected:
  // Looked up on every call and dereferenced unchecked, so the shell must have been started first.
  UIActivityDialogButton& HelpButton() {
    return *Header().object().Find("Top/ButtonHelp")->GetComponent<UIActivityDialogButton>();
  }
  // Opens the fixture activity from its tile, as a child does.
  void OpenActivity() {
    OpenLevel(1);
    Common::Interface::UIActivityItem* tile = Tile(1, 1, 1);
    ASSERT_NE(tile, nullptr);
    // The first tap only selects the tile; the second one opens the activity.
    tile->OnClick();
    tile->OnClick();
    // An activity alone is not enough: the loading screen must also be gone before the tests tap
    // the header.
    ASSERT_TRUE(RunUntil([this] { return CurrentTestActivity() != nullptr && Hidden(Loading()); }));
  }
  float EffectVolume() {
    return CurrentTestActivity()->object().Find("Fx/Click")->GetComponent<engine::AudioSource>()->volume();
  }
  engine::AudioSource& DialogSource() { return *Dialog().object().GetComponent<engine::AudioSource>(); }
  void CloseDialog() {
    engine::SendMessage(*Dialog().close.Get(), "OnClick");
    ASSERT_TRUE(RunUntil([this] { return Hidden(Dialog()); }));
  }
};

TEST_F(UIActivityDialogButtonTest,
       InsideAnActivityTheHelpSpeaksLowersTheMusicAndMutesTheEffectsUntilItCloses) {
  StartShell();
  OpenActivity();
  Activity& activity = *CurrentTestActivity();
  const float music = activity.Volume();
  const float effects = EffectVolume();
  // Were the music already at the minimum, or the effects silent, lowering and restoring them
  // would leave nothing to see.
  ASSERT_GT(music, Activity::MinVolume);
  ASSERT_GT(effects, 0.f);
  // Read before the help opens, because the help puts its own larger size on the same label.
  const int standardTitle = Dialog().titleLabel->fontSize();

  HelpButton().OnClick();
  EXPECT_FLOAT_EQ(activity.Volume(), Activity::MinVolume);
  // The tap lowers the music at once but not the effects; those are expected at zero only after
  // the dialog has finished coming in, as checked below.
  EXPECT_FLOAT_EQ(EffectVolume(), effects);
  EXPECT_EQ(Dialog().titleLabel->text(), "Letras");
  EXPECT_EQ(Dialog().textLabel->text(), "Toca");
  EXPECT_EQ(Dialog().titleLabel->fontSize(), UIActivityDialogButton::kHelpTitleFontSize);
  EXPECT_EQ(Dialog().icon->spriteName(), "categories/1");
  EXPECT_FALSE(Dialog().ShowIcons());
  EXPECT_FALSE(Dialog().ShowButton());
  EXPECT_NE(DialogSource().clip(), nullptr);
  ASSERT_TRUE(RunUntil([this] { return Shown(Dialog()); }));
  EXPECT_FLOAT_EQ(EffectVolume(), 0.f);

  CloseDialog();
  EXPECT_FLOAT_EQ(activity.Volume(), music);
  EXPECT_FLOAT_EQ(EffectVolume(), effects);
  EXPECT_FALSE(Dialog().icon->enabled());
  EXPECT_FALSE(HelpButton().MusicLowered());
  // The large title was for that show only.
  Dialog().Show();
  EXPECT_EQ(Dialog().titleLabel->fontSize(), standardTitle);
}

TEST_F(UIActivityDialogButtonTest, TwoTapsOnHelpGiveTheMusicBackExactlyOnce) {
  StartShell();
  OpenActivity();
  Activity& activity = *CurrentTestActivity();
  const float music = activity.Volume();
  HelpButton().OnClick();
  // A single frame, so that the second tap falls while the dialog is still animating.
  world.Step();
  // The dialog is still coming in (its own touches are off): the help button takes a second tap.
  HelpButton().OnClick();
  ASSERT_TRUE(RunUntil([this] { return Shown(Dialog()); }));
  CloseDialog();
  // Had the second tap stored the volume it found, the close would bring back the lowered
  // MinVolume instead of the activity's own.
  EXPECT_FLOAT_EQ(activity.Volume(), music);
  EXPECT_FLOAT_EQ(EffectVolume(), 0.6f);
  // A later help lowers from the real volume again.
  HelpButton().OnClick();
  CloseDialog();
  EXPECT_FLOAT_EQ(activity.Volume(), music);
}

TEST_F(UIActivityDialogButtonTest, LeavingTheActivityWithTheHelpOpenClosesItAndDropsItsHold) {
  StartShell();
  // Counted before any help is opened, so the comparison at the end shows whether the button's
  // listener on the dialog was removed again.
  const int dialogListeners = Dialog().Window()->OnHide.ListenerCount();
  OpenActivity();
  HelpButton().OnClick();
  ASSERT_TRUE(RunUntil([this] { return Shown(Dialog()); }));
  ASSERT_TRUE(DialogSource().isPlaying());

  ASSERT_TRUE(Controller().UnloadActivity(ActivityController::ReturnMode::ActivitySelector));
  // No frame has run since UnloadActivity returned, so the sound, the clip, the dialog and the
  // hold on the music must all be let go within that call.
  EXPECT_FALSE(DialogSource().isPlaying());
  EXPECT_EQ(DialogSource().clip(), nullptr);
  EXPECT_FALSE(Dialog().Window()->IsVisible());
  EXPECT_FALSE(HelpButton().MusicLowered());
  ASSERT_TRUE(RunUntil(
      [this] { return Controller().GetPhase() == ActivityController::Phase::Idle && Hidden(Loading()); }));
  EXPECT_TRUE(Hidden(Dialog()));
  EXPECT_EQ(Dialog().Window()->OnHide.ListenerCount(), dialogListeners);
  // The streamed part is evaluated only when the expectation fails, so front() is never called on
  // an empty list.
  EXPECT_TRUE(Errors().empty()) << Errors().front();

  // In the menus again: the same button shows the kinds of activities.
  HelpButton().OnClick();
  EXPECT_EQ(Dialog().titleLabel->text(), "Los juegos");
  EXPECT_TRUE(Dialog().ShowIcons());
}

TEST_F(UIActivityDialogButtonTest, DoesNothingWithoutAShell) {
  // The button stands alone in the world here: StartShell is not called, so the tap finds no
  // dialog or activity to work on.
  engine::Object& button = world.CreateObject("Help");
  auto& help = button.AddComponent<UIActivityDialogButton>();
  help.OnClick();
  world.Step();
  EXPECT_TRUE(Errors().empty());
}

}  // namespace

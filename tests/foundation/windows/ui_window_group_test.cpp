/*
 * Checks the components that act on windows from outside: groups, listeners, faders, the loading
 * indicator and the actions for clicks and keys. Windows come from MakeWindow, other components
 * are placed in the world with Build or CreateObject, and one world.Step() starts them together.
 * The tests then act through calls, a message or Tap, compare the shared log for the order of
 * events, and use Settle to let animations finish. Several of these components react differently
 * to a moving window than to one at rest, so checks are made both before and after settling.
 */
#include "foundation/windows/ui_window_group.h"

#include <gtest/gtest.h>

#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/input/input.h"
#include "engine/ui/ui_widget.h"
#include "foundation/windows/ui_animated_window.h"
#include "foundation/windows/ui_fade_in_out.h"
#include "foundation/windows/ui_loading_settings.h"
#include "foundation/windows/ui_navigate_action.h"
#include "foundation/windows/ui_return_action.h"
#include "foundation/windows/ui_window_fade_effect.h"
#include "foundation/windows/ui_window_listener.h"
#include "foundation/windows/ui_window_scale_effect.h"
#include "tests/foundation/windows/window_test_support.h"

namespace {

using window_test::Lines;

// Fixture for components that refer to windows; the fade effect in its windows keeps a plain
// Show() or Hide() running over several frames.
class ScreenActionsTest : public window_test::WindowTest {
 protected:
  // An animated window with a fade effect, watched.
  UIAnimatedWindow& MakeWindow(const std::string& name, bool startsVisible = false,
                               const std::function<void(engine::Object&)>& extra = {}) {
    UIAnimatedWindow* window = nullptr;
    Build(name, [&](engine::Object& o) {
      window = &o.AddComponent<UIAnimatedWindow>();
      window->startsVisible = startsVisible;
      o.AddComponent<UIWindowFadeEffect>();
      o.AddChild("Label").AddComponent<engine::UIWidget>();
      // Runs last, so it can find the window and the label already on the object.
      if (extra) extra(o);
    });
    Watch(*window);
    return *window;
  }

  // Presses and releases a key within the next frame.
  void Tap(engine::KeyCode key) {
    engine::Input::Current().InjectKey(key, true);
    engine::Input::Current().InjectKey(key, false);
    // One frame only, so checks right after a tap see a change that has started but, if animated,
    // not finished.
    world.Step();
  }

  // Twice the 1 s that a window animates by default, so a change begun just before has ended.
  void Settle(int seconds = 2) { world.RunFor(static_cast<float>(seconds)); }
};

// ---- groups ----

TEST_F(ScreenActionsTest, AGroupIsVisibleWhenAllItsWindowsAreAndAnyVisibleWhenOneIs) {
  UIAnimatedWindow& a = MakeWindow("A", true);
  UIAnimatedWindow& b = MakeWindow("B");
  UIAnimatedWindow& c = MakeWindow("C");
  auto& group = world.CreateObject("Group").AddComponent<UIWindowGroup>();
  world.Step();

  // With no windows, "all" is true and "any" is false, for visibility and for animation alike.
  // Code that waits for a group to be still gets different answers from the two questions.
  EXPECT_TRUE(group.IsVisible()) << "an empty group";
  EXPECT_FALSE(group.IsAnyVisible());
  EXPECT_TRUE(group.IsAnimating());
  EXPECT_FALSE(group.IsAnyAnimating());

  group.windows = {&a, &b, &c};
  EXPECT_FALSE(group.IsVisible());
  EXPECT_TRUE(group.IsAnyVisible());

  // One of three windows is moving, which is enough for "any" but not for "all".
  b.Show();
  EXPECT_TRUE(group.IsAnyAnimating());
  EXPECT_FALSE(group.IsAnimating());
  group.Show();
  EXPECT_TRUE(group.IsAnimating()) << "a shown window shows again";
  Settle();
  EXPECT_TRUE(group.IsVisible());

  // A time of 0 finishes each window within the call, so the group can be checked without running
  // a frame.
  group.Hide(0);
  EXPECT_FALSE(group.IsAnyVisible());
  EXPECT_FALSE(group.IsAnyAnimating());
  group.Show(0);
  EXPECT_TRUE(group.IsVisible());
}

TEST_F(ScreenActionsTest, AGroupAppliesItsStartModeAfterTheWindowsOwnStart) {
  UIAnimatedWindow& a = MakeWindow("A");
  UIAnimatedWindow& b = MakeWindow("B");
  Build("Group", [&](engine::Object& o) {
    auto& group = o.AddComponent<UIWindowGroup>();
    group.windows = {&a, &b};
    // The windows are not shown here but at the group's start, in the step below.
    group.startMode = UIWindowGroup::StartMode::Show;
  });
  world.Step();
  // Both windows finish their own hide before the group shows them; the other way round, the
  // windows' start would hide them again. The shows are animated, so no OnShow is in the log yet.
  EXPECT_EQ(log, (Lines{"A.OnHideStarted", "A.OnHide", "B.OnHideStarted", "B.OnHide", "A.OnShowStarted",
                        "B.OnShowStarted"}));
  Settle();
  EXPECT_TRUE(a.IsVisible());
  EXPECT_TRUE(b.IsVisible());
}

// ---- listeners ----

TEST_F(ScreenActionsTest, AListenerMakesWindowsAndObjectsFollowTheStartOfEachChange) {
  UIAnimatedWindow& follower = MakeWindow("Follower");
  engine::Object& object = world.CreateObject("Object");
  UIWindowListener* listener = nullptr;
  UIAnimatedWindow& leader = MakeWindow("Leader", false, [&](engine::Object& o) {
    // The window's target is a child, so the listener's own object stays on while it is hidden.
    o.GetComponent<UIAnimatedWindow>()->target = o.Find("Label");
    listener = &o.AddComponent<UIWindowListener>();
    // The empty entries check that both lists may contain nulls.
    listener->toggleWindows = {&follower, nullptr};
    listener->toggleSceneObjects = {&object, nullptr};
  });
  // The listener already refers to the window on its own object before the first step.
  EXPECT_EQ(listener->window.Get(), &leader);
  world.Step();
  EXPECT_TRUE(listener->Initialized());
  EXPECT_TRUE(object.activeSelf()) << "the leader's own start came before the listener listened";

  // Hiding an already hidden window raises its events again, which is what the listener reacts to.
  leader.Hide(0, 0);
  EXPECT_FALSE(object.activeSelf());
  log.clear();
  leader.Show();
  EXPECT_TRUE(object.activeSelf());
  EXPECT_TRUE(follower.IsAnimating());
  world.RunFor(0.5f);
  // Interrupts the leader half-way, and the follower with it: two started events but a single
  // completed one.
  leader.Show();
  Settle();
  EXPECT_EQ(Count("Follower.OnShowStarted"), 2) << "each show restarts the followers";
  EXPECT_EQ(Count("Follower.OnShow"), 1);

  leader.Hide();
  // Objects are switched at the start of the hide; they do not wait for the leader to finish.
  EXPECT_FALSE(object.activeSelf());
  EXPECT_TRUE(follower.IsAnimating());
  Settle();
  EXPECT_FALSE(follower.IsVisible());
}

TEST_F(ScreenActionsTest, AListenerFollowsOnlyWhileEnabledAndNeverAPlainWindow) {
  engine::Object& object = world.CreateObject("Object");
  // Off from the beginning, so that it comes on only if the listener follows a show.
  object.SetActive(false);
  UIWindowListener* listener = nullptr;
  UIAnimatedWindow& leader = MakeWindow("Leader", true, [&](engine::Object& o) {
    listener = &o.AddComponent<UIWindowListener>();
    listener->toggleSceneObjects = {&object};
  });
  UIWindow* plain = nullptr;
  engine::Object& plainObject = world.CreateObject("Object2");
  Build("Plain", [&](engine::Object& o) {
    plain = &o.AddComponent<UIWindow>();
    o.AddComponent<UIWindowListener>().toggleSceneObjects = {&plainObject};
  });
  world.Step();

  listener->SetEnabled(false);
  // A hide and a show while the listener is disabled. Had it followed them, the object would be on
  // afterwards.
  leader.Hide(0, 0);
  leader.Show(0, 0);
  EXPECT_FALSE(object.activeSelf());
  listener->SetEnabled(true);
  leader.Hide(0, 0);
  leader.Show(0, 0);
  EXPECT_TRUE(object.activeSelf());

  plain->Hide();
  EXPECT_TRUE(plainObject.activeSelf()) << "a plain window raises no start events";
}

// ---- faders ----

TEST_F(ScreenActionsTest, AFadeInOutRaisesItsEventsAfterOneAndTwoDurationsAndSwitchesTheObjectOff) {
  UIFadeInOut* fader = nullptr;
  engine::UIWidget* widget = nullptr;
  Build("Fader", [&](engine::Object& o) {
    fader = &o.AddComponent<UIFadeInOut>();
    fader->animTime = 0.5f;
    widget = &o.AddChild("Label").AddComponent<engine::UIWidget>();
  });
  // Checked before any step has run, so the alpha must have been set when the component was
  // created.
  EXPECT_FLOAT_EQ(widget->alpha(), 0.f) << "invisible from creation";
  // Negative means not raised yet; the listeners store the game time at which each event came.
  float fadedIn = -1;
  float fadedOut = -1;
  fader->OnFadeIn.Connect([&] { fadedIn = static_cast<float>(world->clock().time); });
  fader->OnFadeOut.Connect([&] { fadedOut = static_cast<float>(world->clock().time); });
  const float start = static_cast<float>(world->clock().time);

  fader->FadeInOut();
  // Half of the 0.5 s fade-in. The following 1 s brings the total to 1.25 s, past both fades,
  // which end at 0.5 s and 1 s.
  world.RunFor(0.25f);
  EXPECT_GT(widget->alpha(), 0.f);
  EXPECT_LT(widget->alpha(), 1.f);
  world.RunFor(1.f);
  EXPECT_NEAR(fadedIn - start, 0.5f, 0.02f);
  EXPECT_NEAR(fadedOut - start, 1.f, 0.02f);
  EXPECT_FALSE(fader->object().activeSelf());
  EXPECT_FLOAT_EQ(widget->alpha(), 0.f);
  // The flag chains the fade-out to the fade-in, so it must be cleared, or the plain FadeIn()
  // below would be followed by a fade-out.
  EXPECT_FALSE(fader->fullAnim);

  // Has to switch the object back on, since the last fade-out left it off.
  fader->FadeIn();
  EXPECT_TRUE(fader->object().activeSelf());
  world.RunFor(1.f);
  EXPECT_FLOAT_EQ(widget->alpha(), 1.f);
  EXPECT_TRUE(fader->object().activeSelf()) << "a fade-in alone is not followed by a fade-out";
}

TEST_F(ScreenActionsTest, AFadeInReplacesAFadeOutStillRunning) {
  UIFadeInOut* fader = nullptr;
  Build("Fader", [&](engine::Object& o) { fader = &o.AddComponent<UIFadeInOut>(); });
  fader->FadeIn();
  world.RunFor(1.1f);
  fader->FadeOut();
  world.RunFor(0.5f);
  // Replaces the fade-out in the middle. If that one ran on, its end would switch the object off
  // during the 1.1 s that follow.
  fader->FadeIn();
  world.RunFor(1.1f);
  EXPECT_TRUE(fader->object().activeSelf());
  EXPECT_FLOAT_EQ(fader->currentAlpha, 1.f);

  int outs = 0;
  fader->OnFadeOut.Connect([&] { ++outs; });
  fader->FadeOut();
  world.RunFor(0.5f);
  // Ends the fade where it is: no event is raised and, unlike after a finished fade-out, the
  // object stays on.
  fader->Stop();
  world.RunFor(1.f);
  EXPECT_EQ(outs, 0) << "a stopped fade raises nothing";
  EXPECT_TRUE(fader->object().activeSelf());
}

// ---- settings indicator ----

TEST_F(ScreenActionsTest, TheSettingsIndicatorAnimatesOnceShownAndIsRewoundThenStoppedOnHide) {
  UIAnimatedWindow& window = MakeWindow("Indicator");
  auto clip = std::make_shared<engine::AnimationClip>("hold", engine::WrapMode::Once);
  // The keys at 0 and 3 make the clip 3 s long, which is the animation time expected below.
  clip->SetCurve("Label", "localScale.x", {{0, 1}, {3, 2}});
  engine::Animation* anim = nullptr;
  UILoadingSettings* indicator = nullptr;
  Build("Settings", [&](engine::Object& o) {
    anim = &window.object().AddComponent<engine::Animation>();
    anim->clip = clip;
    // Keeps the clip from starting by itself, so a playing animation can only come from the
    // indicator.
    anim->playAutomatically = false;
    indicator = &o.AddComponent<UILoadingSettings>();
    indicator->animatedWindow = &window;
    indicator->anim = anim;
  });
  world.Step();
  EXPECT_FLOAT_EQ(indicator->AnimationTime(), 3.f);
  EXPECT_FLOAT_EQ(indicator->animationTime, 3.f);

  indicator->Show();
  world.RunFor(0.5f);
  EXPECT_FALSE(anim->isPlaying()) << "the animation waits for the show to finish";
  // Makes 1.1 s since Show(), just past the window's 1 s show.
  world.RunFor(0.6f);
  EXPECT_TRUE(anim->isPlaying());
  world.RunFor(0.5f);
  ASSERT_GT(anim->GetState("hold")->time, 0.f);

  // Rewinds within the call but stops only a frame later. That frame lets the clip apply its first
  // pose, so the label does not keep a half-way scale.
  indicator->Hide();
  EXPECT_FLOAT_EQ(anim->GetState("hold")->time, 0.f);
  EXPECT_TRUE(anim->isPlaying());
  world.Step();
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_TRUE(window.IsAnimating()) << "whatever the window's hide still does";
}

// ---- navigation and the back key ----

TEST_F(ScreenActionsTest, ANavigateActionHidesOneWindowThenShowsTheOtherOnClick) {
  UIAnimatedWindow& from = MakeWindow("From", true);
  UIAnimatedWindow& to = MakeWindow("To");
  UINavigateAction* action = nullptr;
  Build("Button", [&](engine::Object& o) {
    action = &o.AddComponent<UINavigateAction>();
    action->windowToHide = &from;
    action->windowToShow = &to;
  });
  world.Step();
  log.clear();

  // Goes through the message by name, the way a click arrives; the second half of the test calls
  // the method directly.
  engine::SendMessage(action->object(), "OnClick");
  // The second window starts to show without waiting for the first one's hide to finish.
  EXPECT_EQ(log, (Lines{"From.OnHideStarted", "To.OnShowStarted"}));
  Settle();
  EXPECT_FALSE(from.IsVisible());
  EXPECT_TRUE(to.IsVisible());

  log.clear();
  action->immediate = true;
  // Turns the navigation round to lead back. With `immediate` set, the hide has finished before
  // the show begins.
  std::swap(action->windowToHide, action->windowToShow);
  action->OnClick();
  EXPECT_EQ(log, (Lines{"To.OnHideStarted", "To.OnHide", "From.OnShowStarted", "From.OnShow"}));
}

TEST_F(ScreenActionsTest, ReturnTriggersANavigationOnlyWhileBothWindowsAreShownAndStill) {
  UIAnimatedWindow& from = MakeWindow("From", true);
  UIAnimatedWindow& to = MakeWindow("To");
  UINavigateAction* action = nullptr;
  Build("Button", [&](engine::Object& o) {
    action = &o.AddComponent<UINavigateAction>();
    action->windowToHide = &from;
    action->windowToShow = &to;
    action->enabledReturnKey = true;
  });
  world.Step();
  log.clear();

  Tap(engine::KeyCode::Return);
  EXPECT_TRUE(log.empty()) << "the window to show is hidden";

  // Still animating when the key comes, so the tap is ignored; only after Settle() are both
  // windows shown and at rest.
  to.Show();
  Tap(engine::KeyCode::Return);
  EXPECT_TRUE(from.IsVisible()) << "the window to show is still moving";
  Settle();
  Tap(engine::KeyCode::Escape);
  EXPECT_TRUE(from.IsVisible()) << "another key";
  Tap(engine::KeyCode::Return);
  EXPECT_TRUE(from.IsAnimating());
  EXPECT_FALSE(from.IsVisible());

  action->enabledReturnKey = false;
  // Lets the hide from the last tap end. With `from` shown again, every other condition is met,
  // and only the disabled key keeps the window visible.
  Settle();
  from.Show(0, 0);
  Tap(engine::KeyCode::Return);
  EXPECT_TRUE(from.IsVisible());
}

TEST_F(ScreenActionsTest, EscapeHidesAShownStillWindowAndShowsTheNextOne) {
  UIAnimatedWindow& next = MakeWindow("Next");
  UIReturnAction* action = nullptr;
  UIAnimatedWindow& window = MakeWindow("Dialog", false, [&](engine::Object& o) {
    action = &o.AddComponent<UIReturnAction>();
    // Named on the action only; it is shown when Escape hides the dialog.
    action->windowToShow = &next;
  });
  world.Step();
  EXPECT_EQ(action->window.Get(), &window);
  log.clear();

  Tap(engine::KeyCode::Escape);
  EXPECT_TRUE(log.empty()) << "hidden";
  window.Show();
  // A window that is still showing ignores the key, so the log must not gain a hide.
  Tap(engine::KeyCode::Escape);
  EXPECT_EQ(log, (Lines{"Dialog.OnShowStarted"})) << "still showing";
  Settle();
  log.clear();
  Tap(engine::KeyCode::Escape);
  EXPECT_EQ(log, (Lines{"Dialog.OnHideStarted", "Next.OnShowStarted"}));
  Settle();
  EXPECT_FALSE(window.IsVisible());
  EXPECT_TRUE(next.IsVisible());

  // At once when immediate, while the own window still hides animated.
  action->immediate = true;
  // Puts both windows back to where they began the previous round, with the dialog shown and the
  // other one hidden.
  next.Hide(0, 0);
  window.Show(0, 0);
  log.clear();
  Tap(engine::KeyCode::Escape);
  // `immediate` applies to the next window, which finishes within the frame. The dialog's OnHide
  // is missing because its hide has only begun.
  EXPECT_EQ(log, (Lines{"Dialog.OnHideStarted", "Next.OnShowStarted", "Next.OnShow"}));
  EXPECT_TRUE(window.IsAnimating());
}

TEST_F(ScreenActionsTest, TheBackKeyKeepsWorkingAfterAnEffectWasDisabledDuringAShow) {
  UIAnimatedWindow& window = MakeWindow("Dialog", false, [&](engine::Object& o) {
    o.AddComponent<UIWindowScaleEffect>();
    // No window to show is set, so Escape only hides the dialog.
    o.AddComponent<UIReturnAction>();
  });
  world.Step();
  window.Show();
  world.RunFor(0.3f);
  // Takes one effect out at 0.3 s while the other is still running. If the window kept waiting for
  // it, IsAnimating() would stay true and the action, which needs a still window, would ignore
  // Escape from then on.
  window.Effects()[0]->SetEnabled(false);
  window.Show();  // asked again while animating
  Settle();
  EXPECT_FALSE(window.IsAnimating());
  EXPECT_TRUE(window.IsVisible());
  log.clear();
  Tap(engine::KeyCode::Escape);
  EXPECT_EQ(log, (Lines{"Dialog.OnHideStarted"}));
  Settle();
  EXPECT_EQ(Count("Dialog.OnHide"), 1);
}

}  // namespace

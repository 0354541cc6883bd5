/*
 * Drives an animated window through shows and hides in a stepped test world and checks the events,
 * visibility, effects and colliders that result. MakeWindow builds and watches a window,
 * world.Step() runs its start, and tests that are not about the start then clear the shared log so
 * that it holds the change under test alone. A change is looked at halfway with RunFor and at its
 * end with RunUntilSettled, when the completed events, final alphas and restored colliders are
 * due. The collider tests reuse the fixture with a visible window whose colliders are in different
 * states.
 */
#include "foundation/windows/ui_animated_window.h"

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/collider2d.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_widget.h"
#include "foundation/windows/ui_window_fade_effect.h"
#include "foundation/windows/ui_window_scale_effect.h"
#include "foundation/windows/ui_window_slide_effect.h"
#include "tests/foundation/windows/window_test_support.h"

namespace {

using window_test::Lines;
using TriggerType = UIWindow::TriggerType;

class AnimatedWindowTest : public window_test::WindowTest {
 protected:
  // A window with a fade and a scale effect and one widget, unless `setup` says otherwise.
  UIAnimatedWindow& MakeWindow(const std::string& name,
                               const std::function<void(engine::Object&, UIAnimatedWindow&)>& setup = {},
                               bool effects = true) {
    // Filled in by the callback, which has to run inside Build for the reference returned below to
    // be valid. `setup` comes last, so it can override fields and add components before the first
    // world.Step() runs the window's start.
    UIAnimatedWindow* window = nullptr;
    Build(name, [&](engine::Object& o) {
      window = &o.AddComponent<UIAnimatedWindow>();
      if (effects) {
        o.AddComponent<UIWindowFadeEffect>();
        o.AddComponent<UIWindowScaleEffect>();
      }
      o.AddChild("Label").AddComponent<engine::UIWidget>();
      if (setup) setup(o, *window);
    });
    // Watching begins before the first step, so the events of the window's own start land in the
    // log too.
    Watch(*window);
    return *window;
  }

  // Runs frames until the window stops animating, at most `seconds`; returns the seconds run.
  float RunUntilSettled(UIAnimatedWindow& window, float seconds = 5) {
    // Counts frames of 1/60 s: with the default of 5 seconds the loop gives up after 300. Reaching
    // that limit is not reported, so callers check the window's state afterwards.
    int frames = 0;
    while (window.IsAnimating() && frames < static_cast<int>(seconds * 60)) {
      world.Step();
      ++frames;
    }
    return static_cast<float>(frames) / 60.f;
  }

  // Relies on the child that MakeWindow adds under this name; the result of Find is dereferenced
  // unchecked.
  static engine::UIWidget& Label(UIAnimatedWindow& w) {
    return *w.object().Find("Label")->GetComponent<engine::UIWidget>();
  }
};

TEST_F(AnimatedWindowTest, AnAnimatedShowRaisesTheStartNowAndTheEndOnceTheEffectsHaveFinished) {
  auto& receiver = MakeReceiver("R");
  UIAnimatedWindow& window = MakeWindow("W", [&](engine::Object&, UIAnimatedWindow& w) {
    // The completed trigger is listed first on purpose: the type decides when a trigger runs, and
    // the list order counts only among triggers of one type, here B before C.
    w.triggers = {Trigger(receiver, "A", TriggerType::ShowCompleted),
                  Trigger(receiver, "B", TriggerType::ShowStarted),
                  Trigger(receiver, "C", TriggerType::ShowStarted)};
  });
  world.Step();  // the start hides it at once
  ASSERT_FALSE(window.object().activeSelf());
  // Drops the lines of the hide that the start performed, so the comparisons below begin with the
  // show.
  log.clear();

  window.Show();

  EXPECT_EQ(log, (Lines{"W.OnShowStarted", "R:B", "R:C"}));
  EXPECT_TRUE(window.object().activeSelf());
  EXPECT_TRUE(window.IsAnimating());
  // IsVisible() turns true only when the show has finished, although the object is already on and
  // the window is already the current one.
  EXPECT_FALSE(window.IsVisible());
  EXPECT_EQ(UIWindow::CurrentWindow(), &window);

  world.RunFor(0.5f);
  EXPECT_EQ(log.size(), 3u) << "nothing is finished half-way";
  EXPECT_GT(Label(window).alpha(), 0.f);
  EXPECT_LT(Label(window).alpha(), 1.f);

  // The show takes 1 s and half of it has run, so 0.5 s remain. The tolerance of 0.02 is a little
  // more than one frame (1/60 is about 0.017).
  const float rest = RunUntilSettled(window);
  EXPECT_NEAR(rest, 0.5f, 0.02f);
  EXPECT_EQ(log, (Lines{"W.OnShowStarted", "R:B", "R:C", "W.OnShow", "R:A"}));
  EXPECT_TRUE(window.IsVisible());
  EXPECT_FLOAT_EQ(Label(window).alpha(), 1.f);
  EXPECT_EQ(window.object().transform().localScale(), engine::Vec3(1, 1, 1));
}

TEST_F(AnimatedWindowTest, AnAnimatedHideSwitchesCollidersOffFirstAndTheTargetOffBeforeOnHide) {
  auto& receiver = MakeReceiver("R");
  engine::BoxCollider2D* button = nullptr;
  UIAnimatedWindow& window = MakeWindow("W", [&](engine::Object& o, UIAnimatedWindow& w) {
    w.startsVisible = true;
    button = &o.AddChild("Button").AddComponent<engine::BoxCollider2D>();
    w.triggers = {Trigger(receiver, "A", TriggerType::HideCompleted),
                  Trigger(receiver, "B", TriggerType::HideStarted)};
  });
  world.Step();
  ASSERT_TRUE(window.IsVisible());
  log.clear();
  // Both flags start at the opposite of the expected value, so a listener that is not called makes
  // the test fail.
  bool colliderOnAtStart = true;
  bool activeAtEnd = true;
  // Samples the collider inside the event, which proves that the switch happens before listeners
  // hear of the hide and not merely before Hide() returns.
  window.OnHideStarted.Connect([&](UIWindow&) { colliderOnAtStart = button->enabled(); });
  window.OnHide.Connect([&](UIWindow&) { activeAtEnd = window.object().activeSelf(); });

  window.Hide();
  EXPECT_EQ(log, (Lines{"W.OnHideStarted", "R:B"}));
  EXPECT_FALSE(colliderOnAtStart);
  EXPECT_TRUE(window.IsAnimating());
  // The window stops being the current one when the hide starts, while it is still animating.
  EXPECT_EQ(UIWindow::CurrentWindow(), nullptr);

  RunUntilSettled(window);
  EXPECT_EQ(log, (Lines{"W.OnHideStarted", "R:B", "W.OnHide", "R:A"}));
  EXPECT_FALSE(activeAtEnd);
  EXPECT_FALSE(window.object().activeSelf());
  EXPECT_FLOAT_EQ(Label(window).alpha(), 0.f);
}

TEST_F(AnimatedWindowTest, WithoutEffectsShowAndHideFinishInTheCallInTheirOwnOrder) {
  engine::Object* target = nullptr;
  UIAnimatedWindow& window = MakeWindow(
      "W",
      [&](engine::Object& o, UIAnimatedWindow& w) {
        // The window switches this child instead of its own object, so the checks below read the
        // child's active state.
        target = &o.AddChild("Target");
        w.target = target;
      },
      false);
  world.Step();
  ASSERT_FALSE(target->activeSelf());
  log.clear();
  // Again preset to the opposite of what is expected. The order differs from the animated case:
  // there the target is already off in OnHide, here it is still on.
  bool activeAtShowStart = true;
  bool activeAtHideEnd = false;
  window.OnShowStarted.Connect([&](UIWindow&) { activeAtShowStart = target->activeSelf(); });
  window.OnHide.Connect([&](UIWindow&) { activeAtHideEnd = target->activeSelf(); });

  window.Show();
  EXPECT_EQ(log, (Lines{"W.OnShowStarted", "W.OnShow"}));
  EXPECT_FALSE(activeAtShowStart) << "without effects the target comes on after OnShowStarted";
  EXPECT_FALSE(window.IsAnimating());
  EXPECT_TRUE(window.IsVisible());

  window.Hide();
  EXPECT_EQ(log, (Lines{"W.OnShowStarted", "W.OnShow", "W.OnHideStarted", "W.OnHide"}));
  EXPECT_TRUE(activeAtHideEnd) << "without effects OnHide listeners still see the target on";
  EXPECT_FALSE(target->activeSelf());
}

TEST_F(AnimatedWindowTest, AnImmediateShowHasFinishedWhenItReturnsAndKeepsTheWindowsOwnTime) {
  UIAnimatedWindow& window = MakeWindow("W");
  world.Step();
  log.clear();

  // The zeros hold for this call alone: the effects jump to their end values before it returns,
  // and AnimTime() still gives 1 afterwards.
  window.Show(0, 0);

  EXPECT_EQ(log, (Lines{"W.OnShowStarted", "W.OnShow"}));
  EXPECT_FALSE(window.IsAnimating());
  EXPECT_TRUE(window.IsVisible());
  EXPECT_FLOAT_EQ(Label(window).alpha(), 1.f);
  EXPECT_EQ(window.object().transform().localScale(), engine::Vec3(1, 1, 1));
  EXPECT_FLOAT_EQ(window.AnimTime(), 1.f);
  EXPECT_FLOAT_EQ(window.Delay(), 0.f);
}

TEST_F(AnimatedWindowTest, TheShowEndsOnceAfterTheLastEffectNotTheFirst) {
  UIAnimatedWindow& window = MakeWindow("W", [](engine::Object& o, UIAnimatedWindow&) {
    auto& slide = o.AddComponent<UIWindowSlideEffect>();
    slide.units = UIWindowSlideEffect::Units::Pixels;
    // A third effect beside the default fade and scale. The offset must not be 0, which the slide
    // effect reports as an error.
    slide.startOffset = 100;
  });
  world.Step();
  ASSERT_EQ(window.Effects().size(), 3u);
  log.clear();

  window.Show();
  // Hold one effect back: the other two finish, the window waits for it.
  window.Effects()[1]->tweener.Pause();
  // Longer than the 1 s the effects need, so the two that are not paused are done and
  // FinishedEffects() stays at 2 of 3.
  world.RunFor(1.5f);
  EXPECT_EQ(window.FinishedEffects(), 2);
  EXPECT_TRUE(window.IsAnimating());
  EXPECT_EQ(Count("W.OnShow"), 0);

  window.Effects()[1]->tweener.Play();
  RunUntilSettled(window);
  EXPECT_EQ(Count("W.OnShow"), 1);
  // The count is not reset when the change ends, so it can still be read here.
  EXPECT_EQ(window.FinishedEffects(), 3);
}

TEST_F(AnimatedWindowTest, TheDelayComesBeforeEveryEffectAndRealTimeIgnoresTheTimeScale) {
  UIAnimatedWindow& window = MakeWindow("W", [](engine::Object&, UIAnimatedWindow& w) {
    w.delay = 0.5f;
    w.realTime = true;
  });
  world.Step();
  // With game time standing still, a window that did not use real time would never get past its
  // delay.
  world->clock().timeScale = 0;
  window.Show();
  // Uses up exactly the delay of 0.5 s; the whole animation of 1 s is still to come, which is the
  // rest measured below.
  world.RunFor(0.5f);
  EXPECT_NEAR(Label(window).alpha(), 0.f, 1e-3f) << "still waiting for its delay";
  const float rest = RunUntilSettled(window);
  EXPECT_NEAR(rest, 1.f, 0.05f);
  EXPECT_TRUE(window.IsVisible());
}

TEST_F(AnimatedWindowTest, EachStartModeRaisesItsOwnEventsAtStart) {
  // `atStart` is the log after a single frame and `settled` the log once the window no longer
  // animates. They differ only where the start leaves an animation running.
  struct Case {
    const char* name;
    bool startsVisible;
    UIAnimatedWindow::StartType mode;
    Lines atStart;
    Lines settled;
    bool visible;
  };
  // The animated start first hides at once, raising both hide events, and then begins a show. Its
  // OnShow is therefore missing after the first frame and appears only in the settled log.
  const Case cases[] = {
      {"Hidden",
       false,
       UIAnimatedWindow::StartType::Fast,
       {"Hidden.OnHideStarted", "Hidden.OnHide"},
       {"Hidden.OnHideStarted", "Hidden.OnHide"},
       false},
      {"Fast",
       true,
       UIAnimatedWindow::StartType::Fast,
       {"Fast.OnShowStarted", "Fast.OnShow"},
       {"Fast.OnShowStarted", "Fast.OnShow"},
       true},
      {"Animated",
       true,
       UIAnimatedWindow::StartType::Animated,
       {"Animated.OnHideStarted", "Animated.OnHide", "Animated.OnShowStarted"},
       {"Animated.OnHideStarted", "Animated.OnHide", "Animated.OnShowStarted", "Animated.OnShow"},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    // Windows of earlier rows stay in the world, so each row uses its own name to keep the log
    // lines apart.
    UIAnimatedWindow& window = MakeWindow(c.name, [&](engine::Object&, UIAnimatedWindow& w) {
      w.startsVisible = c.startsVisible;
      w.startMode = c.mode;
    });
    world.Step();
    EXPECT_EQ(log, c.atStart);
    RunUntilSettled(window);
    EXPECT_EQ(log, c.settled);
    EXPECT_EQ(window.IsVisible(), c.visible);
    EXPECT_EQ(window.object().activeSelf(), c.visible);
  }
}

TEST_F(AnimatedWindowTest, HidingAHiddenWindowPlaysTheHideAgain) {
  UIAnimatedWindow& window = MakeWindow("W");
  world.Step();
  log.clear();
  bool activeDuringHide = false;
  // The hidden object has to be switched on again before this event, since the hide is played
  // anew; it goes off once more at the end.
  window.OnHideStarted.Connect([&](UIWindow&) { activeDuringHide = window.object().activeSelf(); });

  window.Hide();
  EXPECT_TRUE(activeDuringHide);
  RunUntilSettled(window);
  EXPECT_EQ(log, (Lines{"W.OnHideStarted", "W.OnHide"}));
  EXPECT_FALSE(window.object().activeSelf());
}

TEST_F(AnimatedWindowTest, AnEffectDisabledAtCreationTakesNoPart) {
  UIAnimatedWindow& window = MakeWindow(
      "W",
      [](engine::Object& o, UIAnimatedWindow&) {
        o.AddComponent<UIWindowFadeEffect>();
        // Disabled before the window starts, so it is not listed among the effects and the window
        // does not wait for it.
        o.AddComponent<UIWindowScaleEffect>().SetEnabled(false);
      },
      false);
  world.Step();
  EXPECT_EQ(window.Effects().size(), 1u);
  // The hide at the start would have left a scale of 0.001 had the effect taken part.
  EXPECT_EQ(window.object().transform().localScale(), engine::Vec3(1, 1, 1)) << "never played";
  window.Show();
  RunUntilSettled(window);
  EXPECT_TRUE(window.IsVisible());
  EXPECT_EQ(window.FinishedEffects(), 1);
}

// ---- changes asked for while animating ----

TEST_F(AnimatedWindowTest, AShowInterruptedByAShowEndsOnceAtTheEndOfTheSecond) {
  UIAnimatedWindow& window = MakeWindow("W");
  world.Step();
  log.clear();
  window.Show();
  world.RunFor(0.5f);
  // Starts the change over at the half-way point. The subscriptions of the first show must be
  // replaced, not added to, or one effect would be counted twice.
  window.Show();
  for (UIWindowEffect* effect : window.Effects()) {
    EXPECT_EQ(effect->OnComplete.ListenerCount(), 1) << "subscribed once per change";
  }

  // Now 1.1 s after the first show, which would have ended by itself, but only 0.6 s into the
  // second.
  world.RunFor(0.6f);
  EXPECT_EQ(Count("W.OnShow"), 0) << "the interrupted show reports nothing";
  RunUntilSettled(window);
  EXPECT_EQ(log, (Lines{"W.OnShowStarted", "W.OnShowStarted", "W.OnShow"}));
  // Runs on to catch a late second completion. The listener counts then confirm that the window
  // unsubscribed from its effects when the change ended.
  world.RunFor(1.5f);
  EXPECT_EQ(Count("W.OnShow"), 1);
  for (UIWindowEffect* effect : window.Effects()) EXPECT_EQ(effect->OnComplete.ListenerCount(), 0);
}

TEST_F(AnimatedWindowTest, AShowInterruptedByAHideEndsHiddenWithItsOwnEventOnly) {
  UIAnimatedWindow& window = MakeWindow("W");
  world.Step();
  log.clear();
  window.Show();
  world.RunFor(0.5f);
  window.Hide();
  RunUntilSettled(window);
  // Gives a leftover completion of the interrupted show time to appear; the log must still end
  // with the hide.
  world.RunFor(1.5f);
  EXPECT_EQ(log, (Lines{"W.OnShowStarted", "W.OnHideStarted", "W.OnHide"}));
  EXPECT_FALSE(window.IsVisible());
  EXPECT_FALSE(window.object().activeSelf());
  EXPECT_FLOAT_EQ(Label(window).alpha(), 0.f);
}

TEST_F(AnimatedWindowTest, AnImmediateHideDuringAnAnimatedShowIsNotUndoneByTheShowsTweens) {
  UIAnimatedWindow& window =
      MakeWindow("W", [](engine::Object&, UIAnimatedWindow& w) { w.disableOnHidden = false; });
  world.Step();
  log.clear();
  window.Show();
  world.RunFor(0.5f);
  window.Hide(0, 0);
  EXPECT_EQ(log, (Lines{"W.OnShowStarted", "W.OnHideStarted", "W.OnHide"}));
  // The interrupted show had 0.5 s left. A tween that survived would have brought alpha and scale
  // back to 1 by now.
  world.RunFor(1.5f);
  EXPECT_EQ(Count("W.OnShow"), 0);
  EXPECT_FLOAT_EQ(Label(window).alpha(), 0.f);
  EXPECT_FLOAT_EQ(window.object().transform().localScale().x, 0.001f);
  EXPECT_FALSE(window.IsAnimating());
}

// An effect that ends without completing its tween still counts as finished for the change.
TEST_F(AnimatedWindowTest, AnEffectStoppedDisabledKilledOrDestroyedMidChangeStillEndsIt) {
  // `interrupt` puts one effect out of action in the middle of a change. It also gets the world,
  // which is needed to destroy a component.
  struct Case {
    const char* what;
    std::function<void(UIAnimatedWindow&, engine::World&)> interrupt;
  };
  const Case cases[] = {
      {"stopped", [](UIAnimatedWindow& w, engine::World&) { w.Effects()[1]->Stop(); }},
      {"disabled", [](UIAnimatedWindow& w, engine::World&) { w.Effects()[1]->SetEnabled(false); }},
      {"tween killed by others",
       [](UIAnimatedWindow& w, engine::World&) { engine::Tween::KillAll(w.object().transform()); }},
      {"destroyed", [](UIAnimatedWindow& w, engine::World& scene) { scene.Destroy(*w.Effects()[1]); }},
      {"its listeners dropped", [](UIAnimatedWindow& w, engine::World&) { w.Effects()[1]->DisposeEvents(); }},
  };
  for (const Case& c : cases) {
    for (bool hiding : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.what << (hiding ? " while hiding" : " while showing"));
      log.clear();
      // The window starts in the state opposite to the change, so that hiding begins from visible
      // and showing from hidden.
      UIAnimatedWindow& window =
          MakeWindow("W", [&](engine::Object&, UIAnimatedWindow& w) { w.startsVisible = hiding; });
      world.Step();
      log.clear();
      hiding ? window.Hide() : window.Show();
      // With the 1 s after the interruption this makes 1.25 s, enough for the untouched effect to
      // finish its 1 s.
      world.RunFor(0.25f);
      c.interrupt(window, world.world());

      world.RunFor(1.f);
      EXPECT_FALSE(window.IsAnimating());
      // Exactly one completed event: the change must neither hang on the lost effect nor be ended
      // twice.
      EXPECT_EQ(Count(hiding ? "W.OnHide" : "W.OnShow"), 1);
      EXPECT_EQ(window.IsVisible(), !hiding);

      // The window goes on working afterwards.
      hiding ? window.Show() : window.Hide();
      RunUntilSettled(window);
      EXPECT_EQ(window.IsVisible(), hiding);
      // Removes the window and runs a frame, so the next round can use the name W again without
      // lines from this one.
      world->Destroy(window.object());
      world.Step();
    }
  }
}

// ---- colliders ----

class WindowCollidersTest : public AnimatedWindowTest {
 protected:
  // Builds a visible window with one collider that is on, one on an inactive child, one that is
  // disabled and one 3D box. The step at the end runs the window's start, so each test begins with
  // a finished show.
  void SetUp() override {
    window = &MakeWindow("W", [&](engine::Object& o, UIAnimatedWindow& w) {
      w.startsVisible = true;
      on = &o.AddChild("On").AddComponent<engine::BoxCollider2D>();
      auto& hidden = o.AddChild("Inactive");
      hidden.SetActive(false);
      inactiveChild = &hidden.AddComponent<engine::BoxCollider2D>();
      off = &o.AddChild("Off").AddComponent<engine::BoxCollider2D>();
      off->SetEnabled(false);
      box = &o.AddChild("Box").AddComponent<engine::BoxCollider>();
    });
    world.Step();
  }

  UIAnimatedWindow* window = nullptr;
  engine::BoxCollider2D* on = nullptr;
  engine::BoxCollider2D* off = nullptr;
  engine::BoxCollider2D* inactiveChild = nullptr;
  engine::BoxCollider* box = nullptr;
};

TEST_F(WindowCollidersTest, CollidersAreOffFromEveryHideUntilAShowHasFinishedThenAsRecorded) {
  EXPECT_EQ(window->Colliders2D().size(), 3u) << "inactive ones included";
  EXPECT_EQ(window->Colliders().size(), 1u);
  EXPECT_TRUE(on->enabled());
  // enabled() is the component's own flag, so it is true here although the child object is
  // inactive.
  EXPECT_TRUE(inactiveChild->enabled());
  EXPECT_FALSE(off->enabled());

  window->Hide();
  EXPECT_FALSE(on->enabled());
  EXPECT_FALSE(inactiveChild->enabled());
  EXPECT_FALSE(box->enabled());
  RunUntilSettled(*window);

  window->Show();
  world.RunFor(0.5f);
  EXPECT_FALSE(on->enabled()) << "still off while showing";
  EXPECT_FALSE(box->enabled());
  RunUntilSettled(*window);
  EXPECT_TRUE(on->enabled());
  EXPECT_TRUE(inactiveChild->enabled());
  EXPECT_TRUE(box->enabled());
  EXPECT_FALSE(off->enabled()) << "the scene left it off";

  // A show of a shown window leaves them on; any hide switches them off at once.
  window->Show();
  EXPECT_TRUE(on->enabled());
  window->Hide();
  EXPECT_FALSE(on->enabled());
}

TEST_F(WindowCollidersTest, ARecordedChangeIsGivenBackAfterTheNextShowOnlyWhenForced) {
  // The window recorded this collider as off. Hide switches it off and show gives back the
  // recorded state, so without force the change made here is lost.
  off->SetEnabled(true);
  window->UpdateCollider2D(*off, false);
  window->Hide(0, 0);
  window->Show(0, 0);
  EXPECT_FALSE(off->enabled()) << "an existing record is kept without force";

  off->SetEnabled(true);
  window->UpdateCollider2D(*off, true);
  window->Hide(0, 0);
  window->Show(0, 0);
  EXPECT_TRUE(off->enabled());
}

TEST_F(WindowCollidersTest, WithoutPreserveCollidersAFinishedShowEnablesEveryCollider) {
  // Without preserving, the record is ignored, and even the collider that the scene left disabled
  // comes on.
  window->preserveColliders = false;
  window->Hide(0, 0);
  EXPECT_FALSE(on->enabled());
  window->Show(0, 0);
  EXPECT_TRUE(on->enabled());
  EXPECT_TRUE(off->enabled());
}

TEST_F(WindowCollidersTest, ADestroyedColliderLeavesTheListAtTheNextSwitch) {
  // The pointer `on` must not be used from here on. The next hide drops the entry, leaving 2 of
  // the 3 listed.
  world->Destroy(*on);
  world.Step();
  window->Hide(0, 0);
  EXPECT_EQ(window->Colliders2D().size(), 2u);
  window->Show(0, 0);
  EXPECT_TRUE(inactiveChild->enabled());
}

TEST_F(WindowCollidersTest, CollidersAddedLaterAreSwitchedOnceRescanned) {
  auto& late = window->object().AddChild("Late").AddComponent<engine::BoxCollider2D>();
  window->Hide(0, 0);
  EXPECT_TRUE(late.enabled()) << "not listed yet";
  window->Show(0, 0);
  // Adds the new collider while keeping existing records. It is enabled at this moment, so it is
  // recorded as on and comes back after the next show.
  window->UpdateCollider2DList(false);
  window->Hide(0, 0);
  EXPECT_FALSE(late.enabled());
  window->Show(0, 0);
  EXPECT_TRUE(late.enabled());
}

}  // namespace

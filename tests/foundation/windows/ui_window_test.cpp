/*
 * Drives plain UIWindow objects in a test world and checks which events, trigger messages and
 * active flags result from showing and hiding them. Each window is built with its settings, then
 * has listeners attached that write its state events to the log that message receivers also write
 * to, so one comparison covers the order of both. The tests for start behaviour and most of the
 * others step the world before calling Show or Hide. The current window is read through a static
 * call and so belongs to the class, not to one window.
 */
#include "foundation/windows/ui_window.h"

#include <gtest/gtest.h>

#include "tests/foundation/windows/window_test_support.h"

namespace {

using window_test::Lines;
using TriggerType = UIWindow::TriggerType;

class PlainWindowTest : public window_test::WindowTest {
 protected:
  // `setup` runs inside the build scope, so what it assigns is in place before the creation hooks.
  // Watch comes after the scope has closed, which keeps anything raised during creation out of the
  // log.
  UIWindow& MakeWindow(const std::string& name, const std::function<void(UIWindow&)>& setup = {}) {
    UIWindow* window = nullptr;
    Build(name, [&](engine::Object& o) {
      window = &o.AddComponent<UIWindow>();
      if (setup) setup(*window);
    });
    Watch(*window);
    return *window;
  }
};

// The four triggers mix types and receivers: only the two ShowCompleted entries are sent, B to
// Second before C to First, as listed and not as the receivers were created. The window's own
// event comes ahead of both.
TEST_F(PlainWindowTest, ShowRaisesOnShowThenItsCompletedTriggersInListOrderAndNoStartedEvent) {
  auto& first = MakeReceiver("First");
  auto& second = MakeReceiver("Second");
  UIWindow& window = MakeWindow("W", [&](UIWindow& w) {
    w.startsVisible = true;
    w.triggers = {
        Trigger(second, "B", TriggerType::ShowCompleted), Trigger(first, "A", TriggerType::ShowStarted),
        Trigger(first, "C", TriggerType::ShowCompleted), Trigger(first, "A", TriggerType::HideCompleted)};
  });
  world.Step();
  ASSERT_TRUE(window.object().activeSelf());

  window.Show();

  EXPECT_EQ(log, (Lines{"W.OnShow", "Second:B", "First:C"}));
  EXPECT_TRUE(window.object().activeSelf());
  EXPECT_TRUE(window.IsVisible());
  EXPECT_EQ(UIWindow::CurrentWindow(), &window);
}

// The target is a child here, so hiding switches off the child while the window's own object stays
// active. The HideStarted trigger B stays silent because a plain hide sends only the completed
// ones.
TEST_F(PlainWindowTest, HideRunsItsListenersWhileTheTargetIsStillActiveAndSwitchesItOffAfter) {
  auto& receiver = MakeReceiver("R");
  engine::Object* target = nullptr;
  UIWindow& window = MakeWindow("W", [&](UIWindow& w) {
    target = &w.object().AddChild("Target");
    w.target = target;
    w.startsVisible = true;
    w.triggers = {Trigger(receiver, "A", TriggerType::HideCompleted),
                  Trigger(receiver, "B", TriggerType::HideStarted)};
  });
  world.Step();
  window.Show();
  // Drops the line written by Show, so the comparison below covers Hide alone.
  log.clear();
  bool activeInListener = false;
  // Samples the flag during the event. It starts out false, so a listener that is never called
  // fails the check too.
  window.OnHide.Connect([&](UIWindow&) { activeInListener = target->activeSelf(); });

  window.Hide();

  EXPECT_EQ(log, (Lines{"W.OnHide", "R:A"}));
  EXPECT_TRUE(activeInListener);
  EXPECT_FALSE(target->activeSelf());
  EXPECT_TRUE(window.object().activeSelf());
  EXPECT_FALSE(window.IsVisible());
}

TEST_F(PlainWindowTest, ShowSwitchesAnInactiveTargetOnAndDisableOnHiddenFalseLeavesItOn) {
  engine::Object* target = nullptr;
  UIWindow& window = MakeWindow("W", [&](UIWindow& w) {
    target = &w.object().AddChild("Target");
    target->SetActive(false);
    w.target = target;
    w.startsVisible = true;
    w.disableOnHidden = false;
  });
  world.Step();
  window.Show();
  EXPECT_TRUE(target->activeSelf());
  window.Hide();
  EXPECT_TRUE(target->activeSelf());
  EXPECT_FALSE(window.IsVisible());
}

// Of the four combinations only false/false ends inactive. A window that starts hidden but has
// disableOnHidden set stays active.
TEST_F(PlainWindowTest, OnlyAWindowThatStartsHiddenAndIsNotSwitchedOffByHidesIsSwitchedOffAtStart) {
  struct Case {
    bool startsVisible;
    bool disableOnHidden;
    bool activeAfterStart;
  };
  const Case cases[] = {
      {false, true, true},
      {false, false, false},
      {true, true, true},
      {true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "startsVisible " << c.startsVisible << " disableOnHidden "
                                    << c.disableOnHidden);
    UIWindow& window = MakeWindow("W", [&](UIWindow& w) {
      w.startsVisible = c.startsVisible;
      w.disableOnHidden = c.disableOnHidden;
    });
    world.Step();
    EXPECT_EQ(window.object().activeSelf(), c.activeAfterStart);
    // Holds for the startsVisible rows too: that setting keeps the object on but does not count as
    // being shown, which takes a call to Show.
    EXPECT_FALSE(window.IsVisible());
  }
  EXPECT_TRUE(log.empty()) << "a plain window raises nothing at start";
}

// Uses Build directly because the widget has to sit on the same object as the window. No target is
// assigned, so the window takes its own object, and this holds without a step of the world.
TEST_F(PlainWindowTest, CreationFillsTheTargetFindsTheRectangleAndRaisesOnInit) {
  UIWindow* window = nullptr;
  engine::UIWidget* widget = nullptr;
  Build("W", [&](engine::Object& o) {
    widget = &o.AddComponent<engine::UIWidget>();
    window = &o.AddComponent<UIWindow>();
  });
  EXPECT_TRUE(window->Initialized());
  EXPECT_EQ(window->Target(), &window->object());
  EXPECT_EQ(window->Rect(), widget);

  UIWindow* other = nullptr;
  Build("Other", [&](engine::Object& o) { other = &o.AddComponent<UIWindow>(); });
  EXPECT_NE(window->Id(), other->Id());
}

// Hiding A clears the current window although B was the current one, and B is not put back even
// though it is still visible. A null current window therefore does not mean that no window is
// showing.
TEST_F(PlainWindowTest, TheCurrentWindowIsTheOneShownLastAndAnyHideClearsIt) {
  UIWindow& a = MakeWindow("A", [](UIWindow& w) { w.startsVisible = true; });
  UIWindow& b = MakeWindow("B", [](UIWindow& w) { w.startsVisible = true; });
  world.Step();
  a.Show();
  b.Show();
  EXPECT_EQ(UIWindow::CurrentWindow(), &b);
  a.Hide();
  EXPECT_EQ(UIWindow::CurrentWindow(), nullptr);
  EXPECT_TRUE(b.IsVisible()) << "several windows may be visible together";
}

TEST_F(PlainWindowTest, TriggersHonourTheirReceiverOptionsAndAGoneTargetDoesNotStopTheOthers) {
  auto& receiver = MakeReceiver("R");
  auto& gone = MakeReceiver("Gone");
  UIWindow& window = MakeWindow("W", [&](UIWindow& w) {
    w.startsVisible = true;
    auto quiet = Trigger(receiver, "Missing", TriggerType::ShowCompleted);
    quiet.options = engine::SendMessageOptions::DontRequireReceiver;
    w.triggers = {Trigger(receiver, "Missing", TriggerType::ShowCompleted), quiet,
                  Trigger(gone, "A", TriggerType::ShowCompleted),
                  Trigger(receiver, "A", TriggerType::ShowCompleted)};
  });
  world->Destroy(gone.object());
  world.Step();
  // Forgets what building, destroying and stepping logged, so the count below belongs to Show.
  world.log().Clear();

  window.Show();

  EXPECT_EQ(log, (Lines{"W.OnShow", "R:A"}));
  // One error is for the required Missing message and one for the destroyed target. The quiet
  // trigger adds none, and R:A after them shows that the list is walked to its end.
  EXPECT_EQ(world.log().Count(engine::log::Level::Error), 2);
  EXPECT_TRUE(world.log().Contains(engine::log::Level::Error, "SendMessage Missing has no receiver!"));
}

// The message names reach the same Show and Hide, events included. With no target set, Hide
// switches off the window's own object.
TEST_F(PlainWindowTest, ScenesMayShowAndHideAWindowByMessage) {
  UIWindow& window = MakeWindow("W", [](UIWindow& w) { w.startsVisible = true; });
  world.Step();
  engine::SendMessage(window.object(), "Show");
  EXPECT_TRUE(window.IsVisible());
  engine::SendMessage(window.object(), "Hide");
  EXPECT_FALSE(window.object().activeSelf());
  EXPECT_EQ(log, (Lines{"W.OnShow", "W.OnHide"}));
}

TEST_F(PlainWindowTest, DisposeEventsDropsTheStateListenersButNotOnInit) {
  UIWindow& window = MakeWindow("W", [](UIWindow& w) { w.startsVisible = true; });
  int inits = 0;
  // Connected after creation, so the count starts at zero and the single call to CallInitHandler
  // brings it to 1.
  window.OnInit.Connect([&](UIWindow&) { ++inits; });
  window.DisposeEvents();
  window.Show();
  window.CallInitHandler();
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(inits, 1);
}

}  // namespace

/*
 * Checks each window effect through a real window: the values it gives a shown and a hidden
 * target, and the start and end events it raises. MakeEffect builds a visible window, lets `setup`
 * arrange the scene and the effect's fields, and runs one step, so tests begin in the shown state.
 * Table tests then hide and show both at once and animated, since the two ways must end at the
 * same values. The last tests play the effect directly and look at tween reuse, interruption and
 * stopping.
 */
#include "foundation/windows/ui_window_effect.h"

#include <gtest/gtest.h>

#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_widget.h"
#include "foundation/windows/ui_animated_window.h"
#include "foundation/windows/ui_window_fade_effect.h"
#include "foundation/windows/ui_window_panel_fade_effect.h"
#include "foundation/windows/ui_window_scale_effect.h"
#include "foundation/windows/ui_window_slide_effect.h"
#include "tests/foundation/windows/window_test_support.h"

namespace {

using window_test::Lines;

class WindowEffectTest : public window_test::WindowTest {
 protected:
  // A window that starts visible, with the effect `T` set up by `setup`.
  template <class T>
  T& MakeEffect(const std::function<void(engine::Object&, T&)>& setup = {}) {
    // `setup` runs before the step below, so the effect starts with the fields, alphas and
    // positions set there.
    T* effect = nullptr;
    Build("W", [&](engine::Object& o) {
      o.AddComponent<UIAnimatedWindow>().startsVisible = true;
      effect = &o.AddComponent<T>();
      if (setup) setup(o, *effect);
    });
    // The effect already refers to its window here, before the first step. A test that calls
    // MakeEffect in a loop therefore works with the newest window each time.
    window = effect->window.Get();
    world.Step();
    return *effect;
  }

  UIAnimatedWindow* window = nullptr;
};

TEST_F(WindowEffectTest, FadeGivesEachWidgetTheAlphaBetweenItsFloorAndItsCap) {
  struct Case {
    bool preserveAlpha;
    float from;
    float to;
    float sceneAlpha;
    float shown;
    float hidden;
  };
  // In the last row the hidden alpha 0 is raised to the floor 0.2 and then cut to the widget's own
  // 0.1. The cap wins, so shown and hidden are the same.
  const Case cases[] = {
      {true, 0, 1, 0.4f, 0.4f, 0},        // a half transparent widget fades in to its own alpha
      {false, 0, 1, 0.4f, 1, 0},          // without preserveAlpha the cap is `to`
      {true, 0.2f, 1, 1, 1, 0.2f},        // hidden is never below `from`
      {false, 0, 0.5f, 1, 0.5f, 0},       // nor shown above `to`
      {true, 0.2f, 1, 0.1f, 0.1f, 0.1f},  // the floor goes first, then the cap
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "preserve " << c.preserveAlpha << " from " << c.from << " to " << c.to
                                    << " scene alpha " << c.sceneAlpha);
    engine::UIWidget* widget = nullptr;
    auto& fade = MakeEffect<UIWindowFadeEffect>([&](engine::Object& o, UIWindowFadeEffect& f) {
      f.preserveAlpha = c.preserveAlpha;
      f.from = c.from;
      f.to = c.to;
      widget = &o.AddChild("Label").AddComponent<engine::UIWidget>();
      widget->SetAlpha(c.sceneAlpha);
    });
    // The record holds the scene's alpha and not the one being shown: in the second row it stays
    // 0.4 while the widget is at 1.
    EXPECT_FLOAT_EQ(fade.defaultAlphaValues.at(widget), c.sceneAlpha);
    EXPECT_FLOAT_EQ(widget->alpha(), c.shown);
    window->Hide(0, 0);
    EXPECT_FLOAT_EQ(widget->alpha(), c.hidden);
    window->Show();
    // The animation takes 1 s; the extra 0.1 s makes sure that the final value has been set.
    world.RunFor(1.1f);
    EXPECT_FLOAT_EQ(widget->alpha(), c.shown);
    window->Hide();
    world.RunFor(1.1f);
    EXPECT_FLOAT_EQ(widget->alpha(), c.hidden);
  }
}

TEST_F(WindowEffectTest, FadeRecordsNewAlphasOnlyWhenTheListUpdateIsForced) {
  engine::UIWidget* widget = nullptr;
  auto& fade = MakeEffect<UIWindowFadeEffect>([&](engine::Object& o, UIWindowFadeEffect&) {
    widget = &o.AddChild("Label").AddComponent<engine::UIWidget>();
    widget->SetAlpha(0.5f);
  });
  // A widget that already has a record keeps 0.5 in the unforced update; the forced one reads its
  // present alpha, 0.8.
  widget->SetAlpha(0.8f);
  window->UpdateWidgetList(false);
  EXPECT_FLOAT_EQ(fade.defaultAlphaValues.at(widget), 0.5f);
  window->UpdateWidgetList(true);
  EXPECT_FLOAT_EQ(fade.defaultAlphaValues.at(widget), 0.8f);

  auto& late = window->object().AddChild("Late").AddComponent<engine::UIWidget>();
  late.SetAlpha(0.3f);
  window->UpdateWidgetList(false);
  // A widget without a record gets one even when the update is not forced.
  EXPECT_FLOAT_EQ(fade.defaultAlphaValues.at(&late), 0.3f);
}

TEST_F(WindowEffectTest, PanelFadeMovesThePanelAloneAndRecordsNoWidgets) {
  engine::UIWidget* widget = nullptr;
  engine::UIPanel* panel = nullptr;
  auto& fade = MakeEffect<UIWindowPanelFadeEffect>([&](engine::Object& o, UIWindowPanelFadeEffect&) {
    panel = &o.AddComponent<engine::UIPanel>();
    widget = &o.AddChild("Label").AddComponent<engine::UIWidget>();
  });
  EXPECT_TRUE(fade.defaultAlphaValues.empty());
  // The panel is found although `setup` adds it after the effect.
  EXPECT_EQ(fade.panel.Get(), panel);
  window->Hide();
  world.RunFor(0.5f);
  EXPECT_GT(panel->alpha(), 0.f);
  EXPECT_LT(panel->alpha(), 1.f);
  world.RunFor(0.6f);
  EXPECT_FLOAT_EQ(panel->alpha(), 0.f);
  // Only the panel fades; the widget below it keeps its own alpha even when the window is hidden.
  EXPECT_FLOAT_EQ(widget->alpha(), 1.f);
}

TEST_F(WindowEffectTest, PanelFadeWithoutAPanelLogsAndChangesNothing) {
  auto& fade = MakeEffect<UIWindowPanelFadeEffect>();
  EXPECT_TRUE(world.log().Contains(engine::log::Level::Error, "Error: 'W' has no Panel attached"));
  // Both changes must still end although the effect has nothing to move, or the window would go on
  // animating.
  window->Hide(0, 0);
  window->Show(0, 0);
  EXPECT_FALSE(window->IsAnimating());
  EXPECT_EQ(fade.panel.Get(), nullptr);
}

TEST_F(WindowEffectTest, ScaleGoesBetweenATinyHiddenScaleAndTheShownOne) {
  auto& scale = MakeEffect<UIWindowScaleEffect>();
  EXPECT_FLOAT_EQ(scale.from, 0.001f);
  // A reference, so the later checks read the current scale without fetching the transform again.
  const engine::Transform& t = window->object().transform();
  window->Hide(0, 0);
  EXPECT_EQ(t.localScale(), engine::Vec3(0.001f, 0.001f, 0.001f));
  window->Show();
  world.RunFor(0.5f);
  EXPECT_GT(t.localScale().x, 0.001f);
  EXPECT_LT(t.localScale().x, 1.f);
  world.RunFor(0.6f);
  EXPECT_EQ(t.localScale(), engine::Vec3(1, 1, 1));
}

TEST_F(WindowEffectTest, SlidePutsTheHiddenPositionByPixelsOrByScreenSizeOnOneAxis) {
  using Slide = UIWindowSlideEffect;
  // `shownAt` is the position the scene gives the window, `hidden` and `shown` are the expected
  // ends of the slide. Axes that the orientation does not name keep their scene value.
  struct Case {
    Slide::Units units;
    Slide::Orientation orientation;
    float startOffset;
    float pixelOffset;
    engine::Vec3 shownAt;
    engine::Vec3 hidden;
    engine::Vec3 shown;
  };
  // Pixel offsets add to the scene position: 50 - 300 = -250. `pixelOffset` moves only the shown
  // end: 50 + 20 = 70. Viewport offsets multiply the screen size and ignore the scene position: 1
  // * 1280 = 1280 and -0.5 * 720 = -360.
  const Case cases[] = {
      {Slide::Units::Pixels, Slide::Orientation::Horizontal, -300, 0, {50, 7, 3}, {-250, 7, 3}, {50, 7, 3}},
      {Slide::Units::Pixels, Slide::Orientation::Horizontal, -300, 20, {50, 7, 3}, {-250, 7, 3}, {70, 7, 3}},
      // Viewport units are an absolute coordinate: the screen is 1280 x 720.
      {Slide::Units::Viewport, Slide::Orientation::Horizontal, 1, 0, {75, 7, 3}, {1280, 7, 3}, {75, 7, 3}},
      {Slide::Units::Viewport, Slide::Orientation::Vertical, -0.5f, 0, {75, 7, 3}, {75, -360, 3}, {75, 7, 3}},
      {Slide::Units::Pixels, Slide::Orientation::Vertical, 40, -5, {75, 7, 3}, {75, 47, 3}, {75, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "units " << static_cast<int>(c.units) << " orientation "
                                    << static_cast<int>(c.orientation) << " offset " << c.startOffset);
    auto& slide = MakeEffect<Slide>([&](engine::Object& o, Slide& s) {
      s.units = c.units;
      s.orientation = c.orientation;
      s.startOffset = c.startOffset;
      s.pixelOffset = c.pixelOffset;
      // Set before the window starts, because the effect takes its default position from here.
      o.transform().SetLocalPosition(c.shownAt);
    });
    const engine::Transform& t = window->object().transform();
    EXPECT_EQ(t.localPosition(), c.shown);
    window->Hide(0, 0);
    EXPECT_EQ(t.localPosition(), c.hidden);
    window->Show();
    world.RunFor(1.1f);
    EXPECT_EQ(t.localPosition(), c.shown);
    window->Hide();
    world.RunFor(1.1f);
    EXPECT_EQ(t.localPosition(), c.hidden);
    (void)slide;
  }
}

TEST_F(WindowEffectTest, SlideWithoutAnOffsetLogsAndSlidesBetweenZeroAndThePixelOffset) {
  auto& slide = MakeEffect<UIWindowSlideEffect>([](engine::Object& o, UIWindowSlideEffect& s) {
    // `startOffset` is left at 0. The effect then does not take over the scene position of 50:
    // both recorded positions stay 0, and the shown end is 0 + 15.
    s.pixelOffset = 15;
    o.transform().SetLocalPosition({50, 0, 0});
  });
  EXPECT_TRUE(world.log().Contains(engine::log::Level::Error, "Error: 'W' startOffset can't be 0"));
  EXPECT_FLOAT_EQ(slide.defaultPosition, 0.f);
  EXPECT_FLOAT_EQ(slide.initialPosition, 0.f);
  EXPECT_FLOAT_EQ(window->object().transform().localPosition().x, 15.f);
  window->Hide(0, 0);
  EXPECT_FLOAT_EQ(window->object().transform().localPosition().x, 0.f);
}

TEST_F(WindowEffectTest, SettingTheStartOffsetOfAHiddenWindowMovesItToTheNewHiddenPosition) {
  auto& slide = MakeEffect<UIWindowSlideEffect>([](engine::Object&, UIWindowSlideEffect& s) {
    s.units = UIWindowSlideEffect::Units::Pixels;
    s.startOffset = 100;
  });
  // The default position is 0, so the hidden end becomes 0 + 200, ready for the next hide.
  slide.SetStartOffset(200);
  EXPECT_FLOAT_EQ(window->object().transform().localPosition().x, 0.f) << "a visible window stays";
  EXPECT_FLOAT_EQ(slide.initialPosition, 200.f);

  window->Hide(0, 0);
  // The hidden target stands at 200, which becomes the new default, and 200 + 50 = 250 is where it
  // moves. Offsets set one after another while hidden therefore add up.
  slide.SetStartOffset(50);
  EXPECT_FLOAT_EQ(slide.defaultPosition, 200.f) << "recomputed from where the target is";
  EXPECT_FLOAT_EQ(window->object().transform().localPosition().x, 250.f);
}

TEST_F(WindowEffectTest, PlayingAgainReusesTheTweenAndOnlyTheLastRunReports) {
  auto& scale = MakeEffect<UIWindowScaleEffect>();
  Lines events;
  scale.OnStart.Connect(
      [&](UIWindowEffect&, bool reverse) { events.push_back(reverse ? "start back" : "start"); });
  scale.OnComplete.Connect(
      [&](UIWindowEffect&, bool reverse) { events.push_back(reverse ? "end back" : "end"); });

  scale.PlayReverse();
  world.RunFor(1.1f);
  // Keeps a copy of the tween reference to compare with the one in use after the next play.
  const engine::TweenRef first = scale.tweener;
  scale.Play();
  world.RunFor(1.1f);
  EXPECT_EQ(scale.tweener, first) << "kept and reused";
  EXPECT_EQ(events, (Lines{"start back", "end back", "start", "end"}));

  events.clear();
  scale.PlayReverse();
  world.RunFor(0.5f);
  // Takes over the tween half-way. The reverse run it replaces raises no end event, so "end back"
  // is missing from the list.
  scale.Play();
  world.RunFor(1.1f);
  EXPECT_EQ(events, (Lines{"start back", "start", "end"}));
  EXPECT_EQ(window->object().transform().localScale(), engine::Vec3(1, 1, 1));
}

TEST_F(WindowEffectTest, ImmediateFormsReportStartAndEndBeforeTheyReturn) {
  auto& scale = MakeEffect<UIWindowScaleEffect>();
  Lines events;
  scale.OnStart.Connect(
      [&](UIWindowEffect&, bool reverse) { events.push_back(reverse ? "start back" : "start"); });
  scale.OnComplete.Connect(
      [&](UIWindowEffect&, bool reverse) { events.push_back(reverse ? "end back" : "end"); });
  // No frame is run in this test, so all four events must come from within the two calls.
  scale.PlayReverseImmediate();
  scale.PlayImmediate();
  EXPECT_EQ(events, (Lines{"start back", "end back", "start", "end"}));
}

TEST_F(WindowEffectTest, StoppingAnIdleEffectReportsNothingAndDisablingDropsItsListeners) {
  auto& scale = MakeEffect<UIWindowScaleEffect>();
  int ends = 0;
  scale.OnComplete.Connect([&](UIWindowEffect&, bool) { ++ends; });
  scale.Stop();
  EXPECT_EQ(ends, 0);
  // Stopping a play that has begun raises OnComplete, unlike replacing it with another play, and
  // leaves no active tween behind.
  scale.PlayReverse();
  scale.Stop();
  EXPECT_EQ(ends, 1) << "a stopped play counts as finished";
  EXPECT_FALSE(scale.tweener.IsActive());
  // Disabling drops outside listeners as well, so whoever still needs the events has to connect
  // again.
  scale.SetEnabled(false);
  EXPECT_FALSE(scale.OnComplete.HasListeners());
}

}  // namespace

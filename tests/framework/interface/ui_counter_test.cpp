/*
 * Covers a counter that shows a number, takes its tint from the activity's level and slides out of
 * sight to change its value. The colour tables are tested through static functions without a
 * scene. The remaining tests build a counter with MakeCounter and read the label, the position and
 * the logged hide and show events. Those events record the text, height and visibility at the
 * moment they are raised, so one string checks all three.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "framework/interface/ui_counter.h"
#include "tests/framework/interface/ui_widget_scene.h"

namespace widget_test {
namespace {

using Common::Interface::UICounter;

// Turns byte values into the engine's 0 to 1 range with full alpha; 221 becomes about 0.867.
engine::Color Rgb(int r, int g, int b) { return {r / 255.f, g / 255.f, b / 255.f, 1.f}; }

void ExpectColor(engine::Color got, engine::Color want) {
  EXPECT_NEAR(got.r, want.r, 1e-6f);
  EXPECT_NEAR(got.g, want.g, 1e-6f);
  EXPECT_NEAR(got.b, want.b, 1e-6f);
  EXPECT_NEAR(got.a, want.a, 1e-6f);
}

TEST(UICounterColors, LevelTables) {
  struct Case {
    int level;
    engine::Color background;
    engine::Color border;
  };
  const std::vector<Case> cases = {
      {1, Rgb(221, 147, 60), Rgb(221, 110, 0)},
      {2, Rgb(215, 151, 123), Rgb(201, 114, 77)},
      {3, Rgb(157, 196, 226), Rgb(86, 131, 165)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    ExpectColor(UICounter::GetBackgroundColor(c.level), c.background);
    ExpectColor(UICounter::GetBorderColor(c.level), c.border);
  }
}

TEST(UICounterColors, LevelOutsideTheTablesIsWhiteWithAWarning) {
  engine::log::Capture capture;
  for (int level : {0, 4, -1}) {
    EXPECT_EQ(UICounter::GetBackgroundColor(level), engine::Color::White());
    EXPECT_EQ(UICounter::GetBorderColor(level), engine::Color::White());
  }
  // Three levels asked of two functions give six entries, one warning for each call. The capture
  // has to exist before the first call.
  EXPECT_EQ(capture.Entries().size(), 6u);
}

class CounterTest : public WidgetScene {
 protected:
  // The defaults describe a visible counter on level 2 with no default value, so a test names just
  // the options it changes.
  struct Options {
    int level = 2;
    bool withActivity = true;
    bool startsVisible = true;
    bool applyDefaultValue = false;
    int defaultValue = 0;
  };
  UICounter& MakeCounter(const Options& options) {
    CheckingActivity* activity = options.withActivity ? &MakeActivity(options.level) : nullptr;
    engine::World::BuildScope scope(world());
    Object& o = root_->AddChild("Counter");
    // The height set here, before the hooks run, becomes the counter's shown position. The hidden
    // one lies 160 lower: 300 - 160 = 140.
    o.transform().SetLocalPosition({200, 300, 0});
    auto& counter = o.AddComponent<UICounter>();
    counter.activity = activity;
    background = &o.AddChild("Background").AddComponent<engine::UISprite>();
    border = &o.AddChild("Border").AddComponent<engine::UISprite>();
    label = &o.AddChild("Label").AddComponent<engine::UILabel>();
    // A marker that tells a label the counter never set from one it cleared to "".
    label->SetText("untouched");
    counter.background = background;
    counter.border = border;
    counter.label = label;
    counter.startsVisible = options.startsVisible;
    counter.applyDefaultValue = options.applyDefaultValue;
    counter.defaultValue = options.defaultValue;
    // The label's text is read when the event is raised, so the log shows whether the number had
    // changed by then.
    counter.OnHide.Connect([this](UICounter& c) { events.push_back("hide " + label->text() + Where(c)); });
    counter.OnShow.Connect([this](UICounter& c) { events.push_back("show " + label->text() + Where(c)); });
    return counter;
  }
  static std::string Where(UICounter& c) {
    // The cast drops the fraction, so "at 140" needs the slide to have fully arrived; a height of
    // 139.9 would be logged as 139.
    return std::string(" at ") + std::to_string(static_cast<int>(c.transform().localPosition().y)) +
           (c.IsVisible() ? " visible" : " hidden");
  }

  engine::UISprite* background = nullptr;
  engine::UISprite* border = nullptr;
  engine::UILabel* label = nullptr;
  std::vector<std::string> events;
};

TEST_F(CounterTest, TintedByTheActivitysLevel) {
  MakeCounter({.level = 2});
  ExpectColor(background->color(), Rgb(215, 151, 123));
  ExpectColor(border->color(), Rgb(201, 114, 77));
}

TEST_F(CounterTest, FirstStateFromItsSceneValues) {
  struct Case {
    const char* name;
    bool startsVisible;
    bool applyDefaultValue;
    std::string text;
    float y;
  };
  const std::vector<Case> cases = {
      {"visible, empty label", true, false, "", 300},
      {"visible, default shown", true, true, "7", 300},
      {"waiting out of sight", false, true, "7", 140},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& counter = MakeCounter(
        {.startsVisible = c.startsVisible, .applyDefaultValue = c.applyDefaultValue, .defaultValue = 7});
    EXPECT_EQ(label->text(), c.text);
    // The value is 7 even in the first case, where the label stays empty: applyDefaultValue
    // decides about the text, not about the value.
    EXPECT_EQ(counter.GetValue(), 7);
    EXPECT_EQ(counter.IsVisible(), c.startsVisible);
    EXPECT_FLOAT_EQ(counter.transform().localPosition().y, c.y);
    // Both heights are the same in every case, also for a counter that starts hidden at 140, so
    // the shown position is remembered before it is moved.
    EXPECT_FLOAT_EQ(counter.DefaultPosY(), 300);
    EXPECT_FLOAT_EQ(counter.HiddenPosY(), 140);
    world().Destroy(counter.object());
    Step();
  }
}

TEST_F(CounterTest, SetValueSlidesOutChangesTheNumberAndSlidesBack) {
  auto& counter = MakeCounter({.level = 2});
  Step();
  counter.SetValue(3, true);
  EXPECT_EQ(counter.GetValue(), 3);
  // The value is new at once, but the label keeps its old, empty text while the counter is still
  // in sight.
  EXPECT_EQ(label->text(), "");
  Run(0.25f);
  const float y = counter.transform().localPosition().y;
  // At 0.25 s the counter must be on its way, clear of both ends, and no event may have come.
  EXPECT_LT(y, 300 - 1);
  EXPECT_GT(y, 140 + 1);
  EXPECT_TRUE(events.empty());
  Run(0.3f);
  // At 0.55 s it is out of sight with the 3 already in the label. By 1.05 s it is back at 300.
  EXPECT_EQ(events, (std::vector<std::string>{"hide 3 at 140 hidden"}));
  EXPECT_FALSE(counter.IsVisible());
  Run(0.5f);
  EXPECT_EQ(events, (std::vector<std::string>{"hide 3 at 140 hidden", "show 3 at 300 visible"}));
  EXPECT_TRUE(counter.IsVisible());
  EXPECT_FLOAT_EQ(counter.transform().localPosition().y, 300);
}

TEST_F(CounterTest, SetValueNotAnimatedEndsAtOnce) {
  auto& counter = MakeCounter({});
  Step();
  counter.SetValue(12, false);
  // Without animation both events are raised inside the call, in the same order and with the same
  // heights as in the animated change.
  EXPECT_EQ(events, (std::vector<std::string>{"hide 12 at 140 hidden", "show 12 at 300 visible"}));
  EXPECT_EQ(label->text(), "12");
  EXPECT_FLOAT_EQ(counter.transform().localPosition().y, 300);
  // Longer than a whole animated round, so a slide left running would show up as a moved counter
  // or a third event.
  Run(1.2f);
  EXPECT_EQ(events.size(), 2u);
  EXPECT_FLOAT_EQ(counter.transform().localPosition().y, 300);
}

TEST_F(CounterTest, WithoutActivityLogsAndSetsNothingUp) {
  MakeCounter({.withActivity = false, .applyDefaultValue = true, .defaultValue = 4});
  EXPECT_EQ(Errors(), (std::vector<std::string>{"UICount: no activity set"}));
  // A default value was asked for, yet the marker and the white background remain: set-up ends at
  // the logged error.
  EXPECT_EQ(label->text(), "untouched");
  EXPECT_EQ(background->color(), engine::Color::White());
}

}  // namespace
}  // namespace widget_test

/*
 * Exercises the common button and its start, validate, locution and case switch variants through
 * real taps on a small widget scene. MakeButton assembles the object, and the tests then check
 * four things: the enabled state held by the collider, the fading look, the click sound and the
 * OnSelected event. Handlers write down what they see when they are called, which is how the order
 * of sound, extra action and selection is verified. Blinking is checked against the press-scale
 * behaviour, which is off during the pulse.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_button_scale.h"
#include "engine/ui/ui_sprite.h"
#include "framework/interface/text_case_switcher.h"
#include "framework/interface/ui_button.h"
#include "framework/interface/ui_case_switch_button.h"
#include "framework/interface/ui_locution_button.h"
#include "framework/interface/ui_start_button.h"
#include "framework/interface/ui_validate_button.h"
#include "tests/framework/interface/ui_widget_scene.h"

namespace widget_test {
namespace {

using Common::Interface::UIButton;
using Common::Interface::UICaseSwitchButton;
using Common::Interface::UILocutionButton;
using Common::Interface::UIStartButton;
using Common::Interface::UIValidateButton;

class ButtonTest : public WidgetScene {
 protected:
  // A button at the root's centre with its collider, an optional click source, a press-scale
  // behaviour and a root sprite; `setUp` runs before the creation hooks.
  template <class T = UIButton>
  T& MakeButton(bool enabled = true, bool withClip = true,
                std::type_identity_t<std::function<void(T&)>> setUp = nullptr) {
    // The scope stays open until the return, so the collider's state, the clip, the root and
    // whatever setUp adds are all in place when the creation hooks run. A button reads its first
    // look from them: a disabled collider gives an alpha of 0.5.
    engine::World::BuildScope scope(world());
    Object& o = Tappable("Button", *root_, {0, 0});
    o.GetComponent<engine::BoxCollider2D>()->SetEnabled(enabled);
    if (withClip) o.AddComponent<engine::AudioSource>().SetClip(Clip(0.5f, "click"));
    // Both pointers are overwritten by each call and refer to the latest button only, so a test
    // that makes several must finish with one before making the next.
    scale_ = &o.AddComponent<engine::UIButtonScale>();
    look_ = &o.AddChild("Look").AddComponent<engine::UISprite>();
    auto& button = o.AddComponent<T>();
    button.root = look_;
    if (setUp) setUp(button);
    return button;
  }

  engine::UIButtonScale* scale_ = nullptr;
  engine::UISprite* look_ = nullptr;
};

TEST_F(ButtonTest, StartsDisabledDimmedAndFadesWhenSwitched) {
  struct Case {
    const char* name;
    bool startsEnabled;
    float startAlpha;
    bool switchTo;
    float endAlpha;
  };
  const std::vector<Case> cases = {
      {"disabled, then enabled", false, 0.5f, true, 1.f},
      {"enabled, then disabled", true, 1.f, false, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& button = MakeButton(c.startsEnabled);
    Step();
    EXPECT_EQ(button.IsEnabled(), c.startsEnabled);
    EXPECT_FLOAT_EQ(look_->alpha(), c.startAlpha);

    button.SetIsEnabled(c.switchTo);
    // The collider follows at once, the look over half a second.
    EXPECT_EQ(button.IsEnabled(), c.switchTo);
    Run(0.25f);
    // Halfway through the half second the alpha must lie strictly between the ends in either
    // direction, which tells a fade from a jump. The next 0.3 s brings the total to 0.55 s, past
    // the end.
    EXPECT_GT(look_->alpha(), 0.5f + 0.01f);
    EXPECT_LT(look_->alpha(), 1.f - 0.01f);
    Run(0.3f);
    EXPECT_FLOAT_EQ(look_->alpha(), c.endAlpha);
    // Removes the button before the next case builds another at the same spot.
    world().Destroy(button.object());
    Step();
  }
}

TEST_F(ButtonTest, TapClicksOncePlayingTheSoundBeforeSelected) {
  auto& button = MakeButton();
  int selected = 0;
  bool soundingWhenSelected = false;
  button.OnSelected.Connect([&](UIButton& sender) {
    ++selected;
    // Sampled inside the handler, since a check after the tap could not tell whether the sound
    // began before or after the event.
    soundingWhenSelected = sender.Source()->isPlaying();
    EXPECT_EQ(&sender, &button);
  });
  Step();
  Tap({10, 10});
  EXPECT_EQ(selected, 1);
  EXPECT_TRUE(soundingWhenSelected);
  EXPECT_TRUE(button.Source()->isPlaying());

  // Disabled, the collider takes no tap at all.
  button.SetIsEnabled(false);
  Tap({10, 10});
  EXPECT_EQ(selected, 1);
}

TEST_F(ButtonTest, ClicksSilentlyWithoutSourceOrClip) {
  auto& silent = MakeButton(true, /*withClip=*/false);
  int selected = 0;
  silent.OnSelected.Connect([&](UIButton&) { ++selected; });
  Step();
  Tap({0, 0});
  EXPECT_EQ(selected, 1);
  // With no audio source on the object, Clip() answers null.
  EXPECT_EQ(silent.Clip(), nullptr);

  // A source without a clip is silent too; CallSelectHandler never sounds.
  silent.object().AddComponent<engine::AudioSource>();
  silent.CallSelectHandler();
  // CallSelectHandler raises OnSelected directly, so the count goes from 1 to 2 without a tap.
  EXPECT_EQ(selected, 2);
  EXPECT_FALSE(silent.Source()->isPlaying());
}

TEST_F(ButtonTest, ClipIsTheSourceClip) {
  auto& button = MakeButton<UILocutionButton>();
  auto word = Clip(1, "word");
  // Replaces the click clip given by MakeButton. The button and its source must report the same
  // clip afterwards, and a tap plays that source.
  button.SetClip(word);
  EXPECT_EQ(button.Clip(), word);
  EXPECT_EQ(button.Source()->clip(), word);
  Step();
  Tap({0, 0});
  EXPECT_TRUE(button.Source()->isPlaying());
}

TEST_F(ButtonTest, StartsBlinkingUntilTheFirstPress) {
  // The type_identity_t in MakeButton keeps the lambda out of template deduction, so T falls back
  // to UIButton and the lambda converts to std::function. The flag has to be set here, before the
  // hooks, for the pulse to begin at creation.
  auto& button = MakeButton(true, true, [](UIButton& b) { b.startsBlinking = true; });
  EXPECT_TRUE(button.IsBlinking());
  EXPECT_FALSE(scale_->enabled());
  // The starting values lie outside the pulse's range of 1 to 1.1, so the first frame replaces
  // both.
  float largest = 0;
  float smallest = 2;
  for (int frame = 0; frame < 90; ++frame) {
    Step();
    largest = std::max(largest, button.transform().localScale().x);
    smallest = std::min(smallest, button.transform().localScale().x);
  }
  EXPECT_NEAR(largest, 1.1f, 0.005f);
  EXPECT_NEAR(smallest, 1.f, 0.005f);
  EXPECT_TRUE(button.IsBlinking());

  Run(0.2f);  // mid-pulse
  const float before = button.transform().localScale().x;
  // Sends only the start of a touch, because the pulse must end on the press and not on the
  // release. The touch is ended at the close of the test.
  input().InjectTouch(0, engine::TouchPhase::Began, Screen({0, 0}));
  Step();
  EXPECT_FALSE(button.IsBlinking());
  EXPECT_TRUE(scale_->enabled());
  // The pulse stops where it was; the press-scale behaviour takes over from there.
  EXPECT_GT(button.transform().localScale().x, 1.f + 0.005f);
  // The tolerance leaves room for what the press-scale behaviour may change within that one frame.
  EXPECT_NEAR(button.transform().localScale().x, before, 0.05f);
  Release({0, 0});
}

TEST_F(ButtonTest, BlinkCountsPassesAndStopBlinkResets) {
  auto& button = MakeButton();
  Step();
  // An odd scale on purpose: Blink has to put it back to 1 before pulsing, or the passes would
  // start from 3.
  button.transform().SetLocalScale({3, 3, 3});
  button.Blink(1.2f, 4);
  EXPECT_EQ(button.transform().localScale(), (Vec3{1, 1, 1}));
  EXPECT_FALSE(scale_->enabled());
  Run(1.f);
  EXPECT_TRUE(button.IsBlinking());
  Run(1.1f);
  // Four yoyo passes: up, down, up, down, back at 1.
  EXPECT_FALSE(button.IsBlinking());
  EXPECT_NEAR(button.transform().localScale().x, 1.f, 1e-4f);

  // A count of -1 pulses until stopped. StopBlink(false) leaves the scale where it was, above 1.05
  // here, while StopBlink(true) returns it to exactly 1.
  button.Blink(1.2f, -1);
  Run(0.25f);
  button.StopBlink(false);
  EXPECT_FALSE(button.IsBlinking());
  EXPECT_GT(button.transform().localScale().x, 1.05f);
  button.Blink(1.2f, -1);
  Run(0.25f);
  button.StopBlink(true);
  EXPECT_EQ(button.transform().localScale(), (Vec3{1, 1, 1}));
}

TEST_F(ButtonTest, StartButtonVanishesAtOnceAfterItsClick) {
  auto& button = MakeButton<UIStartButton>();
  std::vector<std::string> events;
  button.OnSelected.Connect([&](UIButton& b) {
    events.push_back(b.Source()->isPlaying() ? "selected, sounding" : "selected, silent");
  });
  Step();
  Tap({0, 0});
  EXPECT_EQ(events, (std::vector<std::string>{"selected, sounding"}));
  EXPECT_FALSE(button.IsEnabled());
  EXPECT_FLOAT_EQ(look_->alpha(), 0.f);
  EXPECT_FALSE(look_->enabled());
  // No fade brings it back to the dimmed look.
  Run(0.6f);
  // The wait is longer than the half-second fade of a plain button, which would have ended at 0.5.
  // The look must still be at 0.
  EXPECT_FLOAT_EQ(look_->alpha(), 0.f);
  Tap({0, 0});
  EXPECT_EQ(events.size(), 1u);

  button.Hide();
  EXPECT_FALSE(button.object().activeSelf());
  button.Show();
  EXPECT_TRUE(button.object().activeSelf());
}

TEST_F(ButtonTest, ValidateButtonChecksBeforeSoundAndSelectedAndStaysEnabled) {
  std::vector<std::string> events;
  // The activity and the selection handler append to the same list, so its order shows that
  // Validate ran first. The second tap repeats the pair because this button does not disable
  // itself.
  auto& activity = MakeActivity(1, &events);
  auto& button =
      MakeButton<UIValidateButton>(true, true, [&](UIValidateButton& b) { b.activity = &activity; });
  button.OnSelected.Connect([&](UIButton& b) {
    events.push_back(b.Source()->isPlaying() ? "selected, sounding" : "selected, silent");
  });
  Step();
  Tap({0, 0});
  Tap({0, 0});
  EXPECT_EQ(events,
            (std::vector<std::string>{"Validate", "selected, sounding", "Validate", "selected, sounding"}));
  EXPECT_TRUE(button.IsEnabled());
}

TEST_F(ButtonTest, CaseSwitchButtonTogglesTheSwitcherOnItsObjectFirst) {
  std::vector<std::string> events;
  engine::UILabel* word = nullptr;
  auto& button = MakeButton<UICaseSwitchButton>(true, true, [&](UICaseSwitchButton& b) {
    // The switcher and its target are added before the hooks run, so the button finds the switcher
    // and "casa" has become "Casa" before any frame.
    auto& switcher = b.object().AddComponent<Common::Interface::TextCaseSwitcher>();
    word = &b.object().AddChild("Word").AddComponent<engine::UILabel>();
    word->SetText("casa");
    switcher.targets.emplace_back(word);
  });
  ASSERT_NE(button.Switcher(), nullptr);
  button.OnSelected.Connect(
      [&](UIButton&) { events.push_back(button.Switcher()->Upper() ? "selected upper" : "selected lower"); });
  EXPECT_EQ(word->text(), "Casa");
  Step();
  Tap({0, 0});
  EXPECT_EQ(word->text(), "CASA");
  Tap({0, 0});
  // Upper() is read inside the handler and already has the new value: true after the first tap,
  // false after the second. The toggle therefore precedes the event.
  EXPECT_EQ(events, (std::vector<std::string>{"selected upper", "selected lower"}));
}

}  // namespace
}  // namespace widget_test

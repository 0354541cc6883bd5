// The on-screen controls: the round joystick's knob and axes (no dead zone, limited to the circle, in UI
// units whatever the screen), its fades and release, and the four-way pad's directions.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_widget.h"
#include "framework/interface/ui_screen_analog_stick.h"
#include "framework/interface/ui_screen_joystick.h"
#include "tests/engine/ui/ui_scene.h"

namespace {

using Common::Interface::UIScreenAnalogStick;
using Common::Interface::UIScreenJoystick;
using engine::Object;
using engine::Vec2;
using engine::Vec3;

// In UI units and away from the screen's middle, so offsets measured from the wrong origin would
// show up in the axes.
constexpr Vec2 kCentre{-300, -100};

// The knob is a child of the circle, so its local position is its offset from the circle's centre
// and can be compared directly with the finger's offset.
class ScreenJoystickTest : public ui_test::UIScene {
 protected:
  // The defaults give a radius of 50, which the expected axes in the tests below rely on: 40 units
  // to the right read as 40 / 50 = 0.8.
  struct Options {
    int circleWidth = 200;
    int knobWidth = 81;
    float offset = 10;
    bool startsVisible = true;
    bool withParts = true;
  };

  UIScreenJoystick& Build(Options options) {
    engine::World::BuildScope scope(world());
    Object& o = root_->AddChild("Joystick");
    o.transform().SetLocalPosition({kCentre.x, kCentre.y, 0});
    Object& circleObject = o.AddChild("Circle");
    circle = &circleObject.AddComponent<engine::UIWidget>();
    circle->SetDimensions(options.circleWidth, options.circleWidth);
    Object& knobObject = circleObject.AddChild("Knob");
    knob = &knobObject.AddComponent<engine::UIWidget>();
    knob->SetDimensions(options.knobWidth, options.knobWidth);
    knob->SetDepth(1);
    joystick = &o.AddComponent<UIScreenJoystick>();
    // Without parts the two widgets still exist in the scene, but the joystick isn't told about
    // them.
    if (options.withParts) {
      joystick->background = circle;
      joystick->draggable = knob;
    }
    joystick->draggableOffset = options.offset;
    joystick->startsVisible = options.startsVisible;
    return *joystick;
  }
  UIScreenJoystick& Build() { return Build(Options{}); }

  Vec3 KnobAt() const { return knob->transform().localPosition(); }

  engine::UIWidget* circle = nullptr;
  engine::UIWidget* knob = nullptr;
  UIScreenJoystick* joystick = nullptr;
};

TEST_F(ScreenJoystickTest, RadiusFromTheWidthsInWholeUnits) {
  struct Case {
    int circle, knob;
    float offset, radius;
  };
  // Each width is halved in whole numbers before the subtraction: 200 / 2 - 81 / 2 - 10 is 100 -
  // 40 - 10 = 50, where fractions would give 49.5. A knob as wide as its circle leaves a radius of
  // 0.
  for (const Case& c : {Case{200, 81, 10, 50}, Case{201, 81, 0, 60}, Case{100, 100, 0, 0}}) {
    SCOPED_TRACE(std::to_string(c.circle) + "/" + std::to_string(c.knob));
    Build({c.circle, c.knob, c.offset});
    Step();
    EXPECT_FLOAT_EQ(joystick->MaxRadius(), c.radius);
    world().Destroy(joystick->object());
    Step();
  }
}

TEST_F(ScreenJoystickTest, AxesFollowTheFingerWithoutDeadZoneWithinTheCircle) {
  struct Case {
    const char* name;
    Vec2 press;  // from the centre
    Vec2 moveTo;
    // When false, moveTo is ignored and the finger is lifted where it went down.
    bool moves;
    // The distance is the finger's real offset and isn't limited; only the axes and the knob stop
    // at the rim.
    float horizontal, vertical, distance;
    Vec2 knob;
  };
  // With radius 50, a press at {60, 80} is 100 from the centre: the direction {0.6, 0.8} becomes
  // the axes and, times 50, puts the knob at {30, 40}. Inside the circle the offset is just
  // divided by 50, so -20 gives -0.4.
  const std::vector<Case> cases = {
      {"at the centre", {0, 0}, {}, false, 0, 0, 0, {0, 0}},
      {"a hair off the centre moves the axes", {1, 0}, {}, false, 0.02f, 0, 1, {1, 0}},
      {"30 up", {0, 30}, {}, false, 0, 0.6f, 30, {0, 30}},
      {"on the rim", {-30, -40}, {}, false, -0.6f, -0.8f, 50, {-30, -40}},
      {"beyond the rim is held at it", {60, 80}, {}, false, 0.6f, 0.8f, 100, {30, 40}},
      {"100 to the right", {100, 0}, {}, false, 1, 0, 100, {50, 0}},
      {"dragged far out of the circle", {0, 0}, {300, 0}, true, 1, 0, 300, {50, 0}},
      {"dragged back inside", {90, 0}, {-20, 0}, true, -0.4f, 0, 20, {-20, 0}},
  };
  Build();
  Step();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Press(kCentre + c.press);
    if (c.moves) Move(kCentre + c.moveTo);
    EXPECT_TRUE(joystick->IsPressed());
    EXPECT_NEAR(joystick->Horizontal(), c.horizontal, 1e-4f);
    EXPECT_NEAR(joystick->Vertical(), c.vertical, 1e-4f);
    EXPECT_NEAR(joystick->Distance(), c.distance, 1e-3f);
    EXPECT_NEAR(KnobAt().x, c.knob.x, 1e-3f);
    EXPECT_NEAR(KnobAt().y, c.knob.y, 1e-3f);
    // This is the squared length, which is enough for a comparison with 1. Limiting each axis
    // separately would let a diagonal reach 2.
    const float length =
        joystick->Horizontal() * joystick->Horizontal() + joystick->Vertical() * joystick->Vertical();
    EXPECT_LE(length, 1.f + 1e-5f);
    Release(kCentre + (c.moves ? c.moveTo : c.press));
    EXPECT_EQ(joystick->Horizontal(), 0.f);
    EXPECT_EQ(joystick->Vertical(), 0.f);
    // Gives the knob time to glide back, so the next case starts from rest.
    world_->RunFor(1.1f);
  }
}

TEST_F(ScreenJoystickTest, OffsetsAreMeasuredInUIUnitsWhateverTheScreen) {
  uiRoot_->manualHeight = 1440;  // two UI units to a pixel on this 720-pixel screen
  Build();
  Step();
  // The centre at (-300, -100) units is (490, 310) on screen; 20 pixels to the right are 40 units.
  input().InjectTouch(0, engine::TouchPhase::Began, {490, 310});
  Step();
  input().InjectTouch(0, engine::TouchPhase::Moved, {510, 310});
  Step();
  // 40 units over the radius of 50 give 0.8. Measured in pixels, the distance would be 20 and the
  // axis 0.4.
  EXPECT_NEAR(joystick->Distance(), 40, 1e-3f);
  EXPECT_NEAR(joystick->Horizontal(), 0.8f, 1e-4f);
}

TEST_F(ScreenJoystickTest, PressFadesInAndReleaseGlidesBack) {
  Build();
  Step();
  // Alpha at rest is 0.1 for both widgets, and the release below has to bring them back to it.
  EXPECT_FLOAT_EQ(circle->alpha(), 0.1f);
  EXPECT_FLOAT_EQ(knob->alpha(), 0.1f);
  Press(kCentre + Vec2{100, 0});
  world_->RunFor(1);
  EXPECT_FLOAT_EQ(joystick->CurrentAlpha(), 1.f);
  EXPECT_FLOAT_EQ(circle->alpha(), 1.f);
  EXPECT_FLOAT_EQ(knob->alpha(), 1.f);

  Release(kCentre + Vec2{100, 0});
  EXPECT_FALSE(joystick->IsPressed());
  EXPECT_EQ(joystick->Horizontal(), 0.f) << "axes 0 at once";
  // The knob was held at the rim, at 50, so a value still above 10 shows that it's on its way and
  // hasn't jumped.
  EXPECT_GT(KnobAt().x, 10.f) << "the knob glides back";
  world_->RunFor(1);
  EXPECT_NEAR(KnobAt().x, 0, 1e-4f);
  EXPECT_FLOAT_EQ(circle->alpha(), 0.1f);
  EXPECT_FLOAT_EQ(knob->alpha(), 0.1f);
}

TEST_F(ScreenJoystickTest, PressedAgainWhileTheKnobGlidesBackMeasuresFromTheCentre) {
  Build();
  Step();
  Press(kCentre + Vec2{100, 0});
  Release(kCentre + Vec2{100, 0});
  world_->RunFor(0.1f);
  // The knob must still be well away from the centre here, otherwise the second press wouldn't
  // test anything.
  ASSERT_GT(KnobAt().x, 20.f);
  Press(kCentre);
  // The finger is at the circle's centre while the knob isn't. Measuring from the knob's current
  // place would give a negative axis instead of 0.
  EXPECT_NEAR(joystick->Horizontal(), 0, 1e-4f);
  EXPECT_NEAR(KnobAt().x, 0, 1e-3f) << "the knob jumps under the finger and stays";
  world_->RunFor(1);
  EXPECT_NEAR(KnobAt().x, 0, 1e-3f);
}

TEST_F(ScreenJoystickTest, KeyboardAxesAreReadBesideTheJoysticks) {
  Build();
  Step();
  input().InjectKey(engine::KeyCode::Right, true);
  Press(kCentre + Vec2{-25, 0});
  // The caller adds the two sources. The key gives 1 and the finger -25 / 50 = -0.5, so the sum is
  // 0.5, while neither value alone is changed by the other.
  const float horizontal = input().GetAxis("Horizontal") + joystick->Horizontal();
  EXPECT_FLOAT_EQ(input().GetAxis("Horizontal"), 1.f);
  EXPECT_FLOAT_EQ(horizontal, 0.5f);
  EXPECT_FLOAT_EQ(input().GetAxis("Vertical") + joystick->Vertical(), 0.f);
}

TEST_F(ScreenJoystickTest, HideWhileHeldReleasesThenHides) {
  Build();
  Step();
  Press(kCentre + Vec2{40, 0});
  ASSERT_TRUE(joystick->IsPressed());
  joystick->Hide();
  // No step is run after Hide, so the release, the zeroed axes and the inactive object must all be
  // in place when it returns.
  EXPECT_FALSE(joystick->IsPressed());
  EXPECT_EQ(joystick->Horizontal(), 0.f);
  EXPECT_FALSE(joystick->IsEnabled());
  EXPECT_FALSE(joystick->IsVisible());
  EXPECT_FALSE(joystick->object().activeSelf());
  // Build puts no collider on the circle; this one comes from the joystick, which also has to
  // switch it off.
  EXPECT_FALSE(circle->object().GetComponent<engine::Collider2D>()->enabled());
  EXPECT_EQ(joystick->CurrentTouchId(), UIScreenJoystick::kNoTouch);
}

TEST_F(ScreenJoystickTest, StartingHiddenWaitsForShow) {
  Build({.startsVisible = false});
  Step();
  EXPECT_FALSE(joystick->object().activeSelf());
  EXPECT_FALSE(joystick->IsEnabled());
  // A press while hidden must leave no trace: the knob stays at 0, and the finger is lifted again
  // before Show.
  Press(kCentre + Vec2{40, 0});
  Release(kCentre + Vec2{40, 0});
  EXPECT_EQ(KnobAt().x, 0.f);
  joystick->Show();
  // Show works at once, with no step in between, and the next press is read normally.
  EXPECT_TRUE(joystick->IsEnabled());
  EXPECT_TRUE(joystick->IsVisible());
  Press(kCentre + Vec2{40, 0});
  EXPECT_NEAR(joystick->Horizontal(), 0.8f, 1e-4f);
}

TEST_F(ScreenJoystickTest, DisabledTheCircleTakesNoPress) {
  Build();
  Step();
  joystick->Disable();
  Press(kCentre + Vec2{40, 0});
  EXPECT_FALSE(joystick->IsPressed());
  // The first finger is lifted before Enable, so the press that counts is a new one.
  Release(kCentre + Vec2{40, 0});
  joystick->Enable();
  Press(kCentre + Vec2{40, 0});
  EXPECT_TRUE(joystick->IsPressed());
}

TEST_F(ScreenJoystickTest, MissingPartsAreReportedAndTheJoystickNeverMoves) {
  Build({.withParts = false});
  Step();
  EXPECT_EQ(world_->log().Entries().back().message, "You must drag the joystick components");
  // With no background set, the joystick adds no collider to the circle, so there's nothing for
  // the press below to hit.
  EXPECT_EQ(circle->object().GetComponent<engine::Collider2D>(), nullptr);
  Press(kCentre + Vec2{40, 0});
  EXPECT_FALSE(joystick->IsPressed());
  EXPECT_EQ(KnobAt().x, 0.f);
}

TEST_F(ScreenJoystickTest, ACircleWithItsOwnColliderKeepsIt) {
  {
    // This scope encloses the one inside Build, and the collider is added before it closes and
    // before the first step, so it's already there when the joystick starts.
    engine::World::BuildScope scope(world());
    Build();
    auto& own = circle->object().AddComponent<engine::CircleCollider2D>();
    own.radius = 100;
  }
  Step();
  // Counted through the base class, so an added collider of any shape would make this 2.
  EXPECT_EQ(circle->object().GetComponents<engine::Collider2D>().size(), 1u);
  // {90, 90} is about 127 from the centre, beyond the collider's radius of 100 but within the
  // widget's half width of 100 on both axes.
  Press(kCentre + Vec2{90, 90});  // inside the square, outside the round collider
  EXPECT_FALSE(joystick->IsPressed());
}

// A 300 by 300 background with four 100 by 100 areas centred 100 units out, one on each side. The
// areas have a higher depth than the background, and the middle and the corners belong to the
// background alone.
class AnalogStickTest : public ui_test::UIScene {
 protected:
  static constexpr Vec2 kPad{300, 0};

  AnalogStickTest() {
    engine::World::BuildScope scope(world());
    Object& o = root_->AddChild("Pad");
    o.transform().SetLocalPosition({kPad.x, kPad.y, 0});
    sprite = &o.AddComponent<engine::UISprite>();
    Object& back = Box("Background", o, {0, 0}, 300, 300, 0);
    Object& l = Box("Left", o, {-100, 0}, 100, 100, 1);
    Object& r = Box("Right", o, {100, 0}, 100, 100, 1);
    Object& t = Box("Top", o, {0, 100}, 100, 100, 1);
    Object& b = Box("Bottom", o, {0, -100}, 100, 100, 1);
    pad = &o.AddComponent<UIScreenAnalogStick>();
    pad->background = back.GetComponent<engine::Collider2D>();
    pad->left = l.GetComponent<engine::Collider2D>();
    pad->right = r.GetComponent<engine::Collider2D>();
    pad->top = t.GetComponent<engine::Collider2D>();
    pad->bottom = b.GetComponent<engine::Collider2D>();
    pad->sprite = sprite;
  }

  UIScreenAnalogStick* pad = nullptr;
  engine::UISprite* sprite = nullptr;
};

TEST_F(AnalogStickTest, TheAreaUnderTheFingerSetsTheAxes) {
  struct Case {
    const char* name;
    Vec2 at;
    float horizontal, vertical;
  };
  // The right area covers x from 50 to 150 and y from -50 to 50, so {100, 0} is inside it, while
  // {120, 120} is in no area and gives 0 on both axes.
  const std::vector<Case> cases = {
      {"left", {-100, 0}, -1, 0},   {"right", {100, 0}, 1, 0}, {"top", {0, 100}, 0, 1},
      {"bottom", {0, -100}, 0, -1}, {"centre", {0, 0}, 0, 0},  {"corner of the pad", {120, 120}, 0, 0},
  };
  Step();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Press(kPad + c.at);
    // The finger rests for several frames, so the axes have to last as long as the touch and not
    // just for the frame of the press.
    for (int frame = 0; frame < 3; ++frame) {
      EXPECT_EQ(pad->Horizontal(), c.horizontal);
      EXPECT_EQ(pad->Vertical(), c.vertical);
      Step();
    }
    Release(kPad + c.at);
    EXPECT_EQ(pad->Horizontal(), 0.f);
    EXPECT_EQ(pad->Vertical(), 0.f);
  }
  EXPECT_FALSE(pad->IsPressed()) << "the pad never sets it";
}

TEST_F(AnalogStickTest, SlidingOntoAnotherAreaTurnsInTheNextFrame) {
  Step();
  Press(kPad + Vec2{-100, 0});
  EXPECT_EQ(pad->Horizontal(), -1.f);
  Move(kPad + Vec2{0, 100});
  // Leaving the left area must clear its axis; otherwise the pad would report left and up
  // together.
  EXPECT_EQ(pad->Horizontal(), 0.f);
  EXPECT_EQ(pad->Vertical(), 1.f);
  Move(kPad + Vec2{500, 300});  // off the pad, still held
  EXPECT_EQ(pad->Horizontal(), 0.f);
  EXPECT_EQ(pad->Vertical(), 0.f);
}

TEST_F(AnalogStickTest, ThePictureSettlesOnTheLastRequestOfTheFrame) {
  Step();
  // Lets the picture settle at its resting alpha first, so the rise after the press starts from a
  // known value.
  world_->RunFor(0.6f);
  EXPECT_FLOAT_EQ(sprite->alpha(), 0.1f);
  Press(kPad + Vec2{100, 0});
  world_->RunFor(0.25f);
  EXPECT_GT(sprite->alpha(), 0.1f);
  EXPECT_LT(sprite->alpha(), 1.f);
  // The requests are repeated in every frame of the hold, and the fade still has to arrive at 1
  // within about 0.55 seconds.
  world_->RunFor(0.3f);
  EXPECT_FLOAT_EQ(sprite->alpha(), 1.f) << "held: asked for 0.1 four times and 1 once every frame";
  EXPECT_FLOAT_EQ(pad->CurrentAlpha(), 1.f);
  Release(kPad + Vec2{100, 0});
  world_->RunFor(0.6f);
  EXPECT_FLOAT_EQ(sprite->alpha(), 0.1f);
}

TEST_F(AnalogStickTest, EnableAndDisableOnlyChangeTheFlag) {
  Step();
  pad->Disable();
  EXPECT_FALSE(pad->IsEnabled());
  Press(kPad + Vec2{-100, 0});
  // Unlike the round joystick, the pad goes on reading the finger while disabled, so callers have
  // to look at IsEnabled themselves.
  EXPECT_EQ(pad->Horizontal(), -1.f);
  pad->Enable();
  EXPECT_TRUE(pad->IsEnabled());
}

}  // namespace

/*
 * Turns injected touches, keys and text, and raw SDL events, into per-frame input state and checks
 * what can be read back. A test queues events with the Inject calls or with Feed, calls Step to
 * run one frame of the world, and then reads Input, so state read before the step still belongs to
 * the frame before. Touch positions count upward from the bottom of the display, while SDL counts
 * downward from the top. The closing test reads Input with no world at all.
 */
#include "engine/input/input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/display/display.h"
#include "engine/display/null_display.h"
#include "engine/testing/world.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vec2;

class InputTest : public ::testing::Test {
 protected:
  // display_ and world_ are both built before this body runs, so the pointer handed over here
  // refers to a finished object.
  InputTest() { engine::Display::SetCurrent(&display_); }
  // A destructor body runs before the members are destroyed, so the current display is cleared
  // while display_ still exists and no stale pointer is left for the next test.
  ~InputTest() override { engine::Display::SetCurrent(nullptr); }
  Input& input() { return world_->Service<Input>(); }
  void Step() { world_.Step(); }

  // The size matters to the SDL test, which scales finger positions by it and flips y with it: a
  // mouse at y 60 reads as 600 - 60 = 540.
  engine::NullDisplay display_{800, 600};
  engine::testing::World world_;
};

TEST_F(InputTest, TouchPhasesAcrossFrames) {
  input().InjectTouch(3, TouchPhase::Began, {10, 20});
  EXPECT_EQ(input().touchCount(), 0) << "nothing shows before the next frame";
  Step();
  ASSERT_EQ(input().touchCount(), 1);
  EXPECT_EQ(input().touches()[0].fingerId, 3);
  EXPECT_EQ(input().touches()[0].phase, TouchPhase::Began);
  // A finger also drives the mouse button, so code that asks only for the mouse works with touch
  // as well.
  EXPECT_TRUE(input().GetMouseButtonDown());

  // With no new events the touch stays in the list and ages from Began to Stationary, while the
  // event list holds just the events of this frame and is empty.
  Step();
  EXPECT_EQ(input().FindTouch(3)->phase, TouchPhase::Stationary);
  EXPECT_TRUE(input().touchEvents().empty());

  input().InjectTouch(3, TouchPhase::Moved, {15, 20});
  input().InjectTouch(3, TouchPhase::Moved, {25, 28});
  Step();
  const engine::Touch* t = input().FindTouch(3);
  EXPECT_EQ(t->phase, TouchPhase::Moved);
  EXPECT_EQ(t->position, (Vec2{25, 28}));
  // The delta is taken from where the last frame left the finger, (10, 20), not from the first of
  // the two moves: 25 - 10 = 15 and 28 - 20 = 8.
  EXPECT_EQ(t->deltaPosition, (Vec2{15, 8}));
  ASSERT_EQ(input().touchEvents().size(), 1u) << "moves of one frame arrive as one";
  EXPECT_EQ(input().touchEvents()[0].position, (Vec2{25, 28}));

  input().InjectTouch(3, TouchPhase::Ended, {25, 28});
  Step();
  EXPECT_EQ(input().FindTouch(3)->phase, TouchPhase::Ended);
  EXPECT_TRUE(input().GetMouseButtonUp());
  // An ended touch stays readable for the frame that reports it and is gone one frame later, but
  // the pointer keeps its last place.
  Step();
  EXPECT_EQ(input().touchCount(), 0);
  EXPECT_EQ(input().pointerPosition(), (Vec2{25, 28}));
}

// Finger 0 goes down and up within one frame. The event list keeps all three events in the order
// they came, while the touch list has one entry per finger and shows its latest phase.
TEST_F(InputTest, ShortTapKeepsBothEdgesInOrder) {
  input().InjectTouch(0, TouchPhase::Began, {1, 1});
  input().InjectTouch(1, TouchPhase::Began, {5, 5});
  input().InjectTouch(0, TouchPhase::Ended, {1, 1});
  Step();
  const auto& events = input().touchEvents();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].phase, TouchPhase::Began);
  EXPECT_EQ(events[1].fingerId, 1);
  EXPECT_EQ(events[2].phase, TouchPhase::Ended);
  EXPECT_EQ(input().FindTouch(0)->phase, TouchPhase::Ended);
  EXPECT_EQ(input().FindTouch(1)->phase, TouchPhase::Began);
}

// Finger 4 never began, so neither the move nor the release may open a touch for it.
TEST_F(InputTest, StrayMovesAndReleasesAreIgnored) {
  input().InjectTouch(4, TouchPhase::Moved, {1, 1});
  input().InjectTouch(4, TouchPhase::Ended, {1, 1});
  Step();
  EXPECT_TRUE(input().touchEvents().empty());
  EXPECT_EQ(input().touchCount(), 0);
}

TEST_F(InputTest, KeysHaveOneFrameEdges) {
  input().InjectKey(KeyCode::Escape, true);
  Step();
  EXPECT_TRUE(input().GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(input().GetKey(KeyCode::Escape));
  EXPECT_FALSE(input().GetKeyUp(KeyCode::Escape));
  Step();
  EXPECT_FALSE(input().GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(input().GetKey(KeyCode::Escape));
  input().InjectKey(KeyCode::Escape, false);
  Step();
  EXPECT_TRUE(input().GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(input().GetKey(KeyCode::Escape));
  Step();
  EXPECT_FALSE(input().GetKeyUp(KeyCode::Escape)) << "released this frame only";

  // Pressed and released between two frames: both edges in the next one.
  EXPECT_TRUE(input().InjectKey("Return", true));
  EXPECT_TRUE(input().InjectKey("Return", false));
  Step();
  EXPECT_TRUE(input().GetKeyDown(KeyCode::Return));
  EXPECT_TRUE(input().GetKeyUp(KeyCode::Return));
  EXPECT_FALSE(input().GetKey(KeyCode::Return));

  // An unknown name is reported both ways: the call returns false and a warning text goes to the
  // log.
  EXPECT_FALSE(input().InjectKey("Hyper", true));
  EXPECT_TRUE(world_.log().ContainsText("Unknown key 'Hyper'"));
}

// Opposite keys cancel, -1 + 1 = 0, but Left and A mean the same direction and give -1, not -2.
TEST_F(InputTest, KeyboardAxesReadTheHeldKeys) {
  struct Case {
    std::vector<KeyCode> held;
    float horizontal, vertical;
  };
  const Case cases[] = {
      {{}, 0, 0},
      {{KeyCode::Left}, -1, 0},
      {{KeyCode::D}, 1, 0},
      {{KeyCode::Up, KeyCode::Right}, 1, 1},
      {{KeyCode::S}, 0, -1},
      {{KeyCode::Left, KeyCode::Right}, 0, 0},
      {{KeyCode::Left, KeyCode::A}, -1, 0},
  };
  for (const Case& c : cases) {
    for (KeyCode k : c.held) input().InjectKey(k, true);
    Step();
    EXPECT_EQ(input().GetAxis("Horizontal"), c.horizontal);
    EXPECT_EQ(input().GetAxis("Vertical"), c.vertical);
    // The keys are let go and a frame is run, so that the next case starts with nothing held.
    for (KeyCode k : c.held) input().InjectKey(k, false);
    Step();
  }
  EXPECT_EQ(input().GetAxis("Jump"), 0);
  EXPECT_EQ(input().GetAxis("Jump"), 0);
  EXPECT_EQ(world_.log().Count(engine::log::Level::Warning), 1) << "an unknown axis warns once";
}

TEST_F(InputTest, TypedTextLastsOneFrame) {
  input().InjectText("ho");
  input().InjectText("là");
  Step();
  // Two pieces of text that arrive before the same frame are joined in the order of arrival.
  EXPECT_EQ(input().inputString(), "holà");
  Step();
  EXPECT_EQ(input().inputString(), "");
}

TEST(KeyNames, RoundTrip) {
  for (const char* name : {"Escape", "Return", "Left", "Right", "Up", "Down", "A", "Z"}) {
    EXPECT_EQ(engine::KeyName(engine::KeyCodeFromName(name)), name);
  }
  // A lower-case letter is accepted, but a shortened name is not matched to the full one and gives
  // None.
  EXPECT_EQ(engine::KeyCodeFromName("q"), KeyCode::Q);
  EXPECT_EQ(engine::KeyCodeFromName("Esc"), KeyCode::None);
}

TEST_F(InputTest, SdlEventsBecomeTouchesKeysAndText) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 100;
  e.button.y = 50;  // from the top: 550 from the bottom
  input().Feed(e);
  // SDL_Event is a union, so it is zeroed before each new kind of event; otherwise bytes of the
  // last kind would show through in the fields of the next.
  e = {};
  e.type = SDL_MOUSEMOTION;
  e.motion.state = SDL_BUTTON_LMASK;
  e.motion.x = 110;
  e.motion.y = 60;
  input().Feed(e);
  // SDL's mouse copy of a finger is dropped; the finger itself counts.
  e = {};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.which = SDL_TOUCH_MOUSEID;
  e.button.button = SDL_BUTTON_LEFT;
  input().Feed(e);
  e = {};
  e.type = SDL_FINGERDOWN;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = 987654;
  // SDL gives finger positions as fractions of the window, from the top left: 0.5 * 800 = 400 and
  // (1 - 0.25) * 600 = 450.
  e.tfinger.x = 0.5f;
  e.tfinger.y = 0.25f;
  input().Feed(e);
  e = {};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_ESCAPE;
  input().Feed(e);
  e.key.repeat = 1;  // repeats are not new presses
  input().Feed(e);
  e = {};
  e.type = SDL_TEXTINPUT;
  SDL_strlcpy(e.text.text, "ñ", sizeof(e.text.text));
  input().Feed(e);
  Step();

  const engine::Touch* mouse = input().FindTouch(Input::kMouseTouchId);
  ASSERT_NE(mouse, nullptr);
  // This is the place of the motion event. The mouse copy of the finger, fed later with x and y of
  // 0, has not moved it.
  EXPECT_EQ(mouse->position, (Vec2{110, 540}));
  // A press and a move in the same frame still read as Began, so the start of the touch is not
  // lost.
  EXPECT_EQ(mouse->phase, TouchPhase::Began);
  const engine::Touch* finger = input().FindTouch(0);
  ASSERT_NE(finger, nullptr) << "the first finger gets id 0";
  EXPECT_EQ(finger->position, (Vec2{400, 450}));
  EXPECT_EQ(input().touchCount(), 2);
  EXPECT_TRUE(input().GetKeyDown(KeyCode::Escape));
  EXPECT_EQ(input().inputString(), "ñ");

  e = {};
  e.type = SDL_FINGERUP;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = 987654;
  e.tfinger.x = 0.5f;
  e.tfinger.y = 0.25f;
  input().Feed(e);
  // Only the type and the finger id change; the touch device and the position carry over from the
  // release. As the release is fed first, id 0 is free again by the time the new finger asks for
  // one.
  e.type = SDL_FINGERDOWN;
  e.tfinger.fingerId = 5;
  input().Feed(e);
  Step();
  EXPECT_EQ(input().FindTouch(0)->phase, TouchPhase::Began) << "a lifted finger's id is given again";
}

// Input::Current can be used without a world and then reads as idle, so callers need no check. The
// first line makes sure that no world of an earlier test is still current.
TEST(InputCurrent, IdleWithoutAWorld) {
  EXPECT_EQ(engine::World::Current(), nullptr);
  EXPECT_EQ(Input::Current().touchCount(), 0);
  EXPECT_FALSE(Input::Current().GetKey(KeyCode::Escape));
}

}  // namespace

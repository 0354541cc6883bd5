// The window where the child picks the joystick's side: its level colours, the docking of the
// joystick and the counter, and the fade that leaves it out of the way.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/messages/message.h"
#include "engine/ui/ui_event_listener.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_sprite.h"
#include "framework/interface/ui_elements_position.h"
#include "framework/interface/ui_joystick_selection_window.h"
#include "tests/framework/interface/ui_widget_scene.h"

namespace widget_test {
namespace {

using Common::Interface::UIElementsPosition;
using Common::Interface::UIJoystickSelectionWindow;

// The same constants place the choice buttons and aim the taps, so the two can't drift apart.
constexpr Vec2 kLeftChoice{-200, 0};
constexpr Vec2 kRightChoice{200, 0};

// Turns 0 to 255 channels into the engine's 0 to 1 range with full alpha: 221 becomes about 0.867.
// The colours are compared with exact equality, so the expected values need this same float
// division.
engine::Color Rgb(int r, int g, int b) { return {r / 255.f, g / 255.f, b / 255.f, 1}; }

// A window with its panel, sprites and two choice buttons bound as the scene binds them; a joystick
// and (optionally) a counter, each with a left and a right dock.
class JoystickSelectionWindowTest : public WidgetScene {
 protected:
  // Every call adds new objects under the root and points the fixture's fields at them. What an
  // earlier call built stays in the scene until the caller destroys it, and counter keeps its old
  // value when withCounter is false.
  UIJoystickSelectionWindow& Build(int level, bool withCounter, bool withActivity = true) {
    engine::World::BuildScope scope(world());
    leftDock = &root_->AddChild("LeftDock");
    leftDock->transform().SetLocalPosition({-500, -250, 0});
    rightDock = &root_->AddChild("RightDock");
    rightDock->transform().SetLocalPosition({500, -250, 0});
    joystick = &Docked("Joystick");
    if (withCounter) counter = &Docked("Counter");

    Object& o = Panel("Selection", *root_, 5);
    panel = o.GetComponent<engine::UIPanel>();
    windowSprite = &o.AddChild("Window").AddComponent<engine::UISprite>();
    frameSprite = &o.AddChild("Frame").AddComponent<engine::UISprite>();
    selection = &o.AddComponent<UIJoystickSelectionWindow>();
    selection->joystick = *joystick;
    if (withCounter) selection->counter = *counter;
    selection->window = *windowSprite;
    selection->frame = *frameSprite;
    if (withActivity) selection->activity = MakeActivity(level);
    // The click handlers outlive this call, and the field selection is overwritten by the next
    // Build, so they capture their own handle to this window.
    const engine::Handle<UIJoystickSelectionWindow> self(selection);
    engine::UIEventListener::Get(Tappable("Left", o, kLeftChoice)).onClick.Connect([self](Object&) {
      // The click travels as a message by name, so a tap works only if the window answers to
      // exactly this name.
      engine::SendMessage(self->object(), "OnLeftClick");
    });
    engine::UIEventListener::Get(Tappable("Right", o, kRightChoice)).onClick.Connect([self](Object&) {
      engine::SendMessage(self->object(), "OnRightClick");
    });
    return *selection;
  }

  // Starts the element away from both docks, directly under the root at {0, 100, 0}. A local
  // position of zero later on can therefore only come from docking.
  UIElementsPosition& Docked(const std::string& name) {
    Object& o = root_->AddChild(name);
    o.transform().SetLocalPosition({0, 100, 0});
    auto& position = o.AddComponent<UIElementsPosition>();
    position.leftOffset = leftDock;
    position.rightOffset = rightDock;
    return position;
  }

  // Docking shows as a change of parent, so the tests compare the parent with leftDock or
  // rightDock.
  static Object* DockOf(const UIElementsPosition* element) { return element->object().parent(); }

  Object* leftDock = nullptr;
  Object* rightDock = nullptr;
  UIElementsPosition* joystick = nullptr;
  // Null stands for a case without a counter; the choice test uses it to decide what to check and
  // destroy.
  UIElementsPosition* counter = nullptr;
  engine::UIPanel* panel = nullptr;
  engine::UISprite* windowSprite = nullptr;
  engine::UISprite* frameSprite = nullptr;
  UIJoystickSelectionWindow* selection = nullptr;
};

TEST_F(JoystickSelectionWindowTest, TakesTheColoursOfTheActivitysLevelBeforeTheFirstFrame) {
  struct Case {
    int level;
    engine::Color window;
    engine::Color frame;
  };
  const std::vector<Case> cases = {
      {1, Rgb(221, 147, 60), Rgb(221, 110, 0)},
      {3, Rgb(157, 196, 226), Rgb(86, 131, 165)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    Build(c.level, true);
    // Still white straight after Build, so the colours checked below must have been set during the
    // step.
    EXPECT_EQ(windowSprite->color(), engine::Color::White()) << "not before the first frame";
    Step();
    EXPECT_EQ(selection->Panel(), panel);
    EXPECT_EQ(windowSprite->color(), c.window);
    EXPECT_EQ(frameSprite->color(), c.frame);
    // Only the window goes. The docks, joystick and counter of the finished case stay in the scene
    // while the next Build points the fixture at new ones.
    world().Destroy(panel->object());
    Step();
  }
  EXPECT_TRUE(Errors().empty());
}

TEST_F(JoystickSelectionWindowTest, WithoutAnActivityItSaysSoAndKeepsItsColours) {
  Build(1, true, /*withActivity=*/false);
  Step();
  EXPECT_EQ(windowSprite->color(), engine::Color::White());
  EXPECT_EQ(frameSprite->color(), engine::Color::White());
  // The whole list is compared, so a second error of any kind would fail here as well.
  EXPECT_EQ(Errors(),
            (std::vector<std::string>{"UIJoystickSelectionWindow on 'Selection': no activity set"}));
}

TEST_F(JoystickSelectionWindowTest, AChoiceDocksTheJoystickThereAndTheCounterOppositeThenFades) {
  struct Case {
    const char* name;
    Vec2 tap;
    bool withCounter;
    bool joystickLeft;
  };
  const std::vector<Case> cases = {
      {"left", kLeftChoice, true, true},
      {"right", kRightChoice, true, false},
      {"left, no counter", kLeftChoice, false, true},
      {"right, no counter", kRightChoice, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Build doesn't clear this field. Without the reset, the third case would look at the counter
    // destroyed at the end of the second.
    counter = nullptr;
    Build(2, c.withCounter);
    Step();
    Tap(c.tap);
    EXPECT_EQ(DockOf(joystick), c.joystickLeft ? leftDock : rightDock);
    // The {0, 100, 0} given by Docked must be gone, not carried over as an offset from the dock.
    EXPECT_EQ(joystick->transform().localPosition(), (Vec3{0, 0, 0}));
    if (counter != nullptr) {
      EXPECT_EQ(DockOf(counter), c.joystickLeft ? rightDock : leftDock);
    }

    // Checks the fade in the middle and after its end: partly transparent after 0.25 seconds,
    // fully gone after 0.55 in all. An instant hide would fail the first check.
    Run(0.25f);
    EXPECT_GT(panel->alpha(), 0.01f);
    EXPECT_LT(panel->alpha(), 0.99f);
    Run(0.3f);
    EXPECT_FLOAT_EQ(panel->alpha(), 0);

    world().Destroy(panel->object());
    // The joystick, counter and docks don't belong to the window's object, so each has to be
    // destroyed by itself before the next case.
    world().Destroy(joystick->object());
    if (counter != nullptr) world().Destroy(counter->object());
    world().Destroy(*leftDock);
    world().Destroy(*rightDock);
    Step();
  }
  EXPECT_TRUE(Errors().empty());
}

TEST_F(JoystickSelectionWindowTest, OnceFadedItsChoicesTakeNoMoreTouches) {
  Build(2, true);
  Step();
  Tap(kRightChoice);
  Run(0.6f);
  ASSERT_FLOAT_EQ(panel->alpha(), 0);
  // Lands where the left button was. If it still took touches, the joystick and the counter would
  // swap docks.
  Tap(kLeftChoice);
  Run(0.6f);
  EXPECT_EQ(DockOf(joystick), rightDock) << "an invisible button never moves the joystick mid-play";
  EXPECT_EQ(DockOf(counter), leftDock);
}

TEST_F(JoystickSelectionWindowTest, AChoiceBeforeTheFirstFrameStillFades) {
  Build(2, true);
  // Called directly, with no step since Build, so the choice arrives before the window has had a
  // frame. The fade must still reach the panel.
  selection->OnLeftClick();
  Run(0.6f);
  EXPECT_EQ(DockOf(joystick), leftDock);
  EXPECT_FLOAT_EQ(panel->alpha(), 0);
}

}  // namespace
}  // namespace widget_test

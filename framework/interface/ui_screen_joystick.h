#pragma once
// The round on-screen joystick: a knob that follows the finger inside a circle; its offset from the
// centre, limited to the circle, gives the two axes.

#include <climits>
#include <string_view>

#include "engine/math/math.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_widget.h"
#include "framework/interface/ui_virtual_joystick.h"

namespace engine {
class Object;
}

namespace Common::Interface {

// Only the finger that pressed the circle drives the knob. There is no dead zone: any offset moves the
// axes, and (Horizontal, Vertical) always lies within the unit circle. On release the axes are 0 at
// once, the knob glides back over draggableReturnTime and the alpha fades back over fadeTime.
class UIScreenJoystick : public UIVirtualJoystick {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UIScreenJoystick";
  std::string_view TypeName() const override { return kTypeName; }

  // No touch drives the knob.
  static constexpr int kNoTouch = INT_MAX;

  // Scene values.
  engine::Handle<engine::UIWidget> background;  // the circle: takes the press and the drags
  engine::Handle<engine::UIWidget> draggable;   // the knob
  float draggableReturnTime = 1;                // seconds
  float draggableOffset = 0;                    // margin taken off the radius, UI units

  // The largest knob offset, UI units: half the circle's width less half the knob's, less the margin.
  float MaxRadius() const { return maxRadius; }
  // The finger's offset from the centre before limiting, UI units.
  float Distance() const { return distance; }
  int CurrentTouchId() const { return currentTouchId; }

  // Background and knob take the alpha at once.
  void UpdatePanelAlpha(float value) override;
  void Enable() override;
  void Disable() override;
  // A release first, then hidden.
  void Hide() override;

  virtual void OnButtonPress(engine::Object* object, bool pressed);
  virtual void OnButtonDrag(engine::Object* object, engine::Vec2 delta);
  virtual void UpdateDraggable();

 protected:
  void Awake() override;
  void Start() override;

  engine::Vec2 screenCenter;
  float maxRadius = 0;
  float distance = 0;
  int currentTouchId = kNoTouch;
};

}  // namespace Common::Interface

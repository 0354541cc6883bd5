#pragma once
// The base of the on-screen controls that steer a character: two axes, Horizontal and Vertical, each
// between -1 and 1 (right and up positive), which activities read every frame beside their keys.

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_root.h"

namespace Common::Interface {

// Untouched, a control rests at the faint normalStateAlpha; touched, it is fully visible. A hidden
// control is inactive and disabled until Show().
class UIVirtualJoystick : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UIVirtualJoystick";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values.
  float fadeTime = 1;  // seconds
  float normalStateAlpha = 0.1f;
  bool startsVisible = true;  // false: hidden before the first frame

  // The nearest UI root above the control, found at creation.
  engine::Handle<engine::UIRoot> uiRoot;

  bool IsEnabled() const { return isEnabled; }
  bool IsVisible() const { return isVisible; }
  bool IsPressed() const { return isPressed; }
  float Horizontal() const { return horizontal; }
  float Vertical() const { return vertical; }
  // The alpha the control is at or fading to.
  float CurrentAlpha() const { return currentAlpha; }

  virtual void UpdatePanelAlpha(float value);
  virtual void Enable();
  virtual void Disable();
  // Activates the control's object when it is inactive, and enables it.
  virtual void Show();
  // Disables the control and deactivates its object.
  virtual void Hide();

 protected:
  void Awake() override;
  void Start() override;

  bool isEnabled = true;
  bool isVisible = true;
  bool isPressed = false;
  float currentAlpha = 0;
  float horizontal = 0;
  float vertical = 0;
};

}  // namespace Common::Interface

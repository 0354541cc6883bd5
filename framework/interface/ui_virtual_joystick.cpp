/*
 * Keeps the enabled and visible flags in step with the object's active state as the control is
 * shown and hidden.
 */
#include "framework/interface/ui_virtual_joystick.h"

#include "engine/scene/object.h"

namespace Common::Interface {

void UIVirtualJoystick::Awake() { uiRoot = engine::UIRoot::Find(object()); }

void UIVirtualJoystick::Start() {
  // The resting alpha is set before a possible Hide, so a control that starts hidden already has
  // it when shown.
  UpdatePanelAlpha(normalStateAlpha);
  if (!startsVisible) Hide();
}

void UIVirtualJoystick::UpdatePanelAlpha(float value) { currentAlpha = value; }

void UIVirtualJoystick::Enable() { isEnabled = true; }

void UIVirtualJoystick::Disable() { isEnabled = false; }

void UIVirtualJoystick::Show() {
  if (!object().activeSelf()) object().SetActive(true);
  Enable();
  isVisible = true;
}

void UIVirtualJoystick::Hide() {
  Disable();
  object().SetActive(false);
  isVisible = false;
}

}  // namespace Common::Interface

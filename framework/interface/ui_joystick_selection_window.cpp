/*
 * Both button messages end in one docking step, which moves the joystick to the clicked side and
 * the counter to the opposite one, then fades the panel out. The tint for the activity's level is
 * applied once at start and does not depend on the choice. Each reference is checked where it is
 * used, so a missing one skips only its own step.
 */
#include "framework/interface/ui_joystick_selection_window.h"

#include <string>

#include "engine/log/log.h"
#include "engine/scene/object.h"
#include "foundation/ui/ui_extensions.h"
#include "framework/interface/ui_counter.h"

namespace Common::Interface {

using Side = UIElementsPosition::Side;

const engine::MessageTable& UIJoystickSelectionWindow::Messages() const {
  static const engine::MessageTable table = engine::MessageTable::For<UIJoystickSelectionWindow>(
      Behaviour::Messages(), {{"OnLeftClick", &UIJoystickSelectionWindow::OnLeftClick},
                              {"OnRightClick", &UIJoystickSelectionWindow::OnRightClick}});
  return table;
}

void UIJoystickSelectionWindow::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(joystick);
  visitor(counter);
  visitor(window);
  visitor(frame);
  visitor(activity);
  visitor(panel);
}

void UIJoystickSelectionWindow::Start() {
  // Taken ahead of the activity check, so a window without an activity can still fade out.
  panel = object().GetComponent<engine::UIPanel>();
  const Common::Logic::Activity* owner = activity.Get();
  if (owner == nullptr) {
    engine::log::Error("UIJoystickSelectionWindow on '" + object().name() + "': no activity set");
    return;
  }
  if (auto* sprite = window.Get()) sprite->SetColor(UICounter::GetBackgroundColor(owner->Level()));
  if (auto* sprite = frame.Get()) sprite->SetColor(UICounter::GetBorderColor(owner->Level()));
}

void UIJoystickSelectionWindow::OnLeftClick() { Dock(Side::Left, Side::Right); }

void UIJoystickSelectionWindow::OnRightClick() { Dock(Side::Right, Side::Left); }

// A missing joystick is logged but does not end the step: the counter still moves and the window
// still closes, so the child is not left in front of it.
void UIJoystickSelectionWindow::Dock(Side joystickSide, Side counterSide) {
  if (auto* control = joystick.Get()) {
    control->Set(joystickSide);
  } else {
    engine::log::Error("UIJoystickSelectionWindow on '" + object().name() + "': no joystick set");
  }
  if (auto* badge = counter.Get()) badge->Set(counterSide);
  Hide();
}

void UIJoystickSelectionWindow::Hide() {
  // A choice made before the first frame still finds the panel.
  if (panel.IsNone()) panel = object().GetComponent<engine::UIPanel>();
  if (auto* p = panel.Get()) UIExtensions::Animate(*p, kHideTime, engine::Prop::Alpha, 0.f);
}

}  // namespace Common::Interface

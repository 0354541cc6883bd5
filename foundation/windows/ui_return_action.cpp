/*
 * Closes the window on its own object when Escape is released, and may open another. DoHide can
 * also be called by message, without the checks made in Update.
 */
#include "foundation/windows/ui_return_action.h"

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "foundation/windows/ui_animated_window.h"

const engine::MessageTable& UIReturnAction::Messages() const {
  static const engine::MessageTable table =
      engine::MessageTable::For<UIReturnAction>({{"DoHide", &UIReturnAction::DoHide}});
  return table;
}

void UIReturnAction::Awake() { window = object().GetComponent<UIAnimatedWindow>(); }

void UIReturnAction::SetWindowToShow(UIAnimatedWindow* value) { windowToShow = value; }

void UIReturnAction::Update() {
  if (!engine::Input::Current().GetKeyUp(engine::KeyCode::Escape)) return;
  const UIAnimatedWindow* w = window.Get();
  if (w != nullptr && w->IsVisible() && !w->IsAnimating()) DoHide();
}

void UIReturnAction::DoHide() {
  // Hiding first matters, because Hide clears the shared current window that Show then sets. The
  // show does not wait for the hide animation.
  if (UIAnimatedWindow* w = window.Get()) w->Hide();
  if (UIAnimatedWindow* w = windowToShow.Get()) immediate ? w->Show(0, 0) : w->Show();
}

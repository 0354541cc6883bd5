/*
 * Switches between two windows on a click message or, when allowed, on Return, which goes through
 * the same OnClick.
 */
#include "foundation/windows/ui_navigate_action.h"

#include "engine/input/input.h"
#include "foundation/windows/ui_animated_window.h"

const engine::MessageTable& UINavigateAction::Messages() const {
  static const engine::MessageTable table =
      engine::MessageTable::For<UINavigateAction>({{"OnClick", &UINavigateAction::OnClick}});
  return table;
}

void UINavigateAction::OnClick() {
  // The hide must come first: it clears the current window shared by all windows, and the show
  // then sets it. In the reverse order none would be current.
  if (UIAnimatedWindow* w = windowToHide.Get()) immediate ? w->Hide(0, 0) : w->Hide();
  if (UIAnimatedWindow* w = windowToShow.Get()) immediate ? w->Show(0, 0) : w->Show();
}

void UINavigateAction::Update() {
  if (!enabledReturnKey || !engine::Input::Current().GetKeyUp(engine::KeyCode::Return)) return;
  const UIAnimatedWindow* show = windowToShow.Get();
  const UIAnimatedWindow* hide = windowToHide.Get();
  if (show == nullptr || hide == nullptr) return;
  if (show->IsVisible() && hide->IsVisible() && !show->IsAnimating() && !hide->IsAnimating()) OnClick();
}

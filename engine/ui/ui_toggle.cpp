/*
 * Keeps one on/off value and mirrors it in the sprite's alpha; clicks arrive through the message
 * table and change it through SetValue, as code does.
 */
#include "engine/ui/ui_toggle.h"

#include "engine/scene/object.h"
#include "engine/ui/ui_widget.h"

namespace engine {

const MessageTable& UIToggle::Messages() const {
  static const MessageTable table =
      MessageTable::For<UIToggle>(Behaviour::Messages(), {{"OnClick", &UIToggle::OnClick}});
  return table;
}

void UIToggle::VisitReferences(ReferenceVisitor& visitor) { visitor(activeSprite); }

void UIToggle::Awake() {
  // Assigned directly: for a toggle that starts off, SetValue would see no change and return
  // before Show could hide the sprite.
  value_ = startsActive;
  Show();
}

void UIToggle::SetValue(bool value, Notify notify) {
  if (value == value_) return;
  value_ = value;
  Show();
  if (notify == Notify::Yes) onChange.Raise(value_);
}

void UIToggle::Show() {
  if (UIWidget* w = activeSprite.Get()) w->SetAlpha(value_ ? 1.f : 0.f);
}

void UIToggle::OnClick() {
  if (!enabled()) return;
  if (value_ && !optionCanBeNone) return;
  SetValue(!value_);
}

}  // namespace engine

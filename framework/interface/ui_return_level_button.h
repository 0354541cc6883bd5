#pragma once
// The back-to-levels button: leaves the activity, or the activity selector, for the level selector.

#include <string_view>

#include "engine/events/event.h"
#include "engine/messages/message.h"
#include "engine/scene/component.h"
#include "foundation/windows/ui_window.h"

namespace Common::Interface {

class UIReturnLevelButton : public engine::Cloneable<UIReturnLevelButton, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UIReturnLevelButton";
  std::string_view TypeName() const override { return kTypeName; }

  UIReturnLevelButton() = default;
  UIReturnLevelButton(const UIReturnLevelButton& other) : Cloneable(other) {}

  // In an activity: UnloadActivity toward the level selector. In the menus: the activity selector's
  // animated hide, then the level selector. Ignored while an activity scene is opened or left.
  void OnClick();
  // Unsubscribes itself, then shows the level selector.
  void OnActivitySelectorHide(UIWindow& sender);

  const engine::MessageTable& Messages() const override;

 private:
  engine::ScopedConnection selectorHidden_;
};

}  // namespace Common::Interface

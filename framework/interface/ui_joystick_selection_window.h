#pragma once
// The small window at the start of a steering activity where the child chooses the side of the
// on-screen joystick; the activity's counter goes to the other side, and the window fades out.

#include <string_view>

#include "engine/messages/message.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_sprite.h"
#include "framework/interface/ui_elements_position.h"
#include "framework/logic/activity.h"

namespace Common::Interface {

// Its two choices are buttons of the scene bound to the messages "OnLeftClick" and "OnRightClick".
// Once faded it stays faded, and a faded window takes no touches.
class UIJoystickSelectionWindow : public engine::Cloneable<UIJoystickSelectionWindow, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UIJoystickSelectionWindow";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kHideTime = 0.5f;

  // Scene values; `counter` is optional.
  engine::Handle<UIElementsPosition> joystick;
  engine::Handle<UIElementsPosition> counter;
  engine::Handle<engine::UISprite> window;  // tinted with the level's background colour
  engine::Handle<engine::UISprite> frame;   // tinted with the level's border colour
  engine::Handle<Common::Logic::Activity> activity;

  // The panel on the window's object, taken before the first frame.
  engine::UIPanel* Panel() const { return panel.Get(); }

  // The joystick docked on the left and the counter on the right, then Hide; OnRightClick the
  // other way round.
  void OnLeftClick();
  void OnRightClick();
  // Fades the panel out over kHideTime.
  void Hide();

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  // Takes the panel and tints the window and the frame for the activity's level. Without an
  // activity it logs an error and leaves the colours as they are.
  void Start() override;

  engine::Handle<engine::UIPanel> panel;

 private:
  void Dock(UIElementsPosition::Side joystickSide, UIElementsPosition::Side counterSide);
};

}  // namespace Common::Interface

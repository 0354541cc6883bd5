#pragma once
// The four-way on-screen pad: left, right, up and down areas around a centre. Held on an area, one axis
// reads -1 or 1 and the other 0; its picture fades between normalStateAlpha and 1.

#include <string_view>

#include "engine/physics/collider2d.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_sprite.h"
#include "framework/interface/ui_virtual_joystick.h"

namespace Common::Interface {

// Every frame all four directions are released, then, while a press is down on the pad, the area under
// the last touch sets the axes; the centre leaves them at 0. Enable and Disable only change the flag
// the activity reads: the pad does not consult it. It never sets IsPressed.
class UIScreenAnalogStick : public UIVirtualJoystick {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UIScreenAnalogStick";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values.
  engine::Handle<engine::Collider2D> background;
  engine::Handle<engine::Collider2D> left;
  engine::Handle<engine::Collider2D> right;
  engine::Handle<engine::Collider2D> top;
  engine::Handle<engine::Collider2D> bottom;
  engine::Handle<engine::UISprite> sprite;  // faded between normalStateAlpha and 1

  // Kept for scene data; the pad's picture is set through `sprite`.
  void SetSprite(std::string_view /*name*/) {}

  // The picture's alpha is tweened to the value over 0.5 s. Within a frame only the last request
  // counts, and a request for the value already being reached keeps its tween running.
  void UpdatePanelAlpha(float value) override;

 protected:
  void Awake() override;
  void Update() override;

  // A press is down on one of the five colliders (the last press or release on any of them).
  bool pressed = false;

 private:
  void ApplySpriteAlpha();

  bool inFrame_ = false;
  engine::TweenRef fade_;
  float fadeTarget_ = 0;
};

}  // namespace Common::Interface

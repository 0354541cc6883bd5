#pragma once
// Shows a toggle's value by place: its knob slides to one end of its track while the toggle is off
// and to the other while it is on, so the state reads at a glance (and without colour).

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace engine {

class UIToggle;

class UIToggleSlide : public Cloneable<UIToggleSlide, Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "engine.UIToggleSlide";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values: the toggle (on this object when not set), the knob that slides, and its local x
  // while off and while on.
  Handle<UIToggle> toggle;
  Handle<Object> knob;
  float offX = 0;
  float onX = 0;
  // Seconds from one end to the other, on real time (a menu slides while an activity stops the clock).
  float slideTime = 0.15f;

 protected:
  void Start() override;
  void Update() override;

 private:
  // Puts the knob where the value wants it, at once or by this frame's share of the way.
  void Follow(bool atOnce);
};

}  // namespace engine

/*
 * Moves the knob's local x each frame, at constant speed, towards the end the toggle's value
 * picks.
 */
#include "engine/ui/ui_toggle_slide.h"

#include <algorithm>
#include <cmath>

#include "engine/time/clock.h"
#include "engine/ui/ui_toggle.h"

namespace engine {

void UIToggleSlide::Start() {
  if (toggle.Get() == nullptr) toggle = object().GetComponent<UIToggle>();
  // A value set before the first frame shows at once, not as a slide.
  Follow(true);
}

void UIToggleSlide::Update() { Follow(false); }

void UIToggleSlide::Follow(bool atOnce) {
  const UIToggle* t = toggle.Get();
  Object* k = knob.Get();
  if (t == nullptr || k == nullptr) return;
  const float target = t->value() ? onX : offX;
  Vec3 p = k->transform().localPosition();
  if (p.x == target) return;
  const float span = std::abs(onX - offX);
  // With ends at -20 and 20 and a slideTime of 0.2, a frame of 0.05 s moves 40 / 0.2 * 0.05 = 10
  // units.
  const float step = atOnce || slideTime <= 0 ? span : span / slideTime * Time::unscaledDeltaTime();
  p.x = p.x < target ? std::min(target, p.x + step) : std::max(target, p.x - step);
  // A knob authored outside the track can be more than one span from its target.
  if (atOnce) p.x = target;
  k->transform().SetLocalPosition(p);
}

}  // namespace engine

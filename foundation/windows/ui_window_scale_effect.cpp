/*
 * Turns the four plays into a uniform scale of the window's target, with `to` as the end for
 * showing and `from` for hiding. The base class supplies the timing and the events.
 */
#include "foundation/windows/ui_window_scale_effect.h"

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

void UIWindowScaleEffect::ScaleTo(float scale, bool reverse) {
  engine::Object* target = WindowTarget();
  if (target == nullptr) return;
  const engine::Vec3 end{scale, scale, scale};
  // No update callback is passed: the tween writes the transform itself, so nothing is left to
  // apply.
  PlayTween(
      [target, end](float duration) {
        return engine::Tween::To(target->transform(), engine::Prop::LocalScale, end, duration);
      },
      end, reverse);
}

void UIWindowScaleEffect::SetAtOnce(float scale, bool reverse) {
  engine::Object* target = WindowTarget();
  if (target == nullptr) return;
  PlayAtOnce(reverse, [target, scale] { target->transform().SetLocalScale({scale, scale, scale}); });
}

void UIWindowScaleEffect::Play() { ScaleTo(to, false); }
void UIWindowScaleEffect::PlayReverse() { ScaleTo(from, true); }
void UIWindowScaleEffect::PlayImmediate() { SetAtOnce(to, false); }
void UIWindowScaleEffect::PlayReverseImmediate() { SetAtOnce(from, true); }

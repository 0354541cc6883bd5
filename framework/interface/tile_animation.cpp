/*
 * Builds the menu tiles' show and hide effects from tweens on the root widget. PopIn sets the
 * scale at once and animates from there; PopOut waits, fades and reports its end through a
 * callback.
 */
#include "framework/interface/tile_animation.h"

#include "engine/tween/tween.h"
#include "foundation/ui/ui_extensions.h"

namespace Common::Interface::TileAnimation {

void Stop(engine::UIWidget& root) {
  // Tweens may be attached to the widget or to its object, so both are cleared.
  engine::Tween::KillAll(root);
  engine::Tween::KillAll(root.object());
}

void PopIn(engine::UIWidget& root, engine::Vec3 from, float time, float alpha) {
  root.transform().SetLocalScale(from);
  UIExtensions::Animate(root, time, engine::Prop::LocalScale, engine::Vec3{1, 1, 1});
  UIExtensions::Animate(root, time, engine::Prop::Alpha, alpha);
}

void PopOut(engine::UIWidget& root, std::optional<engine::Vec3> size, float delay, float time,
            std::function<void()> onComplete) {
  if (size) {
    UIExtensions::TweenParams scale;
    scale.prop = engine::Prop::LocalScale;
    scale.value = *size;
    scale.delay = delay;
    UIExtensions::Animate(root, time, scale);
  }
  UIExtensions::TweenParams fade;
  fade.prop = engine::Prop::Alpha;
  fade.value = 0.f;
  fade.delay = delay;
  // The callback hangs on the fade because the scale tween is optional; both share the same delay
  // and time.
  fade.onComplete = std::move(onComplete);
  UIExtensions::Animate(root, time, fade);
}

}  // namespace Common::Interface::TileAnimation

/*
 * Shows the first picture of the button's clip on waking, and keeps the on or off state in the
 * collider alone, so no separate flag can disagree with it.
 */
#include "activities/maths/a_2_1_3/interface/ui_anim_button.h"

#include "engine/physics/collider2d.h"

namespace a_2_1_3::Interface {

void UIAnimButton::Awake() {
  if (auto* picture = sprite.Get()) {
    picture->SetSpriteName(SpriteName(id));
    picture->MakePixelPerfect();
  }
}

bool UIAnimButton::IsEnabled() const {
  // Without a collider the button always counts as off.
  const auto* collider = object().GetComponent<engine::Collider2D>();
  return collider != nullptr && collider->enabled();
}

void UIAnimButton::SetIsEnabled(bool enabled) {
  if (auto* collider = object().GetComponent<engine::Collider2D>()) collider->SetEnabled(enabled);
  if (auto* picture = sprite.Get()) picture->SetAlpha(enabled ? 1.f : kDisabledAlpha);
}

}  // namespace a_2_1_3::Interface

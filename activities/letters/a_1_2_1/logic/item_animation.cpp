/*
 * Restarts the motion clip and a pop from 0.4 to full size on each activation; OutBack overshoots
 * full size before settling.
 */
#include "activities/letters/a_1_2_1/logic/item_animation.h"

#include "engine/animation/animation.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace a_1_2_1::Logic {

void ItemAnimation::OnEnable() {
  if (auto* motion = object().GetComponent<engine::Animation>()) {
    motion->Rewind();
    motion->Play();
  }
  engine::Tween::KillAll(transform());
  transform().SetLocalScale({kPopStartScale, kPopStartScale, 1});
  engine::Tween::To(transform(), engine::Prop::LocalScale, engine::Vec3{1, 1, 1}, kPopTime)
      .Ease(engine::Ease::OutBack);
}

void ItemAnimation::OnDisable() {
  // Hiding can cut the pop short, so the tween is stopped before the scale is put back to full
  // size.
  engine::Tween::KillAll(transform());
  transform().SetLocalScale({1, 1, 1});
}

}  // namespace a_1_2_1::Logic

/*
 * Keeps a drift going by chaining tweens: the end of one calls CalculateNext again for as long as
 * the component is active and enabled.
 */
#include "activities/music/a_3_1_3/logic/cell_icon.h"

#include "engine/random/random.h"
#include "engine/tween/tween.h"

namespace a_3_1_3::Logic {

void CellIcon::CalculateNext() {
  engine::Object* wobbling = target.Get();
  if (wobbling == nullptr) return;
  // An absolute local position, not a step from the present one, so the drifts do not add up: with
  // radius 10, x and y each stay between -10 and 10.
  const engine::Vec3 next{engine::random::Range(-radius, radius), engine::random::Range(-radius, radius), 0};
  engine::Tween::To(wobbling->transform(), engine::Prop::LocalPosition, next, kMoveTime)
      .Delay(engine::random::Range(0.f, kMaxDelay))
      .Ease(engine::Ease::InOutCubic)
      .OnComplete([self = engine::Handle<CellIcon>(this)] {
        if (CellIcon* icon = self.Get(); icon != nullptr && icon->isActiveAndEnabled()) icon->CalculateNext();
      });
}

void CellIcon::OnDisable() {
  if (engine::Object* wobbling = target.Get()) engine::Tween::KillAll(wobbling->transform());
}

}  // namespace a_3_1_3::Logic

/*
 * Raises and lowers the cat with relative tweens, so Show and Hide have to alternate and not
 * overlap: from y = -100 a Show ends at 100 and a Hide brings it back to -100, while two Shows in
 * a row would end at 300.
 */
#include "activities/music/a_3_3_2/logic/cat.h"

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace a_3_3_2::Logic {

void Cat::Show() {
  if (auto* controller = catController.Get()) controller->Play(0, true, true);
  engine::Tween::To(object(), engine::Prop::LocalPositionY, kRise, kRiseTime)
      .Relative()
      .Ease(engine::Ease::Linear);
}

void Cat::Hide() {
  engine::Tween::To(object(), engine::Prop::LocalPositionY, -kRise, kRiseTime)
      .Relative()
      .Ease(engine::Ease::Linear);
}

}  // namespace a_3_3_2::Logic

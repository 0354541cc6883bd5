#include "foundation/components/egg_light.h"

#include "engine/math/math.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

void EggLight::Start() {
  // Quarter turns that each go on from where the last ended, at one steady rate.
  engine::Tween::To(transform(), engine::Prop::LocalRotation, engine::Vec3{0, 0, 90}, speed)
      .Relative()
      .SpeedBased()
      .Ease(engine::Ease::Linear)
      .Loops(-1, engine::LoopType::Incremental);
}

#include "foundation/numeric/inertia.h"

#include <cmath>
#include <utility>

#include "engine/time/clock.h"

Inertia::Inertia(float startValue, float smoothTime, RangePtr limits)
    : value(startValue),
      target(startValue),
      time(smoothTime),
      prevValue(startValue),
      range_(std::move(limits)) {}

void Inertia::Update() { Step(engine::Time::deltaTime()); }

void Inertia::Step(float deltaTime) {
  if (range_) {
    if (loopRange) {
      range_->LimitLoop(*this);
    } else {
      target = range_->Limit(target);
    }
  }
  if (time <= 0) {
    // No smoothing time: the critically damped step arrives at once, whatever the frame's length.
    value = target;
    velocity_ = 0;
  } else {
    const float maxSpeed = useSpeed ? speed : engine::kInfinity;
    value = isAngle ? engine::SmoothDampAngle(value, target, velocity_, time, maxSpeed, deltaTime)
                    : engine::SmoothDamp(value, target, velocity_, time, maxSpeed, deltaTime);
  }
  if (std::fabs(target - value) < kSnapDistance) value = target;
  if (std::isnan(value)) {
    value = prevValue;
    if (!std::isfinite(velocity_)) velocity_ = 0;
  } else {
    prevValue = value;
  }
}

void Inertia::Init(float v) {
  value = v;
  target = v;
  prevValue = v;
  const float keptTime = time;
  time = 0;
  Update();
  time = keptTime;
}

void Inertia::Init() {
  value = target;
  prevValue = target;
}

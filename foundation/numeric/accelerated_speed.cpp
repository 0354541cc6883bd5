/*
 * Ramps a speed linearly: Update moves `value` one step towards `target` while active and towards
 * 0 otherwise. SetTarget fixes the span of the ramp, the time settings fix how long it lasts, and
 * converting to float gives the movement for the current frame. The three-axis type runs one such
 * ramp per axis.
 */
#include "foundation/numeric/accelerated_speed.h"

#include <cmath>
#include <utility>

#include "engine/time/clock.h"

AcceleratedSpeed::AcceleratedSpeed(float targetSpeed, float accelerationSeconds, float decelerationSeconds)
    : target(targetSpeed), accelerationTime(accelerationSeconds), decelerationTime(decelerationSeconds) {
  active = !autoDeactivate;
}

void AcceleratedSpeed::SetTarget(float newTarget) {
  // The span is what one acceleration or deceleration time covers. A target of 0 takes it from the
  // old target, since 0 itself would give no step; going from 10 to -10 uses 10, so the turn lasts
  // twice the time.
  if (newTarget != target) speedDelta = newTarget == 0 ? std::fabs(target) : std::fabs(newTarget);
  target = newTarget;
}

void AcceleratedSpeed::SetAccelerationTime(float seconds) {
  if (seconds >= 0) accelerationTime = seconds;
}

void AcceleratedSpeed::SetDecelerationTime(float seconds) {
  if (seconds >= 0) decelerationTime = seconds;
}

void AcceleratedSpeed::Update() {
  const float goal = active ? target : 0.f;
  const float time = active ? accelerationTime : decelerationTime;
  // With a span of 10, a time of 2 and a frame of 0.1 the step is 0.5. A time of 0 makes it
  // infinite or NaN, so the comparison below fails and the value jumps to its goal.
  const float step = speedDelta / time * engine::Time::deltaTime();
  if (value != goal && std::fabs(goal - value) >= step) {
    value += goal > value ? step : -step;
  } else {
    value = goal;
  }
  // With this setting the speed must be activated again before each Update, or it starts to slow
  // down.
  if (autoDeactivate) active = false;
}

AcceleratedSpeed::operator float() const { return value * engine::Time::deltaTime(); }

namespace {
std::shared_ptr<AcceleratedSpeed> OrNew(std::shared_ptr<AcceleratedSpeed> s) {
  return s ? std::move(s) : std::make_shared<AcceleratedSpeed>();
}
}  // namespace

AcceleratedSpeed3D::AcceleratedSpeed3D(std::shared_ptr<AcceleratedSpeed> speedX,
                                       std::shared_ptr<AcceleratedSpeed> speedY,
                                       std::shared_ptr<AcceleratedSpeed> speedZ)
    : x(OrNew(std::move(speedX))), y(OrNew(std::move(speedY))), z(OrNew(std::move(speedZ))) {}

AcceleratedSpeed3D::AcceleratedSpeed3D(engine::Vec3 targets)
    : x(std::make_shared<AcceleratedSpeed>(targets.x, 1.f, 1.f)),
      y(std::make_shared<AcceleratedSpeed>(targets.y, 1.f, 1.f)),
      z(std::make_shared<AcceleratedSpeed>(targets.z, 1.f, 1.f)) {}

void AcceleratedSpeed3D::Update() {
  x->Update();
  y->Update();
  z->Update();
}

void AcceleratedSpeed3D::SetActive(bool on) {
  x->SetActive(on);
  y->SetActive(on);
  z->SetActive(on);
}

void AcceleratedSpeed3D::SetTarget(engine::Vec3 targets) {
  x->SetTarget(targets.x);
  y->SetTarget(targets.y);
  z->SetTarget(targets.z);
}

// Changes only the acceleration times; a negative value leaves all three axes as they are.
void AcceleratedSpeed3D::SetAcceleration(float seconds) {
  if (seconds < 0) return;
  x->accelerationTime = seconds;
  y->accelerationTime = seconds;
  z->accelerationTime = seconds;
}

AcceleratedSpeed3D::operator engine::Vec3() const { return {*x, *y, *z}; }

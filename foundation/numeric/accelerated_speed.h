#pragma once
// A speed that ramps toward a target while its owner keeps it active, and back to zero when not;
// read as the distance to move in this frame. AcceleratedSpeed3D is one per axis.

#include <memory>

#include "engine/math/math.h"

class AcceleratedSpeed {
 public:
  bool active = false;         // accelerating toward target, else decelerating toward 0
  bool autoDeactivate = true;  // active drops back to false after every Update
  float target = 0;
  float value = 0;
  float accelerationTime = 1;  // seconds to cover one speedDelta while accelerating
  float decelerationTime = 1;
  float speedDelta = 0;  // the size of the last target change made through SetTarget

  // Sets the fields directly: speedDelta stays 0, so the speed does not move until SetTarget.
  explicit AcceleratedSpeed(float targetSpeed = 0, float accelerationSeconds = 1,
                            float decelerationSeconds = 1);

  // A new target different from the old one sets speedDelta to |old| when the new one is 0, else to
  // |new|.
  void SetTarget(float newTarget);
  // Negative times are ignored.
  void SetAccelerationTime(float seconds);
  void SetDecelerationTime(float seconds);
  // Can switch it on, never off; with autoDeactivate the owner sets it every frame to keep going.
  void SetActive(bool on) { active = active || on; }

  // Once a frame: one step of speedDelta / time × delta time toward the goal, or onto it when closer.
  void Update();

  // value × the frame's delta time.
  operator float() const;  // NOLINT(google-explicit-constructor)
};

class AcceleratedSpeed3D {
 public:
  std::shared_ptr<AcceleratedSpeed> x;
  std::shared_ptr<AcceleratedSpeed> y;
  std::shared_ptr<AcceleratedSpeed> z;

  // Shares the three speeds; a missing one is replaced by a new speed with target 0.
  AcceleratedSpeed3D(std::shared_ptr<AcceleratedSpeed> speedX, std::shared_ptr<AcceleratedSpeed> speedY,
                     std::shared_ptr<AcceleratedSpeed> speedZ);
  // Three new speeds with those targets and times 1 and 1.
  explicit AcceleratedSpeed3D(engine::Vec3 targets = {});

  void Update();
  // Any axis active.
  bool active() const { return x->active || y->active || z->active; }
  void SetActive(bool on);
  // SetTarget on each axis with its coordinate.
  void SetTarget(engine::Vec3 targets);
  // Negative values are ignored.
  void SetAcceleration(float seconds);

  // The three per-frame distances.
  operator engine::Vec3() const;  // NOLINT(google-explicit-constructor)
};

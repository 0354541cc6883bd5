#pragma once
// A float that follows its target with critically damped smoothing, frame-rate independent,
// optionally limited (or wrapped) by a shared Range and optionally as an angle in degrees.

#include <utility>

#include "foundation/numeric/range.h"

class Inertia {
 public:
  // Closer than this to the target, the value is the target exactly.
  static constexpr float kSnapDistance = 5e-05f;

  float value = 0;
  float target = 0;
  float time = 1;   // smoothing time, seconds
  float speed = 1;  // maximum rate of change, used only with useSpeed
  bool useSpeed = false;
  bool isAngle = false;    // degrees, moving the shorter way round
  bool loopRange = false;  // wrap around the range instead of clamping
  float prevValue = 0;     // the last good value, restored after a step that gives not-a-number

  explicit Inertia(float startValue = 0, float smoothTime = 1, RangePtr limits = nullptr);

  const RangePtr& range() const { return range_; }
  void SetRange(RangePtr limits) { range_ = std::move(limits); }
  float velocity() const { return velocity_; }

  // Once a frame, by the owner: applies the range to the target, then one smoothing step of the
  // frame's delta time.
  void Update();
  // Value, target and previous value = v, then one step with no smoothing: the range applies and the
  // value settles on the (limited) target at once.
  void Init(float v);
  // Jumps to the target.
  void Init();

  operator float() const { return value; }  // NOLINT(google-explicit-constructor): reads as its value
  // Still moving.
  explicit operator bool() const { return value != target; }

 private:
  void Step(float deltaTime);

  float velocity_ = 0;
  RangePtr range_;
};

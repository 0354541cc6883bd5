/*
 * Converts and applies rotations, and compares, wraps and smooths floats. The angle helpers rest
 * on Repeat and DeltaAngle, which find the nearest equivalent of a target, so that interpolation
 * and smoothing take the short way round. Nothing is stored here: the state of a smoothing lives
 * in the velocity its caller passes by reference.
 */
#include "engine/math/math.h"

namespace engine {

Quat Quat::Euler(Vec3 d) {
  const float hx = d.x * kDeg2Rad * 0.5f, hy = d.y * kDeg2Rad * 0.5f, hz = d.z * kDeg2Rad * 0.5f;
  const Quat qx{std::sin(hx), 0, 0, std::cos(hx)};
  const Quat qy{0, std::sin(hy), 0, std::cos(hy)};
  const Quat qz{0, 0, std::sin(hz), std::cos(hz)};
  return qy * qx * qz;
}

Quat Quat::operator*(const Quat& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// A shortened form of q * v * inverse(q) that holds only for a unit quaternion.
Vec3 Quat::Rotate(Vec3 v) const {
  const Vec3 u{x, y, z};
  const Vec3 t = Vec3::Cross(u, v) * 2.f;
  return v + t * w + Vec3::Cross(u, t);
}

Vec3 Quat::ToEuler() const {
  // Inverse of Y * X * Z.
  const float sinX = 2.f * (w * x - y * z);
  Vec3 e;
  if (std::fabs(sinX) >= 0.9999f) {
    // Here the Y and Z turns share an axis and only their combination is known, so y takes it all:
    // Euler({90, 30, 10}) comes back as about (90, 20, 0).
    e.x = std::copysign(90.f, sinX);
    e.y = std::atan2(2.f * (x * z - w * y), 1.f - 2.f * (y * y + z * z)) * kRad2Deg * -1.f;
    e.z = 0;
  } else {
    e.x = std::asin(sinX) * kRad2Deg;
    e.y = std::atan2(2.f * (x * z + w * y), 1.f - 2.f * (x * x + y * y)) * kRad2Deg;
    e.z = std::atan2(2.f * (x * y + w * z), 1.f - 2.f * (x * x + z * z)) * kRad2Deg;
  }
  auto wrap = [](float a) {
    a = std::fmod(a, 360.f);
    if (a < 0) a += 360.f;
    // Keeps rounding from showing as a full turn: -0.0001 would otherwise read 359.9999.
    if (a >= 359.9995f) a = 0;
    return a;
  };
  return {wrap(e.x), wrap(e.y), wrap(e.z)};
}

bool Approximately(float a, float b) {
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1754944e-38f * 8.f) ||
         std::fabs(b - a) < 1e-6f;
}

// The floor wraps negatives upward, so Repeat(-30, 360) is 330. The clamp absorbs rounding; length
// must not be zero.
float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.f, length); }

float DeltaAngle(float current, float target) {
  // From 350 to 10, -340 repeats to 20; from 10 to 350, 340 becomes -20.
  float delta = Repeat(target - current, 360.f);
  if (delta > 180.f) delta -= 360.f;
  return delta;
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.f / smoothTime;
  const float x = omega * deltaTime;
  const float exp = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  const float originalTarget = target;
  const float maxChange = maxSpeed * smoothTime;
  change = Clamp(change, -maxChange, maxChange);
  // Limiting the change pulls the working target closer, hence the copy of the real one for the
  // overshoot test.
  target = current - change;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // Never overshoot the target.
  if ((originalTarget - current > 0.f) == (output > originalTarget)) {
    output = originalTarget;
    velocity = deltaTime > 0 ? (output - originalTarget) / deltaTime : 0.f;
  }
  return output;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                      float deltaTime) {
  target = current + DeltaAngle(current, target);
  return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed,
                float deltaTime) {
  // Axes are smoothed apart, so maxSpeed limits each one, not the combined motion.
  return {SmoothDamp(current.x, target.x, velocity.x, smoothTime, maxSpeed, deltaTime),
          SmoothDamp(current.y, target.y, velocity.y, smoothTime, maxSpeed, deltaTime),
          SmoothDamp(current.z, target.z, velocity.z, smoothTime, maxSpeed, deltaTime)};
}

}  // namespace engine

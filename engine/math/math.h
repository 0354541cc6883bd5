/*
 * Small value types with componentwise operators, mostly usable in constant expressions, and free
 * functions over them. A Vec2 turns into a Vec3 by itself, with z = 0, while the way back takes an
 * explicit xy(). Arguments are read and results returned by value; only the smoothing functions
 * write back, through their velocity reference.
 */
#pragma once
// Vectors, quaternions, colours and rectangles, with the interpolation and smoothing helpers that
// transforms, tweens and game code share. Angles are in degrees wherever a caller sees them.

#include <algorithm>
#include <cmath>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.f;
inline constexpr float kRad2Deg = 180.f / kPi;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
  constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
  // Compares exactly, so results of arithmetic that differ by one rounding step are unequal.
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
  // Spares the root when lengths are only compared; the limit must then be squared too, 25 for a
  // length of 5.
  constexpr float SqrLength() const { return x * x + y * y; }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Being implicit, it lets a Vec2 go wherever a Vec3 is taken; where a Vec2 overload exists too,
  // as for Distance, that one wins for two Vec2 arguments.
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit like the 2D/3D mix of game code
  constexpr Vec2 xy() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
  constexpr Vec3& operator-=(Vec3 o) { return *this = *this - o; }
  constexpr bool operator==(const Vec3&) const = default;
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float SqrLength() const { return x * x + y * y + z * z; }
  Vec3 Normalized() const {
    float l = Length();
    // A length near zero gives the zero vector instead of a division by almost nothing, so callers
    // can't count on a unit result.
    return l > 1e-8f ? *this / l : Vec3{};
  }
  static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The order of the operands sets the sign: x cross y is (0, 0, 1), y cross x is (0, 0, -1).
  static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static constexpr Vec3 One() { return {1, 1, 1}; }
};

struct Vec4 {
  float x = 0, y = 0, z = 0, w = 0;
  constexpr Vec4() = default;
  constexpr Vec4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  constexpr bool operator==(const Vec4&) const = default;
};

struct Color {
  // Opaque white by default, which leaves the other colour unchanged in operator*.
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  // Transparent black, so a Lerp from here to White passes through half transparent grey, not half
  // transparent white.
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr bool Contains(Vec2 p) const {
    // All four edges count as inside, so two rectangles that share an edge both contain a point on
    // it. A negative width or height contains nothing.
    return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
  }
  constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  constexpr bool operator==(const Rect&) const = default;
};

struct Quat {
  // The default w of 1 makes a default Quat the identity, not a zero quaternion.
  float x = 0, y = 0, z = 0, w = 1;
  static constexpr Quat Identity() { return {}; }
  // Z, then X, then Y, the usual order for Euler angles of a scene graph.
  static Quat Euler(Vec3 degrees);
  Vec3 ToEuler() const;  // each angle in [0, 360)
  // The right operand turns first: (a * b).Rotate(v) equals a.Rotate(b.Rotate(v)) for unit
  // quaternions.
  Quat operator*(const Quat& o) const;
  Vec3 Rotate(Vec3 v) const;
  // This conjugate is the inverse only at unit length, which Euler yields up to rounding.
  Quat Inverse() const { return {-x, -y, -z, w}; }
};

// Needs lo <= hi. A NaN fails both comparisons and comes back unchanged.
constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float Clamp01(float v) { return Clamp(v, 0.f, 1.f); }
constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
// Holds t within 0 and 1: Lerp(10, 20, 1.5) is 20, where LerpUnclamped gives 25.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * Clamp01(t); }
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }
constexpr Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
constexpr Color Lerp(Color a, Color b, float t) {
  t = Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// Equal within a few units of float precision relative to the magnitudes.
bool Approximately(float a, float b);
float Repeat(float t, float length);
float DeltaAngle(float current, float target);  // shortest signed difference in degrees
// The result is not wrapped: LerpAngle(350, 10, 1) is 370.
float LerpAngle(float a, float b, float t);
inline float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

// Critically damped smoothing toward a target; velocity is kept between calls by the caller.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                      float deltaTime);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed, float deltaTime);
// A large finite number, not the floating point infinity: std::isinf is false for it, and 0 *
// kInfinity is 0 instead of NaN.
inline constexpr float kInfinity = 1e30f;

}  // namespace engine

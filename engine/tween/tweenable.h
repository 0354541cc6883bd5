#pragma once
// The properties a tween can move, and the interface through which any component lets tweens read
// and write its own (a widget's alpha, a source's volume, a camera's orthographic size...).

#include <cstdint>
#include <string_view>

#include "engine/math/math.h"

namespace engine {

enum class Prop : std::uint8_t {
  // Transform properties, answered by every object. An axis form moves that coordinate alone.
  Position,
  PositionX,
  PositionY,
  PositionZ,
  LocalPosition,
  LocalPositionX,
  LocalPositionY,
  LocalPositionZ,
  Rotation,  // Euler angles in degrees, interpolated as numbers: -360 to 90 turns 450 degrees
  LocalRotation,
  LocalRotationX,
  LocalRotationY,
  LocalRotationZ,
  LocalScale,
  LocalScaleX,
  LocalScaleY,
  LocalScaleZ,
  // Component properties, answered through Tweenable.
  Alpha,
  Color,
  FillAmount,
  Volume,
  Width,
  Height,
  FontSize,
  OrthographicSize,
  Speed,
  // A value reached through a getter and a setter (Tween::Float, Tween::Vec3, Tween::Color).
  Custom,
};

std::string_view PropName(Prop prop);
bool IsTransformProp(Prop prop);

// A component that owns tweenable properties implements this beside its component base:
//   class UIWidget : public engine::Behaviour, public engine::Tweenable { ... };
// Values travel in a Vec4: a float in x, a vector in x, y, z, a colour as r, g, b, a in x, y, z, w.
class Tweenable {
 public:
  virtual ~Tweenable() = default;
  // False when this component has no such property; `value` is then left alone.
  virtual bool ReadTweenProp(Prop prop, Vec4& value) const = 0;
  virtual void WriteTweenProp(Prop prop, const Vec4& value) = 0;
};

}  // namespace engine

#pragma once
// Helpers on transforms: set one coordinate, angle or scale component and keep the others; reset,
// copy and smooth toward another transform; build from a 4×4 matrix; ask for ancestry.

#include "engine/math/math.h"
#include "engine/scene/transform.h"
#include "foundation/extensions/matrix4x4_extensions.h"

struct TransformExtensions {
  // World position.
  static void SetPositionX(engine::Transform& transform, float x);
  static void SetPositionY(engine::Transform& transform, float y);
  static void SetPositionZ(engine::Transform& transform, float z);
  static void SetLocalPositionX(engine::Transform& transform, float x);
  static void SetLocalPositionY(engine::Transform& transform, float y);
  static void SetLocalPositionZ(engine::Transform& transform, float z);
  // World rotation as Euler angles in degrees: read, replace one angle, write back.
  static void SetRotationX(engine::Transform& transform, float angle);
  static void SetRotationY(engine::Transform& transform, float angle);
  static void SetRotationZ(engine::Transform& transform, float angle);
  // Local Euler angles, kept as set.
  static void SetLocalRotationX(engine::Transform& transform, float angle);
  static void SetLocalRotationY(engine::Transform& transform, float angle);
  static void SetLocalRotationZ(engine::Transform& transform, float angle);
  static void SetLocalScaleX(engine::Transform& transform, float x);
  static void SetLocalScaleY(engine::Transform& transform, float y);
  static void SetLocalScaleZ(engine::Transform& transform, float z);

  // Self: local position zero, no local rotation; World: world position zero, no world rotation;
  // local scale one in both.
  static void Reset(engine::Transform& transform, engine::Space space = engine::Space::Self);
  // Position and rotation (local or world) and the local scale of `source`.
  static void Set(engine::Transform& transform, const engine::Transform& source,
                  engine::Space space = engine::Space::Self);
  static void SmoothSet(engine::Transform& transform, const engine::Transform& source, float smoothness,
                        engine::Space space = engine::Space::Self);
  // One interpolation step toward the target with the factor time scale ÷ smoothness, clamped to [0, 1].
  static void SmoothPosition(engine::Transform& transform, engine::Vec3 target, float smoothness,
                             engine::Space space = engine::Space::Self);
  static void SmoothRotation(engine::Transform& transform, engine::Quat target, float smoothness,
                             engine::Space space = engine::Space::Self);
  static void SmoothScale(engine::Transform& transform, engine::Vec3 target, float smoothness);
  // Local position, rotation and scale from the matrix (see Matrix4x4Extensions).
  static void FromMatrix4x4(engine::Transform& transform, const Matrix4x4& matrix);
  // False when either is missing; a transform counts as its own child.
  static bool IsChild(const engine::Transform* parent, const engine::Transform* child);
};

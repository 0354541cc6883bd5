/*
 * Changes transforms in world or local space, chosen by the setter's name or by a Space argument.
 * The single-component setters read the whole vector, replace one member and write it back. The
 * smoothing functions move one step per call and keep no state of their own, so a caller repeats
 * them to approach the target. Scale is handled as local scale throughout, even when World is
 * asked for.
 */
#include "foundation/extensions/transform_extensions.h"

#include <cmath>

#include "engine/scene/object.h"
#include "engine/time/clock.h"

namespace {

// The fraction of the remaining way that one call covers: time scale 1 with smoothness 4 gives
// 0.25, and time scale 0 with a positive smoothness gives 0, so nothing moves.
float SmoothFactor(float smoothness) { return engine::Clamp01(engine::Time::timeScale() / smoothness); }

// Normalised linear interpolation along the shorter arc.
engine::Quat Interpolate(engine::Quat a, engine::Quat b, float t) {
  const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // A quaternion and its negation are the same rotation. A negative dot product means b lies on
  // the far side, so its negation is blended instead, which avoids turning the long way round.
  const float sign = dot < 0 ? -1.f : 1.f;
  engine::Quat q{a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t, a.z + (sign * b.z - a.z) * t,
                 a.w + (sign * b.w - a.w) * t};
  // A straight blend of unit quaternions falls short of unit length: halfway between two with dot
  // product 0 it is about 0.707. Dividing by the length makes it a rotation again.
  const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  // Guards the division below; a result this short has no usable direction, so the target is taken
  // as it is.
  if (length < 1e-8f) return b;
  return {q.x / length, q.y / length, q.z / length, q.w / length};
}

}  // namespace

void TransformExtensions::SetPositionX(engine::Transform& transform, float x) {
  engine::Vec3 p = transform.position();
  p.x = x;
  transform.SetPosition(p);
}
void TransformExtensions::SetPositionY(engine::Transform& transform, float y) {
  engine::Vec3 p = transform.position();
  p.y = y;
  transform.SetPosition(p);
}
void TransformExtensions::SetPositionZ(engine::Transform& transform, float z) {
  engine::Vec3 p = transform.position();
  p.z = z;
  transform.SetPosition(p);
}

void TransformExtensions::SetLocalPositionX(engine::Transform& transform, float x) {
  engine::Vec3 p = transform.localPosition();
  p.x = x;
  transform.SetLocalPosition(p);
}
void TransformExtensions::SetLocalPositionY(engine::Transform& transform, float y) {
  engine::Vec3 p = transform.localPosition();
  p.y = y;
  transform.SetLocalPosition(p);
}
void TransformExtensions::SetLocalPositionZ(engine::Transform& transform, float z) {
  engine::Vec3 p = transform.localPosition();
  p.z = z;
  transform.SetLocalPosition(p);
}

// The two other angles are written back as eulerAngles() reports them, so each call is a full
// round trip through the world rotation.
void TransformExtensions::SetRotationX(engine::Transform& transform, float angle) {
  engine::Vec3 e = transform.eulerAngles();
  e.x = angle;
  transform.SetEulerAngles(e);
}
void TransformExtensions::SetRotationY(engine::Transform& transform, float angle) {
  engine::Vec3 e = transform.eulerAngles();
  e.y = angle;
  transform.SetEulerAngles(e);
}
void TransformExtensions::SetRotationZ(engine::Transform& transform, float angle) {
  engine::Vec3 e = transform.eulerAngles();
  e.z = angle;
  transform.SetEulerAngles(e);
}

void TransformExtensions::SetLocalRotationX(engine::Transform& transform, float angle) {
  engine::Vec3 e = transform.localEulerAngles();
  e.x = angle;
  transform.SetLocalEulerAngles(e);
}
void TransformExtensions::SetLocalRotationY(engine::Transform& transform, float angle) {
  engine::Vec3 e = transform.localEulerAngles();
  e.y = angle;
  transform.SetLocalEulerAngles(e);
}
void TransformExtensions::SetLocalRotationZ(engine::Transform& transform, float angle) {
  engine::Vec3 e = transform.localEulerAngles();
  e.z = angle;
  transform.SetLocalEulerAngles(e);
}

void TransformExtensions::SetLocalScaleX(engine::Transform& transform, float x) {
  engine::Vec3 s = transform.localScale();
  s.x = x;
  transform.SetLocalScale(s);
}
void TransformExtensions::SetLocalScaleY(engine::Transform& transform, float y) {
  engine::Vec3 s = transform.localScale();
  s.y = y;
  transform.SetLocalScale(s);
}
void TransformExtensions::SetLocalScaleZ(engine::Transform& transform, float z) {
  engine::Vec3 s = transform.localScale();
  s.z = z;
  transform.SetLocalScale(s);
}

// Even in World space the scale is reset only relative to the parent, so an object under a scaled
// parent still shows that parent's scale.
void TransformExtensions::Reset(engine::Transform& transform, engine::Space space) {
  if (space == engine::Space::Self) {
    transform.SetLocalPosition({});
    transform.SetLocalEulerAngles({});
  } else {
    transform.SetPosition({});
    transform.SetRotation(engine::Quat::Identity());
  }
  transform.SetLocalScale(engine::Vec3::One());
}

// Self copies the numbers relative to each parent, so two transforms under different parents can
// end up in different places. World gives them the same position and rotation in the scene, while
// the scale is still copied as a local value.
void TransformExtensions::Set(engine::Transform& transform, const engine::Transform& source,
                              engine::Space space) {
  if (space == engine::Space::Self) {
    transform.SetLocalPosition(source.localPosition());
    transform.SetLocalEulerAngles(source.localEulerAngles());
  } else {
    transform.SetPosition(source.position());
    transform.SetRotation(source.rotation());
  }
  transform.SetLocalScale(source.localScale());
}

// The source is read in the same space that the steps write to. Each step works out its own factor
// from the same smoothness, so position, rotation and scale advance by the same fraction.
void TransformExtensions::SmoothSet(engine::Transform& transform, const engine::Transform& source,
                                    float smoothness, engine::Space space) {
  const bool self = space == engine::Space::Self;
  SmoothPosition(transform, self ? source.localPosition() : source.position(), smoothness, space);
  SmoothRotation(transform, self ? source.localRotation() : source.rotation(), smoothness, space);
  SmoothScale(transform, source.localScale(), smoothness);
}

// Each call covers a fraction of what is left, not a fixed distance: with a factor of 0.25, going
// from 0 to 8 gives 2, then 3.5. The steps therefore shrink near the target, and a factor of 1
// lands on it at once.
void TransformExtensions::SmoothPosition(engine::Transform& transform, engine::Vec3 target, float smoothness,
                                         engine::Space space) {
  const float t = SmoothFactor(smoothness);
  if (space == engine::Space::Self) {
    transform.SetLocalPosition(engine::Lerp(transform.localPosition(), target, t));
  } else {
    transform.SetPosition(engine::Lerp(transform.position(), target, t));
  }
}

void TransformExtensions::SmoothRotation(engine::Transform& transform, engine::Quat target, float smoothness,
                                         engine::Space space) {
  const float t = SmoothFactor(smoothness);
  if (space == engine::Space::Self) {
    transform.SetLocalRotation(Interpolate(transform.localRotation(), target, t));
  } else {
    transform.SetRotation(Interpolate(transform.rotation(), target, t));
  }
}

void TransformExtensions::SmoothScale(engine::Transform& transform, engine::Vec3 target, float smoothness) {
  transform.SetLocalScale(engine::Lerp(transform.localScale(), target, SmoothFactor(smoothness)));
}

// The matrix is taken as relative to the parent, since its three parts are written as local
// values.
void TransformExtensions::FromMatrix4x4(engine::Transform& transform, const Matrix4x4& matrix) {
  transform.SetLocalPosition(Matrix4x4Extensions::GetPosition(matrix));
  transform.SetLocalRotation(Matrix4x4Extensions::GetRotation(matrix));
  transform.SetLocalScale(Matrix4x4Extensions::GetScale(matrix));
}

bool TransformExtensions::IsChild(const engine::Transform* parent, const engine::Transform* child) {
  if (parent == nullptr || child == nullptr) return false;
  // Walks up from the child to the root, so a grandchild counts as well. Starting at the child
  // itself is what makes a transform its own child.
  for (const engine::Transform* t = child; t != nullptr; t = t->parent()) {
    if (t == parent) return true;
  }
  return false;
}

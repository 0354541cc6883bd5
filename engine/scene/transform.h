#pragma once
// The pose of an object: local position, Euler rotation in degrees and scale, relative to its
// parent. Euler angles are kept as set (a z of -360 stays -360), so tweens of rotation move
// through the angles given rather than the shortest way.

#include "engine/math/math.h"

namespace engine {

class Object;

enum class Space { Self, World };

class Transform {
 public:
  explicit Transform(Object& owner) : object_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Object& object() const { return *object_; }
  Transform* parent() const;

  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) { localPosition_ = p; }
  Vec3 localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vec3 e) { localEuler_ = e; }
  Quat localRotation() const { return Quat::Euler(localEuler_); }
  void SetLocalRotation(Quat q) { localEuler_ = q.ToEuler(); }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { localScale_ = s; }

  Vec3 position() const;
  void SetPosition(Vec3 worldPosition);
  Quat rotation() const;
  void SetRotation(Quat worldRotation);
  Vec3 eulerAngles() const { return rotation().ToEuler(); }
  void SetEulerAngles(Vec3 worldEuler);
  Vec3 lossyScale() const;

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 local) const { return rotation().Rotate(local); }
  Vec3 InverseTransformDirection(Vec3 world) const { return rotation().Inverse().Rotate(world); }
  Vec3 right() const { return TransformDirection({1, 0, 0}); }
  Vec3 up() const { return TransformDirection({0, 1, 0}); }
  Vec3 forward() const { return TransformDirection({0, 0, 1}); }

  void Translate(Vec3 delta, Space space = Space::Self);
  void Rotate(Vec3 eulerDelta) { localEuler_ += eulerDelta; }
  // Position 0, no rotation, scale 1.
  void Reset();

  // Shortcuts to the object's hierarchy.
  int childCount() const;
  Transform& GetChild(int index) const;
  void SetParent(Transform* parent, bool worldPositionStays = true);

 private:
  Object* object_;
  Vec3 localPosition_{};
  Vec3 localEuler_{};
  Vec3 localScale_{1, 1, 1};
  friend class Object;
  friend class World;
};

}  // namespace engine

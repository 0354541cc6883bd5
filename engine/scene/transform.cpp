/*
 * Computes world poses from local ones by walking up the parents on each call; nothing is cached,
 * so a moved parent shows at once in its descendants. The world setters work the other way: they
 * convert into the parent's space and store only local values. A root's local values are its world
 * values.
 */
#include "engine/scene/transform.h"

#include "engine/scene/object.h"

namespace engine {

Transform* Transform::parent() const {
  Object* p = object_->parent();
  return p != nullptr ? &p->transform() : nullptr;
}

// Scale, then rotate, then move. With position x = 1, scale 2 and no rotation, local x = 3 becomes
// 7 in the parent's space.
Vec3 Transform::TransformPoint(Vec3 local) const {
  Vec3 p = localPosition_ + localRotation().Rotate(Vec3::Scale(localScale_, local));
  const Transform* t = parent();
  return t != nullptr ? t->TransformPoint(p) : p;
}

// Undoes the outermost parent first, then this transform's steps in reverse: 7 becomes (7 - 1) / 2
// = 3. An axis with scale 0 yields 0.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  const Transform* t = parent();
  const Vec3 inParent = t != nullptr ? t->InverseTransformPoint(world) : world;
  const Vec3 unrotated = localRotation().Inverse().Rotate(inParent - localPosition_);
  auto div = [](float a, float b) { return b != 0 ? a / b : 0.f; };
  return {div(unrotated.x, localScale_.x), div(unrotated.y, localScale_.y), div(unrotated.z, localScale_.z)};
}

Vec3 Transform::position() const {
  const Transform* t = parent();
  return t != nullptr ? t->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 worldPosition) {
  const Transform* t = parent();
  localPosition_ = t != nullptr ? t->InverseTransformPoint(worldPosition) : worldPosition;
}

Quat Transform::rotation() const {
  const Transform* t = parent();
  return t != nullptr ? t->rotation() * localRotation() : localRotation();
}

// The angles stored are those ToEuler returns for the quaternion, so they may differ from the ones
// a caller started with.
void Transform::SetRotation(Quat worldRotation) {
  const Transform* t = parent();
  SetLocalRotation(t != nullptr ? t->rotation().Inverse() * worldRotation : worldRotation);
}

// Only a root keeps the angles exactly as given; under a parent they pass through a quaternion.
void Transform::SetEulerAngles(Vec3 worldEuler) {
  const Transform* t = parent();
  if (t == nullptr) {
    localEuler_ = worldEuler;
    return;
  }
  SetRotation(Quat::Euler(worldEuler));
}

Vec3 Transform::lossyScale() const {
  const Transform* t = parent();
  return t != nullptr ? Vec3::Scale(t->lossyScale(), localScale_) : localScale_;
}

// The delta is in world units in both modes; Self only turns it. Under a parent of scale 2, moving
// by 1 changes the local position by 0.5.
void Transform::Translate(Vec3 delta, Space space) {
  if (space == Space::World) {
    SetPosition(position() + delta);
  } else {
    SetPosition(position() + TransformDirection(delta));
  }
}

void Transform::Reset() {
  localPosition_ = {};
  localEuler_ = {};
  localScale_ = Vec3::One();
}

int Transform::childCount() const { return object_->childCount(); }
Transform& Transform::GetChild(int index) const { return object_->child(index).transform(); }
void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  object_->SetParent(parent != nullptr ? &parent->object() : nullptr, worldPositionStays);
}

}  // namespace engine

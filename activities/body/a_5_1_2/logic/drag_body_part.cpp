/*
 * Turns a limb to follow the finger. Start works out the angle offset from the sprite's pivot and
 * stores the starting rotation; each drag message then goes through OnDrag, which finds the
 * finger's world position, to PointAt, which tries the new angle and undoes it if it is out of
 * range. ResetRotation returns to the stored rotation.
 */
#include "activities/body/a_5_1_2/logic/drag_body_part.h"

#include <cmath>

#include "engine/scene/object.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_widget.h"

namespace a_5_1_2::Logic {

const engine::MessageTable& DragBodyPart::Messages() const {
  static const engine::MessageTable table =
      engine::MessageTable::For<DragBodyPart>(Behaviour::Messages(), {{"OnDrag", &DragBodyPart::OnDrag}});
  return table;
}

void DragBodyPart::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(target);
  visitor(tutorialItem);
}

engine::Transform* DragBodyPart::Target() const {
  engine::Object* turning = target.Get();
  return turning != nullptr ? &turning->transform() : nullptr;
}

void DragBodyPart::Start() {
  const engine::UIWidget* sprite = engine::FindWidget(object());
  offsetRotation = sprite != nullptr && sprite->pivot == engine::UIWidget::Pivot::Top ? 90.f : -90.f;
  SetTarget();
}

void DragBodyPart::SetTarget() {
  if (target.IsNone()) target = object();
  // Calling this again makes the current rotation the one that ResetRotation restores.
  if (engine::Transform* turning = Target()) initRotation = turning->rotation();
}

void DragBodyPart::OnDrag(engine::Vec2) {
  if (auto* hint = tutorialItem.Get(); hint != nullptr && hint->object().activeInHierarchy()) hint->Hide();
  const engine::UICamera* camera = engine::UICamera::current();
  const engine::UITouch* touch = engine::UICamera::currentTouch();
  if (camera == nullptr || touch == nullptr) return;
  PointAt(camera->ScreenToWorldPoint({touch->position.x, touch->position.y, 0}));
}

void DragBodyPart::PointAt(engine::Vec3 world) {
  engine::Transform* turning = Target();
  if (turning == nullptr) return;
  const engine::Vec3 from = turning->position();
  const engine::Vec3 before = turning->localEulerAngles();
  // For a limb hanging from its top, a finger straight below gives -90 + 90 = 0, the rest angle;
  // one level to the right gives 0 + 90 = 90.
  const float angle = std::atan2(world.y - from.y, world.x - from.x) * kRadToDeg + offsetRotation;
  engine::Vec3 euler = turning->eulerAngles();
  euler.z = angle;
  turning->SetEulerAngles(euler);
  // The angle is set in world space but limited in local space, so the transform does the
  // conversion: under a parent turned by 30 degrees, a world angle of 100 is a local 70 and is
  // kept.
  float b = turning->localEulerAngles().z;
  // Brings an angle such as 330 to -30, so that it can be compared with a range that spans zero.
  if (b > 180) b -= 360;
  // Strictly inside: a limb at its limit stays at the last angle it had inside.
  if (b > range.min && b < range.max) return;
  turning->SetLocalEulerAngles(before);
}

void DragBodyPart::ResetRotation() {
  if (engine::Transform* turning = Target()) turning->SetRotation(initRotation);
}

}  // namespace a_5_1_2::Logic

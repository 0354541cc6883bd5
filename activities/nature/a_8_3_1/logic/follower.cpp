/*
 * Routes press and drag messages to one step that moves the follower to the last touch point.
 */
#include "activities/nature/a_8_3_1/logic/follower.h"

#include "engine/scene/transform.h"
#include "engine/ui/ui_camera.h"

namespace a_8_3_1::Logic {

const engine::MessageTable& Follower::Messages() const {
  static const engine::MessageTable table = engine::MessageTable::For<Follower>(
      Behaviour::Messages(), {{"OnPress", &Follower::OnPress}, {"OnDrag", &Follower::OnDrag}});
  return table;
}

void Follower::OnPress(bool pressed) {
  if (pressed) FollowTouch();
}

void Follower::OnDrag(engine::Vec2 /*delta*/) { FollowTouch(); }

void Follower::FollowTouch() {
  auto* moved = follower.Get();
  if (moved == nullptr) return;
  const engine::Vec3 touch = engine::UICamera::lastWorldPosition();
  const engine::Vec3 at = moved->transform().position();
  // Both points are in world space, so the follower's parent does not matter; keeping its own z
  // leaves its distance from the camera unchanged.
  moved->transform().SetPosition({touch.x, touch.y, at.z});
}

}  // namespace a_8_3_1::Logic

#pragma once
// Makes an object follow the finger over the widget it sits on: a press puts the follower's centre
// under the finger, a drag keeps it there, a release leaves it where it is.

#include <string_view>

#include "engine/math/math.h"
#include "engine/messages/message.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace a_8_3_1::Logic {

// On an object with a 2D collider (the frame), which takes the touches.
class Follower : public engine::Cloneable<Follower, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_8_3_1.Logic.Follower";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene value.
  engine::Handle<engine::Object> follower;

  void OnPress(bool pressed);
  void OnDrag(engine::Vec2 delta);

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(follower); }

 private:
  void FollowTouch();
};

}  // namespace a_8_3_1::Logic

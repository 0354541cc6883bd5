#pragma once
// Press-scale for buttons: the target grows while a touch holds it and goes back when released,
// each over a short time. Disabling the component puts the target back at its own scale.

#include <string_view>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {

class UIButtonScale : public Cloneable<UIButtonScale, Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "engine.UIButtonScale";
  std::string_view TypeName() const override { return kTypeName; }

  // The object scaled; its own object when none.
  Handle<Object> tweenTarget;
  // Factor of the target's own scale while pressed.
  Vec3 pressed{1.05f, 1.05f, 1.05f};
  float duration = 0.2f;  // seconds, in real time

  bool isPressed() const { return isPressed_; }

  const MessageTable& Messages() const override;
  void VisitReferences(ReferenceVisitor& visitor) override;

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  Object* Target();
  void OnPress(bool pressed);
  void AnimateTo(Vec3 scale);

  bool started_ = false;
  bool isPressed_ = false;
  bool animating_ = false;
  Vec3 baseScale_{1, 1, 1};  // the target's own scale, taken at the start
  Vec3 from_;
  Vec3 to_;
  float elapsed_ = 0;
};

}  // namespace engine

#pragma once
// A gender button: it starts a new face of its gender, and stays dimmed and untappable while that
// gender is shown, the other button lit.

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_sprite.h"

namespace a_5_2_3::Logic {
class Activity_5_2_3;
}

namespace a_5_2_3::Interface {

// On an object with a 2D collider and an audio source holding its click.
class Child : public engine::Cloneable<Child, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_5_2_3.Interface.Child";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kDimmed = 0.5f;

  // Scene values.
  engine::Handle<Logic::Activity_5_2_3> activity;
  engine::Handle<Child> other;
  bool girl = true;
  bool first = false;  // the button of the gender shown at start
  engine::Handle<engine::UISprite> sprite;

  void OnClick();
  // Lit and tappable.
  void Enable();

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;

 private:
  void SetState(bool enabled);
};

}  // namespace a_5_2_3::Interface

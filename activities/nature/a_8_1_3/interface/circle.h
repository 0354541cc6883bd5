#pragma once
// A progress circle of odd one out: a tinted sprite, lit for each set solved.

#include <string_view>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_sprite.h"

namespace a_8_1_3::Interface {

// Invisible (alpha 0) from its creation until Show.
class Circle : public engine::Cloneable<Circle, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_8_1_3.Interface.Circle";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kFadeTime = 0.5f;

  // Scene values.
  engine::Handle<engine::UISprite> colorSprite;
  engine::Color defaultColor = engine::Color::White();
  engine::Color activeColor = engine::Color::White();

  // The sprite's colour, its alpha kept.
  void ActiveCircle(bool enabled);
  bool Active() const { return active; }
  void Show();
  void Hide();

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;

 private:
  bool active = false;
};

}  // namespace a_8_1_3::Interface

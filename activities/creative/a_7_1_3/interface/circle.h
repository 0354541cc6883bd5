#pragma once
// A progress circle of good or bad: a tinted sprite, lit for each picture judged right.

#include <string_view>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace a_7_1_3::Interface {

// On an object with a sprite; invisible (alpha 0) from its creation until Show.
class Circle : public engine::Cloneable<Circle, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_7_1_3.Interface.Circle";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kFadeTime = 1;

  // Scene values.
  engine::Color defaultColor = engine::Color::White();
  engine::Color activeColor = engine::Color::White();

  // The sprite's colour, its alpha kept.
  void ActiveCircle(bool enabled);
  bool Active() const { return active; }
  void Show();
  void Hide();

 protected:
  void Awake() override;

 private:
  bool active = false;
};

}  // namespace a_7_1_3::Interface

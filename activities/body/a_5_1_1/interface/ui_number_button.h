#pragma once
// A number button: how many sheep sing, one (the middle), two (and the left) or three (all). Lit
// buttons are green.

#include <string_view>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_sprite.h"

namespace a_5_1_1::Logic {
class SheepsController;
}

namespace a_5_1_1::Interface {

// On an object with a 2D box collider.
class UINumberButton : public engine::Cloneable<UINumberButton, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_5_1_1.Interface.UINumberButton";
  std::string_view TypeName() const override { return kTypeName; }

  enum class TypeOfNumber { One = 0, Two = 1, Three = 2 };

  // Scene values.
  TypeOfNumber numberType = TypeOfNumber::One;
  engine::Handle<Logic::SheepsController> sheepController;
  engine::Handle<UINumberButton> oneNumberButton;
  engine::Handle<UINumberButton> twoNumberButton;
  engine::Handle<UINumberButton> threeNumberButton;
  engine::Handle<engine::UISprite> numberSprite;
  engine::Color selectColor{0, 1, 0, 1};

  bool IsActive() const { return isActive; }
  void SetIsActive(bool active);
  bool IsEnabled() const { return isEnabled; }
  void SetIsEnabled(bool enabled);

  void OnClick();
  void SetSheep();

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;

 private:
  void Light(bool one, bool two, bool three);

  bool isActive = false;
  bool isEnabled = true;
};

}  // namespace a_5_1_1::Interface

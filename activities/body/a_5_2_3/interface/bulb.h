#pragma once
// The bulb that lights once the six parts are on the face: a first tap shows the finished face, a
// second starts a new one.

#include <string_view>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_sprite.h"

namespace a_5_2_3::Logic {
class Activity_5_2_3;
}

namespace a_5_2_3::Interface {

// On an object with a 2D collider and an audio source holding its sound.
class Bulb : public engine::Cloneable<Bulb, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_5_2_3.Interface.Bulb";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values.
  engine::Handle<engine::UISprite> bulb;
  engine::Handle<engine::UISprite> icon;  // shown with the finished face
  engine::Color hight = engine::Color::White();
  engine::Color low = engine::Color::White();
  engine::Handle<Logic::Activity_5_2_3> activity;

  bool BulbChanged() const { return bulbChanged; }

  void OnClick();
  // Collider and icon off, the bulb shown unlit.
  void ResetBulb();
  // Lit, and tappable.
  void IncreaseLight();

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;

 private:
  void EnableCollider(bool enabled);
  void ShowIcon(bool shown);

  bool bulbChanged = false;
};

}  // namespace a_5_2_3::Interface

#pragma once
// A picture of the rows activity: one of the five animals (by its identifier, 0 for none), faded in
// and out over half a second.

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_sprite.h"

namespace a_2_1_2::Interface {

// On an object with a 2D collider. It starts hidden (alpha 0): a deal shows it.
class Character : public engine::Cloneable<Character, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_2_1_2.Interface.Character";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float animTime = 0.5f;

  // Scene values.
  engine::Handle<engine::UISprite> sprite;
  int identifier = 0;

  engine::UISprite* Sprite() const { return sprite.Get(); }
  int Identifier() const { return identifier; }
  void SetIdentifier(int value) { identifier = value; }

  // The sprite off and no identifier.
  virtual void ResetCharacter();
  virtual void SetCharacter(std::string_view name, int id);

  // Alpha to 0; Show enables the sprite and brings the alpha to 1.
  void Hide();
  void Show();
  void EnableCollider(bool enabled);
  void SetSpriteEnabled(bool enabled);

  void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(sprite); }

 protected:
  void Awake() override { Hide(); }
};

}  // namespace a_2_1_2::Interface

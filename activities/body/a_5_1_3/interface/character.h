#pragma once
// A shadow of the shadows activity, and the base of the coloured character: a picture by identifier
// (0 for none) that fades in and out over half a second.

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_sprite.h"
#include "framework/interface/ui_tutorial_item.h"

namespace a_5_1_3::Interface {

// On an object with a 2D collider. It starts hidden (alpha 0): a deal shows it.
class Character : public engine::Cloneable<Character, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_5_1_3.Interface.Character";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float animTime = 0.5f;

  // Scene values. The widget is the one whose alpha shows and hides the whole character.
  engine::Handle<engine::UISprite> mySprite;
  engine::Handle<Common::Interface::UITutorialItem> tutorialItem;
  engine::Handle<engine::UIWidget> widget;

  Common::Interface::UITutorialItem* TutorialItem() const { return tutorialItem.Get(); }
  int Identifier() const { return identifier; }

  // No identifier, its hint hidden.
  void ResetCharacter();
  // The sprite `name` at its own size; with a position, that transform's local position too.
  virtual void SetCharacter(int id, std::string_view name, const engine::Transform* position);
  // Collider and object on or off together.
  void ShowCharacter(bool enabled);
  void EnableCollider(bool enabled);
  void Show();
  void Hide();
  void ShowTutorialItem();
  void HideTutorialItem();

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;

 private:
  int identifier = 0;
};

}  // namespace a_5_1_3::Interface

#pragma once
// A character of a row or of the tray. A tray character also carries its draggable, a cross for a
// wrong place, a hint, and a dancer that grows and dances after a right check.

#include <string_view>

#include "activities/maths/a_2_1_2/interface/character.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_texture.h"
#include "framework/interface/sheep_animation_controller.h"
#include "framework/interface/ui_tutorial_item.h"

namespace a_2_1_2::Interface {

class DraggableCharacter;

// The row pictures have no draggable, cross, hint or dancer: every part is optional.
class DragCharacter : public engine::Cloneable<DragCharacter, Character> {
 public:
  static constexpr std::string_view kTypeName = "a_2_1_2.Interface.DragCharacter";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kEnlargeTime = 0.5f;
  // Where the character stands while its dancer dances, above its tray place.
  static constexpr float kDanceY = 80;

  // Scene values.
  engine::Handle<engine::UISprite> cross;
  engine::Handle<Common::Interface::UITutorialItem> tutorialItem;
  engine::Handle<Common::Logic::SheepAnimationController> sheepController;  // on the dancer's object
  engine::Handle<engine::UITexture> zoomTexture;                            // the dancer's picture

  DraggableCharacter* Draggable() const;
  bool Copy() const { return copy; }
  void SetCopy(bool value) { copy = value; }

  // Sprite and cross off, hint hidden, dancer away; the identifier stays.
  void ResetDragCharacter();
  using Character::SetCharacter;
  void SetCharacter(std::string_view name);

  void ShowTutorialItem();
  void HideTutorialItem();
  void ShowCross(bool shown);

  // The sprite gives way to the dancer; Play starts its dance from the first picture.
  void PrePlay();
  void Play();
  // No more touches; the dancer's picture grows to its full size, then the character rises.
  void Enlarge();

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;

 private:
  engine::Handle<DraggableCharacter> draggable;
  engine::Handle<engine::BoxCollider2D> characterCollider;
  bool copy = false;
};

}  // namespace a_2_1_2::Interface

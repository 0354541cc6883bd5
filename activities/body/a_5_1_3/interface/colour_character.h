#pragma once
// A coloured character: the shadow's picture in colour, with a copy of itself that stays in its home
// slot once it is placed, and a hop it plays when the set is done.

#include <string_view>

#include "activities/body/a_5_1_3/interface/character.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_widget.h"
#include "framework/interface/ui_texture_animation.h"

namespace a_5_1_3::Interface {

class DraggableCharacter;

// On the same object as its DraggableCharacter. The copy is a plain picture (no collider, never
// dragged) beside it under the same parent; the hop plays in `animationContainer`, over the sprite.
class ColourCharacter : public engine::Cloneable<ColourCharacter, Character> {
 public:
  static constexpr std::string_view kTypeName = "a_5_1_3.Interface.ColourCharacter";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values.
  engine::Handle<engine::UIWidget> animationContainer;
  engine::Handle<engine::UISprite> copy;
  engine::Handle<Common::Interface::UITextureAnimation> textureAnimation;

  DraggableCharacter* Draggable() const { return draggable.Get(); }

  // Also the draggable's home and the copy's place.
  void SetCharacter(int id, std::string_view name, const engine::Transform* position) override;
  void ShowCopy(bool enabled);
  void PlayAnimation();
  void StopAnimation();

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;

 private:
  engine::Handle<DraggableCharacter> draggable;
};

}  // namespace a_5_1_3::Interface

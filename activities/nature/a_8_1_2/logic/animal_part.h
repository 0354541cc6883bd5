#pragma once
// One half of the animal picture: the left half shows the left halves of the animals (textures 1 to
// N), the right half the right halves (N + 1 to 2N); each tap turns it to the same half of the next
// animal and asks the activity whether both halves now show the named one.

#include <string>
#include <string_view>

#include "engine/messages/message.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_texture.h"

namespace a_8_1_2::Logic {

class Activity_8_1_2;

// Its object carries the 2D collider, the texture widget and an audio source with the tap sound.
class AnimalPart : public engine::Cloneable<AnimalPart, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_8_1_2.Logic.AnimalPart";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr std::string_view kLeft = "left";

  // Scene values.
  engine::Handle<Activity_8_1_2> activity;
  engine::Handle<engine::Collider2D> animalPartCollider;
  engine::Handle<engine::UITexture> textureImage;
  std::string animalPart = std::string(kLeft);  // anything else is the right half

  engine::UITexture* TextureImage() const { return textureImage.Get(); }
  bool IsLeft() const { return animalPart == kLeft; }
  int TextureId() const { return textureId; }
  // Shows the texture of that id.
  void SetTextureId(int id);
  bool ColliderEnabled() const;
  void ChangeColliderState(bool enabled);

  // The same half of the next animal, after the last back to the first.
  void NextAnimalPart();
  // The toolkit's click: the tap sound, the next animal's half, then the activity's test.
  void OnClick();

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 private:
  int textureId = 0;
};

}  // namespace a_8_1_2::Logic

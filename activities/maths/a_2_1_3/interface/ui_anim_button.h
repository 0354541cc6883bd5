#pragma once
// A clip button: the first picture of one of the sheep's clips. A press on it (its creator) makes a
// copy of the picture for the child to drag into a frame slot.

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_sprite.h"

namespace a_2_1_3::Interface {

// On an object with a 2D box collider and a UIAnimDraggableCreator. Enabled means the collider is
// on; the look follows at once (alpha 1, or 0.5 while off).
class UIAnimButton : public engine::Cloneable<UIAnimButton, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_2_1_3.Interface.UIAnimButton";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr std::string_view relativePath = "buttons/sheep_0";
  static constexpr float kDisabledAlpha = 0.5f;

  // Scene values: the clip number and the picture.
  int id = 0;
  engine::Handle<engine::UISprite> sprite;

  int Id() const { return id; }
  static std::string SpriteName(int clip) { return std::string(relativePath) + std::to_string(clip); }

  bool IsEnabled() const;
  void SetIsEnabled(bool enabled);

  void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(sprite); }

 protected:
  // The picture of its clip, at its natural size.
  void Awake() override;
};

}  // namespace a_2_1_3::Interface

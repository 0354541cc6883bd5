#pragma once
// A picture dealt by the creator: dropped on a container it shrinks into the container's next free
// place and stays there for good; released anywhere else it goes back to the creator.

#include <string_view>

#include "engine/render/texture.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_texture.h"
#include "framework/interface/ui_draggable.h"

namespace a_7_3_1::Logic {

class Container;

class ItemDraggable : public engine::Cloneable<ItemDraggable, Common::Interface::UIDraggable> {
 public:
  static constexpr std::string_view kTypeName = "a_7_3_1.Logic.ItemDraggable";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kResizeTime = 0.5f;

  // Scene value: the widget showing its picture.
  engine::Handle<engine::UITexture> uiTexture;

  // Shows the picture at its pixel size.
  void SetTexture(const engine::TexturePtr& texture);
  bool Placed() const { return placed; }

  // Only a container with a free place takes the picture: a full one is a miss.
  bool Hit(Common::Interface::UIDroppableBase* droppable) override;
  void OnItemDrop(Common::Interface::UIDroppableBase& droppable) override;
  void OnItemDropMissed() override;
  // Tweens the picture to fit (width, height), cut to whole units.
  void Resize(float width, float height);

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  // Fresh from the pool: not placed yet.
  void OnEnable() override;

 private:
  bool placed = false;
  engine::TweenRef widthTween_;
  engine::TweenRef heightTween_;
  engine::TweenRef moveTween_;
};

}  // namespace a_7_3_1::Logic

#pragma once
// The pictures of the patterns activity: an item shows a sprite by name and carries an identifier (0
// for none); a drag item is a tray picture, a drop item a place of a row.

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_sprite.h"
#include "framework/interface/ui_tutorial_item.h"

namespace a_2_2_2::Interface {

class DraggableItem;

// On an object with a 2D collider. Show and Hide act only on an item with an identifier: Hide takes
// the picture away at once (the sprite off) and Show fades it in over half a second.
class Item : public engine::Cloneable<Item, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_2_2_2.Interface.Item";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float animTime = 0.5f;

  // Scene values.
  engine::Handle<engine::UISprite> sprite;
  int identifier = 0;

  engine::UISprite* Sprite() const { return sprite.Get(); }
  int Identifier() const { return identifier; }
  void SetIdentifier(int value) { identifier = value; }

  virtual void ResetItem();
  // The sprite's name (at its natural size) and the identifier.
  virtual void SetItem(std::string_view name, int id);

  void Show();
  void Hide();
  void EnableCollider(bool enabled);
  void SetSpriteEnabled(bool enabled);

  void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(sprite); }
};

// A tray picture; its hint is optional.
class DragItem : public engine::Cloneable<DragItem, Item> {
 public:
  static constexpr std::string_view kTypeName = "a_2_2_2.Interface.DragItem";
  std::string_view TypeName() const override { return kTypeName; }

  engine::Handle<Common::Interface::UITutorialItem> tutorialItem;

  DraggableItem* Draggable() const;

  void ResetItem() override;
  void ShowTutorialItem();
  void HideTutorialItem();

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;

 private:
  engine::Handle<DraggableItem> draggable;
};

// A place of a row. Its object also carries a default droppable, never filled, so the place accepts a
// drop exactly while its collider is enabled.
class DropItem : public engine::Cloneable<DropItem, Item> {
 public:
  static constexpr std::string_view kTypeName = "a_2_2_2.Interface.DropItem";
  std::string_view TypeName() const override { return kTypeName; }

  engine::Handle<Common::Interface::UITutorialItem> tutorialItem;

  // The base's, the hint hidden and the collider on.
  void ResetItem() override;
  void ShowTutorialItem();
  void HideTutorialItem();

  void VisitReferences(engine::ReferenceVisitor& visitor) override {
    Item::VisitReferences(visitor);
    visitor(tutorialItem);
  }
};

}  // namespace a_2_2_2::Interface

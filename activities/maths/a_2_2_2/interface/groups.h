#pragma once
// The boards of the patterns activity: the row of nine places of the cat and mouse levels with the
// panel that holds it, and the groups of two rows of seven of the later levels.

#include <string_view>
#include <vector>

#include "activities/maths/a_2_2_2/interface/item.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_widget.h"

namespace a_2_2_2::Interface {

// The places are the active DropItems among its children at creation, in child order.
class RowGroup1 : public engine::Cloneable<RowGroup1, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_2_2_2.Interface.RowGroup1";
  std::string_view TypeName() const override { return kTypeName; }

  const std::vector<engine::Handle<DropItem>>& DropItems() const { return dropItems; }

  void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(dropItems); }

 protected:
  void Awake() override;

 private:
  std::vector<engine::Handle<DropItem>> dropItems;
};

// One row of seven pictures of the later levels; its place is the first active DropItem among its
// children at creation.
class RowGroup2 : public engine::Cloneable<RowGroup2, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_2_2_2.Interface.RowGroup2";
  std::string_view TypeName() const override { return kTypeName; }

  std::vector<engine::Handle<Item>> items;  // scene value: the seven pictures

  const std::vector<engine::Handle<Item>>& Items() const { return items; }
  DropItem* GetDropItem() const { return dropItem.Get(); }

  void VisitReferences(engine::ReferenceVisitor& visitor) override {
    visitor(items);
    visitor(dropItem);
  }

 protected:
  void Awake() override;

 private:
  engine::Handle<DropItem> dropItem;
};

// A group of the later levels: two rows and its tray, invisible (alpha 0) until shown.
class Group : public engine::Cloneable<Group, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_2_2_2.Interface.Group";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kFadeTime = 0.5f;

  // Scene values.
  std::vector<engine::Handle<RowGroup2>> rows;
  std::vector<engine::Handle<DragItem>> dragItems;

  const std::vector<engine::Handle<RowGroup2>>& Rows() const { return rows; }
  const std::vector<engine::Handle<DragItem>>& DragItems() const { return dragItems; }

  void Show();
  void Hide();

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;

 private:
  engine::Handle<engine::UIWidget> widget;
};

// The panel of the row of the cat and mouse levels, faded away when they are over.
class Group1 : public engine::Cloneable<Group1, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_2_2_2.Interface.Group1";
  std::string_view TypeName() const override { return kTypeName; }

  void Hide();

  void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(widget); }

 protected:
  void Awake() override { widget = object().GetComponent<engine::UIWidget>(); }

 private:
  engine::Handle<engine::UIWidget> widget;
};

}  // namespace a_2_2_2::Interface

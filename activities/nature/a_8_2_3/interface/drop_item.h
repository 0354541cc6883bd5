#pragma once
// A numbered slot of the life cycle board. Its object also carries a default droppable that never holds
// the picture: the slot takes a drop exactly while its collider is on.

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_widget.h"
#include "framework/interface/ui_tutorial_item.h"

namespace a_8_2_3::Interface {

class DropItem : public engine::Cloneable<DropItem, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_8_2_3.Interface.DropItem";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kFadeTime = 0.5f;

  // Scene values.
  engine::Handle<engine::UIWidget> number;
  int order = 0;  // the stage this slot takes
  engine::Handle<Common::Interface::UITutorialItem> tutorialItem;

  int Order() const { return order; }
  Common::Interface::UITutorialItem* TutorialItem() const { return tutorialItem.Get(); }

  void EnableCollider(bool enabled);
  bool ColliderEnabled() const;
  void EnableLabel(bool shown);
  // Tween the slot's alpha to 1 or 0.
  void Show();
  void Hide();

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;

 private:
  engine::Handle<engine::UIWidget> widget;
};

}  // namespace a_8_2_3::Interface

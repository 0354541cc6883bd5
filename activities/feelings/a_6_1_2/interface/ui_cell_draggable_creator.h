#pragma once
// A picture source beside the board: while it is enabled, a press hands the child a fresh copy of its
// picture to drag. Disabled, it is dimmed and gives nothing.

#include <string_view>

#include "activities/feelings/a_6_1_2/interface/ui_cell.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_widget.h"
#include "framework/interface/ui_draggable_creator.h"

namespace a_6_1_2::Logic {
class Activity_6_1_2;
}

namespace a_6_1_2::Interface {

// Its object carries its UICell (the picture it gives) and its collider; `panel` is the widget whose
// alpha shows whether it is enabled.
class UICellDraggableCreator
    : public engine::Cloneable<UICellDraggableCreator, Common::Interface::UIDraggableCreator> {
 public:
  static constexpr std::string_view kTypeName = "a_6_1_2.Interface.UICellDraggableCreator";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kFadeTime = 0.5f;
  static constexpr float kDisabledAlpha = 0.5f;

  // Scene values.
  engine::Handle<Logic::Activity_6_1_2> activity;
  engine::Handle<engine::UIWidget> panel;
  bool isEnabled = false;

  bool IsEnabled() const { return isEnabled; }
  // Stores the flag and fades the source to 1 or 0.5 over 0.5 s.
  void SetIsEnabled(bool enabled);

  void OnPress(bool pressed) override;
  // A copy of the picture, showing the source's picture, handed the touch.
  engine::Transform* Create() override;

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  // Shows the variant of its own picture.
  void Start() override;

  engine::Handle<UICell> cell;
};

}  // namespace a_6_1_2::Interface

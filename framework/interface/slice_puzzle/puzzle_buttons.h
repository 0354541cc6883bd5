#pragma once
// The two buttons of the slice puzzle's screen: back to the picture menu, and every piece back to the
// tray.

#include <string_view>

#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "framework/interface/slice_puzzle/drag_pool.h"
#include "framework/interface/slice_puzzle/puzzle_controller.h"
#include "framework/interface/ui_button.h"

namespace a_4_2_3::Interface {

class UIReturnButton : public engine::Cloneable<UIReturnButton, Common::Interface::UIButton> {
 public:
  static constexpr std::string_view kTypeName = "a_4_2_3.Interface.UIReturnButton";
  std::string_view TypeName() const override { return kTypeName; }

  engine::Handle<Logic::PuzzleController> controller;

  // The click, then the puzzle left.
  void OnClick() override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override {
    UIButton::VisitReferences(visitor);
    visitor(controller);
  }
};

}  // namespace a_4_2_3::Interface

namespace a_4_2_3::Logic {

class RestoreButton : public engine::Cloneable<RestoreButton, Common::Interface::UIButton> {
 public:
  static constexpr std::string_view kTypeName = "a_4_2_3.Logic.RestoreButton";
  std::string_view TypeName() const override { return kTypeName; }

  engine::Handle<DragPool> dragPool;

  // The click, then every piece back to the tray.
  void OnClick() override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override {
    UIButton::VisitReferences(visitor);
    visitor(dragPool);
  }
};

}  // namespace a_4_2_3::Logic

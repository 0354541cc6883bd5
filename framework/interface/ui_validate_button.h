#pragma once
// The check button: a click asks the activity to check the child's answer, then clicks as any button.
// It never disables itself; the activity decides when it may be pressed again.

#include <string_view>

#include "engine/scene/handle.h"
#include "framework/interface/ui_button.h"
#include "framework/logic/activity.h"

namespace Common::Interface {

class UIValidateButton : public engine::Cloneable<UIValidateButton, UIButton> {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UIValidateButton";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene value: the scene's activity.
  engine::Handle<Common::Logic::Activity> activity;

  // The activity's Validate first, then the click sound and OnSelected.
  void OnClick() override;

  void VisitReferences(engine::ReferenceVisitor& visitor) override;
};

}  // namespace Common::Interface

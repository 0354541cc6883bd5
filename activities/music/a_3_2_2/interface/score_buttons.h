#pragma once
// The score's play button: its click plays what the child composed.

#include <string_view>

#include "engine/scene/handle.h"
#include "framework/interface/ui_button.h"

namespace a_3_2_2::Logic {
class Activity_3_2_2;
}

namespace a_3_2_2::Interface {

class UIPlayButton : public engine::Cloneable<UIPlayButton, Common::Interface::UIButton> {
 public:
  static constexpr std::string_view kTypeName = "a_3_2_2.Interface.UIPlayButton";
  std::string_view TypeName() const override { return kTypeName; }

  engine::Handle<Logic::Activity_3_2_2> activity;

  void OnClick() override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;
};

// The score's clear button: its click empties the bars.
class UIClearButton : public engine::Cloneable<UIClearButton, Common::Interface::UIButton> {
 public:
  static constexpr std::string_view kTypeName = "a_3_2_2.Interface.UIClearButton";
  std::string_view TypeName() const override { return kTypeName; }

  engine::Handle<Logic::Activity_3_2_2> activity;

  void OnClick() override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;
};

}  // namespace a_3_2_2::Interface

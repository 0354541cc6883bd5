#pragma once
// The piano's play and clear buttons: the click sound, then the activity's playback or clear.

#include <string_view>

#include "engine/scene/handle.h"
#include "framework/interface/ui_button.h"

namespace a_3_1_1::Logic {
class Activity_3_1_1;
}

namespace a_3_1_1::Interface {

class UIPlayButton : public engine::Cloneable<UIPlayButton, Common::Interface::UIButton> {
 public:
  static constexpr std::string_view kTypeName = "a_3_1_1.Interface.UIPlayButton";
  std::string_view TypeName() const override { return kTypeName; }

  engine::Handle<Logic::Activity_3_1_1> activity;

  void OnClick() override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;
};

class UIClearButton : public engine::Cloneable<UIClearButton, Common::Interface::UIButton> {
 public:
  static constexpr std::string_view kTypeName = "a_3_1_1.Interface.UIClearButton";
  std::string_view TypeName() const override { return kTypeName; }

  engine::Handle<Logic::Activity_3_1_1> activity;

  void OnClick() override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;
};

}  // namespace a_3_1_1::Interface

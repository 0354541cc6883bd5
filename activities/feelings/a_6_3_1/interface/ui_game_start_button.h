#pragma once
// The start button of the sun hunt: shown once both children have a name; its click starts the game
// after half its own clip.

#include <string_view>

#include "engine/scene/handle.h"
#include "framework/interface/ui_start_button.h"

namespace a_6_3_1::Logic {
class Activity_6_3_1;
}

namespace a_6_3_1::Interface {

class UIGameStartButton : public engine::Cloneable<UIGameStartButton, Common::Interface::UIStartButton> {
 public:
  static constexpr std::string_view kTypeName = "a_6_3_1.Interface.UIGameStartButton";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene value.
  engine::Handle<Logic::Activity_6_3_1> activity;

  // The start button's click, then the game starts after 0.5 x its clip's length, and the button's
  // object goes.
  void OnClick() override;

  void VisitReferences(engine::ReferenceVisitor& visitor) override;
};

}  // namespace a_6_3_1::Interface

#pragma once
// The button that switches the scene's words between capitals and ordinary writing: a click toggles
// the text case switcher on its object.

#include <string_view>

#include "engine/scene/handle.h"
#include "framework/interface/text_case_switcher.h"
#include "framework/interface/ui_button.h"

namespace Common::Interface {

class UICaseSwitchButton : public engine::Cloneable<UICaseSwitchButton, UIButton> {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UICaseSwitchButton";
  std::string_view TypeName() const override { return kTypeName; }

  // The switcher's Toggle, then the click sound and OnSelected.
  void OnClick() override;

  TextCaseSwitcher* Switcher() const { return switcher.Get(); }

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  // The base creation hook, then the TextCaseSwitcher on the same object.
  void Awake() override;

  engine::Handle<TextCaseSwitcher> switcher;
};

}  // namespace Common::Interface

#pragma once
// The button that starts an activity's play: one click and it vanishes at once, so it cannot be
// pressed twice.

#include <string_view>

#include "engine/scene/object.h"
#include "framework/interface/ui_button.h"

namespace Common::Interface {

class UIStartButton : public engine::Cloneable<UIStartButton, UIButton> {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UIStartButton";
  std::string_view TypeName() const override { return kTypeName; }

  // The click sound and OnSelected, then the button disabled, its root's tweens stopped, the root at
  // alpha 0 and the root widget disabled.
  void OnClick() override;
  void Show() { object().SetActive(true); }
  void Hide() { object().SetActive(false); }
};

}  // namespace Common::Interface

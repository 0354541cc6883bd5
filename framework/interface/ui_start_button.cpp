#include "framework/interface/ui_start_button.h"

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace Common::Interface {

void UIStartButton::OnClick() {
  UIButton::OnClick();
  SetIsEnabled(false);
  if (auto* widget = root.Get()) {
    // The fade that SetIsEnabled has just started would bring the root back to minAlpha.
    engine::Tween::KillAll(*widget);
    widget->SetAlpha(0);
    widget->SetEnabled(false);
  }
}

}  // namespace Common::Interface

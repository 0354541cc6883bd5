#pragma once
// The panel fade effect of an animated window: the fade's alpha applied to one panel (by default
// the panel of the window's target) instead of to every widget.

#include <string_view>

#include "engine/scene/handle.h"
#include "engine/ui/ui_panel.h"
#include "foundation/windows/ui_window_fade_effect.h"

class UIWindowPanelFadeEffect : public UIWindowFadeEffect {
 public:
  static constexpr std::string_view kTypeName = "UIWindowPanelFadeEffect";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene value; none: the panel on the window's target.
  engine::Handle<engine::UIPanel> panel;

  UIWindowPanelFadeEffect() = default;

  // Logs "Error: '<object>' has no Panel attached" when there is no panel; the fades then change
  // nothing. Records no widget alphas.
  void Init() override;
  // The panel's alpha = currentAlpha, with no limits.
  void OnFadeUpdate() override;
};

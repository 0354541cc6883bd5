/*
 * Redirects the inherited fade to a single panel; a panel set in the scene takes precedence over
 * the target's own.
 */
#include "foundation/windows/ui_window_panel_fade_effect.h"

#include <string>

#include "engine/log/log.h"
#include "engine/scene/object.h"

void UIWindowPanelFadeEffect::Init() {
  UIWindowFadeEffect::Init();
  if (panel.IsNone()) {
    if (engine::Object* target = WindowTarget()) panel = target->GetComponent<engine::UIPanel>();
  }
  if (panel.IsNone()) engine::log::Error("Error: '" + object().name() + "' has no Panel attached");
  // The base Init made this connection to record widget alphas, which the OnFadeUpdate here does
  // not read.
  widgetListConnection_.Disconnect();
}

void UIWindowPanelFadeEffect::OnFadeUpdate() {
  if (engine::UIPanel* p = panel.Get()) p->SetAlpha(currentAlpha);
}

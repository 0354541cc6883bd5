#pragma once
// The fade effect of an animated window: one alpha tweened between `from` and `to` and applied to
// every widget of the window, each held under the alpha the scene gave it when `preserveAlpha`.

#include <map>
#include <string_view>

#include "engine/events/event.h"
#include "engine/ui/ui_widget.h"
#include "foundation/windows/handle_key.h"
#include "foundation/windows/ui_animated_window.h"
#include "foundation/windows/ui_window_effect.h"

class UIWindowFadeEffect : public UIWindowEffect {
 public:
  static constexpr std::string_view kTypeName = "UIWindowFadeEffect";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values.
  float from = 0;  // the hidden alpha, and the lowest a widget is given
  float to = 1;    // the shown alpha
  // Caps each widget at the alpha recorded for it, so a widget the scene made half transparent
  // fades in to half transparency.
  bool preserveAlpha = true;

  // The alpha the tween moves (not a scene value).
  float currentAlpha = 0;
  // The alphas the widgets had when the window announced them.
  std::map<engine::Handle<engine::UIWidget>, float, HandleLess> defaultAlphaValues;

  UIWindowFadeEffect() = default;

  void Init() override;
  void Play() override;
  void PlayImmediate() override;
  void PlayReverse() override;
  void PlayReverseImmediate() override;
  // Applies currentAlpha: every widget of the window gets it, no lower than `from` and no higher
  // than its cap (its recorded alpha with preserveAlpha, else `to`).
  virtual void OnFadeUpdate();

 protected:
  void FadeTo(float alpha, bool reverse);
  void SetAtOnce(float alpha, bool reverse);
  void OnWidgetListUpdated(UIAnimatedWindow& sender, const UIAnimatedWindow::WidgetList& widgets,
                           bool forceUpdate);

  engine::Connection widgetListConnection_;
};

/*
 * Moves a single number, currentAlpha, and after each change copies it to the window's widgets
 * within their limits. Init connects to the window's widget announcements, which fill
 * defaultAlphaValues; OnFadeUpdate later reads that map for the caps. Tweened plays go through
 * FadeTo and immediate ones through SetAtOnce, and both apply the alpha by the virtual
 * OnFadeUpdate, so a subclass can redirect the fade by overriding that alone.
 */
#include "foundation/windows/ui_window_fade_effect.h"

#include "engine/tween/tween.h"

void UIWindowFadeEffect::Init() {
  UIWindowEffect::Init();
  UIAnimatedWindow* w = window.Get();
  if (w == nullptr) return;
  const engine::Handle<UIWindowFadeEffect> self(this);
  widgetListConnection_ = w->OnWidgetListUpdated.Connect(
      [self](UIAnimatedWindow& sender, const UIAnimatedWindow::WidgetList& widgets, bool forceUpdate) {
        if (auto* e = self.Get()) e->OnWidgetListUpdated(sender, widgets, forceUpdate);
      });
}

void UIWindowFadeEffect::OnWidgetListUpdated(UIAnimatedWindow& sender, const UIAnimatedWindow::WidgetList&,
                                             bool forceUpdate) {
  // The window's own list is walked, whatever list was announced.
  for (const auto& handle : sender.Widgets()) {
    engine::UIWidget* widget = handle.Get();
    if (widget == nullptr) continue;
    auto it = defaultAlphaValues.find(handle);
    if (it == defaultAlphaValues.end()) {
      // The first alpha seen for a widget is kept through later announcements unless forceUpdate
      // is set; otherwise a list announced during a fade would record a half-faded alpha as the
      // cap.
      defaultAlphaValues.emplace(handle, widget->alpha());
    } else if (forceUpdate) {
      it->second = widget->alpha();
    }
  }
}

void UIWindowFadeEffect::OnFadeUpdate() {
  UIAnimatedWindow* w = window.Get();
  if (w == nullptr) return;
  for (const auto& handle : w->Widgets()) {
    engine::UIWidget* widget = handle.Get();
    if (widget == nullptr) continue;
    // A widget with no recorded alpha keeps this cap even with preserveAlpha.
    float cap = to;
    if (preserveAlpha) {
      auto it = defaultAlphaValues.find(handle);
      if (it != defaultAlphaValues.end()) cap = it->second;
    }
    // The floor first: below `from` gives `from`, otherwise above the cap gives the cap.
    float alpha = currentAlpha;
    // With `from` 0 and a recorded alpha of 0.5, a currentAlpha of 0.3 gives 0.3, while 0.8 gives
    // 0.5: the widget stops brightening once it reaches its cap.
    if (alpha < from) {
      alpha = from;
    } else if (alpha > cap) {
      alpha = cap;
    }
    widget->SetAlpha(alpha);
  }
}

void UIWindowFadeEffect::FadeTo(float alpha, bool reverse) {
  const engine::Handle<UIWindowFadeEffect> self(this);
  auto update = [self] {
    if (auto* e = self.Get()) e->OnFadeUpdate();
  };
  PlayTween(
      [this, alpha](float duration) {
        return engine::Tween::Float(
            *this, [this] { return currentAlpha; }, [this](float v) { currentAlpha = v; }, alpha, duration);
      },
      alpha, reverse, update);
}

void UIWindowFadeEffect::SetAtOnce(float alpha, bool reverse) {
  PlayAtOnce(reverse, [this, alpha] {
    currentAlpha = alpha;
    OnFadeUpdate();
  });
}

void UIWindowFadeEffect::Play() { FadeTo(to, false); }
void UIWindowFadeEffect::PlayReverse() { FadeTo(from, true); }
void UIWindowFadeEffect::PlayImmediate() { SetAtOnce(to, false); }
void UIWindowFadeEffect::PlayReverseImmediate() { SetAtOnce(from, true); }

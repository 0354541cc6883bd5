/*
 * Fades a set of widgets through one shared alpha: FadeTo tweens currentAlpha, each update writes
 * it to the widgets, and the completion method raises the event and decides what follows.
 * FadeInOut sets fullAnim, which makes the end of the fade-in start the fade-out.
 */
#include "foundation/windows/ui_fade_in_out.h"

#include "engine/scene/object.h"

void UIFadeInOut::Awake() {
  widgets.clear();
  for (engine::UIWidget* w : object().GetComponentsInChildren<engine::UIWidget>(true))
    widgets.emplace_back(w);
  currentAlpha = 0;
  OnUpdateAlpha();
}

const engine::MessageTable& UIFadeInOut::Messages() const {
  static const engine::MessageTable table = engine::MessageTable::For<UIFadeInOut>({
      {"FadeInOut", &UIFadeInOut::FadeInOut},
      {"FadeIn", &UIFadeInOut::FadeIn},
      {"FadeOut", &UIFadeInOut::FadeOut},
      {"Stop", &UIFadeInOut::Stop},
  });
  return table;
}

void UIFadeInOut::FadeInOut() {
  fullAnim = true;
  FadeIn();
}

void UIFadeInOut::FadeIn() {
  if (!object().activeSelf()) object().SetActive(true);
  FadeTo(1, &UIFadeInOut::OnFadeInComplete);
}

void UIFadeInOut::FadeOut() { FadeTo(0, &UIFadeInOut::OnFadeOutComplete); }

void UIFadeInOut::FadeTo(float alpha, void (UIFadeInOut::*onComplete)()) {
  // Two running tweens would both write currentAlpha. The new one starts from the value reached: a
  // fade-out stopped at 0.4 turns into a fade from 0.4 to 1 over the full animTime.
  Stop();
  const engine::Handle<UIFadeInOut> self(this);
  engine::Tween::Float(
      *this, [this] { return currentAlpha; }, [this](float v) { currentAlpha = v; }, alpha, animTime)
      .OnUpdate([self] {
        if (auto* f = self.Get()) f->OnUpdateAlpha();
      })
      .OnComplete([self, onComplete] {
        if (auto* f = self.Get()) (f->*onComplete)();
      });
}

void UIFadeInOut::Stop() { engine::Tween::KillAll(*this); }

void UIFadeInOut::OnUpdateAlpha() {
  for (const auto& handle : widgets) {
    if (auto* w = handle.Get()) w->SetAlpha(currentAlpha);
  }
}

void UIFadeInOut::OnFadeInComplete() {
  CallFadeInHandler();
  if (fullAnim) FadeOut();
}

void UIFadeInOut::OnFadeOutComplete() {
  CallFadeOutHandler();
  // Cleared after one full cycle, so a later plain FadeIn leaves the widgets visible.
  fullAnim = false;
  object().SetActive(false);
}

void UIFadeInOut::CallFadeInHandler() {
  if (OnFadeIn.HasListeners()) OnFadeIn.Raise();
}

void UIFadeInOut::CallFadeOutHandler() {
  if (OnFadeOut.HasListeners()) OnFadeOut.Raise();
}

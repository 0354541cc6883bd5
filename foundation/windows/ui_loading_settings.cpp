/*
 * Ties an animation to a window: Show only starts the window, whose OnShow event then plays the
 * animation, while Hide rewinds the animation and hides the window together.
 */
#include "foundation/windows/ui_loading_settings.h"

#include "foundation/windows/ui_animated_window.h"

void UILoadingSettings::Awake() {
  UIAnimatedWindow* w = animatedWindow.Get();
  if (w == nullptr) return;
  const engine::Handle<UILoadingSettings> self(this);
  // The callback holds a handle, so it does nothing once this component is gone.
  show_ = w->OnShow.Connect([self](UIWindow&) {
    if (auto* s = self.Get()) s->OnWindowShow();
  });
}

void UILoadingSettings::OnWindowShow() {
  if (engine::Animation* a = anim.Get()) a->Play();
}

void UILoadingSettings::Show() {
  if (UIAnimatedWindow* w = animatedWindow.Get()) w->Show();
}

void UILoadingSettings::Hide() {
  // Started before the hide, while this object is still active, since the hide may switch it off.
  StartCoroutine(RewindAndStop());
  if (UIAnimatedWindow* w = animatedWindow.Get()) w->Hide();
  // A hide that switched this object off at once also ended the step: stop now instead.
  if (!object().activeInHierarchy()) {
    if (engine::Animation* a = anim.Get()) a->Stop();
  }
}

engine::Routine UILoadingSettings::RewindAndStop() {
  if (engine::Animation* a = anim.Get()) a->Rewind();
  co_await engine::NextFrame();
  if (engine::Animation* a = anim.Get()) a->Stop();
}

float UILoadingSettings::AnimationTime() {
  const engine::Animation* a = anim.Get();
  // Looked up anew on each call, so a changed clip is noticed; a missing animation or clip gives
  // 0.
  animationTime = a != nullptr && a->clip != nullptr ? a->clip->length : 0;
  return animationTime;
}

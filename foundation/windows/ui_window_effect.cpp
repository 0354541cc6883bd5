/*
 * Gives derived effects two ways to run a play: PlayTween, which drives the one kept tween, and
 * PlayAtOnce, which sets the state directly. Both report through the Call methods. pending_ marks
 * a tweened play that has not reported its end: PlayTween sets it, Finish and KillTween clear it,
 * and Stop and Update read it to end a play whose tween will not complete. Init has to run first,
 * because PlayTween does nothing without a window.
 */
#include "foundation/windows/ui_window_effect.h"

#include <utility>

#include "engine/scene/object.h"
#include "foundation/windows/ui_animated_window.h"

void UIWindowEffect::Init() { window = object().GetComponent<UIAnimatedWindow>(); }

engine::Object* UIWindowEffect::WindowTarget() const {
  UIAnimatedWindow* w = window.Get();
  return w != nullptr ? w->Target() : nullptr;
}

void UIWindowEffect::PlayTween(const std::function<engine::TweenRef(float duration)>& create,
                               engine::TweenValue end, bool reverse, std::function<void()> onUpdate) {
  UIAnimatedWindow* w = window.Get();
  if (w == nullptr) return;
  const float duration = w->AnimTime();
  if (tweener.IsActive()) {
    // The run being replaced never completes: only this one reports.
    tweener.Reset(duration, end);
  } else {
    tweener = create(duration);
  }
  pending_ = true;
  pendingReverse_ = reverse;
  if (!tweener.IsActive()) {
    // Nothing could be tweened (the error is logged by the tweens): the play ends here.
    Finish(reverse);
    return;
  }
  const engine::Handle<UIWindowEffect> self(this);
  // With AutoKill off the completed tween stays active, so the next play takes the Reset branch
  // above instead of creating another.
  tweener.Delay(w->Delay())
      .Ease(w->Ease())
      .Unscaled(w->RealTime())
      .AutoKill(false)
      .OnStart([self, reverse] {
        if (auto* e = self.Get()) e->CallOnStart(reverse);
      })
      .OnPlay([self] {
        if (auto* e = self.Get()) e->CallOnPlay();
      })
      .OnPause([self] {
        if (auto* e = self.Get()) e->CallOnPause();
      })
      .OnUpdate(std::move(onUpdate))
      .OnComplete([self, reverse] {
        if (auto* e = self.Get()) e->Finish(reverse);
      });
}

void UIWindowEffect::PlayAtOnce(bool reverse, const std::function<void()>& apply) {
  // A tween still running would go on writing over the state set here, and report later.
  KillTween();
  CallOnStart(reverse);
  apply();
  CallOnComplete(reverse);
}

void UIWindowEffect::Finish(bool reverse) {
  // Cleared before the event, so a listener that starts a new play from OnComplete keeps the
  // pending_ that play sets.
  pending_ = false;
  CallOnComplete(reverse);
}

void UIWindowEffect::KillTween() {
  pending_ = false;
  if (tweener.IsActive() && !tweener.IsComplete()) tweener.Kill();
}

void UIWindowEffect::Stop() {
  // Read first, because KillTween clears pending_.
  const bool wasPending = pending_;
  KillTween();
  if (wasPending) Finish(pendingReverse_);
}

void UIWindowEffect::OnDisable() {
  // Stopping comes first so that a play cut short still reports to its listeners before they are
  // dropped.
  Stop();
  DisposeEvents();
}

void UIWindowEffect::Update() {
  if (pending_ && !tweener.IsActive()) Finish(pendingReverse_);
}

void UIWindowEffect::CallOnStart(bool reverse) {
  if (OnStart.HasListeners()) OnStart.Raise(*this, reverse);
}

void UIWindowEffect::CallOnComplete(bool reverse) {
  if (OnComplete.HasListeners()) OnComplete.Raise(*this, reverse);
}

void UIWindowEffect::CallOnPlay() {
  if (OnPlay.HasListeners()) OnPlay.Raise(*this);
}

void UIWindowEffect::CallOnPause() {
  if (OnPause.HasListeners()) OnPause.Raise(*this);
}

void UIWindowEffect::DisposeEvents() {
  OnPlay.Clear();
  OnPause.Clear();
  OnStart.Clear();
  OnComplete.Clear();
}

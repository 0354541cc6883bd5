/*
 * Relays the start events of one window to the listed windows and objects. Awake finds the window,
 * Start launches the delayed first subscription, and from then on OnEnable and OnDisable connect
 * and disconnect directly. The two flags tell OnEnable which stage has been reached: before Start
 * has run it does nothing and leaves the subscription to Start.
 */
#include "foundation/windows/ui_window_listener.h"

#include "foundation/windows/ui_animated_window.h"
#include "foundation/windows/ui_window.h"

void UIWindowListener::Awake() { window = object().GetComponent<UIWindow>(); }

void UIWindowListener::Start() {
  started_ = true;
  StartCoroutine(SubscribeAtEndOfFrame());
}

engine::Routine UIWindowListener::SubscribeAtEndOfFrame() {
  co_await engine::WaitEndOfFrame();
  // Set even when the listener is disabled by now, so that OnEnable subscribes directly instead of
  // waiting another frame.
  initialized_ = true;
  // A listener disabled meanwhile subscribes when it is enabled again.
  if (isActiveAndEnabled()) Subscribe();
}

void UIWindowListener::OnEnable() {
  if (initialized_) {
    Subscribe();
  } else if (started_) {
    // Its object was switched off before the first subscription, which stopped the step.
    StartCoroutine(SubscribeAtEndOfFrame());
  }
}

void UIWindowListener::OnDisable() { Unsubscribe(); }

void UIWindowListener::Subscribe() {
  // Dropping the old connections first makes repeated calls harmless: one event never reaches the
  // handlers twice.
  Unsubscribe();
  UIWindow* w = window.Get();
  if (w == nullptr) return;
  const engine::Handle<UIWindowListener> self(this);
  showStarted_ = w->OnShowStarted.Connect([self](UIWindow&) {
    if (auto* l = self.Get()) l->OnWindowShowStarted();
  });
  hideStarted_ = w->OnHideStarted.Connect([self](UIWindow&) {
    if (auto* l = self.Get()) l->OnWindowHideStarted();
  });
}

void UIWindowListener::Unsubscribe() {
  showStarted_.Disconnect();
  hideStarted_.Disconnect();
}

void UIWindowListener::OnWindowShowStarted() {
  // Both lists are copied before the walk, because showing a window or activating an object can
  // run code that edits them.
  const auto windows = toggleWindows;
  for (const auto& handle : windows) {
    if (auto* w = handle.Get()) w->Show();
  }
  const auto objects = toggleSceneObjects;
  for (const auto& handle : objects) {
    if (auto* o = handle.Get(); o != nullptr && !o->activeSelf()) o->SetActive(true);
  }
}

void UIWindowListener::OnWindowHideStarted() {
  const auto windows = toggleWindows;
  for (const auto& handle : windows) {
    if (auto* w = handle.Get()) w->Hide();
  }
  const auto objects = toggleSceneObjects;
  for (const auto& handle : objects) {
    if (auto* o = handle.Get(); o != nullptr && o->activeSelf()) o->SetActive(false);
  }
}

#include "foundation/windows/ui_window.h"

#include "engine/log/log.h"

engine::Handle<UIWindow> UIWindow::currentWindow_;

engine::Object* UIWindow::Target() const {
  if (engine::Object* t = target.Get()) return t;
  return &object();
}

const engine::MessageTable& UIWindow::Messages() const {
  static const engine::MessageTable table = engine::MessageTable::For<UIWindow>({
      {"Show", &UIWindow::Show},
      {"Hide", &UIWindow::Hide},
  });
  return table;
}

void UIWindow::InitIdentity() {
  id_ = engine::random::NewGuid();
  if (target.IsNone()) target = &object();
}

void UIWindow::ActivateTarget() {
  engine::Object* t = Target();
  if (!t->activeSelf()) t->SetActive(true);
}

void UIWindow::DeactivateTarget() { Target()->SetActive(false); }

void UIWindow::Awake() {
  InitIdentity();
  rect_ = engine::FindWidget(*Target());
  CallInitHandler();
}

void UIWindow::Start() {
  // A window that starts hidden but is not switched off by its hides is switched off here once;
  // one that is switched off by its hides stays as the scene has it until its first Hide.
  if (!startsVisible && !disableOnHidden) DeactivateTarget();
}

void UIWindow::Show() {
  currentWindow_ = this;
  ActivateTarget();
  isVisible_ = true;
  CallShowHandler();
}

void UIWindow::Hide() {
  currentWindow_ = nullptr;
  isVisible_ = false;
  CallHideHandler();
  // After the listeners: they still see the target active.
  if (disableOnHidden) DeactivateTarget();
}

void UIWindow::CallInitHandler() {
  initialized_ = true;
  if (OnInit.HasListeners()) OnInit.Raise(*this);
}

void UIWindow::CallShowStartedHandler() {
  if (OnShowStarted.HasListeners()) OnShowStarted.Raise(*this);
  CallTriggers(TriggerType::ShowStarted);
}

void UIWindow::CallShowHandler() {
  if (OnShow.HasListeners()) OnShow.Raise(*this);
  CallTriggers(TriggerType::ShowCompleted);
}

void UIWindow::CallHideStartedHandler() {
  if (OnHideStarted.HasListeners()) OnHideStarted.Raise(*this);
  CallTriggers(TriggerType::HideStarted);
}

void UIWindow::CallHideHandler() {
  if (OnHide.HasListeners()) OnHide.Raise(*this);
  CallTriggers(TriggerType::HideCompleted);
}

void UIWindow::CallTriggers(TriggerType type) {
  // Over a copy: a receiver may edit this window's triggers while they fire.
  const std::vector<WindowTrigger> list = triggers;
  for (const WindowTrigger& entry : list) {
    if (entry.trigger != type) continue;
    engine::Object* receiver = entry.target.Get();
    if (receiver == nullptr) {
      // A trigger whose receiver is gone is skipped, so the triggers after it still fire.
      engine::log::Error("UIWindow '" + object().name() + "' trigger '" + entry.functionName +
                         "' has no target");
      continue;
    }
    engine::SendMessage(*receiver, entry.functionName, {}, entry.options);
  }
}

void UIWindow::DisposeEvents() {
  OnShowStarted.Clear();
  OnShow.Clear();
  OnHideStarted.Clear();
  OnHide.Clear();
}

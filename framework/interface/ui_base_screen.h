#pragma once
// The base of every menu screen of the shell: a screen shows and hides through the animated window on
// its own object, colours the shared background when it shows, and closes on the back key where it may.

#include <string_view>

#include "engine/events/event.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "foundation/windows/ui_animated_window.h"

namespace Common::Interface {

// Sits on the same object as its UIAnimatedWindow (added first), which it finds at creation.
class UIBaseScreen : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UIBaseScreen";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values.
  engine::Color backgroundColor = engine::Color::White();
  bool changeBackground = true;
  // The screen visible at start: its colour is put on the background at creation, without a tween.
  bool startsSelected = false;

  UIAnimatedWindow* Window() const { return window.Get(); }

  // The window has finished showing, and hiding. Nothing in the base.
  virtual void OnShow(UIWindow& sender);
  virtual void OnHide(UIWindow& sender);
  // The back key was released this frame, the window is visible and still, and no activity scene is
  // being opened or left (changing screens under the loading screen would strand the child).
  virtual bool CanReturn();
  // Hides the screen.
  virtual void OnReturn();
  // Tweens the background to backgroundColor (when changeBackground), then shows the window.
  virtual void Show();
  virtual void Hide();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

  engine::Handle<UIAnimatedWindow> window;

 private:
  engine::ScopedConnection shown_;
  engine::ScopedConnection hidden_;
};

}  // namespace Common::Interface

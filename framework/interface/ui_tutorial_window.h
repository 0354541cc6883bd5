#pragma once
// The tutorial window: an animated window over an activity with the level's character, tinted in the
// level's colours, that plays a short demonstration a number of times and closes by itself, or, with
// no demonstration, waits with its button.

#include <string_view>

#include "engine/animation/animation.h"
#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/windows/ui_animated_window.h"
#include "framework/logic/activity.h"

namespace Common::Interface {

// Sits on the object of its UIAnimatedWindow. The plays are used up: a second show of a window whose
// demonstration has played its loopCount times closes again one frame after it has shown.
class UITutorialWindow : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UITutorialWindow";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kBlinkTime = 0.5f;

  // Scene values.
  engine::Handle<Common::Logic::Activity> activity;
  engine::Handle<engine::UISprite> border;
  float animDelay = 0;                             // seconds on the first frame before each play
  engine::Handle<engine::Animation> tutorialAnim;  // the demonstration; none: the button waits
  int loopCount = 1;
  engine::Handle<engine::Object> button;
  // The level's characters: Drusela (level 3), Rundela (level 2), Quelvina (level 1).
  engine::Handle<engine::Object> drusela;
  engine::Handle<engine::Object> rundela;
  engine::Handle<engine::Object> quelvina;

  UIAnimatedWindow* Window() const { return window.Get(); }

  // Stops the button's pulse (scale back to 1), then hides the window, animated.
  void Hide();
  void Blink(engine::Transform& transform, float size, int loops);
  void StopBlink(engine::Transform& transform, bool reset);
  // Activates the character of the activity's level; any other level shows none.
  void ShowSheep();

 protected:
  // The window on the same object and its show events, the border's tint, the character.
  void Awake() override;

  engine::Handle<UIAnimatedWindow> window;

 private:
  void OnWindowShowStarted();
  void OnWindowShow();
  engine::Routine PlayDemonstration();

  engine::ScopedConnection showStarted_;
  engine::ScopedConnection shown_;
};

}  // namespace Common::Interface

#pragma once
// The indicator shown while the teacher holds a press to open the settings: a window whose
// animation plays once the window has shown, and is rewound and stopped when it hides.

#include <string_view>

#include "engine/animation/animation.h"
#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"

class UIAnimatedWindow;

class UILoadingSettings : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "UILoadingSettings";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values.
  engine::Handle<UIAnimatedWindow> animatedWindow;
  engine::Handle<engine::Animation> anim;
  // The length of anim's clip, as AnimationTime last found it.
  float animationTime = 0;

  // Shows the window (animated); the animation starts when the show has finished.
  void Show();
  // Rewinds the animation at once, stops it one frame later, and hides the window (animated).
  void Hide();
  // The length in seconds of anim's clip (0 without one): how long the press must be held, the
  // window's own show included.
  float AnimationTime();

 protected:
  void Awake() override;

 private:
  engine::Routine RewindAndStop();
  void OnWindowShow();

  engine::ScopedConnection show_;
};

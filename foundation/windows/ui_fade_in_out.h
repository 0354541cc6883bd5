#pragma once
// A fader: one alpha tweened between 0 and 1 and applied to every widget on its object and below,
// with the object switched on for a fade-in and off once a fade-out has finished.

#include <functional>
#include <string_view>
#include <vector>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_widget.h"

// A new fade replaces one still running, so a fade-out left over can never switch the object off
// in the middle of a fade-in.
class UIFadeInOut : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "UIFadeInOut";
  std::string_view TypeName() const override { return kTypeName; }

  using FadeInHandler = std::function<void()>;
  using FadeOutHandler = std::function<void()>;

  // Scene values.
  bool fullAnim = false;  // a fade-in is followed by a fade-out
  float animTime = 1;     // seconds of each fade

  // The widgets on the object and below, inactive ones included, found at creation.
  std::vector<engine::Handle<engine::UIWidget>> widgets;
  // The alpha every widget is given.
  float currentAlpha = 0;

  engine::Event<> OnFadeIn;   // a fade-in has finished
  engine::Event<> OnFadeOut;  // a fade-out has finished

  virtual void FadeInOut();
  virtual void FadeIn();
  virtual void FadeOut();
  // Kills every tween of the fader; no event follows.
  virtual void Stop();
  virtual void OnUpdateAlpha();
  virtual void OnFadeInComplete();
  virtual void OnFadeOutComplete();

  void CallFadeInHandler();
  void CallFadeOutHandler();

  const engine::MessageTable& Messages() const override;

 protected:
  void Awake() override;

 private:
  void FadeTo(float alpha, void (UIFadeInOut::*onComplete)());
};

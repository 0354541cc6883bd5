#pragma once
// Helpers for UI widgets: fit a texture widget into a box by its orientation, and tween a named
// property ("alpha", "color", "fillAmount"...) of a widget or a panel.

#include <functional>

#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweenable.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_texture.h"
#include "engine/ui/ui_widget.h"

struct UIExtensions {
  // Everything a tween of one property may set, for the forms that need more than a target value.
  struct TweenParams {
    engine::Prop prop = engine::Prop::Alpha;
    engine::TweenValue value = 0.f;
    engine::Ease ease = engine::Ease::OutQuad;
    int loops = 1;  // -1: endless
    engine::LoopType loopType = engine::LoopType::Restart;
    float delay = 0;
    bool unscaled = false;
    std::function<void()> onComplete;
  };

  // Scales the widget's present size by one factor so it fits (newWidth, newHeight) with the box
  // turned to the picture's orientation: a portrait picture (width < height) fits newWidth to its
  // height and newHeight to its width. The size, cut to whole units, goes to `onResized` when given,
  // else it is set on the widget.
  static void Resize(engine::UITexture& widget, int newWidth, int newHeight,
                     std::function<void(int width, int height)> onResized = nullptr);

  // Tweens the property to `value` over `duration` seconds with the default ease, then calls
  // `onComplete` when given.
  static engine::TweenRef Animate(engine::UIWidget& widget, float duration, engine::Prop property,
                                  engine::TweenValue value, std::function<void()> onComplete = nullptr);
  static engine::TweenRef Animate(engine::UIPanel& panel, float duration, engine::Prop property,
                                  engine::TweenValue value, std::function<void()> onComplete = nullptr);
  // The same with every setting given.
  static engine::TweenRef Animate(engine::UIWidget& widget, float duration, TweenParams params);
  static engine::TweenRef Animate(engine::UIPanel& panel, float duration, TweenParams params);
};

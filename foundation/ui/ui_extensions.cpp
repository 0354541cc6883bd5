/*
 * Resizes texture widgets in proportion and starts tweens on widgets and panels. The Animate
 * overloads all end in Start, which turns a TweenParams into a running tween; the ones taking a
 * property and a value first have Params build that set.
 */
#include "foundation/ui/ui_extensions.h"

#include <algorithm>
#include <utility>

#include "engine/text/rounding.h"

namespace {

engine::TweenRef Start(engine::TweenTarget target, float duration, UIExtensions::TweenParams params) {
  // The tween is created first and then configured through its reference, which is also what the
  // caller receives.
  engine::TweenRef tween = engine::Tween::To(target, params.prop, params.value, duration);
  tween.Ease(params.ease).Loops(params.loops, params.loopType).Delay(params.delay).Unscaled(params.unscaled);
  // An empty callback is not registered, so callers may leave it out.
  if (params.onComplete) tween.OnComplete(std::move(params.onComplete));
  return tween;
}

// Sets just these three fields; easing, loops, delay and time scale keep the defaults of
// TweenParams.
UIExtensions::TweenParams Params(engine::Prop property, engine::TweenValue value,
                                 std::function<void()> onComplete) {
  UIExtensions::TweenParams params;
  params.prop = property;
  params.value = value;
  params.onComplete = std::move(onComplete);
  return params;
}

}  // namespace

void UIExtensions::Resize(engine::UITexture& widget, int newWidth, int newHeight,
                          std::function<void(int width, int height)> onResized) {
  // Held as doubles so that the divisions below keep their fractions; between whole numbers they
  // would be cut.
  const double w = widget.width();
  const double h = widget.height();
  // The smaller quotient wins, so one factor serves both sides. A 200 by 100 widget asked for 100
  // by 100 gets min(1, 0.5) = 0.5 and comes out 100 by 50.
  const double factor = w < h ? std::min(newWidth / h, newHeight / w) : std::min(newHeight / h, newWidth / w);
  // The side that chose the factor must come out whole (7 × (61 ÷ 7) is just under 61 in floating
  // point), hence the nudge before cutting. A widget of no size gives not-a-number, read as 0.
  const int width = engine::text::TruncateToInt(w * factor + 1e-6);
  const int height = engine::text::TruncateToInt(h * factor + 1e-6);
  // With a callback the widget itself is left unchanged: the caller receives the size and decides
  // what to do with it.
  if (onResized) {
    onResized(width, height);
  } else {
    widget.SetDimensions(width, height);
  }
}

engine::TweenRef UIExtensions::Animate(engine::UIWidget& widget, float duration, engine::Prop property,
                                       engine::TweenValue value, std::function<void()> onComplete) {
  return Start(widget, duration, Params(property, value, std::move(onComplete)));
}

engine::TweenRef UIExtensions::Animate(engine::UIPanel& panel, float duration, engine::Prop property,
                                       engine::TweenValue value, std::function<void()> onComplete) {
  return Start(panel, duration, Params(property, value, std::move(onComplete)));
}

// Takes the whole set by value and moves it on, so the caller's own copy can be used for further
// tweens.
engine::TweenRef UIExtensions::Animate(engine::UIWidget& widget, float duration, TweenParams params) {
  return Start(widget, duration, std::move(params));
}

engine::TweenRef UIExtensions::Animate(engine::UIPanel& panel, float duration, TweenParams params) {
  return Start(panel, duration, std::move(params));
}

#pragma once
// Colours a widget without touching its alpha, so a tinted tile keeps its fade.

#include "engine/math/math.h"
#include "engine/ui/ui_widget.h"

struct UIWidgetExtensions {
  // The widget takes the red, green and blue of `color` and keeps its present alpha.
  static void SetColorWithoutAlpha(engine::UIWidget& widget, engine::Color color) {
    widget.SetColor(color.WithAlpha(widget.alpha()));
  }
};

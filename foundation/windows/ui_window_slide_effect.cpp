/*
 * Slides the window's target along one axis between two stored coordinates. Init computes them
 * through SetInitPos, and the plays only read them, so the target's place at that moment decides
 * where later shows end. Coordinate and SetCoordinate hide the choice of axis from the immediate
 * plays and the setup, while SlideTo picks the matching tween property.
 */
#include "foundation/windows/ui_window_slide_effect.h"

#include <string>

#include "engine/log/log.h"
#include "engine/render/screen.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "foundation/windows/ui_animated_window.h"

void UIWindowSlideEffect::Init() {
  UIWindowEffect::Init();
  if (startOffset == 0) {
    engine::log::Error("Error: '" + object().name() + "' startOffset can't be 0");
    return;
  }
  SetInitPos();
}

float UIWindowSlideEffect::Coordinate() const {
  engine::Object* target = WindowTarget();
  if (target == nullptr) return 0;
  const engine::Vec3 p = target->transform().localPosition();
  return orientation == Orientation::Horizontal ? p.x : p.y;
}

void UIWindowSlideEffect::SetCoordinate(float value) {
  engine::Object* target = WindowTarget();
  if (target == nullptr) return;
  // The whole position is read and written back so that the other two coordinates keep their
  // values.
  engine::Vec3 p = target->transform().localPosition();
  (orientation == Orientation::Horizontal ? p.x : p.y) = value;
  target->transform().SetLocalPosition(p);
}

void UIWindowSlideEffect::SetInitPos() {
  defaultPosition = Coordinate();
  if (units == Units::Pixels) {
    // A target at 100 with a startOffset of -500 hides at -400.
    initialPosition = defaultPosition + startOffset;
  } else {
    const int screen =
        orientation == Orientation::Horizontal ? engine::Screen::width() : engine::Screen::height();
    // Here the target's own coordinate plays no part: a startOffset of -1 on a screen 1920 wide
    // hides at -1920, wherever the target stands.
    initialPosition = startOffset * static_cast<float>(screen);
  }
}

void UIWindowSlideEffect::SetStartOffset(float offset) {
  startOffset = offset;
  SetInitPos();
  UIAnimatedWindow* w = window.Get();
  // A visible or moving target is left alone, and the new hidden position serves its next hide.
  if (w != nullptr && !w->IsVisible() && !w->IsAnimating()) SetCoordinate(initialPosition);
}

void UIWindowSlideEffect::SlideTo(float position, bool reverse) {
  engine::Object* target = WindowTarget();
  if (target == nullptr) return;
  const engine::Prop prop =
      orientation == Orientation::Horizontal ? engine::Prop::LocalPositionX : engine::Prop::LocalPositionY;
  PlayTween([target, prop, position](
                float duration) { return engine::Tween::To(target->transform(), prop, position, duration); },
            position, reverse);
}

void UIWindowSlideEffect::SetAtOnce(float position, bool reverse) {
  PlayAtOnce(reverse, [this, position] { SetCoordinate(position); });
}

// pixelOffset is added at play time and not stored in defaultPosition, so a changed value takes
// effect at the next show: 100 with a pixelOffset of 20 ends at 120.
void UIWindowSlideEffect::Play() { SlideTo(defaultPosition + pixelOffset, false); }
void UIWindowSlideEffect::PlayReverse() { SlideTo(initialPosition, true); }
void UIWindowSlideEffect::PlayImmediate() { SetAtOnce(defaultPosition + pixelOffset, false); }
void UIWindowSlideEffect::PlayReverseImmediate() { SetAtOnce(initialPosition, true); }

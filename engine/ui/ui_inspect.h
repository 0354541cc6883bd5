#pragma once
// What the automation runner needs of the UI: where on screen an object's widget is, whether a
// tap there would reach it, and what it shows (for `dump` and `expect-text`).

#include <optional>
#include <string>

#include "engine/math/math.h"

namespace engine {

class Object;

struct UIObjectInfo {
  bool hasWidget = false;
  // The widget's rectangle on screen in draw pixels (origin top-left, y down, as screenshots).
  Rect screenRect;
  float finalAlpha = 0;  // as drawn: the widget's alpha times that of everything above it
  bool visible = false;  // drawn: enabled, active, final alpha above 0.001
  std::optional<std::string> labelText;
  std::optional<std::string> spriteName;
  // The name of the picture a texture widget shows, when it shows one.
  std::optional<std::string> textureName;
};

// Through the UI camera that sees the object (the one drawn last when several do); an object
// without a widget, or that no UI camera sees, has hasWidget false.
UIObjectInfo InspectUIObject(const Object& object);

// The screen point (pixels, origin bottom-left: what Input::InjectTouch takes) at the centre of
// the object's widget, or of its 2D collider when it has no widget; none when no UI camera sees it.
std::optional<Vec2> TouchPointOf(const Object& object);

// Whether a touch at TouchPointOf(object) would reach the object itself now.
bool IsTappable(const Object& object);

// Why a touch at TouchPointOf(object) would not reach the object, the first that applies.
enum class TapRefusal {
  None,         // it would: the object is tappable
  Hidden,       // inactive, its widget disabled, or under a switched-off panel
  NotOnScreen,  // no UI camera sees its layer, or it has neither widget nor collider
  AlphaZero,    // drawn at a final alpha of 0.001 or less
  ColliderOff,  // no enabled collider of its own
  Covered,      // another object's collider takes the touch
  Missed,       // nothing takes it: clipped by its panel, outside its collider or the camera's view
};

struct TapCheck {
  TapRefusal refusal = TapRefusal::None;
  const Object* cover = nullptr;  // what takes the touch instead, when Covered
  // Shown on screen, whether it takes touches or not.
  bool shown() const {
    return refusal != TapRefusal::Hidden && refusal != TapRefusal::NotOnScreen &&
           refusal != TapRefusal::AlphaZero;
  }
};

// IsTappable with its reason; refusal is None exactly when IsTappable is true.
TapCheck CheckTap(const Object& object);

}  // namespace engine

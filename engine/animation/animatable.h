#pragma once
// The extension point through which clips animate what is not a transform: a component that
// implements Animatable (a widget's alpha, colour or sprite name) receives sampled values by name.

#include <string_view>

#include "engine/math/math.h"

namespace engine {

// Property names the engine's own clips use for widgets; a component may answer others too.
namespace animated {
inline constexpr std::string_view kAlpha = "alpha";
inline constexpr std::string_view kColorR = "color.r";
inline constexpr std::string_view kColorG = "color.g";
inline constexpr std::string_view kColorB = "color.b";
inline constexpr std::string_view kColorA = "color.a";
inline constexpr std::string_view kSpriteName = "spriteName";
inline constexpr std::string_view kFillAmount = "fillAmount";
}  // namespace animated

// Sets the channel of `color` that `property` names ("alpha" or "color.a", "color.r", "color.g",
// "color.b"); false for any other property.
inline bool SetAnimatedColorChannel(Color& color, std::string_view property, float value) {
  if (property == animated::kAlpha || property == animated::kColorA) {
    color.a = value;
  } else if (property == animated::kColorR) {
    color.r = value;
  } else if (property == animated::kColorG) {
    color.g = value;
  } else if (property == animated::kColorB) {
    color.b = value;
  } else {
    return false;
  }
  return true;
}

// Mixed into a component class next to its Component base. Each setter returns whether this
// component has that property: a clip offers a value to the components of its target object in
// order and binds to the first that takes it. Values arrive on every evaluated frame, so an
// unchanged value should be cheap to set.
class Animatable {
 public:
  virtual bool SetAnimatedFloat(std::string_view /*property*/, float /*value*/) { return false; }
  virtual bool SetAnimatedString(std::string_view /*property*/, std::string_view /*value*/) { return false; }

 protected:
  Animatable() = default;
  Animatable(const Animatable&) = default;
  Animatable& operator=(const Animatable&) = default;
  virtual ~Animatable() = default;
};

}  // namespace engine

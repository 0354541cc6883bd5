#pragma once
// Animation clips: named, keyframed curves over the properties of a subtree (transform parts, the
// active flag, and component properties through Animatable), plus events at chosen times.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animatable.h"
#include "engine/messages/message.h"

namespace engine {

class Object;

// What happens when play time runs past the end of a clip.
enum class WrapMode {
  Once,          // stops at the end (an animator holds the last frame instead)
  Loop,          // starts again from the beginning
  PingPong,      // runs back and forth
  ClampForever,  // keeps playing, held on the last frame
};

// How a curve moves from one key to the next.
enum class Interpolation {
  Linear,    // straight line to the next key's value
  Constant,  // holds this key's value until the next key (a step)
};

struct Keyframe {
  float time = 0;
  float value = 0;
  Interpolation interpolation = Interpolation::Linear;  // of the segment that starts at this key
};

struct StringKeyframe {
  float time = 0;
  std::string value;
};

// The property a curve drives. Transform parts and the active flag are built in; anything else
// goes to the Animatable components of the target object under the curve's property name.
enum class AnimatedProperty : std::uint8_t {
  LocalPositionX,
  LocalPositionY,
  LocalPositionZ,
  LocalEulerX,
  LocalEulerY,
  LocalEulerZ,
  LocalScaleX,
  LocalScaleY,
  LocalScaleZ,
  Active,     // the object's own active flag: on when the value is above 0.5
  Component,  // a property of an Animatable component, by name
};

// "localPosition.x", "localEulerAngles.z", "localScale.y", "active"; any other name is a
// component property.
AnimatedProperty ParseAnimatedProperty(std::string_view name);

// Where a curve writes: a path of names relative to the animated object ("" for the object itself,
// "Body/Head" for a descendant) and a property there.
struct CurveBinding {
  std::string path;
  AnimatedProperty property = AnimatedProperty::Component;
  std::string name;  // the property name as given
  bool operator==(const CurveBinding& o) const {
    return property == o.property && path == o.path &&
           (property != AnimatedProperty::Component || name == o.name);
  }
};

struct FloatCurve {
  CurveBinding binding;
  std::vector<Keyframe> keys;  // sorted by time
  // Before the first key its value, after the last key its value.
  float Evaluate(float time) const;
};

struct StringCurve {
  CurveBinding binding;
  std::vector<StringKeyframe> keys;  // sorted by time; each value holds until the next key
  // nullptr when the curve has no keys.
  const std::string* Evaluate(float time) const;
};

// Something that happens when play passes a time of the clip: `callback` (given the animated
// object) when set, otherwise the message `functionName` with `argument`, sent to the animated
// object's components.
struct AnimationEvent {
  float time = 0;
  std::string functionName;
  MessageArg argument;
  std::function<void(Object&)> callback;
};

class AnimationClip {
 public:
  explicit AnimationClip(std::string clipName = {}, WrapMode mode = WrapMode::Once);
  AnimationClip(const AnimationClip& other);
  AnimationClip& operator=(const AnimationClip& other);

  // A clip that shows one sprite after another at `frameRate` frames a second, through the
  // component property `property` of the object at `path`. Its length is one frame per sprite.
  static std::shared_ptr<AnimationClip> SpriteFrames(
      std::string clipName, std::vector<std::string> sprites, float frameRate, WrapMode mode = WrapMode::Loop,
      std::string path = {}, std::string property = std::string(animated::kSpriteName));

  std::string name;
  WrapMode wrapMode = WrapMode::Once;
  // Seconds. Adding keys or events later than it lengthens the clip; set it afterwards to make a
  // clip longer than its last key.
  float length = 0;

  // Replaces any curve with the same binding. Keys are sorted by time.
  AnimationClip& SetCurve(std::string path, std::string_view property, std::vector<Keyframe> keys);
  AnimationClip& SetStringCurve(std::string path, std::string_view property,
                                std::vector<StringKeyframe> keys);
  AnimationClip& AddEvent(AnimationEvent event);
  AnimationClip& AddEvent(float time, std::string functionName, MessageArg argument = {});
  void ClearCurves();

  const std::vector<FloatCurve>& floatCurves() const { return floatCurves_; }
  const std::vector<StringCurve>& stringCurves() const { return stringCurves_; }
  const std::vector<AnimationEvent>& events() const { return events_; }  // sorted by time

  // The time within the clip that play time `time` shows under `mode`.
  float WrapTime(double time, WrapMode mode) const;
  float WrapTime(double time) const { return WrapTime(time, wrapMode); }

  // Poses `root` and its descendants as the clip stands at play time `time` (wrapped by the clip's
  // wrap mode); no events fire.
  void SampleAnimation(Object& root, float time) const;

  // Changes whenever the curves change, and differs between any two clips: players key their
  // caches on it.
  std::uint64_t revision() const { return revision_; }

 private:
  void Touch();
  void Extend(float time) {
    if (time > length) length = time;
  }

  std::vector<FloatCurve> floatCurves_;
  std::vector<StringCurve> stringCurves_;
  std::vector<AnimationEvent> events_;
  std::uint64_t revision_ = 0;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace engine

/*
 * Stores keyframe curves and timed events and turns a play time into values. SetCurve and
 * SetStringCurve resolve a property name to a binding, sort the keys and lengthen the clip; the
 * Evaluate methods rely on that order to search by bisection. WrapTime folds unbounded play time
 * into the clip's length, and SampleAnimation passes the result to a ClipPlayer to pose an object.
 * Edits through the curve methods take a new revision from one shared counter, so caches can tell
 * stale curves from current ones.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/animation/clip_player.h"

namespace engine {
namespace {

// Numbers start at 1, so a constructed clip never keeps the field's initial 0. One counter serves
// all clips, which makes a revision unique across clips and not just within one.
std::uint64_t NextRevision() {
  static std::uint64_t next = 0;
  return ++next;
}

struct PropertyName {
  std::string_view name;
  AnimatedProperty property;
};
constexpr PropertyName kBuiltIn[] = {
    {"localPosition.x", AnimatedProperty::LocalPositionX},
    {"localPosition.y", AnimatedProperty::LocalPositionY},
    {"localPosition.z", AnimatedProperty::LocalPositionZ},
    {"localEulerAngles.x", AnimatedProperty::LocalEulerX},
    {"localEulerAngles.y", AnimatedProperty::LocalEulerY},
    {"localEulerAngles.z", AnimatedProperty::LocalEulerZ},
    {"localScale.x", AnimatedProperty::LocalScaleX},
    {"localScale.y", AnimatedProperty::LocalScaleY},
    {"localScale.z", AnimatedProperty::LocalScaleZ},
    {"active", AnimatedProperty::Active},
};

// The last key at or before `time` (keys sorted by time, at least one).
template <class Key>
std::size_t KeyAt(const std::vector<Key>& keys, float time) {
  auto it =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
  // upper_bound finds the first key after `time`, so the key before it is the answer; of several
  // keys at the same time, the last in the list wins. A time ahead of every key falls back to
  // index 0.
  return it == keys.begin() ? 0 : static_cast<std::size_t>(it - keys.begin()) - 1;
}

}  // namespace

AnimatedProperty ParseAnimatedProperty(std::string_view name) {
  for (const auto& p : kBuiltIn) {
    if (p.name == name) return p.property;
  }
  return AnimatedProperty::Component;
}

float FloatCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  const std::size_t i = KeyAt(keys, time);
  const Keyframe& a = keys[i];
  const Keyframe& b = keys[i + 1];
  if (a.interpolation == Interpolation::Constant || b.time <= a.time) return a.value;
  // With linear keys of 10 at 0 s and 20 at 2 s, time 0.5 gives a fraction of 0.25 and a value of
  // 12.5.
  return LerpUnclamped(a.value, b.value, (time - a.time) / (b.time - a.time));
}

const std::string* StringCurve::Evaluate(float time) const {
  if (keys.empty()) return nullptr;
  // Points into the curve's own key list, so the pointer is good only until those keys are
  // replaced or cleared.
  return &keys[KeyAt(keys, time)].value;
}

AnimationClip::AnimationClip(std::string clipName, WrapMode mode)
    : name(std::move(clipName)), wrapMode(mode), revision_(NextRevision()) {}

// A copy takes a revision of its own, because the two clips can be edited apart from here on.
// Declaring the copy operations also suppresses the implicit moves, so moving a clip copies it.
AnimationClip::AnimationClip(const AnimationClip& other)
    : name(other.name),
      wrapMode(other.wrapMode),
      length(other.length),
      floatCurves_(other.floatCurves_),
      stringCurves_(other.stringCurves_),
      events_(other.events_),
      revision_(NextRevision()) {}

AnimationClip& AnimationClip::operator=(const AnimationClip& other) {
  if (this == &other) return *this;
  name = other.name;
  wrapMode = other.wrapMode;
  length = other.length;
  floatCurves_ = other.floatCurves_;
  stringCurves_ = other.stringCurves_;
  events_ = other.events_;
  Touch();
  return *this;
}

void AnimationClip::Touch() { revision_ = NextRevision(); }

std::shared_ptr<AnimationClip> AnimationClip::SpriteFrames(std::string clipName,
                                                           std::vector<std::string> sprites, float frameRate,
                                                           WrapMode mode, std::string path,
                                                           std::string property) {
  auto clip = std::make_shared<AnimationClip>(std::move(clipName), mode);
  // A rate of zero or below puts all keys at 0 and leaves the length 0; KeyAt then picks the last
  // sprite.
  const float frame = frameRate > 0 ? 1.f / frameRate : 0.f;
  std::vector<StringKeyframe> keys;
  keys.reserve(sprites.size());
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    keys.push_back({static_cast<float>(i) * frame, std::move(sprites[i])});
  }
  const auto count = static_cast<float>(keys.size());
  clip->SetStringCurve(std::move(path), property, std::move(keys));
  // Overrides the length taken from the last key, which would leave the last sprite no time on
  // screen. Four sprites at 8 frames a second sit at 0, 0.125, 0.25 and 0.375 s, and the length
  // becomes 0.5 s.
  clip->length = count * frame;
  return clip;
}

AnimationClip& AnimationClip::SetCurve(std::string path, std::string_view property,
                                       std::vector<Keyframe> keys) {
  // The sort is stable so that keys given with equal times keep their order; two such keys inside
  // a curve make a jump to the second value.
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  CurveBinding binding{std::move(path), ParseAnimatedProperty(property), std::string(property)};
  // Must read the keys before they are moved below. The length only grows: replacing a curve with
  // a shorter or empty one does not shrink the clip.
  if (!keys.empty()) Extend(keys.back().time);
  auto it = std::find_if(floatCurves_.begin(), floatCurves_.end(),
                         [&](const FloatCurve& c) { return c.binding == binding; });
  if (it != floatCurves_.end()) {
    it->keys = std::move(keys);
  } else {
    floatCurves_.push_back({std::move(binding), std::move(keys)});
  }
  Touch();
  return *this;
}

AnimationClip& AnimationClip::SetStringCurve(std::string path, std::string_view property,
                                             std::vector<StringKeyframe> keys) {
  std::stable_sort(keys.begin(), keys.end(),
                   [](const StringKeyframe& a, const StringKeyframe& b) { return a.time < b.time; });
  CurveBinding binding{std::move(path), ParseAnimatedProperty(property), std::string(property)};
  if (!keys.empty()) Extend(keys.back().time);
  auto it = std::find_if(stringCurves_.begin(), stringCurves_.end(),
                         [&](const StringCurve& c) { return c.binding == binding; });
  if (it != stringCurves_.end()) {
    it->keys = std::move(keys);
  } else {
    stringCurves_.push_back({std::move(binding), std::move(keys)});
  }
  Touch();
  return *this;
}

AnimationClip& AnimationClip::AddEvent(AnimationEvent event) {
  Extend(event.time);
  // upper_bound puts the event behind those already at the same time, so they keep the order in
  // which they were added. The revision stays as it is, since it follows the curves only.
  auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  events_.insert(at, std::move(event));
  return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string functionName, MessageArg argument) {
  AnimationEvent e;
  e.time = time;
  e.functionName = std::move(functionName);
  e.argument = std::move(argument);
  return AddEvent(std::move(e));
}

// Events and length survive this call.
void AnimationClip::ClearCurves() {
  floatCurves_.clear();
  stringCurves_.clear();
  Touch();
}

float AnimationClip::WrapTime(double time, WrapMode mode) const {
  const double len = length;
  if (len <= 0 || !std::isfinite(time)) return 0;
  switch (mode) {
    case WrapMode::Loop:
      // Using floor keeps negative times in range: with a length of 2 s, -0.5 shows 1.5 s. A time
      // of exactly 2 s shows the start.
      return static_cast<float>(time - std::floor(time / len) * len);
    case WrapMode::PingPong: {
      const double t = time - std::floor(time / (2 * len)) * (2 * len);
      // A trip there and back takes twice the length: with a length of 2 s, time 3 runs backwards
      // at 1 s and time 4 is at 0 again.
      return static_cast<float>(t > len ? 2 * len - t : t);
    }
    case WrapMode::Once:
    case WrapMode::ClampForever:
      break;
  }
  return static_cast<float>(std::clamp(time, 0.0, len));
}

void AnimationClip::SampleAnimation(Object& root, float time) const {
  ClipPlayer player;
  player.Begin();
  player.Accumulate(*this, WrapTime(time), 1);
  player.Apply(root);
}

}  // namespace engine

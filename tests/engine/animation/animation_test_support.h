#pragma once
// Shared pieces of the animation tests: a widget-like component that takes animated values, and
// short ways to build clips.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animatable.h"
#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

namespace animation_test {

// Takes "alpha" and "spriteName" like a UI widget would, and counts what it receives.
class FakeWidget : public engine::Behaviour, public engine::Animatable {
 public:
  float alpha = 1;
  std::string sprite;
  std::vector<std::string> spritesShown;  // each change of sprite, in order

  bool SetAnimatedFloat(std::string_view property, float value) override {
    if (property != engine::animated::kAlpha) return false;
    alpha = value;
    return true;
  }
  bool SetAnimatedString(std::string_view property, std::string_view value) override {
    if (property != engine::animated::kSpriteName) return false;
    if (sprite != value) spritesShown.emplace_back(value);
    sprite = std::string(value);
    return true;
  }
};

// Counts the messages an animation event sends.
class EventProbe : public engine::Behaviour {
 public:
  std::vector<std::string> heard;
  void Step(std::string what) { heard.push_back(std::move(what)); }
  const engine::MessageTable& Messages() const override {
    static const auto table = engine::MessageTable::For<EventProbe>({{"Step", &EventProbe::Step}});
    return table;
  }
};

// A clip moving the animated object's local x from `from` to `to` over `length` seconds.
inline std::shared_ptr<engine::AnimationClip> MoveX(std::string name, float from, float to, float length = 1,
                                                    engine::WrapMode mode = engine::WrapMode::Once) {
  auto clip = std::make_shared<engine::AnimationClip>(std::move(name), mode);
  clip->SetCurve("", "localPosition.x", {{0, from}, {length, to}});
  return clip;
}

}  // namespace animation_test

#pragma once
// Helpers shared by the tween tests: a component with tweenable properties and a callback log.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tweenable.h"

namespace tween_test {

// Stands in for a UI widget: answers alpha, colour and fill amount.
class Widget : public engine::Behaviour, public engine::Tweenable {
 public:
  float alpha = 1;
  engine::Color color = engine::Color::White();
  float fillAmount = 0;

  bool ReadTweenProp(engine::Prop prop, engine::Vec4& value) const override {
    switch (prop) {
      case engine::Prop::Alpha:
        value = {alpha, 0, 0, 0};
        return true;
      case engine::Prop::Color:
        value = {color.r, color.g, color.b, color.a};
        return true;
      case engine::Prop::FillAmount:
        value = {fillAmount, 0, 0, 0};
        return true;
      default:
        return false;
    }
  }
  void WriteTweenProp(engine::Prop prop, const engine::Vec4& value) override {
    switch (prop) {
      case engine::Prop::Alpha:
        alpha = value.x;
        break;
      case engine::Prop::Color:
        color = {value.x, value.y, value.z, value.w};
        break;
      case engine::Prop::FillAmount:
        fillAmount = value.x;
        break;
      default:
        break;
    }
  }
};

// A component with nothing to tween.
class Plain : public engine::Behaviour {};

struct Log {
  std::vector<std::string> events;
  auto Add(std::string event) {
    return [this, event = std::move(event)] { events.push_back(event); };
  }
  int Count(const std::string& event) const {
    int n = 0;
    for (const auto& e : events) n += e == event ? 1 : 0;
    return n;
  }
};

}  // namespace tween_test

#pragma once
// Scene helper: turns its object steadily about z for ever, `speed` degrees a second.

#include <string_view>

#include "engine/scene/component.h"

class EggLight : public engine::Cloneable<EggLight, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "EggLight";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene value: degrees a second (a speed, not a duration).
  float speed = 0;

 protected:
  void Start() override;
};

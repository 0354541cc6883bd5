#pragma once
// Marks an object over which a follower fades its panel to see-through, so the child sees what lies
// beneath the panel it drags about.

#include <string_view>

#include "engine/scene/component.h"

namespace Common::Logic {

class FollowerCollider : public engine::Cloneable<FollowerCollider, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "Common.Logic.FollowerCollider";
  std::string_view TypeName() const override { return kTypeName; }
};

}  // namespace Common::Logic

#pragma once
// Puts the drawing of the particle system on its object into a named sorting layer, so that sparks and
// confetti show in front of (or behind) the scene's sprites.

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace Common::Logic {

// Applied whenever the component is enabled.
class ParticleSystemSort : public engine::Cloneable<ParticleSystemSort, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "Common.Logic.ParticleSystemSort";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene value.
  std::string layerName = "Foreground";

 protected:
  void OnEnable() override;
};

}  // namespace Common::Logic

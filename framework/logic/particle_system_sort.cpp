#include "framework/logic/particle_system_sort.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/object.h"

namespace Common::Logic {

void ParticleSystemSort::OnEnable() {
  if (auto* particles = object().GetComponent<engine::ParticleSystem>())
    particles->renderer.sortingLayerName = layerName;
}

}  // namespace Common::Logic

#pragma once
// Draws particle systems for the world's cameras: a camera drawer of the render system that
// turns each live particle into a textured quad, systems sorted by sorting layer and order.

#include <cstdint>
#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/render/render_system.h"

namespace engine {

class World;

// Particles draw after the world sprites of the same camera (drawer order kDrawerOrder), every
// camera whose culling mask holds the system's object layer. Among themselves systems draw by
// sorting layer, then sorting order, then the order they were enabled in.
class ParticleRenderSystem {
 public:
  static constexpr int kDrawerOrder = 100;

  explicit ParticleRenderSystem(World& world);
  ~ParticleRenderSystem();
  ParticleRenderSystem(const ParticleRenderSystem&) = delete;
  ParticleRenderSystem& operator=(const ParticleRenderSystem&) = delete;

  // Called by the systems themselves on enable and disable.
  void Add(ParticleSystem& system);
  void Remove(ParticleSystem& system);

  // Adds one camera's particles to its draw list (the drawer; tests may call it).
  void Draw(CameraView& view);

 private:
  struct Entry {
    ParticleSystem* system;
    std::uint64_t sequence;
  };
  struct Sorted {
    int layer;
    int order;
    std::uint64_t sequence;
    ParticleSystem* system;
  };

  World& world_;
  RenderSystem::DrawerId drawer_ = -1;
  std::vector<Entry> systems_;
  std::vector<Sorted> sorted_;
  std::vector<ParticleQuad> quads_;
  std::uint64_t nextSequence_ = 0;
};

}  // namespace engine

/*
 * Keeps a list of particle systems and, for each camera drawn, filters and sorts it, collects each
 * system's quads and appends them to the camera's draw list. The callback registered in the
 * constructor captures this, so the destructor withdraws it. sorted_ and quads_ are scratch space,
 * refilled on each use to spare allocations.
 */
#include "engine/particles/particle_render_system.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

ParticleRenderSystem::ParticleRenderSystem(World& world) : world_(world) {
  drawer_ =
      world_.Service<RenderSystem>().AddCameraDrawer(kDrawerOrder, [this](CameraView& view) { Draw(view); });
}

ParticleRenderSystem::~ParticleRenderSystem() {
  if (auto* render = world_.FindService<RenderSystem>()) render->RemoveCameraDrawer(drawer_);
}

void ParticleRenderSystem::Add(ParticleSystem& system) {
  // Dropping an earlier entry prevents double drawing, and the new sequence puts a re-added system
  // behind others of equal layer and order.
  Remove(system);
  systems_.push_back({&system, nextSequence_++});
}

void ParticleRenderSystem::Remove(ParticleSystem& system) {
  std::erase_if(systems_, [&](const Entry& e) { return e.system == &system; });
}

void ParticleRenderSystem::Draw(CameraView& view) {
  sorted_.clear();
  RenderSystem& render = world_.Service<RenderSystem>();
  for (const auto& e : systems_) {
    ParticleSystem& s = *e.system;
    if (s.particleCount() == 0 || view.camera.CullsLayer(s.object().layer)) continue;
    sorted_.push_back(
        {render.SortingLayerIndex(s.renderer.sortingLayerName), s.renderer.sortingOrder, e.sequence, &s});
  }
  std::sort(sorted_.begin(), sorted_.end(), [](const Sorted& a, const Sorted& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    // std::sort is not stable, so the sequence settles ties the same way in every frame.
    return a.sequence < b.sequence;
  });
  for (const auto& entry : sorted_) {
    const ParticleSystem& s = *entry.system;
    Rect uv{0, 0, 1, 1};
    TexturePtr texture = s.DrawnTexture(uv);
    quads_.clear();
    s.CollectQuads(quads_);
    for (const auto& q : quads_) {
      if (q.color.a <= 0 || q.size <= 0) continue;
      const float half = q.size / 2;
      const float c = std::cos(q.rotation * kDeg2Rad);
      const float n = std::sin(q.rotation * kDeg2Rad);
      // Half axes of the quad, turned in the XY plane: size 2 at 90 degrees gives ax = (0, 1) and
      // ay = (-1, 0).
      const Vec3 ax{half * c, half * n, 0};
      const Vec3 ay{-half * n, half * c, 0};
      const Vertex corners[4] = {
          {view.WorldToDrawPoint(q.position - ax + ay), {uv.x, uv.y}, q.color},
          {view.WorldToDrawPoint(q.position + ax + ay), {uv.x + uv.width, uv.y}, q.color},
          {view.WorldToDrawPoint(q.position + ax - ay), {uv.x + uv.width, uv.y + uv.height}, q.color},
          {view.WorldToDrawPoint(q.position - ax - ay), {uv.x, uv.y + uv.height}, q.color},
      };
      view.drawList.AddQuad(texture.get(), corners);
    }
    // The quads were given only a raw pointer, so the view receives the owning one.
    if (texture != nullptr) view.keepAlive.push_back(std::move(texture));
  }
}

}  // namespace engine

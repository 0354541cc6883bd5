// The particle system's sorting layer and the object kept across scene loads.

#include <gtest/gtest.h>

#include "engine/particles/particle_system.h"
#include "engine/scene/world.h"
#include "engine/testing/world.h"
#include "framework/logic/keep_across_scenes.h"
#include "framework/logic/particle_system_sort.h"

namespace {

using Common::Logic::KeepAcrossScenes;
using Common::Logic::ParticleSystemSort;

TEST(ParticleSystemSort, DrawsInTheNamedLayerWhenEnabled) {
  engine::testing::World world;
  engine::Object& sparks = world.CreateObject("Sparks");
  auto& particles = sparks.AddComponent<engine::ParticleSystem>();
  auto& sort = sparks.AddComponent<ParticleSystemSort>();
  // No build scope is open here, so the component is enabled as soon as it is added and has
  // already applied its default layer.
  EXPECT_EQ(particles.renderer.sortingLayerName, "Foreground");
  sort.SetEnabled(false);
  sort.layerName = "Background";
  // A third value, set while the component is off, so that "Background" below can only come from
  // enabling it again.
  particles.renderer.sortingLayerName = "Default";
  sort.SetEnabled(true);
  EXPECT_EQ(particles.renderer.sortingLayerName, "Background");
}

TEST(KeepAcrossScenes, TheTargetOutlivesTheScene) {
  engine::testing::World world;
  world->RegisterScene(1, "Empty", [](engine::World&, engine::Scene&) {});
  engine::Object& kept = world.CreateObject("Kept");
  // With no target set, the component keeps its own object.
  kept.AddComponent<KeepAcrossScenes>();
  engine::Object& other = world.CreateObject("Other");
  engine::Object& child = other.AddChild("Child");
  {
    // The target has to be set before the component acts. Without the scope it would run inside
    // AddComponent with no target and keep "Keeper" instead.
    engine::World::BuildScope scope(world.world());
    auto& keep = world.CreateObject("Keeper").AddComponent<KeepAcrossScenes>();
    keep.target = &child;  // not a root: its root is kept
  }
  // LoadScene only asks for the change; the step after it carries it out.
  world->LoadScene(1);
  world.Step();
  EXPECT_NE(world->Find("Kept"), nullptr);
  // The path starts at "Other", so finding it shows that the root survived with the child still
  // attached.
  EXPECT_NE(world->Find("Other/Child"), nullptr);
  EXPECT_EQ(world->Find("Keeper"), nullptr) << "the keeper itself was not the target";
}

}  // namespace

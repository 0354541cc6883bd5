#pragma once
// Every scene of the game by number: 0 the shell, 1 the empty placeholder that is loaded to leave
// an activity, 2 and up one per activity, its number computed from its identity.

#include <span>

#include "engine/scene/world.h"
#include "framework/datamodel/activity_id.h"

namespace app {

struct ActivityScene {
  Common::DataModel::ActivityId activity;
  engine::World::SceneBuilder build;
};

// Every activity the game can open, one line each.
std::span<const ActivityScene> ActivityScenes();

void RegisterScenes(engine::World& world);

}  // namespace app

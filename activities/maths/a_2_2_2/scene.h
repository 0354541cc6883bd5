#pragma once
// The scene of activity 2.2.2, continuing picture patterns: the row of nine places with its tray for
// the cat and mouse patterns, the three groups of two rows for the later levels, the check button and
// the closing text, built in code.

#include "framework/datamodel/activity_id.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace a_2_2_2 {

inline constexpr Common::DataModel::ActivityId kActivity{2, 2, 2};

void BuildScene(engine::World& world, engine::Scene& scene);

}  // namespace a_2_2_2

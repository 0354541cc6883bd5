#pragma once
// Every scene of the game by number: 0 the shell, 1 the empty placeholder that is loaded to leave
// an activity, 2 and up one per activity (the number in its activity.xml).

namespace engine {
class World;
}

namespace app {

void RegisterScenes(engine::World& world);

}  // namespace app

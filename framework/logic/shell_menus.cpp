/*
 * Searches the world by interface on each call, keeping no pointer between calls.
 */
#include "framework/logic/shell_menus.h"

#include "engine/scene/world.h"

namespace Common::Logic {

IShellMenus* IShellMenus::Find(engine::World& world) { return world.FindObjectOfType<IShellMenus>(); }

}  // namespace Common::Logic

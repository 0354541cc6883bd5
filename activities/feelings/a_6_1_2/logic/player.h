#pragma once
// The two children of the picture board: the framework's player, as it is.

#include "framework/logic/player.h"

namespace a_6_1_2::Logic {

using Player = Common::Logic::Player;

}  // namespace a_6_1_2::Logic

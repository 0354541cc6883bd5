#pragma once
// The two children hunting for the sun: the framework's player, as it is.

#include "framework/logic/player.h"

namespace a_6_3_1::Logic {

using Player = Common::Logic::Player;

}  // namespace a_6_3_1::Logic

#pragma once
// What a grid must hold to be played: one start and one end, rows of one length, animals 0 to 3, and
// a start of animal 0 (the header row starts there). Empty when it can be played, else the fault.

#include <string>

#include "activities/maths/a_2_3_3/datamodel/levels_data.h"

namespace a_2_3_3::Logic {

std::string LevelFault(const DataModel::LevelData& level);

}  // namespace a_2_3_3::Logic

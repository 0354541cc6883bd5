/*
 * Clamps a turn's size to zero or more and reports its end once, by testing before and after
 * counting.
 */
#include "activities/creative/a_7_3_3/logic/candy_count.h"

#include <algorithm>

namespace a_7_3_3::Logic {

bool CandyCount::Start(int available, int maxShow) {
  shown = std::max(0, std::min(available, maxShow));
  caught = 0;
  return shown == 0;
}

bool CandyCount::Catch() {
  if (AllCaught()) return false;
  ++caught;
  return AllCaught();
}

}  // namespace a_7_3_3::Logic

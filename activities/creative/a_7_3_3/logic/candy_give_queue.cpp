/*
 * Keeps each sheep that has arrived in one of three places, current, waiting or served, and
 * searches them all to turn away repeats.
 */
#include "activities/creative/a_7_3_3/logic/candy_give_queue.h"

#include <algorithm>

namespace a_7_3_3::Logic {

bool CandyGiveQueue::Known(int sheep) const {
  auto has = [sheep](const std::deque<int>& list) {
    return std::find(list.begin(), list.end(), sheep) != list.end();
  };
  return current == sheep || has(waiting) || has(served);
}

bool CandyGiveQueue::Arrive(int sheep) {
  if (Known(sheep)) return false;
  if (current) {
    waiting.push_back(sheep);
    return false;
  }
  current = sheep;
  return true;
}

std::optional<int> CandyGiveQueue::Finish() {
  std::optional<int> done = current;
  if (!done) return std::nullopt;
  // Recorded as served before current is cleared, so the sheep stays known and cannot queue again.
  served.push_back(*done);
  current.reset();
  if (!waiting.empty()) {
    current = waiting.front();
    waiting.pop_front();
  }
  return done;
}

}  // namespace a_7_3_3::Logic

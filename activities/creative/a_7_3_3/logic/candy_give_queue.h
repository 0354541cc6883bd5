#pragma once
// The order in which the sheep of the room hands out candies to the group. The room sheep gives one
// candy at a time; a group sheep that arrives while a candy is being given waits its turn, so two
// sheep arriving in the same frame both get theirs, in the order they came. Sheep are named by their
// index in the group.

#include <deque>
#include <optional>

namespace a_7_3_3::Logic {

class CandyGiveQueue {
 public:
  // A group sheep reached the room sheep. True when its give starts now (nobody was being served);
  // false when it waits, or when it is already served or waiting (a sheep arrives only once).
  bool Arrive(int sheep);

  // The sheep being given a candy, if any.
  std::optional<int> Current() const { return current; }
  bool Giving() const { return current.has_value(); }
  const std::deque<int>& Waiting() const { return waiting; }

  // The give of the current sheep has ended: returns that sheep (nothing when no give was running)
  // and starts the give of the next waiting one, which Current() then names.
  std::optional<int> Finish();

 private:
  bool Known(int sheep) const;

  std::optional<int> current;
  std::deque<int> waiting;
  std::deque<int> served;
};

}  // namespace a_7_3_3::Logic

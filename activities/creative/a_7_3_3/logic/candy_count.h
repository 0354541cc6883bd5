#pragma once
// The tally of one monster's candies. A room may hold fewer candies than a turn wants to show; then
// every one of them is shown, and the turn has to end when those are caught, so the catches are
// counted against the number actually shown, never against the wanted number.

namespace a_7_3_3::Logic {

class CandyCount {
 public:
  // A new turn: of the `available` candies, at most `maxShow` are shown. True when nothing can be
  // shown at all, so the turn is over at once instead of waiting for a tap that cannot come.
  bool Start(int available, int maxShow);

  int Shown() const { return shown; }
  int Caught() const { return caught; }
  bool AllCaught() const { return caught >= shown; }

  // One candy caught. True exactly once per turn: on the catch of the last shown candy. A catch
  // after that (a late tap) counts nothing.
  bool Catch();

 private:
  int shown = 0;
  int caught = 0;
};

}  // namespace a_7_3_3::Logic

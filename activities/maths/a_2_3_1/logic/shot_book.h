#pragma once
// The bookkeeping of the ice-cream machine's shots, with no scene: which slot the next layer fills,
// whether a layer shot now falls or stacks (tilted, for a cone shot late), and whether the ice cream
// built so far is right. Layers are 1 the cone, 2 to 4 the scoops, 5 the topping.

namespace a_2_3_1::Logic {

inline constexpr int kLayers = 5;

// Which set of slot heights the ice cream uses: built on its cone, or begun with another layer.
enum class PositionType { BaseFirst = 0, BaseNotFirst = 1 };

class ShotBook {
 public:
  struct Shot {
    int slot = 1;         // the slot the layer flies to, 1 to 5
    bool falls = false;   // shot out of order: it drops and the ice cream is thrown away
    bool tilted = false;  // a cone shot onto other layers leans 30 degrees
  };

  // Before each ice cream: slot 1, in order, right.
  void Reset();
  // A layer shot; `matches` tells whether it is the order's choice for that layer.
  Shot Shoot(int layer, bool matches);

  int NextSlot() const { return shootLevelId; }
  bool Full() const { return shootLevelId > kLayers; }
  bool OrderCorrect() const { return orderCorrect; }
  bool Correct() const { return correct; }
  PositionType Positions() const { return positionType; }
  // What the check says: five layers on, each in order and as ordered.
  bool Verdict() const { return correct && Full(); }

 private:
  int shootLevelId = 1;
  bool orderCorrect = true;
  bool correct = true;
  PositionType positionType = PositionType::BaseFirst;
};

}  // namespace a_2_3_1::Logic

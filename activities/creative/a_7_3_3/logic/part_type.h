#pragma once
// The household things a dark-room monster is piled up from, plus its glowing eyes. The values are the
// ones the scene data stores.

namespace a_7_3_3::Logic {

enum class PartType {
  Box = 0,
  Broom = 1,
  Bucket = 2,
  Coat = 3,
  Desk_Lamp = 4,
  Duster = 5,
  Floor_Lamp = 6,
  Hat = 7,
  Soccer_Ball = 8,
  Stack = 9,
  Table = 10,
  Bear = 11,
  Tv = 12,
  Vacuum = 13,
  Eyes = 14,
};

}  // namespace a_7_3_3::Logic

#pragma once
// The path-tile levels, the element "data" of the activity's config.xml: per level the way the sheep
// flees and one item per grid cell, in the order of the cells, each a tile type and how it is turned.

#include <array>
#include <string_view>
#include <vector>

#include "engine/xml/mapper.h"

namespace a_4_3_3::DataModel {

class ElementData {
 public:
  enum class ElementType { Start = 0, Empty = 1, Rect = 2, Curve = 3, Diamonds = 4, Spiders = 5 };
  enum class RotationType { Up = 0, Down = 1, Left = 2, Right = 3 };

  // The file writes the types as numbers from -1 and the turns by name.
  static constexpr std::array<engine::xml::EnumName<ElementType>, 6> kTypes = {{{"-1", ElementType::Start},
                                                                                {"0", ElementType::Empty},
                                                                                {"1", ElementType::Rect},
                                                                                {"2", ElementType::Curve},
                                                                                {"3", ElementType::Diamonds},
                                                                                {"4", ElementType::Spiders}}};
  static constexpr std::array<engine::xml::EnumName<RotationType>, 4> kRotations = {
      {{"Up", RotationType::Up},
       {"Down", RotationType::Down},
       {"Left", RotationType::Left},
       {"Right", RotationType::Right}}};

  ElementType Type = ElementType::Empty;
  RotationType RotationMode = RotationType::Up;

  void Serialize(engine::xml::Mapper& m) {
    m.Attribute("type", Type, kTypes);
    m.Attribute("rotation", RotationMode, kRotations);
  }
};

class LevelData {
 public:
  enum class Direction { Left = 0, Right = 1 };
  static constexpr std::array<engine::xml::EnumName<Direction>, 2> kDirections = {
      {{"left", Direction::Left}, {"right", Direction::Right}}};

  int Id = 0;  // read, not played
  Direction SheepDirection = Direction::Left;
  std::vector<ElementData> Items;

  void Serialize(engine::xml::Mapper& m) {
    m.Attribute("id", Id);
    m.Attribute("sheep_direction", SheepDirection, kDirections);
    m.List("items", "item", Items);
  }
};

class LevelsData {
 public:
  static constexpr std::string_view kTypeName = "a_4_3_3.DataModel.LevelsData";
  static constexpr std::string_view kXmlRoot = "data";

  std::vector<LevelData> Levels;
  void Serialize(engine::xml::Mapper& m) { m.List("levels", "level", Levels); }
};

}  // namespace a_4_3_3::DataModel

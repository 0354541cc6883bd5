#pragma once
// A marker with no behaviour: other components read the position of its object (the points along
// a path tile, say).

#include <string_view>

#include "engine/scene/component.h"

class Point : public engine::Cloneable<Point, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "Point";
  std::string_view TypeName() const override { return kTypeName; }
};

/*
 * Places a grid's children in fixed-size cells and moves the block to suit its pivot. GetChildList
 * picks and orders the children, Reposition turns each index into a column and a row, writes the
 * local positions and raises onReposition. Start lays out once, and Update does it again when
 * repositionNow is set.
 */
#include "engine/ui/ui_grid.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace engine {

std::vector<Transform*> UIGrid::GetChildList() const {
  std::vector<Transform*> list;
  object().ForEachChild([&](Object& child) {
    if (child.destroying()) return;
    if (hideInactive && !child.activeSelf()) return;
    list.push_back(&child.transform());
  });
  if (sorting == Sorting::Alphabetic) {
    std::stable_sort(list.begin(), list.end(), [](const Transform* a, const Transform* b) {
      return a->object().name() < b->object().name();
    });
  }
  return list;
}

void UIGrid::Reposition() {
  // Cleared before the layout, so a listener of onReposition that sets it gets another one in a
  // later update.
  repositionNow = false;
  const auto list = GetChildList();
  const int count = static_cast<int>(list.size());
  const int perLine = maxPerLine > 0 ? maxPerLine : std::max(count, 1);
  int maxX = 0;
  int maxY = 0;
  for (int i = 0; i < count; ++i) {
    const int along = i % perLine;
    const int line = i / perLine;
    const int x = arrangement == Arrangement::Horizontal ? along : line;
    const int y = arrangement == Arrangement::Horizontal ? line : along;
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
    Transform* t = list[static_cast<std::size_t>(i)];
    t->SetLocalPosition(
        {static_cast<float>(x) * cellWidth, -static_cast<float>(y) * cellHeight, t->localPosition().z});
  }
  // The first cell sits on the origin for TopLeft; other pivots move the whole block.
  const Vec2 po = UIWidget::PivotOffset(pivot);
  // An offset of 0.5 with maxX 2 and cells 200 wide shifts by -200, which centres the columns.
  const float shiftX = -po.x * static_cast<float>(maxX) * cellWidth;
  const float shiftY = (1 - po.y) * static_cast<float>(maxY) * cellHeight;
  if (shiftX != 0 || shiftY != 0) {
    for (Transform* t : list) {
      const Vec3 p = t->localPosition();
      t->SetLocalPosition({p.x + shiftX, p.y + shiftY, p.z});
    }
  }
  onReposition.Raise(*this);
}

void UIGrid::Start() { Reposition(); }

void UIGrid::Update() {
  if (repositionNow) Reposition();
}

}  // namespace engine

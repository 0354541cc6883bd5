#pragma once
// Grids lay their children out in cells of a fixed size, line by line, skipping inactive ones;
// at once on request, on their first frame, or in the frame after repositionNow is set.

#include <functional>
#include <string_view>
#include <vector>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_widget.h"

namespace engine {

class Transform;

class UIGrid : public Cloneable<UIGrid, Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "engine.UIGrid";
  std::string_view TypeName() const override { return kTypeName; }

  // Horizontal fills lines left to right, lines going down; Vertical fills columns top to bottom,
  // columns going right.
  enum class Arrangement { Horizontal, Vertical };
  // None keeps the order of the children; Alphabetic sorts them by name.
  enum class Sorting { None, Alphabetic };

  Arrangement arrangement = Arrangement::Horizontal;
  Sorting sorting = Sorting::None;
  // Cells per line (per column when vertical); 0 for a single line.
  int maxPerLine = 0;
  float cellWidth = 200;
  float cellHeight = 200;
  // Where the block of cells sits around the grid's origin: TopLeft puts the first cell's centre
  // on the origin and grows right and down.
  UIWidget::Pivot pivot = UIWidget::Pivot::TopLeft;
  // Inactive children take no cell.
  bool hideInactive = true;
  // Set to lay out in the grid's next update.
  bool repositionNow = false;

  // Raised after every layout.
  Event<UIGrid&> onReposition;

  // Lays the children out now. Each keeps its local z.
  void Reposition();
  // The children that take cells, in layout order.
  std::vector<Transform*> GetChildList() const;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace engine

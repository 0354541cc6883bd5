#include "framework/interface/slice_puzzle/lines_container.h"

#include "engine/scene/object.h"
#include "framework/interface/slice_puzzle/puzzle_layout.h"

namespace a_4_2_3::Logic {

void LinesContainer::Show(int containerWidth, int /*containerHeight*/, int sliceCount) {
  // Shown first: a grid lays out only the children that are active in the hierarchy.
  object().SetActive(true);
  if (engine::UIGrid* lines = grid.Get()) {
    const int columns = CutOf(sliceCount).columns;
    if (columns > 0) lines->cellWidth = static_cast<float>(containerWidth) / static_cast<float>(columns);
    lines->Reposition();
  }
}

void LinesContainer::Hide() { object().SetActive(false); }

}  // namespace a_4_2_3::Logic

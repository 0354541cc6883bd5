/*
 * Lays out one place per piece over the root widget, numbered from 0 like the pieces in
 * DragPool::Load, so that a piece and its place match by id.
 */
#include "framework/interface/slice_puzzle/drop_pool.h"

#include <string>

#include "engine/scene/object.h"
#include "framework/interface/slice_puzzle/puzzle_layout.h"

namespace a_4_2_3::Logic {

void DropPool::Load(int sliceCount) {
  // Without a root, sizes and positions are worked out for a 0 x 0 board.
  const engine::UIWidget* box = root.Get();
  const float width = box != nullptr ? static_cast<float>(box->width()) : 0.f;
  const float height = box != nullptr ? static_cast<float>(box->height()) : 0.f;
  const engine::Vec2 size = PieceSize(sliceCount, width, height);
  for (int i = 0; i < sliceCount; ++i) {
    DropArea* place = Get();
    if (place == nullptr) return;
    place->id = i;
    // 7 gives "Drop - 07", 12 gives "Drop - 12".
    place->object().SetName("Drop - " + std::string(i < 10 ? "0" : "") + std::to_string(i));
    const engine::Vec2 at = PlaceOf(sliceCount, i, width, height);
    const engine::Vec3 was = place->transform().localPosition();
    place->transform().SetLocalPosition({at.x, at.y, was.z});
    if (auto* collider = place->boxCollider2D.Get()) collider->size = size;
  }
}

}  // namespace a_4_2_3::Logic

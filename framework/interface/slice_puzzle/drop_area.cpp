/*
 * Keeps the place's box collider for DropPool to size, and glides a rightly dropped piece onto the
 * place.
 */
#include "framework/interface/slice_puzzle/drop_area.h"

#include <utility>

#include "engine/scene/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "framework/interface/slice_puzzle/draggable.h"

namespace a_4_2_3::Logic {

void DropArea::Awake() { boxCollider2D = object().GetComponent<engine::BoxCollider2D>(); }

// The glide runs on the piece's own transform, which is how Draggable::Return can stop it with
// KillAll.
void DropArea::Center(Draggable& draggable, std::function<void()> onCentered) {
  engine::Tween::To(draggable.transform(), engine::Prop::Position, transform().position(), kCenterTime)
      .Ease(engine::Ease::OutQuad)
      .OnComplete([onCentered = std::move(onCentered)] {
        if (onCentered) onCentered();
      });
}

}  // namespace a_4_2_3::Logic

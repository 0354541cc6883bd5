/*
 * Drives a dragged copy through its life: it takes a panel depth when enabled, lands only in an
 * empty slot, and pulses while its clip plays. The slot and the frame controller do the
 * bookkeeping, so a drop here just hands the copy to the slot.
 */
#include "activities/maths/a_2_1_3/interface/ui_anim_draggable.h"

#include "activities/maths/a_2_1_3/interface/ui_anim_button.h"
#include "activities/maths/a_2_1_3/interface/ui_anim_droppable.h"
#include "activities/maths/a_2_1_3/logic/frame_controller.h"
#include "engine/tween/tween.h"
#include "foundation/ui/ui_extensions.h"

namespace a_2_1_3::Interface {

int UIAnimDraggable::currentDepth = UIAnimDraggable::defaultDepth;

void UIAnimDraggable::VisitReferences(engine::ReferenceVisitor& visitor) {
  UIDraggable::VisitReferences(visitor);
  visitor(background);
  visitor(sprite);
  visitor(panel);
}

void UIAnimDraggable::Awake() { panel = object().GetComponent<engine::UIPanel>(); }

void UIAnimDraggable::OnEnable() {
  UIDraggable::OnEnable();
  // The first copy gets depth 1, the next 2; a copy that is enabled again gets a new depth on top.
  if (auto* own = panel.Get()) own->SetDepth(currentDepth);
  ++currentDepth;
}

void UIAnimDraggable::OnDisable() {
  UIDraggable::OnDisable();
  // The pulse has no end of its own, so it is stopped here and the copy comes back white.
  Stop();
}

void UIAnimDraggable::SetValue(int clip) {
  auto* picture = sprite.Get();
  if (picture == nullptr) return;
  picture->SetSpriteName(UIAnimButton::SpriteName(clip));
  picture->MakePixelPerfect();
  const engine::Vec2 size{static_cast<float>(picture->width()), static_cast<float>(picture->height())};
  // Scales to height 90 and keeps the proportions: 200 by 180 becomes 100 by 90, fractions cut
  // off. A zero height would divide by zero.
  if (size.y > 0)
    picture->SetDimensions(static_cast<int>(size.x * maxHeight / size.y), static_cast<int>(maxHeight));
}

bool UIAnimDraggable::Hit(Common::Interface::UIDroppableBase* droppable) {
  const auto* controller = Logic::FrameController::Instance();
  if (controller != nullptr && controller->Full()) return false;
  const auto* slot = dynamic_cast<UIAnimDroppable*>(droppable);
  return slot != nullptr && slot->IsEmpty();
}

void UIAnimDraggable::OnItemDrop(Common::Interface::UIDroppableBase& droppable) {
  if (auto* slot = dynamic_cast<UIAnimDroppable*>(&droppable)) slot->SetTarget(this);
}

void UIAnimDraggable::Animate() {
  auto* back = background.Get();
  if (back == nullptr || engine::Tween::IsTweening(*back)) return;
  UIExtensions::Animate(
      *back, kPulseTime,
      {.prop = engine::Prop::Color, .value = targetColor, .loops = -1, .loopType = engine::LoopType::Yoyo});
}

void UIAnimDraggable::Stop() {
  auto* back = background.Get();
  if (back == nullptr) return;
  // Killed before the colour is set, or the pulse would go on and overwrite the white.
  engine::Tween::KillAll(*back);
  back->SetColor(engine::Color::White());
}

}  // namespace a_2_1_3::Interface

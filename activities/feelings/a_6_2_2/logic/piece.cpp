/*
 * Moves a block with the finger and decides on release whether it fits the gap beneath. Colliders
 * carry much of the state: that of a held block is off, and those of the gaps are switched on just
 * for the ray cast in Release. An accepted block slides into its gap and raises OnItemDrop; a
 * missed one gets its collider back and can be picked up again.
 */
#include "activities/feelings/a_6_2_2/logic/piece.h"

#include "activities/feelings/a_6_2_2/logic/level.h"
#include "engine/physics/collider2d.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_root.h"

namespace a_6_2_2::Logic {

engine::Event<DragPiece&, DropArea&> DragPiece::OnItemDrop;
engine::Event<DragPiece&> DragPiece::OnItemDropMissed;
bool DragPiece::tutorialCompleted = false;

namespace {
void SetCollider(engine::Object& object, bool enabled) {
  if (auto* collider = object.GetComponent<engine::Collider2D>()) collider->SetEnabled(enabled);
}
}  // namespace

void Piece::Center(engine::Vec3 worldPosition) {
  engine::Tween::To(transform(), engine::Prop::Position, worldPosition, centerAnimTime);
}

void DropArea::SetIsEnabled(bool enabled) {
  isEnabled = enabled;
  SetCollider(object(), enabled);
}

const engine::MessageTable& DragPiece::Messages() const {
  static const engine::MessageTable table = engine::MessageTable::For<DragPiece>(
      Behaviour::Messages(), {{"OnPress", &DragPiece::OnPress}, {"OnDrag", &DragPiece::OnDrag}});
  return table;
}

void DragPiece::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(dropTutorialItem);
  visitor(level);
  visitor(panel);
}

void DragPiece::Awake() {
  level = object().GetComponentInParent<Level>();
  panel = object().GetComponent<engine::UIPanel>();
  SetCollider(object(), isEnabled);
  // Home is the world position at Awake, before any drag; resets and off-screen drops return here.
  defaultPosition = transform().position();
  if (auto* own = panel.Get()) defaultOrderInLayer = own->depth();
}

// The flag is static and would outlive the scene, so it is cleared for the next visit.
void DragPiece::OnDestroy() { tutorialCompleted = false; }

void DragPiece::SetOrder(int order) {
  if (auto* own = panel.Get()) own->SetDepth(order);
}

void DragPiece::SetIsEnabled(bool enabled) {
  isEnabled = enabled;
  SetCollider(object(), enabled);
}

void DragPiece::DoReset(bool enabled) {
  // A glide still running would go on moving the block after it has been put home.
  engine::Tween::KillAll(transform());
  completed = false;
  SetIsEnabled(enabled);
  transform().SetPosition(defaultPosition);
  SetOrder(defaultOrderInLayer);
}

bool DragPiece::IsOffScreen() const {
  const engine::Vec2 at = engine::UICamera::lastTouchPosition();
  const engine::Rect screen{0, 0, static_cast<float>(engine::UIRoot::screenWidth()),
                            static_cast<float>(engine::UIRoot::screenHeight())};
  return !screen.Contains(at);
}

void DragPiece::OnPress(bool pressed) {
  if (!pressed) {
    Release();
    return;
  }
  // Caught again while sliding home: the finger wins over the glide.
  engine::Tween::KillAll(transform());
  // Off while held, so the ray cast in Release can reach the gap below and not the block itself.
  // isEnabled is left alone because OnDrag checks it.
  SetCollider(object(), false);
  SetOrder(dragOrderInLayer);
  if (auto* hint = dropTutorialItem.Get(); hint != nullptr && !tutorialCompleted) hint->Show();
}

void DragPiece::OnDrag(engine::Vec2 delta) {
  if (!isEnabled) return;
  // The finger's move on the screen, in the world units of the block's parent.
  const engine::UIRoot* root =
      object().parent() != nullptr ? engine::UIRoot::Find(*object().parent()) : nullptr;
  const float adjustment = root != nullptr ? root->pixelSizeAdjustment() : 1.f;
  const engine::Vec3 scale =
      object().parent() != nullptr ? object().parent()->transform().lossyScale() : engine::Vec3{1, 1, 1};
  engine::Vec3 at = transform().localPosition();
  // A move of 10 at an adjustment of 1.5 and a parent scale of 0.5 gives 10 * 1.5 / 0.5 = 30 local
  // units. A zero scale counts as 1 to avoid dividing by it.
  at.x += delta.x * adjustment / (scale.x != 0 ? scale.x : 1);
  at.y += delta.y * adjustment / (scale.y != 0 ? scale.y : 1);
  transform().SetLocalPosition(at);
}

void DragPiece::Release() {
  Level* owner = level.Get();
  if (owner != nullptr) owner->ToggleDropAreas(true);
  DropArea* area = nullptr;
  if (engine::UICamera::Raycast(engine::UICamera::lastTouchPosition())) {
    if (engine::Object* hovered = engine::UICamera::hoveredObject()) area = hovered->GetComponent<DropArea>();
  }
  // ToggleDropAreas switches on the taken gaps too, so Occupied has to be checked. A OneXOne block
  // over a OneXTwo gap is missed even with the same id.
  const bool accepted =
      area != nullptr && area->Dimensions() == dimensions && area->Id() == id && !area->Occupied();
  if (accepted) {
    area->SetIsEnabled(false);
    area->SetOccupied(true);
    if (auto* hint = dropTutorialItem.Get()) {
      tutorialCompleted = true;
      if (hint->object().activeSelf()) hint->Hide();
      dropTutorialItem = nullptr;
    }
    // The collider switched off in OnPress stays off, so a placed block cannot be caught again
    // until DoReset.
    completed = true;
    Center(area->transform().position());
    SetOrder(defaultOrderInLayer);
    OnItemDrop.Raise(*this, *area);
  } else {
    Missed();
  }
  if (owner != nullptr) owner->ToggleDropAreas(false);
}

void DragPiece::Missed() {
  SetIsEnabled(true);
  if (IsOffScreen()) Center(defaultPosition);
  OnItemDropMissed.Raise(*this);
}

}  // namespace a_6_2_2::Logic

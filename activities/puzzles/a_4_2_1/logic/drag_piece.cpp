/*
 * Carries a shape through its drag: Init dresses it, OnPress raises it, Hit decides whether a
 * place fits, and then either OnItemDrop fills the place or Return flies the shape back. Both
 * Return and a level change end in PutAway, which gives it back to its creator.
 */
#include "activities/puzzles/a_4_2_1/logic/drag_piece.h"

#include "activities/puzzles/a_4_2_1/logic/drop_area.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "framework/interface/ui_draggable_creator.h"

namespace a_4_2_1::Logic {

void DragPiece::VisitReferences(engine::ReferenceVisitor& visitor) {
  UIDraggable::VisitReferences(visitor);
  visitor(piece);
  visitor(panel);
  visitor(aSource);
}

void DragPiece::Awake() {
  piece = object().GetComponent<Piece>();
  panel = object().GetComponent<engine::UIPanel>();
  if (const engine::UIPanel* own = panel.Get()) defaultDepth = own->depth();
}

void DragPiece::SetDepth(int depth) {
  if (engine::UIPanel* own = panel.Get()) own->SetDepth(depth);
}

void DragPiece::OnEnable() {
  UIDraggable::OnEnable();
  // A shape put away while still raised would otherwise come back at the drag depth.
  SetDepth(defaultDepth);
}

void DragPiece::Init(Piece::PieceId pieceId, Piece::PieceColor pieceColor) {
  SetId(static_cast<int>(pieceId));
  OnDropped.Clear();
  if (Piece* shape = piece.Get()) {
    shape->Init(pieceId, pieceColor);
    shape->Refresh(pieceId);
  }
  // The search begins at the parent, so a source on the shape itself is not used.
  if (engine::Object* parent = object().parent())
    aSource = parent->GetComponentInParent<engine::AudioSource>();
}

void DragPiece::OnPress(bool pressed) {
  if (pressed) SetDepth(dragOrderInLayer);
  UIDraggable::OnPress(pressed);
}

bool DragPiece::Hit(Common::Interface::UIDroppableBase* droppable) {
  // The base class test comes first; form and colour are compared only if it passes.
  if (!UIDraggable::Hit(droppable)) return false;
  const auto* place = dynamic_cast<DropArea*>(droppable);
  const Piece* own = piece.Get();
  return place != nullptr && own != nullptr && place->GetPiece() != nullptr &&
         place->GetPiece()->Compare(*own);
}

engine::Vec3 DragPiece::GetCenterPosition(Common::Interface::UIDroppableBase& droppable) {
  if (auto* place = dynamic_cast<DropArea*>(&droppable)) return place->Center().position();
  return UIDraggable::GetCenterPosition(droppable);
}

void DragPiece::OnCentered() { SetDepth(defaultDepth); }

void DragPiece::OnItemDrop(Common::Interface::UIDroppableBase& droppable) {
  // The place is filled before listeners hear of it, because the event may complete the level.
  if (auto* place = dynamic_cast<DropArea*>(&droppable)) place->SetTarget(this);
  OnDropped.Raise(*this);
}

void DragPiece::Return() {
  if (engine::AudioSource* source = aSource.Get(); source != nullptr && wrongClip != nullptr) {
    source->PlayOneShot(wrongClip);
  }
  Common::Interface::UIDraggableCreator* owner = Creator();
  if (owner == nullptr) return;
  // Switched off so that the shape can't be caught in flight; PutAway switches it on again.
  if (engine::Collider2D* collider = dragCollider()) collider->SetEnabled(false);
  const engine::Handle<DragPiece> self(this);
  engine::Tween::To(transform(), engine::Prop::Position, owner->transform().position(), kReturnTime)
      .Ease(engine::Ease::OutQuad)
      .OnComplete([self] {
        if (DragPiece* shape = self.Get()) shape->PutAway();
      });
}

void DragPiece::PutAway() {
  // A level may be left during the flight: stopping the tween keeps it from moving a shape already
  // returned, and the collider it left off is restored below.
  engine::Tween::KillAll(transform());
  if (engine::Collider2D* collider = dragCollider()) collider->SetEnabled(true);
  if (Common::Interface::UIDraggableCreator* owner = Creator()) owner->Return(transform());
}

}  // namespace a_4_2_1::Logic

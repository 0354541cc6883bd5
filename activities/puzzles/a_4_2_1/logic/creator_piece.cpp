/*
 * Supplies the shapes the child drags: Create takes one from the base class, gives it this
 * creator's form and colour, and passes its drop on to the activity. The collider doubles as the
 * on/off state, and the initialized flag tells the activity which creators are still free for a
 * colour.
 */
#include "activities/puzzles/a_4_2_1/logic/creator_piece.h"

#include "activities/puzzles/a_4_2_1/logic/activity_4_2_1.h"
#include "activities/puzzles/a_4_2_1/logic/drag_piece.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/ui_camera.h"
#include "foundation/ui/ui_camera_extensions.h"

namespace a_4_2_1::Logic {

void CreatorPiece::VisitReferences(engine::ReferenceVisitor& visitor) {
  UIDraggableCreator::VisitReferences(visitor);
  visitor(activity);
  visitor(piece);
}

void CreatorPiece::Awake() {
  // Found before the base class wakes, so the piece is already there for whatever runs from it.
  piece = object().GetComponent<Piece>();
  UIDraggableCreator::Awake();
}

// Without a piece the answer is Box_01, so a creator lacking one would be matched as that shape.
Piece::PieceId CreatorPiece::Id() const {
  const Piece* own = piece.Get();
  return own != nullptr ? own->Id() : Piece::PieceId::Box_01;
}

bool CreatorPiece::IsEnabled() const {
  const auto* collider = object().GetComponent<engine::Collider2D>();
  return collider != nullptr && collider->enabled();
}

void CreatorPiece::SetIsEnabled(bool enabled) {
  if (auto* collider = object().GetComponent<engine::Collider2D>()) collider->SetEnabled(enabled);
}

void CreatorPiece::Init(Piece::PieceColor pieceColor) {
  initialized = true;
  if (Piece* own = piece.Get()) own->Init(pieceColor);
}

void CreatorPiece::DoReset() {
  initialized = false;
  Clear();
}

engine::Transform* CreatorPiece::Create() {
  engine::Transform* item = Get();
  if (item == nullptr) return nullptr;
  if (auto* shape = item->object().GetComponent<DragPiece>()) {
    const Piece* own = piece.Get();
    // Init drops earlier listeners, so it must precede Connect; a reused shape then reports each
    // drop once.
    shape->Init(Id(), own != nullptr ? own->Color() : Piece::PieceColor::White);
    const engine::Handle<CreatorPiece> self(this);
    shape->OnDropped.Connect([self](DragPiece& sender) {
      if (auto* creator = self.Get()) creator->OnDropped(sender);
    });
  }
  UICameraExtensions::SetDraggable(engine::UICamera::current(), item->object());
  if (Activity_4_2_1* game = activity.Get()) game->Pressed();
  if (auto* source = object().GetComponent<engine::AudioSource>()) source->Play();
  return item;
}

void CreatorPiece::OnDropped(DragPiece& /*sender*/) {
  if (Activity_4_2_1* game = activity.Get()) game->Dropped();
}

}  // namespace a_4_2_1::Logic

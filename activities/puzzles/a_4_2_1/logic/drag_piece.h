#pragma once
// A shape taken from the palette: it fits only the empty place of its own form and colour, settles on
// it, and anywhere else buzzes and flies back to its creator.

#include <functional>
#include <memory>
#include <string_view>

#include "activities/puzzles/a_4_2_1/logic/piece.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/events/event.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_panel.h"
#include "framework/interface/ui_draggable.h"

namespace a_4_2_1::Logic {

// Drawn by its own panel: at defaultDepth in the palette and on a place, above everything while held.
class DragPiece : public engine::Cloneable<DragPiece, Common::Interface::UIDraggable> {
 public:
  static constexpr std::string_view kTypeName = "a_4_2_1.Logic.DragPiece";
  std::string_view TypeName() const override { return kTypeName; }

  using DropHandler = std::function<void(DragPiece& sender)>;

  static constexpr int dragOrderInLayer = 100;
  static constexpr float kReturnTime = 0.5f;

  // Scene value: the buzz of a wrong drop.
  std::shared_ptr<engine::AudioClip> wrongClip;

  engine::Event<DragPiece&> OnDropped;

  DragPiece() = default;
  // A copy keeps the scene values, never the listeners or the found parts.
  DragPiece(const DragPiece& other) : Cloneable(other), wrongClip(other.wrongClip) {}

  Piece* GetPiece() const { return piece.Get(); }
  // Its id, form, colour and collider; earlier listeners dropped; the sound source found.
  void Init(Piece::PieceId pieceId, Piece::PieceColor pieceColor);

  void OnPress(bool pressed) override;
  // Only an empty place of the same form and colour.
  bool Hit(Common::Interface::UIDroppableBase* droppable) override;
  engine::Vec3 GetCenterPosition(Common::Interface::UIDroppableBase& droppable) override;
  void OnCentered() override;
  void OnItemDrop(Common::Interface::UIDroppableBase& droppable) override;
  void OnItemDropMissed() override {}
  // The buzz, a flight back to the creator over 0.5 s, then back in its pool.
  void Return() override;
  // Back in its pool at once and without a sound (a level being left).
  void PutAway();

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void SetDepth(int depth);

  engine::Handle<Piece> piece;
  engine::Handle<engine::UIPanel> panel;
  int defaultDepth = 0;
  engine::Handle<engine::AudioSource> aSource;
};

}  // namespace a_4_2_1::Logic

/*
 * Runs a level as one group: it gathers the dominoes and slots once, then passes each request on
 * to them, skipping handles that no longer resolve. Awake fills the lists, Start scatters the
 * dominoes, EnterPieces flies them home and ExitPieces sends them off. Whether an answer is right
 * is asked of the slots, so locking, flashing and sending home go from a slot to the domino that
 * belongs to it. A callback is handed to one domino only, so it does not run once per domino.
 */
#include "activities/maths/a_2_2_1/logic/domino_level.h"

#include "activities/maths/a_2_2_1/logic/domino_piece.h"
#include "activities/maths/a_2_2_1/logic/domino_piece_target.h"
#include "engine/random/random.h"

namespace a_2_2_1::Logic {

void DominoLevel::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(enterPosition);
  visitor(exitPosition);
  visitor(dominoesSound);
  visitor(targets);
  visitor(pieces);
  visitor(interactivePieces);
}

void DominoLevel::Awake() {
  for (auto* slot : object().GetComponentsInChildren<DominoPieceTarget>(true)) targets.emplace_back(slot);
  for (auto* domino : object().GetComponentsInChildren<DominoPiece>(true)) {
    pieces.emplace_back(domino);
    // The cast also accepts classes derived from InteractiveDominoPiece, so tutorial dominoes land
    // in both lists.
    if (auto* movable = dynamic_cast<InteractiveDominoPiece*>(domino))
      interactivePieces.emplace_back(movable);
  }
}

void DominoLevel::Start() { ResetLevel(); }

// Called from Start, not Awake: DominoPiece::Awake records the home position from the transform,
// and moving a domino before that would make the entrance its home.
void DominoLevel::ResetLevel() {
  const engine::Object* enter = enterPosition.Get();
  for (const auto& handle : pieces) {
    DominoPiece* domino = handle.Get();
    if (domino == nullptr) continue;
    if (enter != nullptr) domino->transform().SetPosition(enter->transform().position());
    domino->transform().SetEulerAngles({0, 0, engine::random::Range(0.f, 360.f)});
  }
  for (const auto& handle : targets) {
    if (DominoPieceTarget* slot = handle.Get()) {
      slot->SetIsEnabled(false);
      slot->SetIsVisible(false);
      slot->ResetCurrentPiece();
    }
  }
}

engine::Routine DominoLevel::PlaySoundAfter(float seconds) {
  co_await engine::WaitSeconds(seconds);
  PlayDominoesSound();
}

void DominoLevel::PlayDominoesSound() {
  if (auto* sound = dominoesSound.Get()) sound->Play();
}

// The callback is moved into the first live domino, and `first` keeps the emptied one from being
// used again. Restore is virtual, so a movable domino also resets its picture and turn button
// here.
void DominoLevel::EnterPieces(Callback callback) {
  StartCoroutine(PlaySoundAfter(kSoundDelay));
  bool first = true;
  for (const auto& handle : pieces) {
    DominoPiece* domino = handle.Get();
    if (domino == nullptr) continue;
    domino->Restore(first ? std::move(callback) : Callback{});
    first = false;
  }
}

void DominoLevel::ExitPieces() {
  PlayDominoesSound();
  const engine::Object* exit = exitPosition.Get();
  // Without an exit object the dominoes head for the world origin.
  const engine::Vec3 to = exit != nullptr ? exit->transform().position() : engine::Vec3{};
  for (const auto& handle : pieces) {
    if (DominoPiece* domino = handle.Get()) domino->MoveTo(to, {0, 0, engine::random::Range(0.f, 360.f)});
  }
  for (const auto& handle : targets) {
    if (DominoPieceTarget* slot = handle.Get()) {
      slot->SetIsEnabled(false);
      slot->SetIsVisible(false);
    }
  }
}

void DominoLevel::SetTargetsEnabled(bool enabled) {
  for (const auto& handle : targets) {
    if (DominoPieceTarget* slot = handle.Get()) slot->SetIsEnabled(enabled);
  }
}

// Locked dominoes stay off even when this is called with true, because SetDragEnabled also
// requires the piece's own isEnabled.
void DominoLevel::SetInteractionEnabled(bool enabled) {
  for (const auto& handle : interactivePieces) {
    if (InteractiveDominoPiece* domino = handle.Get()) domino->SetDragEnabled(enabled);
  }
}

bool DominoLevel::IsCorrect() const {
  for (const auto& handle : targets) {
    const DominoPieceTarget* slot = handle.Get();
    if (slot != nullptr && !slot->IsCorrect()) return false;
  }
  return true;
}

// Shows the outlines only; a drop finds a slot through its collider, which SetTargetsEnabled
// controls.
void DominoLevel::EnableTargets() {
  for (const auto& handle : targets) {
    if (DominoPieceTarget* slot = handle.Get()) slot->SetIsVisible(true);
  }
}

void DominoLevel::DisableCorrect() {
  for (const auto& handle : targets) {
    const DominoPieceTarget* slot = handle.Get();
    if (slot == nullptr || !slot->IsCorrect()) continue;
    if (InteractiveDominoPiece* domino = slot->TargetPiece()) {
      domino->SetIsEnabled(false);
      domino->HideRotateButton();
    }
  }
}

void DominoLevel::DoIncorrectFeedback() {
  for (const auto& handle : targets) {
    DominoPieceTarget* slot = handle.Get();
    if (slot != nullptr && !slot->IsCorrect()) slot->DoIncorrectFeedback();
  }
}

// Restoring a domino also empties the slot it lay on. That cannot spoil the loop: a slot holding a
// foreign domino was wrong already and stays wrong when empty, and right slots are skipped.
void DominoLevel::RestoreIncorrectPieces(Callback callback) {
  bool first = true;
  for (const auto& handle : targets) {
    const DominoPieceTarget* slot = handle.Get();
    if (slot == nullptr || slot->IsCorrect()) continue;
    InteractiveDominoPiece* domino = slot->TargetPiece();
    if (domino == nullptr) continue;
    domino->Restore(first ? std::move(callback) : DominoPiece::Callback{});
    first = false;
  }
  // Every slot right already: nothing flies, play resumes at once.
  if (first && callback) callback();
}

void TutorialDominoLevel::VisitReferences(engine::ReferenceVisitor& visitor) {
  DominoLevel::VisitReferences(visitor);
  visitor(initialTutorialItems);
  visitor(additionalTutorials);
}

void TutorialDominoLevel::Awake() {
  DominoLevel::Awake();
  for (auto* list : {&initialTutorialItems, &additionalTutorials}) {
    for (const auto& handle : *list) {
      if (auto* hint = handle.Get()) hint->Hide();
    }
  }
}

// The hints are shown before the caller's callback runs. The handle lets that callback run even if
// the level is gone by then.
void TutorialDominoLevel::EnterPieces(Callback callback) {
  const engine::Handle<TutorialDominoLevel> self(this);
  DominoLevel::EnterPieces([self, callback = std::move(callback)] {
    if (auto* level = self.Get()) {
      for (const auto& handle : level->initialTutorialItems) {
        if (auto* hint = handle.Get()) hint->Show();
      }
    }
    if (callback) callback();
  });
}

}  // namespace a_2_2_1::Logic

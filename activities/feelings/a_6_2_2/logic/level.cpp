/*
 * Prepares one level for play and runs its closing scene. Start hides the level and reports it
 * loaded; Init later resets and shows it, Add records the placed blocks, and End sends the walking
 * sheep off. Her completion event starts EndAnimation, whose own event hands control back to the
 * listener.
 */
#include "activities/feelings/a_6_2_2/logic/level.h"

#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"

namespace a_6_2_2::Logic {

void Level::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(sheep);
  visitor(cageAnimation);
  visitor(root);
  visitor(dragRoot);
  visitor(dropRoot);
  visitor(sheepCage);
  visitor(pieces);
  visitor(dropAreas);
  visitor(completedPieces);
}

void Level::Awake() {
  // The number of blocks found here is the number Completed expects, so the list is rebuilt and
  // not appended to.
  pieces.clear();
  dropAreas.clear();
  if (const auto* blocks = dragRoot.Get()) {
    for (auto* piece : blocks->GetComponentsInChildren<DragPiece>(true)) pieces.emplace_back(piece);
  }
  if (const auto* gaps = dropRoot.Get()) {
    for (auto* area : gaps->GetComponentsInChildren<DropArea>(true)) dropAreas.emplace_back(area);
  }
  const engine::Handle<Level> self(this);
  sheepDone.Disconnect();
  if (auto* walker = sheep.Get()) {
    sheepDone = walker->OnAnimationCompleted.Connect([self](RundelaController&) {
      if (auto* level = self.Get()) level->StartCoroutine("EndAnimation", level->EndAnimation());
    });
  }
  auto cages = object().GetComponentsInChildren<DruselaController>(true);
  if (!cages.empty()) sheepCage = cages.front();
}

void Level::OnDestroy() { sheepDone.Disconnect(); }

void Level::Start() {
  ToggleDragPieces(false);
  ToggleDropAreas(false);
  // Hidden before the event goes out: a listener may call Init on this very level from inside it,
  // and hiding afterwards would undo that.
  object().SetActive(false);
  OnLoaded.Raise(*this);
}

void Level::Init() {
  for (const auto& handle : pieces) {
    if (auto* piece = handle.Get()) piece->DoReset(true);
  }
  for (const auto& handle : dropAreas) {
    if (auto* area = handle.Get()) area->SetOccupied(false);
  }
  completedPieces.clear();
  ToggleDragPieces(false);
  Enable();
}

void Level::Enable() {
  object().SetActive(true);
  if (auto* content = root.Get()) content->SetActive(true);
}

void Level::Disable() {
  if (auto* content = root.Get()) content->SetActive(false);
}

// Completed compares only counts, so each block must be added just once.
void Level::Add(DragPiece& piece) { completedPieces.emplace_back(&piece); }

void Level::End() {
  // Ids start at 0 and the path names at 1: id 0 walks "Level_01".
  if (auto* walker = sheep.Get()) walker->Play(id + 1);
}

void Level::ToggleDragPieces(bool visible) {
  if (auto* blocks = dragRoot.Get()) blocks->SetActive(visible);
}

void Level::ToggleDropAreas(bool enabled) {
  for (const auto& handle : dropAreas) {
    if (auto* area = handle.Get()) area->SetIsEnabled(enabled);
  }
}

// The hop is relative to where the sheep stands. Eight passes of 0.25 s take 2 s after the 1 s
// delay, and an even number of passes ends back on the ground.
void Level::AnimateCharacter(engine::Transform& character) {
  // Four hops: up and down, eight passes of a yoyo.
  engine::Tween::To(character, engine::Prop::LocalPosition, engine::Vec3{0, kHopHeight, 0}, kHopTime)
      .Relative()
      .Delay(kHopDelay)
      .Loops(kHopLoops, engine::LoopType::Yoyo);
}

engine::Routine Level::EndAnimation() {
  float cageTime = 0;
  if (auto* cage = cageAnimation.Get()) {
    if (auto* source = cage->object().GetComponent<engine::AudioSource>()) source->Play();
    cage->Play();
    if (cage->clip != nullptr) cageTime = cage->clip->length;
  }
  if (auto* freed = sheepCage.Get()) {
    freed->SetFree();
    AnimateCharacter(freed->transform());
  }
  if (auto* walker = sheep.Get()) {
    walker->SetIdle();
    AnimateCharacter(walker->transform());
  }
  // Only the cage clip is waited for, not the hops; without a clip the wait is 0 s.
  co_await engine::WaitSeconds(cageTime);
  OnAnimationCompleted.Raise(*this);
}

}  // namespace a_6_2_2::Logic

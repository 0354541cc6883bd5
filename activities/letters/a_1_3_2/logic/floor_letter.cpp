/*
 * Runs one letter on the floor, from its drop near a home place to its flight into a header slot.
 * SetLabel or RandomizePosition makes it ready to be taken; MoveToHeader closes it again by
 * disabling the collider. The end of the flight starts a fade, and the end of the fade has the
 * slot show its letter.
 */
#include "activities/letters/a_1_3_2/logic/floor_letter.h"

#include "engine/random/random.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace a_1_3_2::Logic {

void FloorLetter::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(tutorialItem);
  visitor(floorLabel);
  visitor(boxCollider);
  visitor(audioSource);
  visitor(itemLetter);
}

void FloorLetter::Awake() {
  if (auto* label = floorLabel.Get()) {
    label->SetText("");
    restDepth = label->depth();
  }
}

void FloorLetter::Start() {
  boxCollider = object().GetComponent<engine::Collider2D>();
  audioSource = object().GetComponent<engine::AudioSource>();
  // If the letter was labelled before this, it may already be bouncing to a random spot, which
  // must not be taken for its home.
  if (!placed) {
    initPosition = object().transform().localPosition();
    placed = true;
  }
}

bool FloorLetter::Takes() const {
  const auto* collider = boxCollider.Get();
  return collider != nullptr && collider->enabled();
}

void FloorLetter::SetLabel(std::string_view text) {
  letter = std::string(text);
  if (auto* label = floorLabel.Get()) label->SetText(letter);
  RandomizePosition();
}

void FloorLetter::RandomizePosition() {
  if (!placed) {
    // Labelled before its first frame: its place is where the scene put it.
    initPosition = object().transform().localPosition();
    placed = true;
  }
  // Start may not have run yet, and without the collider the letter could not be enabled below.
  if (boxCollider.Get() == nullptr) boxCollider = object().GetComponent<engine::Collider2D>();
  itemLetter = engine::Handle<ItemLetter>();
  if (auto* label = floorLabel.Get()) label->SetDepth(restDepth);
  AnimateAlpha(1, 0.1f, false);
  engine::Transform& place = object().transform();
  // An old flight or drop would go on moving the letter after it is put back home.
  engine::Tween::KillAll(place);
  place.SetLocalPosition(initPosition);
  // Offsets count from the home place, so repeated calls do not let the letter wander off.
  const int dx = engine::random::Range(-randomUnits, randomUnits);
  const int dy = engine::random::Range(-randomUnits, randomUnits);
  engine::Tween::To(
      place, engine::Prop::LocalPosition,
      engine::Vec3{initPosition.x + static_cast<float>(dx), initPosition.y + static_cast<float>(dy), 0},
      kPlaceTime)
      .Ease(engine::Ease::OutBounce);
  if (auto* collider = boxCollider.Get()) collider->SetEnabled(true);
}

void FloorLetter::MoveToHeader(ItemLetter& slot) {
  // Disabled at once, so Takes is false for the whole flight.
  if (auto* collider = boxCollider.Get()) collider->SetEnabled(false);
  itemLetter = &slot;
  if (auto* label = floorLabel.Get()) label->SetDepth(restDepth + kFlightDepth);
  PlaySuccesSound();
  engine::Transform& place = object().transform();
  engine::Tween::KillAll(place);
  const engine::Handle<FloorLetter> self(this);
  // The value is a speed, not a duration: a farther slot takes longer to reach.
  engine::Tween::To(place, engine::Prop::Position, slot.object().transform().position(), kFlySpeed)
      .SpeedBased()
      .Ease(engine::Ease::Linear)
      .OnComplete([self] {
        if (auto* floor = self.Get()) floor->AnimateAlpha(0, 0.5f, true);
      });
}

void FloorLetter::AnimateAlpha(float alpha, float time, bool showItemLetter) {
  auto* label = floorLabel.Get();
  if (label == nullptr) return;
  // Two fades at once would fight over the same alpha.
  engine::Tween::KillAll(*label);
  const engine::Handle<FloorLetter> self(this);
  engine::Tween::To(*label, engine::Prop::Alpha, alpha, time).OnComplete([self, showItemLetter] {
    auto* floor = self.Get();
    if (floor == nullptr || !showItemLetter) return;
    if (auto* slot = floor->itemLetter.Get()) slot->ShowLetter();
  });
}

void FloorLetter::PlaySuccesSound() {
  if (auto* source = audioSource.Get()) source->Play();
}

}  // namespace a_1_3_2::Logic

/*
 * Turns, hides and sounds one card of the memory game. A tap starts the turn and tells the
 * listeners which card was chosen; the turn then runs through chained tweens, with the flags
 * turned, turning and hidden shutting out further taps meanwhile. Sound goes through one source
 * owned by the activity, so the cards share it and the last one to play has it.
 */
#include "activities/music/a_3_3_1/interface/card.h"

#include <utility>

#include "activities/music/a_3_3_1/logic/activity_3_3_1.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/object.h"

namespace a_3_3_1::Interface {

namespace {
// Two whole turns about the view axis as the card spins away.
constexpr float kHideTurns = 720;
}  // namespace

const engine::MessageTable& Card::Messages() const {
  static const engine::MessageTable table =
      engine::MessageTable::For<Card>(Behaviour::Messages(), {{"OnClick", &Card::OnClick}});
  return table;
}

void Card::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(activity);
  visitor(icon);
  visitor(tutorialItem);
  visitor(widget);
}

void Card::Awake() {
  widget = object().GetComponent<engine::UIWidget>();
  if (auto* hint = tutorialItem.Get()) hint->Hide();
  hidden = false;
}

bool Card::ColliderEnabled() const {
  const auto* collider = object().GetComponent<engine::Collider2D>();
  return collider != nullptr && collider->enabled();
}

void Card::ResetCard() {
  identifier = 0;
  turned = false;
}

void Card::SetCard(int id, std::shared_ptr<engine::AudioClip> fragment) {
  identifier = id;
  clip = std::move(fragment);
}

void Card::OnClick() {
  // A card already face up, in mid-turn or on its way out can't be chosen again.
  if (turned || turning || hidden) return;
  Turn();
  // Raised when the turn begins, not when it ends: listeners still see the old side in turned.
  OnCardSelected.Raise(*this);
}

// Works in both directions. The card narrows to nothing, changes its picture while it has no width
// to show, and widens again, taking twice kAnimTime in all.
void Card::Turn() {
  turning = true;
  engine::Handle<Card> self(this);
  Shrink().OnComplete([self] {
    auto* card = self.Get();
    if (card == nullptr) return;
    card->CompleteShrink();
    card->Enlarge().OnComplete([self] {
      if (auto* done = self.Get()) done->EnlargeShrink();
    });
  });
}

engine::TweenRef Card::Shrink() {
  return engine::Tween::To(object(), engine::Prop::LocalScale, engine::Vec3{0, 1, 1}, kAnimTime)
      .Ease(engine::Ease::OutQuad);
}

engine::TweenRef Card::Enlarge() {
  return engine::Tween::To(object(), engine::Prop::LocalScale, engine::Vec3{1, 1, 1}, kAnimTime)
      .Ease(engine::Ease::OutQuad);
}

void Card::CompleteShrink() {
  if (auto* sprite = icon.Get()) {
    // The side flips only in EnlargeShrink, so turned still names the side being left: true here
    // means the card goes back to its unselected face.
    sprite->SetSpriteName(turned ? kNoSelectedIcon : kSelectedIcon);
    sprite->MakePixelPerfect();
  }
}

void Card::EnlargeShrink() {
  turned = !turned;
  turning = false;
}

void Card::Hide() {
  if (hidden) return;
  // Set before the spin starts, so taps are refused during it and a second call does nothing.
  hidden = true;
  engine::Handle<Card> self(this);
  // Shrinking and spinning share one tween, so both are over when the object is switched off.
  engine::Tween::To(
      object(),
      {{engine::Prop::LocalScale, engine::Vec3{0, 0, 0}}, {engine::Prop::LocalRotationZ, kHideTurns}},
      kHideTime)
      .Ease(engine::Ease::OutQuad)
      .OnComplete([self] {
        if (auto* card = self.Get()) card->object().SetActive(false);
      });
}

void Card::EnableCollider(bool enabled) {
  if (auto* collider = object().GetComponent<engine::Collider2D>()) collider->SetEnabled(enabled);
}

void Card::Lighten(bool value) {
  if (auto* own = widget.Get()) own->SetAlpha(value ? 1.f : kDimmed);
}

void Card::Play() {
  auto* owner = activity.Get();
  auto* source = owner != nullptr ? owner->AudioSource() : nullptr;
  if (source == nullptr) return;
  // Replaces whatever clip another card had left on the shared source.
  source->SetClip(clip);
  source->Play();
}

// Silences the shared source, even if the sound came from another card.
void Card::Stop() {
  auto* owner = activity.Get();
  if (auto* source = owner != nullptr ? owner->AudioSource() : nullptr) source->Stop();
}

// Measures the clip now on the shared source, so it gives this card's length only after its own
// Play; 0 when there is no source or clip.
float Card::AudioLength() const {
  const auto* owner = activity.Get();
  const auto* source = owner != nullptr ? owner->AudioSource() : nullptr;
  if (source == nullptr || !source->clip()) return 0;
  return source->clip()->Length();
}

}  // namespace a_3_3_1::Interface

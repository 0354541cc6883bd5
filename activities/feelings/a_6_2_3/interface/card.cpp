/*
 * Carries a memory card from press to turn to disappearance. OnClick switches the collider off,
 * plays the source's clip and waits for its length; then Turn shrinks the card, the subclass's
 * CompleteShrink swaps what shows at the narrowest point and flips turned, and the card grows
 * back. The subclass events are raised at the press, before the turn. ResetCard has to come before
 * SetCard, because it clears the identifier.
 */
#include "activities/feelings/a_6_2_3/interface/card.h"

#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace a_6_2_3::Interface {

void Card::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(background);
  visitor(tutorialItem);
  visitor(widget);
}

// Leaves the card dim, closed to presses and without its hint until it is dealt. widget is looked
// up first because the alpha set at the end goes through it.
void Card::Awake() {
  widget = object().GetComponent<engine::UIWidget>();
  if (auto* sprite = background.Get()) sprite->SetColor(noSelectedColor);
  if (auto* hint = tutorialItem.Get()) hint->Hide();
  EnableCollider(false);
  if (auto* own = widget.Get()) own->SetAlpha(kDimmed);
}

bool Card::ColliderEnabled() const {
  const auto* collider = object().GetComponent<engine::Collider2D>();
  return collider != nullptr && collider->enabled();
}

void Card::EnableCollider(bool enabled) {
  if (auto* collider = object().GetComponent<engine::Collider2D>()) collider->SetEnabled(enabled);
}

void Card::Lighten(bool value) {
  if (auto* own = widget.Get()) own->SetAlpha(value ? 1.f : kDimmed);
}

// Identifier 0 marks the card as free for dealing, so pair numbers have to start at 1.
void Card::ResetCard() {
  object().SetActive(true);
  identifier = 0;
  EnableCollider(true);
  turned = false;
  hidden = false;
}

void Card::OnClick() {
  EnableCollider(false);
  auto* source = object().GetComponent<engine::AudioSource>();
  // With no source or no clip the turn starts without a wait. A clip of 0.3 seconds delays it by
  // that much, and the new side shows at 0.3 + 0.25 = 0.55.
  float delay = 0;
  if (source != nullptr) {
    source->Play();
    if (const auto& clip = source->clip()) delay = clip->Length();
  }
  StartCoroutine("TurnAfterClick", TurnAfterClick(delay));
}

engine::Routine Card::TurnAfterClick(float delay) {
  co_await engine::WaitSeconds(delay);
  Turn();
}

// Also called directly to turn a wrong pair back, without the click. The tween keeps a handle
// because the card may be gone by the time it completes.
void Card::Turn() {
  EnableCollider(false);
  engine::Handle<Card> self(this);
  engine::Tween::To(object(), engine::Prop::LocalScale, engine::Vec3{0, 1, 1}, kHalfTurnTime)
      .Ease(engine::Ease::OutQuad)
      .OnComplete([self] {
        auto* card = self.Get();
        if (card == nullptr) return;
        card->CompleteShrink();
        engine::Tween::To(card->object(), engine::Prop::LocalScale, engine::Vec3{1, 1, 1}, kHalfTurnTime)
            .Ease(engine::Ease::OutQuad);
      });
}

// hidden is set at once, so Hidden() is already true while the card still spins. At the end the
// object is switched off, not destroyed, and keeps its place in the activity's lists.
void Card::Hide() {
  hidden = true;
  engine::Handle<Card> self(this);
  // Two whole turns: the rotation runs through its numbers, not the shortest way.
  engine::Tween::To(object(),
                    {{engine::Prop::LocalScale, engine::Vec3{0, 0, 0}},
                     {engine::Prop::LocalRotation, engine::Vec3{0, 0, 720}}},
                    kHideTime)
      .Ease(engine::Ease::OutQuad)
      .OnComplete([self] {
        if (auto* card = self.Get()) card->object().SetActive(false);
      });
}

const engine::MessageTable& AudioCard::Messages() const {
  static const engine::MessageTable table =
      engine::MessageTable::For<AudioCard>(Behaviour::Messages(), {{"OnClick", &AudioCard::OnClick}});
  return table;
}

// Stores the clip without giving it to the source, which keeps the click until the card turns up.
void AudioCard::SetCard(int id, std::shared_ptr<engine::AudioClip> clip) {
  identifier = id;
  wordClip = std::move(clip);
}

void AudioCard::ResetCard() {
  Card::ResetCard();
  if (auto* source = object().GetComponent<engine::AudioSource>()) source->SetClip(clickClip);
}

void AudioCard::OnClick() {
  Card::OnClick();
  OnAudioSelected.Raise(*this);
}

// On entry turned still tells the side that was showing. The word has to be in the source before
// Play; turning back restores the click for the next press.
void AudioCard::CompleteShrink() {
  auto* source = object().GetComponent<engine::AudioSource>();
  if (turned) {
    if (auto* sprite = background.Get()) sprite->SetColor(noSelectedColor);
    if (source != nullptr) source->SetClip(clickClip);
    turned = false;
  } else {
    if (auto* sprite = background.Get()) sprite->SetColor(selectedColor);
    if (source != nullptr) {
      source->SetClip(wordClip);
      source->Play();
    }
    turned = true;
  }
}

const engine::MessageTable& FaceCard::Messages() const {
  static const engine::MessageTable table =
      engine::MessageTable::For<FaceCard>(Behaviour::Messages(), {{"OnClick", &FaceCard::OnClick}});
  return table;
}

void FaceCard::VisitReferences(engine::ReferenceVisitor& visitor) {
  Card::VisitReferences(visitor);
  visitor(face);
  visitor(icon);
}

void FaceCard::Awake() {
  Card::Awake();
  if (auto* picture = face.Get()) picture->object().SetActive(false);
}

bool FaceCard::FaceShown() const {
  const auto* picture = face.Get();
  return picture != nullptr && picture->object().activeSelf();
}

// MakePixelPerfect comes after the new texture because it sizes the picture from it.
void FaceCard::SetCard(int id, const engine::TexturePtr& texture) {
  identifier = id;
  if (auto* picture = face.Get()) {
    picture->SetMainTexture(texture);
    picture->MakePixelPerfect();
  }
}

void FaceCard::ResetCard() {
  Card::ResetCard();
  if (auto* picture = face.Get()) picture->object().SetActive(false);
}

void FaceCard::OnClick() {
  Card::OnClick();
  OnFaceSelected.Raise(*this);
}

// Picture and icon trade places while the card has no width, so the change itself is not seen.
void FaceCard::CompleteShrink() {
  auto* picture = face.Get();
  auto* back = icon.Get();
  if (turned) {
    if (picture != nullptr) picture->object().SetActive(false);
    if (auto* sprite = background.Get()) sprite->SetColor(noSelectedColor);
    if (back != nullptr) back->object().SetActive(true);
    turned = false;
  } else {
    if (auto* sprite = background.Get()) sprite->SetColor(selectedColor);
    if (picture != nullptr) picture->object().SetActive(true);
    if (back != nullptr) back->object().SetActive(false);
    turned = true;
  }
}

}  // namespace a_6_2_3::Interface

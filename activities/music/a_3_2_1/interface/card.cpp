/*
 * Turns cards over in two tweens, with the change of side done while the card has no width. A
 * click switches the collider off, starts the turn and raises the card's selection event at once,
 * before the other side shows. Halfway, CompleteShrink reads turned as the side being left, swaps
 * the sprites and flips the flag; a sound card also starts its clip and the timer that cuts it.
 * Nothing in a turn switches the collider on again; ResetCard or a call to EnableCollider does.
 */
#include "activities/music/a_3_2_1/interface/card.h"

#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace a_3_2_1::Interface {

void Card::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(background);
  visitor(frame);
  visitor(tutorialItem);
  visitor(widget);
}

void Card::Awake() {
  widget = object().GetComponent<engine::UIWidget>();
  if (auto* hint = tutorialItem.Get()) hint->Hide();
  EnableCollider(false);
  ShowFrame(false);
}

bool Card::ColliderEnabled() const {
  const auto* collider = object().GetComponent<engine::Collider2D>();
  return collider != nullptr && collider->enabled();
}

bool Card::FrameShown() const {
  const auto* sprite = frame.Get();
  return sprite != nullptr && sprite->object().activeSelf();
}

void Card::ShowFrame(bool shown) {
  if (auto* sprite = frame.Get()) sprite->object().SetActive(shown);
}

void Card::EnableCollider(bool enabled) {
  if (auto* collider = object().GetComponent<engine::Collider2D>()) collider->SetEnabled(enabled);
}

void Card::SetOk(bool enabled) {
  if (auto* sprite = frame.Get()) sprite->SetColor(enabled ? okColor : wrongColor);
  ShowFrame(true);
}

void Card::Lighten(bool value) {
  if (auto* own = widget.Get()) own->SetAlpha(value ? 1.f : kDimmed);
}

void Card::ResetCard() {
  // The identifier is wiped here, so SetCard has to come after ResetCard, not before it.
  identifier = 0;
  EnableCollider(true);
  ShowFrame(false);
  turned = false;
}

void Card::OnClick() {
  EnableCollider(false);
  Turn();
}

void Card::Turn() {
  EnableCollider(false);
  ShowFrame(false);
  engine::Handle<Card> self(this);
  // Only x shrinks. Each half takes 0.25 s, so the other side begins to show after 0.25 s and the
  // whole turn lasts 0.5 s.
  engine::Tween::To(object(), engine::Prop::LocalScale, engine::Vec3{0, 1, 1}, kAnimTime)
      .Ease(engine::Ease::OutQuad)
      .OnComplete([self] {
        auto* card = self.Get();
        if (card == nullptr) return;
        card->CompleteShrink();
        engine::Tween::To(card->object(), engine::Prop::LocalScale, engine::Vec3{1, 1, 1}, kAnimTime)
            .Ease(engine::Ease::OutQuad);
      });
}

const engine::MessageTable& AudioCard::Messages() const {
  static const engine::MessageTable table =
      engine::MessageTable::For<AudioCard>(Behaviour::Messages(), {{"OnClick", &AudioCard::OnClick}});
  return table;
}

void AudioCard::SetCard(int id, std::shared_ptr<engine::AudioClip> clip) {
  identifier = id;
  instrumentClip = std::move(clip);
  isPlaying = false;
}

void AudioCard::ResetCard() {
  Card::ResetCard();
  if (auto* sprite = background.Get()) sprite->SetSpriteName(kNoSelectedSprite);
}

void AudioCard::OnClick() {
  Card::OnClick();
  // The turn is already under way, but its middle comes 0.25 s later, so the clip is on the source
  // before CompleteShrink plays it.
  if (auto* source = object().GetComponent<engine::AudioSource>()) source->SetClip(instrumentClip);
  OnAudioSelected.Raise(*this);
}

void AudioCard::Playing() {
  if (auto* source = object().GetComponent<engine::AudioSource>()) {
    source->Stop();
    source->Play();
  }
  isPlaying = true;
}

void AudioCard::StopPlaying() {
  // The timer goes first, so it cannot call onStopped later for a sound that was stopped by hand.
  // The name has to match the one CompleteShrink starts it under.
  StopCoroutine("StopInstrument");
  if (auto* source = object().GetComponent<engine::AudioSource>()) source->Stop();
  isPlaying = false;
}

float AudioCard::AudioLength() const {
  const auto* source = object().GetComponent<engine::AudioSource>();
  if (source == nullptr || !source->clip()) return 0;
  return source->clip()->Length();
}

engine::Routine AudioCard::StopInstrument() {
  // The wait does not depend on the clip's length: a clip of one second still counts as playing,
  // and onStopped still waits, until the three seconds are over.
  co_await engine::WaitSeconds(kPlayTime);
  if (auto* source = object().GetComponent<engine::AudioSource>()) source->Stop();
  isPlaying = false;
  if (onStopped) onStopped();
}

void AudioCard::CompleteShrink() {
  if (turned) {
    if (auto* sprite = background.Get()) sprite->SetSpriteName(kNoSelectedSprite);
    turned = false;
  } else {
    if (auto* sprite = background.Get()) sprite->SetSpriteName(kSelectedSprite);
    Playing();
    StartCoroutine("StopInstrument", StopInstrument());
    turned = true;
  }
}

const engine::MessageTable& ImageCard::Messages() const {
  static const engine::MessageTable table =
      engine::MessageTable::For<ImageCard>(Behaviour::Messages(), {{"OnClick", &ImageCard::OnClick}});
  return table;
}

void ImageCard::VisitReferences(engine::ReferenceVisitor& visitor) {
  Card::VisitReferences(visitor);
  visitor(image);
  visitor(circle);
  visitor(icon);
}

void ImageCard::Awake() {
  Card::Awake();
  ShowBack(true);
}

bool ImageCard::ImageShown() const {
  const auto* picture = image.Get();
  return picture != nullptr && picture->object().activeSelf();
}

void ImageCard::ShowBack(bool back) {
  if (auto* picture = image.Get()) picture->object().SetActive(!back);
  if (auto* sprite = circle.Get()) sprite->object().SetActive(back);
  if (auto* sprite = icon.Get()) sprite->object().SetActive(back);
  if (auto* sprite = background.Get()) sprite->SetSpriteName(back ? kNoSelectedSprite : kSelectedSprite);
}

void ImageCard::SetCard(int id, const engine::TexturePtr& texture) {
  identifier = id;
  if (auto* picture = image.Get()) {
    picture->SetMainTexture(texture);
    // Fits the widget to the size of the new texture, so it has to follow SetMainTexture.
    picture->MakePixelPerfect();
  }
}

void ImageCard::ResetCard() {
  Card::ResetCard();
  ShowBack(true);
}

void ImageCard::OnClick() {
  Card::OnClick();
  OnImageSelected.Raise(*this);
}

void ImageCard::CompleteShrink() {
  if (turned) {
    ShowBack(true);
    turned = false;
    // Beyond showing its back, a picture card that is turned down is dimmed to half alpha, and
    // Lighten(true) is what brightens it again.
    Lighten(false);
  } else {
    ShowBack(false);
    turned = true;
  }
}

}  // namespace a_3_2_1::Interface

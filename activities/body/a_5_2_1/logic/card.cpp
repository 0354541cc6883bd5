/*
 * Turns a card over in two tweened halves, swapping its picture while it is edge on. A tap runs
 * OnClick, FlipCardUp and FlipUp, which hands the card to the controller; AutoFlip later runs
 * FlipCardDown and FlipDown, which raises OnFlipDown. The count of cards turned up is static, so
 * all cards and the controller share it. Tween callbacks hold handles, so one that outlives its
 * card does nothing.
 */
#include "activities/body/a_5_2_1/logic/card.h"

#include <utility>

#include "activities/body/a_5_2_1/logic/cards_controller.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace a_5_2_1::Logic {

int Card::cardsUpCounter = 0;

const engine::MessageTable& Card::Messages() const {
  static const engine::MessageTable table =
      engine::MessageTable::For<Card>(Behaviour::Messages(), {{"OnClick", &Card::OnClick}});
  return table;
}

void Card::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(widget);
  visitor(aSource);
  visitor(cardsController);
}

void Card::Awake() {
  widget = object().GetComponent<engine::UITexture>();
  if (auto* texture = widget.Get()) defaultPicture = texture->mainTexture();
  // The static count outlives a scene, so each new card clears what an unfinished try may have
  // left.
  cardsUpCounter = 0;
}

CardsController* Card::Controller() {
  if (!cardsController) cardsController = object().GetComponentInParent<CardsController>();
  return cardsController.Get();
}

// Only stores the face; the widget goes on showing the back until the first half turn ends.
void Card::Init(int cardId, engine::TexturePtr face) {
  id = cardId;
  picture = std::move(face);
}

void Card::SetEnabled(bool enabled) {
  isEnabled = enabled;
  if (auto* collider = object().GetComponent<engine::Collider2D>()) collider->SetEnabled(enabled);
}

void Card::OnClick() {
  // Two cards up is a whole try: a third is never turned, whatever enabled it.
  if (isFliping || !isEnabled || cardsUpCounter >= 2) return;
  // Stays true while the card lies face up and is cleared only at the end of FlipDown. A matched
  // card never gets there, so it takes no more taps.
  isFliping = true;
  if (!aSource) {
    // Takes the nearest audio source, starting at the card itself and climbing its parents, and
    // keeps it for later taps and for Hide.
    for (engine::Object* at = &object(); at != nullptr && !aSource; at = at->parent()) {
      aSource = at->GetComponent<engine::AudioSource>();
    }
  }
  if (auto* source = aSource.Get(); source != nullptr && clip) source->PlayOneShot(clip);
  FlipCardUp();
  // Counted at the tap, not when the turn ends, so two quick taps lock the board before either
  // card reaches the controller.
  ++cardsUpCounter;
  if (cardsUpCounter == 2) {
    if (auto* controller = Controller()) controller->ToogleAllCards(false);
  }
}

void Card::Show(const engine::TexturePtr& texture, bool mirrored) {
  auto* texture_widget = widget.Get();
  if (texture_widget == nullptr) return;
  texture_widget->SetMainTexture(texture);
  texture_widget->flip = mirrored ? engine::UIFlip::Horizontally : engine::UIFlip::Nothing;
}

// Each half takes flipTime, so with 0.5 the card reaches the controller one second after the tap.
void Card::FlipCardUp() {
  engine::Handle<Card> self(this);
  engine::Tween::To(object(), engine::Prop::LocalScaleX, 0.f, flipTime)
      .Ease(engine::Ease::OutQuad)
      .OnComplete([self] {
        auto* card = self.Get();
        if (card == nullptr) return;
        card->Show(card->picture, true);
        card->FlipUp();
      });
}

void Card::FlipUp() {
  engine::Handle<Card> self(this);
  engine::Tween::To(object(), engine::Prop::LocalScaleX, -1.f, flipTime)
      .Ease(engine::Ease::OutQuad)
      .OnComplete([self] {
        auto* card = self.Get();
        if (card == nullptr) return;
        if (auto* controller = card->Controller()) controller->AddCard(*card);
      });
}

void Card::FlipCardDown() {
  engine::Handle<Card> self(this);
  engine::Tween::To(object(), engine::Prop::LocalScaleX, 0.f, flipTime)
      .Ease(engine::Ease::OutQuad)
      .OnComplete([self] {
        auto* card = self.Get();
        if (card == nullptr) return;
        card->Show(card->defaultPicture, false);
        card->FlipDown();
      });
}

void Card::FlipDown() {
  engine::Handle<Card> self(this);
  engine::Tween::To(object(), engine::Prop::LocalScaleX, 1.f, flipTime)
      .Ease(engine::Ease::OutQuad)
      .OnComplete([self] {
        auto* card = self.Get();
        if (card == nullptr) return;
        // Must be cleared before the event: the controller answers by enabling cards that are
        // FaceDownInPlay, and this one would be passed over.
        card->isFliping = false;
        card->OnFlipDown.Raise(*card);
      });
}

void Card::Hide() {
  // With hide off the matched card stays face up and OnHide is not raised, so whatever waits for
  // that event does not run.
  if (!hide) return;
  if (auto* source = aSource.Get(); source != nullptr && disappearFx) source->PlayOneShot(disappearFx);
  engine::Handle<Card> self(this);
  // Two whole turns: the rotation runs through its numbers, not the shortest way.
  engine::Tween::To(object(),
                    {{engine::Prop::LocalScale, engine::Vec3{0, 0, 0}},
                     {engine::Prop::LocalRotation, engine::Vec3{0, 0, 720}}},
                    hideTime)
      .Ease(engine::Ease::OutQuad)
      .OnComplete([self] {
        if (auto* card = self.Get()) card->OnHide.Raise(*card);
      });
}

void Card::AutoFlip() { StartCoroutine("AutoFlipDown", AutoFlipDown()); }

// With the default times the card waits 2 seconds and turns for 1, so OnFlipDown comes about 3
// seconds after the comparison.
engine::Routine Card::AutoFlipDown() {
  co_await engine::WaitSeconds(autoFlipTime);
  FlipCardDown();
}

}  // namespace a_5_2_1::Logic

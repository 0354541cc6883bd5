/*
 * Collects the two cards of a try, compares them and decides when the board takes taps again.
 * Cards arrive through AddCard once face up; a match marks, hides and scores them, a mismatch
 * sends them back down. Either way timers call ToogleAllCards, which refuses while a try is held.
 */
#include "activities/body/a_5_2_1/logic/cards_controller.h"

#include "activities/body/a_5_2_1/logic/card.h"
#include "activities/body/a_5_2_1/logic/game_logic.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

namespace a_5_2_1::Logic {

void CardsController::VisitReferences(engine::ReferenceVisitor& visitor) {
  PooleableTypedBehaviour<Card>::VisitReferences(visitor);
  visitor(gLogic);
  visitor(cardsList);
  visitor(cardOne);
  visitor(cardTwo);
}

// The count covers the time from the second tap to the comparison; cardTwo covers a matched pair
// still waiting to be hidden.
bool CardsController::PairUnderWay() const { return Card::cardsUpCounter >= 2 || cardTwo; }

void CardsController::ToogleAllCards(bool enable) {
  if (enable && PairUnderWay()) return;
  for (const auto& handle : cardsList) {
    if (auto* card = handle.Get()) card->SetEnabled(enable && card->FaceDownInPlay());
  }
}

void CardsController::AddCard(Card& card) {
  if (!cardOne) {
    cardOne = &card;
  } else {
    cardTwo = &card;
  }
  if (cardOne && cardTwo) CompareCards();
}

void CardsController::CompareCards() {
  if (cardOne->Id() == cardTwo->Id()) {
    CardsMatches();
  } else {
    if (auto* source = object().GetComponent<engine::AudioSource>()) source->Play();
    CardsNoMatches();
  }
  // Cleared only after the comparison, for until then it keeps PairUnderWay true.
  Card::cardsUpCounter = 0;
}

void CardsController::CardsMatches() {
  cardOne->MarkMatched();
  cardTwo->MarkMatched();
  StartCoroutine("DelayToogle", DelayToogle());
  engine::Handle<CardsController> self(this);
  hideConnection = cardTwo->OnHide.Connect([self](Card& card) {
    if (auto* controller = self.Get()) controller->cardTwo_OnHide(card);
  });
  StartCoroutine("HideCards", HideCards());
  if (auto* logic = gLogic.Get()) logic->AddPoint();
}

void CardsController::CardsNoMatches() {
  StartCoroutine("DelayToogle", DelayToogle());
  engine::Handle<CardsController> self(this);
  flipDownConnection = cardTwo->OnFlipDown.Connect([self](Card& card) {
    if (auto* controller = self.Get()) controller->cardTwo_OnFlipDown(card);
  });
  cardOne->AutoFlip();
  cardTwo->AutoFlip();
  // Emptied at once, so a new try can start at 1.5 seconds while this pair, still face up, waits
  // to turn down.
  cardOne = {};
  cardTwo = {};
}

void CardsController::cardTwo_OnHide(Card& /*card*/) {
  hideConnection.Disconnect();
  StartCoroutine("EnableCards", EnableCards());
}

void CardsController::cardTwo_OnFlipDown(Card& /*card*/) {
  flipDownConnection.Disconnect();
  ToogleAllCards(true);
}

engine::Routine CardsController::DelayToogle() {
  co_await engine::WaitSeconds(delayToggleTime);
  ToogleAllCards(true);
}

engine::Routine CardsController::HideCards() {
  // Must be shorter than delayToggleTime: at 0.4 against 1.5 seconds cardTwo is already empty when
  // DelayToogle runs. Otherwise that call is refused and the board waits for EnableCards.
  co_await engine::WaitSeconds(timeToHideCards);
  if (auto* card = cardOne.Get()) card->Hide();
  if (auto* card = cardTwo.Get()) card->Hide();
  cardOne = {};
  cardTwo = {};
}

engine::Routine CardsController::EnableCards() {
  co_await engine::WaitSeconds(enableCardsTime);
  ToogleAllCards(true);
}

}  // namespace a_5_2_1::Logic

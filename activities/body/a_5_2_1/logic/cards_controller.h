#pragma once
// The cards of memory pairs: a pool of cards made from one template, the two cards of the current try,
// their comparison, and the timers that give the cards back to the child.
//
// Every card is taken away from the child at the second card of a try and given back by three timers
// (after a comparison, after a matched card has vanished, after a wrong pair has turned down). Giving
// back is only ever for cards lying face down and unmatched, and never while a try holds its two
// cards: a card given back then could be turned as a third, take the second card's place and leave
// its twin face up for good.

#include <string_view>
#include <vector>

#include "engine/events/event.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"
#include "foundation/pools/pooleable_typed_behaviour.h"

namespace a_5_2_1::Logic {

class Card;
class GameLogic;

// On an object with the audio source of the mismatch sound (its clip set in the scene).
class CardsController : public engine::Cloneable<CardsController, PooleableTypedBehaviour<Card>> {
 public:
  static constexpr std::string_view kTypeName = "a_5_2_1.Logic.CardsController";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values.
  engine::Handle<GameLogic> gLogic;
  float timeToHideCards = 0.4f;
  float delayToggleTime = 1.5f;
  float enableCardsTime = 8;

  const std::vector<engine::Handle<Card>>& CardsList() const { return cardsList; }
  Card* CardOne() const { return cardOne.Get(); }
  Card* CardTwo() const { return cardTwo.Get(); }

  // The card joins the try; the second one is compared with the first.
  void AddCard(Card& card);
  void AddToList(Card& card) { cardsList.emplace_back(&card); }
  // Off: every card. On: the cards face down and unmatched, unless a try holds its two cards.
  void ToogleAllCards(bool enable);

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 private:
  bool PairUnderWay() const;
  void CompareCards();
  void CardsMatches();
  void CardsNoMatches();
  void cardTwo_OnHide(Card& card);
  void cardTwo_OnFlipDown(Card& card);
  engine::Routine DelayToogle();
  engine::Routine HideCards();
  engine::Routine EnableCards();

  std::vector<engine::Handle<Card>> cardsList;
  engine::Handle<Card> cardOne;
  engine::Handle<Card> cardTwo;
  // Each one-shot binding drops itself when called.
  engine::Connection hideConnection;
  engine::Connection flipDownConnection;
};

}  // namespace a_5_2_1::Logic

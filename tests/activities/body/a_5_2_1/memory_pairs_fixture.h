#pragma once
// Memory pairs started alone, its cards found by id, tapped by path, and the sheep looked at.

#include <string>
#include <vector>

#include "activities/body/a_5_2_1/logic/activity_5_2_1.h"
#include "activities/body/a_5_2_1/logic/card.h"
#include "activities/body/a_5_2_1/logic/cards_controller.h"
#include "activities/body/a_5_2_1/logic/game_logic.h"
#include "activities/body/a_5_2_1/logic/sheeps_controller.h"
#include "activities/body/a_5_2_1/scene.h"
#include "tests/activities/activity_fixture.h"

namespace memory_pairs_test {

class MemoryPairsTest : public activity_test::ActivityTest {
 protected:
  MemoryPairsTest() : ActivityTest(a_5_2_1::kActivity, a_5_2_1::BuildScene) {}

  // config.xml with the shipped pictures of these ids, in this order.
  static std::string ConfigXml(const std::vector<int>& ids);
  void StartWith(const std::vector<int>& ids);
  void StartShipped(std::string_view culture = "es");

  a_5_2_1::Logic::Activity_5_2_1& activity() { return Activity<a_5_2_1::Logic::Activity_5_2_1>(); }
  a_5_2_1::Logic::GameLogic& game() { return *activity().Game(); }
  a_5_2_1::Logic::CardsController& controller() { return *game().cardsController; }
  std::vector<a_5_2_1::Logic::Card*> Cards();
  // The cards still in play dealt with that picture.
  std::vector<a_5_2_1::Logic::Card*> WithId(int id);
  // Two cards in play that differ.
  std::pair<a_5_2_1::Logic::Card*, a_5_2_1::Logic::Card*> Mismatch();
  void TapCard(const a_5_2_1::Logic::Card& card);
  // Both cards tapped, the second as the first has turned, and both turned up.
  void TurnPair(const a_5_2_1::Logic::Card& one, const a_5_2_1::Logic::Card& two);
  int Dancing();
};

}  // namespace memory_pairs_test

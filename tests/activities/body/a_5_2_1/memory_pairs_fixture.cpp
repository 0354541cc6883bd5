/*
 * Sets up a memory game with chosen or shipped data, reads its live cards and sheep, and plays it
 * by tapping. Both starts wait for loading and step the world once more before a test may look at
 * anything. The queries walk the controller's current list at each call and hand out raw pointers
 * they do not own. Turning a pair also moves the clock, so the cards have settled when it returns.
 */
#include "tests/activities/body/a_5_2_1/memory_pairs_fixture.h"

#include "engine/scene/object.h"

namespace memory_pairs_test {

using a_5_2_1::Logic::Card;

// Eight textures are declared whatever the ids are, so an id of 9 would give an image without a
// texture. Repeated ids stay repeated: {1, 1} gives two images.
std::string MemoryPairsTest::ConfigXml(const std::vector<int>& ids) {
  std::string textures;
  for (int n = 1; n <= 8; ++n) {
    const std::string id = std::to_string(n);
    textures += "<texture id=\"" + id + "\"><path><es><![CDATA[pictures/" + id +
                ".png]]></es><ca><![CDATA[pictures/" + id + ".png]]></ca></path></texture>";
  }
  std::string images;
  for (const int id : ids) images += "<image><id>" + std::to_string(id) + "</id><name>n</name></image>";
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><config><vars/><paths/><textures>" + textures +
         "</textures><audios/><data><images>" + images + "</images></data></config>";
}

void MemoryPairsTest::StartWith(const std::vector<int>& ids) {
  CopyShippedActivity();
  Put("xmls/config.xml", ConfigXml(ids));
  StartAlone();
  ASSERT_TRUE(RunUntilLoaded(600));
  world.Step();
}

void MemoryPairsTest::StartShipped(std::string_view culture) {
  UseShippedActivity();
  StartAlone(culture);
  ASSERT_TRUE(RunUntilLoaded(600));
  world.Step();
}

std::vector<Card*> MemoryPairsTest::Cards() {
  std::vector<Card*> out;
  for (const auto& handle : controller().CardsList()) out.push_back(handle.Get());
  return out;
}

std::vector<Card*> MemoryPairsTest::WithId(int id) {
  std::vector<Card*> out;
  for (Card* card : Cards()) {
    if (card->Id() == id && !card->Matched()) out.push_back(card);
  }
  return out;
}

// A card never pairs with itself, since its id equals its own. With ids 1, 1, 2 all face down, the
// first and third come back; without a differing pair both pointers are null.
std::pair<Card*, Card*> MemoryPairsTest::Mismatch() {
  for (Card* one : Cards()) {
    for (Card* two : Cards()) {
      if (one->FaceDownInPlay() && two->FaceDownInPlay() && one->Id() != two->Id()) return {one, two};
    }
  }
  return {nullptr, nullptr};
}

void MemoryPairsTest::TapCard(const Card& card) { Tap("Activity_5_2_1/UI/Cards/" + card.object().name()); }

void MemoryPairsTest::TurnPair(const Card& one, const Card& two) {
  TapCard(one);
  world.RunFor(0.1f);
  TapCard(two);
  // Two flip times of the second card and a little more: a flipTime of 0.3 would give 0.65 s.
  world.RunFor(2 * two.flipTime + 0.05f);
}

int MemoryPairsTest::Dancing() {
  int dancing = 0;
  for (const auto& sheep : game().sheepsController->Sheep()) {
    const auto* active = sheep->Active();
    if (active != nullptr && active->enabled()) ++dancing;
  }
  return dancing;
}

}  // namespace memory_pairs_test

/*
 * Plays the memory game through its scene on the fake clock, from the deal through single turns,
 * mismatches and matches to the last pair. The fixture starts it with the shipped pictures or with
 * a chosen list of identifiers, and the tests turn cards by tapping them. The controller compares
 * the two cards that are up, and its timers then give the other cards back. Waits are mostly built
 * from the controller's and the cards' own durations, so they follow when those are tuned. The
 * later tests cover timers that overlap a new try, lists that cannot be dealt and the screen
 * shapes.
 */
#include "activities/body/a_5_2_1/logic/activity_5_2_1.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/random/random.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_texture.h"
#include "tests/activities/body/a_5_2_1/memory_pairs_fixture.h"

namespace {

using a_5_2_1::Logic::Card;
using memory_pairs_test::MemoryPairsTest;

// The horizontal scale shows how far a card has turned: 1 is face down, 0 edge on and -1 face up.
float ScaleX(const Card& card) { return card.object().transform().localScale().x; }
const engine::UITexture& Widget(const Card& card) { return *card.object().GetComponent<engine::UITexture>(); }

TEST_F(MemoryPairsTest, EveryPictureIsDealtTwiceFaceDownOnTheGrid) {
  // Seeded before the start, so the shuffle checked below comes out the same on each run.
  engine::random::Seed(3);
  StartShipped();
  const std::vector<Card*> cards = Cards();
  ASSERT_EQ(cards.size(), 16u);
  EXPECT_EQ(game().MatchToWin(), 8);
  std::map<int, int> perId;
  for (Card* card : cards) {
    ++perId[card->Id()];
    EXPECT_TRUE(card->IsEnabled());
    EXPECT_FLOAT_EQ(ScaleX(*card), 1);
    // Compared with the first card's texture: face down, the cards must show one common back that
    // gives nothing away.
    EXPECT_EQ(Widget(*card).mainTexture(), Widget(*cards.front()).mainTexture());
    EXPECT_EQ(card->Picture(), activity().Texture(std::to_string(card->Id())));
  }
  for (int id = 1; id <= 8; ++id) EXPECT_EQ(perId[id], 2) << id;
  // The grid shows the deck's order, which differs from one deal to the next.
  std::vector<int> dealt;
  for (Card* card : cards) dealt.push_back(card->Id());
  std::vector<int> deck;
  for (const auto& image : game().Deck()) deck.push_back(image.Id);
  EXPECT_EQ(dealt, deck);
  // This is the unshuffled order, the eight pictures listed twice in a row.
  EXPECT_NE(dealt, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(MemoryPairsTest, ACardTurnsThroughZeroToAMirroredFaceAndTheSecondDisablesEveryCard) {
  StartWith({1, 2, 3});
  auto [one, two] = Mismatch();
  TapCard(*one);
  EXPECT_TRUE(one->IsFliping());
  // One flipTime is half a turn. The picture is swapped near scale 0, where the card is edge on
  // and the change cannot be seen.
  world.RunFor(one->flipTime + 0.02f);
  EXPECT_NEAR(ScaleX(*one), 0, 0.1f);
  EXPECT_EQ(Widget(*one).mainTexture(), one->Picture());
  // The turn goes on to scale -1, which mirrors the card; flipping the texture as well makes the
  // picture read the right way round.
  EXPECT_EQ(Widget(*one).flip, engine::UIFlip::Horizontally);
  // A card that is turning takes no second tap.
  TapCard(*one);
  // The second tap on the same card must not count, or one card would pass for a pair.
  EXPECT_EQ(Card::cardsUpCounter, 1);
  for (Card* card : Cards()) EXPECT_TRUE(card->IsEnabled());
  TapCard(*two);
  // The cards are locked as soon as the second is tapped, before it has finished turning, so a
  // third cannot join the try.
  for (Card* card : Cards()) EXPECT_FALSE(card->IsEnabled());
  world.RunFor(one->flipTime);
  EXPECT_FLOAT_EQ(ScaleX(*one), -1);
}

TEST_F(MemoryPairsTest, TwoCardsThatDifferSoundAndTurnBackDown) {
  StartWith({1, 2, 3});
  auto [one, two] = Mismatch();
  auto& source = *controller().object().GetComponent<engine::AudioSource>();
  TurnPair(*one, *two);
  EXPECT_TRUE(source.isPlaying());
  // The comparison has already run when TurnPair returns, and it has cleared the first card for
  // the next try.
  EXPECT_EQ(controller().CardOne(), nullptr);
  // Given back after 1.5 s, but the two still lie face up.
  world.RunFor(controller().delayToggleTime);
  EXPECT_FALSE(one->IsEnabled());
  EXPECT_FALSE(two->IsEnabled());
  for (Card* card : Cards()) {
    if (card != one && card != two) {
      EXPECT_TRUE(card->IsEnabled());
    }
  }
  EXPECT_FLOAT_EQ(ScaleX(*one), -1);
  // autoFlipTime runs from the comparison and delayToggleTime of it has passed, hence the
  // subtraction. Two flipTimes then cover the whole turn back, with 0.1 s to spare.
  world.RunFor(one->autoFlipTime - controller().delayToggleTime + 2 * one->flipTime + 0.1f);
  for (Card* card : {one, two}) {
    EXPECT_FLOAT_EQ(ScaleX(*card), 1);
    EXPECT_EQ(Widget(*card).flip, engine::UIFlip::Nothing);
    EXPECT_FALSE(card->IsFliping());
    EXPECT_TRUE(card->IsEnabled());
  }
  EXPECT_EQ(game().CurrentMatches(), 0);
  EXPECT_EQ(Dancing(), 0);
}

TEST_F(MemoryPairsTest, AMatchSpinsBothAwayAndTheSheepDanceForTwoSeconds) {
  StartWith({1, 2, 3});
  const std::vector<Card*> pair = WithId(2);
  TurnPair(*pair[0], *pair[1]);
  EXPECT_EQ(game().CurrentMatches(), 1);
  world.RunFor(0.1f);
  EXPECT_EQ(Dancing(), 3);
  // The pair stays in view for timeToHideCards, then spins away during hideTime.
  world.RunFor(controller().timeToHideCards + pair[0]->hideTime);
  for (Card* card : pair) {
    EXPECT_NEAR(card->object().transform().localScale().x, 0, 1e-3f);
    // Two full turns. The angle is expected as 720, not reduced to 0.
    EXPECT_NEAR(card->object().transform().localEulerAngles().z, 720, 1e-2f);
    EXPECT_FALSE(card->IsEnabled());
  }
  for (Card* card : Cards()) {
    if (card->Id() != 2) {
      EXPECT_TRUE(card->IsEnabled());
    }
  }
  // Together with the two waits above this makes 2.1 s since the comparison, just past the 2 s of
  // dancing.
  world.RunFor(2.f - controller().timeToHideCards - pair[0]->hideTime);
  EXPECT_EQ(Dancing(), 0);
  for (const auto& sheep : game().sheepsController->Sheep()) {
    EXPECT_EQ(sheep->object().GetComponent<engine::UISprite>()->spriteName(),
              a_5_2_1::Logic::SheepController::kStillSprite);
  }
  EXPECT_FALSE(activity().Completed());
}

TEST_F(MemoryPairsTest, TheLastPairCompletesAndTheSheepDanceOn) {
  StartWith({4, 7});
  for (const int id : {7, 4}) {
    const std::vector<Card*> pair = WithId(id);
    TurnPair(*pair[0], *pair[1]);
    // Needed only between the pairs, as the cards of the second are still locked until
    // delayToggleTime has passed. Completion is checked right after the last comparison.
    if (id == 7) world.RunFor(controller().delayToggleTime);
  }
  EXPECT_TRUE(activity().Completed());
  EXPECT_TRUE(game().IsFinished());
  const std::string text = game().animatedText->Text();
  EXPECT_EQ(text, "¡Has encontrado todas las parejas!");
  world.RunFor(1.4f);
  EXPECT_LT(game().animatedText->object().transform().localScale().x, 0.01f);
  world.RunFor(1.1f);
  EXPECT_GT(game().animatedText->object().transform().localScale().x, 0.5f);
  // 1.4 + 1.1 + 3 = 5.5 s after the last match, well beyond the 2 s that an ordinary match makes
  // the sheep dance.
  world.RunFor(3);
  EXPECT_EQ(Dancing(), 3);
}

TEST_F(MemoryPairsTest, TheSamePictureListedTwiceMakesFourCardsThatPairInAnyWay) {
  StartWith({3, 3});
  ASSERT_EQ(Cards().size(), 4u);
  // All four cards carry identifier 3, so the first and the last match although they come from
  // different entries of the list.
  TurnPair(*Cards()[0], *Cards()[3]);
  world.RunFor(controller().delayToggleTime);
  TurnPair(*Cards()[1], *Cards()[2]);
  EXPECT_EQ(game().CurrentMatches(), 2);
  EXPECT_TRUE(activity().Completed());
}

// A timer that gives the cards back fires while a try holds its two cards: a third card must not turn,
// or it takes the second card's place and the game can no longer end.
TEST_F(MemoryPairsTest, TimersNeverGiveACardBackWhileTwoAreUp) {
  StartWith({1, 2, 3});
  const std::vector<Card*> first = WithId(1);
  TurnPair(*first[0], *first[1]);
  // The first pair has vanished 1.4 s after the comparison; its timer gives the cards back 8 s later.
  world.RunFor(controller().timeToHideCards + first[0]->hideTime + controller().enableCardsTime - 0.6f);
  // The first pair's timer is due 1.4 + 8 = 9.4 s after its comparison and 8.8 s have passed. The
  // two taps fall at 8.8 and 8.9 s, and the wait after them ends at 9.5 s, with the timer fired
  // and both cards still turning.
  const std::vector<Card*> second = WithId(2);
  TapCard(*second[0]);
  world.RunFor(0.1f);
  TapCard(*second[1]);
  world.RunFor(0.6f);  // the timer has fired, the two are still turning up
  const std::vector<Card*> third = WithId(3);
  for (Card* card : third) EXPECT_FALSE(card->IsEnabled());
  TapCard(*third[0]);
  EXPECT_FALSE(third[0]->IsFliping());
  world.RunFor(0.5f);
  EXPECT_EQ(game().CurrentMatches(), 2);
  // Just after the comparison, before the pair vanishes, the same holds.
  controller().ToogleAllCards(true);
  // The cards have just been handed back by a direct call, yet the tap must still be refused while
  // the matched pair is in view.
  TapCard(*third[0]);
  EXPECT_FALSE(third[0]->IsFliping());
  world.RunFor(controller().delayToggleTime);
  // The third pair can still be played and ends the game, so the refused taps have left nothing
  // behind.
  TurnPair(*third[0], *third[1]);
  EXPECT_TRUE(activity().Completed());
}

// A list of picture identifiers that cannot be dealt, with the part of the error that follows the
// path of the configuration.
struct Unplayable {
  std::vector<int> ids;
  std::string error;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter, which it
// would otherwise show as raw bytes.
void PrintTo(const Unplayable& c, std::ostream* out) { *out << c.ids.size() << " images"; }

class UnplayableListTest : public MemoryPairsTest, public ::testing::WithParamInterface<Unplayable> {};

TEST_P(UnplayableListTest, IsSaidAndDealsNothing) {
  StartWith(GetParam().ids);
  // An ASSERT, because front() below needs at least one entry.
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors().front().find("a_5_2_1/xmls/config.xml\" " + GetParam().error), std::string::npos)
      << Errors().front();
  EXPECT_TRUE(Cards().empty());
}

// 0 and 9 are the counts just outside the accepted 1 to 8. The nine identifiers include 1 twice,
// and the error still counts entries, not different pictures.
INSTANTIATE_TEST_SUITE_P(
    Lists, UnplayableListTest,
    ::testing::Values(Unplayable{{}, "has 0 <image> under <data><images>, for 1 to 8 pairs on the board"},
                      Unplayable{{1, 2, 3, 4, 5, 6, 7, 8, 1},
                                 "has 9 <image> under <data><images>, for 1 to 8 pairs on the board"}));

TEST_F(MemoryPairsTest, EveryCardIsWholeAndTappableOnEveryScreenShape) {
  StartShipped();
  for (const ScreenShape shape : kScreenShapes) {
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    SetScreen(shape);
    world.Step();
    for (Card* card : Cards()) EXPECT_EQ(WholeAndTappable(card->object()), "");
  }
}

}  // namespace

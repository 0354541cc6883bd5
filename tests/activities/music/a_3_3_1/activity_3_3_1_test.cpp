/*
 * Plays the sound memory game through taps on its cards and checks what each tap does to the
 * cards, the sounds and the count of pairs left. Cards are looked up by song, so the tests don't
 * depend on where the deal put them. A second tap settles at once whether the pair matches, but
 * the cards wait for the second fragment to end, or for a third tap, before they spin away or turn
 * back. The last pair leads on to its whole song and then the applause. Several tests edit a copy
 * of the configuration before starting.
 */
#include "activities/music/a_3_3_1/logic/activity_3_3_1.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "activities/music/a_3_3_1/interface/card.h"
#include "activities/music/a_3_3_1/scene.h"
#include "engine/audio/audio_source.h"
#include "engine/random/random.h"
#include "engine/scene/object.h"
#include "tests/activities/activity_fixture.h"

namespace {

using a_3_3_1::Interface::Card;
using a_3_3_1::Logic::Activity_3_3_1;

class A_3_3_1SoundMemory : public activity_test::ActivityTest {
 protected:
  A_3_3_1SoundMemory() : ActivityTest(a_3_3_1::kActivity, a_3_3_1::BuildScene) {}

  // Seeded before any test body starts the activity, so the deal is the same on every run.
  void SetUp() override { engine::random::Seed(7); }
  // `pairs`: the pairs the scene asks for, set before the deal.
  void Start(std::string_view culture = "es", int pairs = 4) {
    StartAlone(culture);
    activity().pairsToWin = pairs;
    ASSERT_TRUE(RunUntilLoaded(600));
    world.Step();
  }

  Activity_3_3_1& activity() { return Activity<Activity_3_3_1>(); }
  // The n-th card (0 or 1) of that song.
  Card& Of(int song, int n = 0) {
    const auto cards = activity().GetAudios(song);
    if (cards.size() <= static_cast<std::size_t>(n)) {
      // A lookup that finds too few cards records a failure and falls back to the first card, so
      // the caller still gets a valid reference and the test can run on.
      ADD_FAILURE() << "no card " << n << " of song " << song;
      return *activity().AudioCards().front();
    }
    return *cards[static_cast<std::size_t>(n)];
  }
  void Press(const Card& card) { Tap("Activity_3_3_1/UI/Cards/" + card.object().name()); }
  // Two sources are in play: this one carries the fragments of the tapped cards, while Own()
  // carries the positive sound, the whole song and the applause.
  engine::AudioSource& Fragments() { return *activity().AudioSource(); }
  engine::AudioSource& Own() { return *activity().object().GetComponent<engine::AudioSource>(); }
  // Hidden() turns true as the spin starts, and the object is switched off only when the spin is
  // over. Both together mean the card has really left.
  bool Gone(const Card& card) { return card.Hidden() && !card.object().activeSelf(); }
  // Both cards of the song turned and their outcome played out.
  void FindPair(int song) {
    Press(Of(song, 0));
    world.RunFor(0.6f);
    Press(Of(song, 1));
    // The outcome starts when the second fragment ends, so the wait covers that fragment, then the
    // spin, then a small margin.
    world.RunFor(Of(song, 1).AudioLength() + Card::kHideTime + 0.1f);
  }
  void EditConfig(const std::string& from, const std::string& to) {
    std::string config = ShippedFile("xmls/config.xml");
    const auto at = config.find(from);
    // Stops here if the text is absent, since replace() with npos as its position would throw.
    ASSERT_NE(at, std::string::npos) << from;
    config.replace(at, from.size(), to);
    Put("xmls/config.xml", config);
  }
};

TEST_F(A_3_3_1SoundMemory, TheGuidedPairPlaysBothFragmentsAndSpinsAwayWithThePositiveSound) {
  UseShippedActivity();
  Start();
  std::map<int, int> perSong;
  for (const auto& card : activity().AudioCards()) ++perSong[card->Identifier()];
  // Eight cards, two for each of the four songs.
  EXPECT_EQ(perSong, (std::map<int, int>{{1, 2}, {2, 2}, {3, 2}, {4, 2}}));
  // Every clip the data lists is there: each card's fragment and each whole song.
  for (const auto& card : activity().AudioCards()) EXPECT_NE(card->FragmentClip(), nullptr);
  for (int song = 1; song <= 4; ++song) EXPECT_NE(activity().GetMainSong(song), nullptr) << song;
  // The hint sits on the first card of song 1 and moves to its partner once that card is pressed.
  EXPECT_TRUE(Of(1, 0).TutorialItem()->object().activeSelf());
  EXPECT_FALSE(Of(1, 1).TutorialItem()->object().activeSelf());

  // The two cards of a pair hold different fragments, so a match is decided by the song and not by
  // the clip.
  EXPECT_NE(Of(1, 0).FragmentClip(), Of(1, 1).FragmentClip());
  Press(Of(1, 0));
  EXPECT_EQ(Fragments().clip(), Of(1, 0).FragmentClip());
  EXPECT_TRUE(Fragments().isPlaying());
  EXPECT_FALSE(Of(1, 0).TutorialItem()->object().activeSelf());
  EXPECT_TRUE(Of(1, 1).TutorialItem()->object().activeSelf());
  world.RunFor(2 * Card::kAnimTime + 0.05f);
  EXPECT_TRUE(Of(1, 0).Turned());
  EXPECT_EQ(Of(1, 0).icon->spriteName(), Card::kSelectedIcon);

  Press(Of(1, 1));
  EXPECT_FALSE(Of(1, 1).TutorialItem()->object().activeSelf());
  EXPECT_EQ(Fragments().clip(), Of(1, 1).FragmentClip());
  // The pair is counted at the second tap, 4 down to 3, although both cards stay on the table
  // until the fragment has played.
  EXPECT_EQ(activity().PairsToWin(), 3);
  EXPECT_FALSE(Of(1, 0).ColliderEnabled());
  const float length = Fragments().clip()->Length();
  EXPECT_GE(length, 2.5f);
  EXPECT_LE(length, 3.5f);
  // Up until the second fragment has played, then spun away with the positive sound.
  world.RunFor(length - 0.1f);
  EXPECT_FALSE(Of(1, 0).Hidden());
  EXPECT_FALSE(Own().isPlaying());
  world.RunFor(0.2f);
  EXPECT_TRUE(Of(1, 0).Hidden());
  EXPECT_TRUE(Of(1, 1).Hidden());
  EXPECT_EQ(Own().clip(), activity().positiveClip);
  EXPECT_TRUE(Own().isPlaying());
  world.RunFor(Card::kHideTime + 0.05f);
  EXPECT_TRUE(Gone(Of(1, 0)));
  EXPECT_TRUE(Gone(Of(1, 1)));
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(A_3_3_1SoundMemory, AWrongPairTurnsBackOnceTheSecondFragmentHasPlayedAndCanBeTappedAgain) {
  UseShippedActivity();
  Start();
  // The guided pair comes first, here and in the tests below, and leaves 3 of the 4 pairs for the
  // taps on the other cards.
  FindPair(1);
  Press(Of(2, 0));
  world.RunFor(0.6f);
  Press(Of(3, 0));
  EXPECT_FALSE(Of(2, 0).ColliderEnabled());
  EXPECT_FALSE(Of(3, 0).ColliderEnabled());
  world.RunFor(Fragments().clip()->Length() - 0.1f);
  EXPECT_TRUE(Of(2, 0).Turned());
  EXPECT_TRUE(Of(3, 0).Turned());
  // The first 0.1 s finishes the fragment, and 2 * kAnimTime is the length of a full flip back.
  world.RunFor(0.1f + 2 * Card::kAnimTime + 0.05f);
  EXPECT_FALSE(Of(2, 0).Turned());
  EXPECT_FALSE(Of(3, 0).Turned());
  EXPECT_EQ(Of(2, 0).icon->spriteName(), Card::kNoSelectedIcon);
  EXPECT_TRUE(Of(2, 0).ColliderEnabled());
  EXPECT_EQ(activity().PairsToWin(), 3);
  Press(Of(2, 0));
  EXPECT_EQ(Fragments().clip(), Of(2, 0).FragmentClip());
  EXPECT_TRUE(Fragments().isPlaying());
}

// Taps in an order the rules of a pair must survive: what each card ends as, and the pairs left.
struct TapOrder {
  std::string name;
  // Cards as (song, n); each pressed after `gap` seconds.
  std::vector<std::pair<int, int>> taps;
  float gap;
  // Counted after the guided pair has gone, so 3 means that the taps found no further pair.
  int pairsLeft;
  std::vector<std::pair<int, int>> gone;
  std::vector<std::pair<int, int>> faceUp;
  std::vector<std::pair<int, int>> faceDown;
};

// GoogleTest finds this by name and prints the case's name instead of the raw bytes of the struct.
void PrintTo(const TapOrder& order, std::ostream* out) { *out << order.name; }

class A_3_3_1TapOrders : public A_3_3_1SoundMemory, public ::testing::WithParamInterface<TapOrder> {};

TEST_P(A_3_3_1TapOrders, LeaveEachCardAsThePairRulesSay) {
  const TapOrder& order = GetParam();
  UseShippedActivity();
  Start();
  FindPair(1);
  for (const auto& [song, n] : order.taps) {
    Press(Of(song, n));
    world.RunFor(order.gap);
  }
  // Gives the spin or the flip that the last tap set off time to finish before the cards are read.
  world.RunFor(Card::kHideTime + 2 * Card::kAnimTime);
  EXPECT_EQ(activity().PairsToWin(), order.pairsLeft);
  for (const auto& [song, n] : order.gone) EXPECT_TRUE(Gone(Of(song, n))) << song << "/" << n;
  for (const auto& [song, n] : order.faceUp) {
    EXPECT_TRUE(Of(song, n).Turned()) << song << "/" << n;
    EXPECT_FALSE(Of(song, n).Hidden()) << song << "/" << n;
  }
  for (const auto& [song, n] : order.faceDown) {
    EXPECT_FALSE(Of(song, n).Turned()) << song << "/" << n;
    // A card that has turned back must also take taps again, not just look closed.
    EXPECT_TRUE(Of(song, n).ColliderEnabled()) << song << "/" << n;
    EXPECT_FALSE(Of(song, n).Hidden()) << song << "/" << n;
  }
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// In both cases with a third card the 0.6 s gap is far shorter than a fragment, so that tap lands
// while the pair still waits. With a match the count goes from 3 to 2, and with a miss it stays at
// 3.
INSTANTIATE_TEST_SUITE_P(
    Taps, A_3_3_1TapOrders,
    ::testing::Values(
        // A second tap on a card in its flip: it stays open, alone, and its partner is untouched.
        TapOrder{"TwiceInTheFlip", {{2, 0}, {2, 0}}, 0.1f, 3, {}, {{2, 0}}, {{2, 1}}},
        // A tap on a card already face up does nothing.
        TapOrder{"TwiceWhenOpen", {{2, 0}, {2, 0}}, 1.0f, 3, {}, {{2, 0}}, {{2, 1}}},
        // A third card during a found pair's wait: the pair goes at once, the third opens a new pair.
        TapOrder{"ThirdAfterAMatch", {{2, 0}, {2, 1}, {3, 0}}, 0.6f, 2, {{2, 0}, {2, 1}}, {{3, 0}}, {}},
        // A third card during a wrong pair's wait: the pair turns back at once.
        TapOrder{"ThirdAfterAMiss", {{2, 0}, {3, 0}, {4, 0}}, 0.6f, 3, {}, {{4, 0}}, {{2, 0}, {3, 0}}}),
    [](const ::testing::TestParamInfo<TapOrder>& order) { return order.param.name; });

TEST_F(A_3_3_1SoundMemory, TheFourthPairPlaysItsOwnWholeSongWithTheBandThenApplaudsAndReturns) {
  UseShippedActivity();
  Start("ca");
  FindPair(1);
  FindPair(2);
  // Song 3 is left for last on purpose: the closing song must belong to the last pair found,
  // whichever number it has.
  FindPair(4);
  EXPECT_FALSE(activity().Completed());
  Press(Of(3, 0));
  world.RunFor(0.6f);
  Press(Of(3, 1));
  world.RunFor(Fragments().clip()->Length() + 0.05f);
  EXPECT_TRUE(activity().Completed());
  EXPECT_EQ(Own().clip(), activity().Audio("30"));
  EXPECT_EQ(activity().GetMainSong(3), activity().Audio("30"));
  const float song = Own().clip()->Length();
  EXPECT_GE(song, 15.f);
  EXPECT_LE(song, 25.f);
  for (const auto& sheep : activity().animControllers) EXPECT_TRUE(sheep->IsPlaying(0));
  // The song is already about 0.05 s in, so this stops about 0.15 s before its end. The next 0.3 s
  // goes about 0.15 s past it, where the applause has taken over the same source.
  world.RunFor(song - 0.2f);
  EXPECT_EQ(Own().clip(), activity().Audio("30"));
  world.RunFor(0.3f);
  EXPECT_EQ(Own().clip(), activity().applauseClip);
  EXPECT_FLOAT_EQ(Own().volume(), 0.5f);
  for (const auto& sheep : activity().animControllers) EXPECT_FALSE(sheep->IsPlaying(0));
  EXPECT_EQ(activity().animatedText->Text(), "Molt bé!");
  EXPECT_FLOAT_EQ(activity().selectorReturnDelay, 3);
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(A_3_3_1SoundMemory, TheLastPairSettledByAThirdTapStillEndsTheGame) {
  UseShippedActivity();
  // Two pairs are enough to win here, so other cards are still on the table for the third tap.
  Start("es", 2);
  FindPair(1);
  Press(Of(2, 0));
  world.RunFor(0.6f);
  Press(Of(2, 1));
  world.RunFor(0.6f);
  // This tap settles the waiting pair of song 2 early. It is also the winning pair, so the game
  // must end here, with that pair's song, and not open a new pair with card 3.
  Press(Of(3, 0));
  EXPECT_TRUE(activity().Completed());
  EXPECT_EQ(Own().clip(), activity().Audio("20"));
}

TEST_F(A_3_3_1SoundMemory, CardsLeftWithoutAFragmentAreSwitchedOff) {
  CopyShippedActivity();
  std::string config = ShippedFile("xmls/config.xml");
  const auto from = config.find("<song id=\"4\"");
  const auto to = config.find("</songs_group>");
  ASSERT_NE(from, std::string::npos);
  // Cuts from song 4 up to the end of the group. Three songs with two fragments each fill 6 of the
  // 8 cards.
  config.erase(from, to - from);
  Put("xmls/config.xml", config);
  Start("es", 3);
  int off = 0;
  for (const auto& card : activity().AudioCards()) {
    // A card that was dealt no fragment keeps the identifier 0, and just those cards must be
    // inactive.
    EXPECT_EQ(card->object().activeSelf(), card->Identifier() != 0) << card->object().name();
    off += card->Identifier() == 0 ? 1 : 0;
  }
  EXPECT_EQ(off, 2);
  FindPair(1);
  FindPair(2);
  FindPair(3);
  EXPECT_TRUE(activity().Completed());
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(A_3_3_1SoundMemory, DataWithoutTheGuidedSongOpensEveryCard) {
  CopyShippedActivity();
  // Renaming song 1 keeps the number of fragments at eight, so only the guided start is lost and
  // not the deal.
  EditConfig("<song id=\"1\"", "<song id=\"5\"");
  Start();
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors().front().find("a_3_3_1/xmls/config.xml\" has no <song id=\"1\">"), std::string::npos)
      << Errors().front();
  for (const auto& card : activity().AudioCards()) {
    EXPECT_TRUE(card->ColliderEnabled());
    EXPECT_FALSE(card->TutorialItem()->object().activeSelf());
  }
  // The renamed song plays as an ordinary pair and brings the count from 4 to 3.
  FindPair(5);
  EXPECT_EQ(activity().PairsToWin(), 3);
}

TEST_F(A_3_3_1SoundMemory, MoreFragmentsThanCardsLeadBack) {
  CopyShippedActivity();
  // The shipped songs already fill all eight cards, so these three extra fragments find no card.
  EditConfig("</songs_group>",
             "<song id=\"5\" main=\"0\"><audio>10</audio><audio>11</audio>"
             "<audio>12</audio></song></songs_group>");
  Start();
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors().front().find("a_3_3_1/xmls/config.xml\" <songs_group> has more fragments than the 8 "
                                  "cards: no card is free for <song id=\"5\">"),
            std::string::npos)
      << Errors().front();
}

TEST_F(A_3_3_1SoundMemory, EveryCardIsWholeAndTappableOnEveryScreenShape) {
  UseShippedActivity();
  Start();
  for (const ScreenShape shape : kScreenShapes) {
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    SetScreen(shape);
    world.Step();
    for (const auto& card : activity().AudioCards()) EXPECT_EQ(WholeAndTappable(card->object()), "");
  }
}

}  // namespace

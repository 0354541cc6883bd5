/*
 * Checks a game of six pairs, each a sound card and a picture card, by tapping cards in the scene
 * and letting simulated time run. Start loads the activity, Press taps a card by its scene path,
 * and Sound and Image find a card by pair number, so the checks do not depend on where the cards
 * were dealt. The first pair is guided and has to be found before the other sound cards open,
 * which is why the tests of a wrong pick begin with FindFirstPair. Most waits are built from the
 * activity's own timing values and the length of the sound, with a small margin around the moment
 * being checked.
 */
#include "activities/music/a_3_2_1/logic/activity_3_2_1.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "activities/music/a_3_2_1/interface/card.h"
#include "activities/music/a_3_2_1/scene.h"
#include "engine/audio/audio_source.h"
#include "engine/random/random.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_widget.h"
#include "tests/activities/activity_fixture.h"

namespace {

using a_3_2_1::Interface::AudioCard;
using a_3_2_1::Interface::Card;
using a_3_2_1::Interface::ImageCard;
using a_3_2_1::Logic::Activity_3_2_1;

class InstrumentPairsTest : public activity_test::ActivityTest {
 protected:
  InstrumentPairsTest() : ActivityTest(a_3_2_1::kActivity, a_3_2_1::BuildScene) {}

  // A fixed seed repeats the same random draws on each run, so a failure can be reproduced.
  void SetUp() override { engine::random::Seed(5); }
  // ASSERT_TRUE returns from the function it stands in, so this helper has to return void. The
  // activity folder, shipped or copied and changed, must be in place before the call.
  void Start(std::string_view culture = "es") {
    StartAlone(culture);
    ASSERT_TRUE(RunUntilLoaded(600));
    world.Step();
  }

  Activity_3_2_1& activity() { return Activity<Activity_3_2_1>(); }
  // GetAudioPosition turns the pair number into an index of AudioCards, so the cards have to be
  // dealt before this is used.
  AudioCard& Sound(int pair) {
    return *activity().AudioCards()[static_cast<std::size_t>(activity().GetAudioPosition(pair))];
  }
  ImageCard& Image(int pair) {
    for (const auto& card : activity().ImageCards()) {
      if (card->Identifier() == pair) return *card;
    }
    // ADD_FAILURE records the failure without leaving the function. A reference still has to be
    // returned, so the first card takes the place of the missing one.
    ADD_FAILURE() << "no picture card of pair " << pair;
    return *activity().ImageCards().front();
  }
  float Alpha(const Card& card) { return card.object().GetComponent<engine::UIWidget>()->alpha(); }
  // The two kinds of card hang under different parents, so the dynamic type picks the path: an
  // AudioCard is tapped under UI/Sounds, any other card under UI/Images.
  void Press(const Card& card) {
    const bool sound = dynamic_cast<const AudioCard*>(&card) != nullptr;
    Tap(std::string("Activity_3_2_1/UI/") + (sound ? "Sounds/" : "Images/") + card.object().name());
  }
  engine::AudioSource& SourceOf(const Card& card) {
    return *card.object().GetComponent<engine::AudioSource>();
  }
  engine::UILabel& Name() {
    return *world->Find("Activity_3_2_1/UI/InstrumentName")->GetComponent<engine::UILabel>();
  }
  bool AnySoundCardTappable() {
    for (const auto& card : activity().AudioCards()) {
      if (card->ColliderEnabled()) return true;
    }
    return false;
  }
  // The guided first pair, found, and its whole sound played out.
  void FindFirstPair() {
    // The picture is tapped 0.6 s into the sound, well before the cut at kPlayTime. The match
    // starts the sound afresh, so its full length is waited for from that tap, with 0.1 s more for
    // the other sound cards to open.
    Press(Sound(1));
    world.RunFor(0.6f);
    Press(Image(1));
    world.RunFor(Sound(1).AudioLength() + 0.1f);
  }
};

TEST_F(InstrumentPairsTest, TheGuidedPairCutsTheSoundAtThreeSecondsAndReplaysItWholeOnAMatch) {
  UseShippedActivity();
  Start();
  std::set<int> sounds, images;
  for (const auto& card : activity().AudioCards()) sounds.insert(card->Identifier());
  for (const auto& card : activity().ImageCards()) images.insert(card->Identifier());
  // Comparing sets leaves the dealt order out of the check and still shows that each pair from 1
  // to 6 is present.
  EXPECT_EQ(sounds, (std::set<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(images, sounds);
  for (const auto& card : activity().AudioCards()) {
    EXPECT_EQ(card->ColliderEnabled(), card->Identifier() == 1) << card->object().name();
    EXPECT_FLOAT_EQ(Alpha(*card), card->Identifier() == 1 ? 1.f : 0.5f);
  }
  for (const auto& card : activity().ImageCards()) EXPECT_FALSE(card->ColliderEnabled());
  EXPECT_TRUE(Sound(1).TutorialItem()->object().activeSelf());

  Press(Sound(1));
  EXPECT_FALSE(Sound(1).TutorialItem()->object().activeSelf());
  EXPECT_TRUE(Image(1).TutorialItem()->object().activeSelf());
  for (const auto& card : activity().ImageCards())
    EXPECT_EQ(card->ColliderEnabled(), card->Identifier() == 1);
  EXPECT_FALSE(AnySoundCardTappable());
  // Heard once the card is on its edge, and cut at three seconds although the phrase is longer.
  world.RunFor(0.3f);
  EXPECT_TRUE(Sound(1).Turned());
  EXPECT_TRUE(SourceOf(Sound(1)).isPlaying());
  EXPECT_EQ(SourceOf(Sound(1)).clip(), activity().Audio("1"));
  // The silence is checked 0.3 + kPlayTime + 0.1 s after the tap. The clip has to be longer than
  // that, or its natural end could pass for the cut.
  EXPECT_GT(Sound(1).AudioLength(), AudioCard::kPlayTime + 0.4f);
  world.RunFor(AudioCard::kPlayTime + 0.1f);
  EXPECT_FALSE(SourceOf(Sound(1)).isPlaying());

  Press(Image(1));
  EXPECT_FALSE(Image(1).TutorialItem()->object().activeSelf());
  EXPECT_TRUE(Image(1).FrameShown());
  EXPECT_TRUE(Sound(1).FrameShown());
  EXPECT_TRUE(SourceOf(Sound(1)).isPlaying());
  // A position near 0 shows that the match starts the sound again instead of resuming it where it
  // was cut.
  EXPECT_LT(SourceOf(Sound(1)).time(), 0.05f);
  EXPECT_EQ(Name().text(), "piano");
  // Played whole, past the three seconds; the next try opens once it has ended.
  world.RunFor(AudioCard::kPlayTime + 0.2f);
  EXPECT_TRUE(SourceOf(Sound(1)).isPlaying());
  EXPECT_FALSE(AnySoundCardTappable());
  // With the wait before it, this comes to AudioLength + 0.2 s after the match, just past the end
  // of the replay.
  world.RunFor(Sound(1).AudioLength() - AudioCard::kPlayTime);
  for (const auto& card : activity().AudioCards()) {
    EXPECT_EQ(card->ColliderEnabled(), card->Identifier() != 1) << card->object().name();
    EXPECT_FLOAT_EQ(Alpha(*card), 1);
  }
  EXPECT_EQ(activity().CurrentPairs(), 1);
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// A wrong pick goes through two waits in a row: the cards stay up for turnWaitTime, then turn back
// while the sound cards remain locked for enableWaitTime.
TEST_F(InstrumentPairsTest, AWrongPickTurnsBackItsOwnCardsAndLocksTheSoundCardsForOneAndAHalfSeconds) {
  UseShippedActivity();
  Start();
  FindFirstPair();
  Press(Sound(2));
  world.RunFor(1.0f);
  Press(Image(3));
  EXPECT_TRUE(Image(3).FrameShown());
  EXPECT_TRUE(Sound(2).FrameShown());
  for (const auto& card : activity().ImageCards()) EXPECT_FALSE(card->ColliderEnabled());
  world.RunFor(activity().turnWaitTime - 0.1f);
  EXPECT_FALSE(AnySoundCardTappable());
  EXPECT_TRUE(Sound(2).Turned());
  // The two cards turn back over 0.5 s, as long as the sound cards stay locked after the turn begins.
  world.RunFor(0.1f + activity().enableWaitTime - 0.05f);
  // This is 0.05 s before turnWaitTime + enableWaitTime has passed since the pick. The next checks
  // come 0.05 s after it, so the unlocking must fall within that 0.1 s.
  EXPECT_FALSE(AnySoundCardTappable());
  EXPECT_FALSE(SourceOf(Sound(2)).isPlaying());
  world.RunFor(0.1f);
  EXPECT_FALSE(Sound(2).Turned());
  EXPECT_FALSE(Image(3).Turned());
  for (const auto& card : activity().AudioCards()) {
    EXPECT_EQ(card->ColliderEnabled(), card->Identifier() != 1) << card->object().name();
  }
  // The first pair stays up and framed; the name of a wrong pick never shows.
  EXPECT_TRUE(Sound(1).Turned());
  EXPECT_TRUE(Image(1).Turned());
  EXPECT_EQ(activity().CurrentPairs(), 1);
  // PairsMatched is static and can outlive one activity, so the exact list also requires that no
  // pairs from an earlier start are left in it.
  EXPECT_EQ(Activity_3_2_1::PairsMatched, (std::vector<int>{1}));
}

// A sound shorter than the wait of a wrong pick: its end must not open the next try while the wrong
// pair is still up, nor turn back any card but the pair's own.
TEST_F(InstrumentPairsTest, TheEndOfAShortSoundNeverOpensTheNextTryAfterAWrongPick) {
  CopyShippedActivity();
  std::string config = ShippedFile("xmls/config.xml");
  // A replaced entry no longer contains the search text, so the loop ends once the last trumpet
  // path is changed. The closing brackets are searched for but left in place.
  for (auto at = config.find("instruments/trumpet]]"); at != std::string::npos;
       at = config.find("instruments/trumpet]]")) {
    config.replace(at, std::string("instruments/trumpet").size(), "applause");
  }
  Put("xmls/config.xml", config);
  Start();
  FindFirstPair();
  Press(Sound(4));
  const float length = Sound(4).AudioLength();
  ASSERT_LT(length, AudioCard::kPlayTime);
  // The pick comes 0.8 s before the sound ends. With a sound of 2 s, the pick would fall at 1.2 s,
  // the locked cards would be checked at 2.1 s and the turned-back cards at 2.9 s, 1.7 s after the
  // pick.
  world.RunFor(length - 0.8f);
  Press(Image(5));
  // The sound has ended and its step run out; the wrong pair still holds the sound cards.
  world.RunFor(0.9f);
  EXPECT_FALSE(AnySoundCardTappable());
  EXPECT_TRUE(Sound(4).Turned());
  world.RunFor(0.8f);
  EXPECT_FALSE(Sound(4).Turned());
  EXPECT_FALSE(Image(5).Turned());
  EXPECT_TRUE(Sound(1).Turned());
  for (const auto& card : activity().AudioCards()) {
    EXPECT_EQ(card->ColliderEnabled(), card->Identifier() != 1) << card->object().name();
  }
}

TEST_F(InstrumentPairsTest, SixPairsCheerCompleteAndReturn) {
  UseShippedActivity();
  Start("ca");
  for (int pair = 1; pair <= 6; ++pair) {
    SCOPED_TRACE(pair);
    EXPECT_FALSE(activity().Completed());
    Press(Sound(pair));
    world.RunFor(0.6f);
    Press(Image(pair));
    if (pair == 3) {
      EXPECT_EQ(Name().text(), "violí");
    }
    // The sound cards stay locked until the replay has ended, so a shorter wait would send the
    // next Press to a closed card.
    world.RunFor(Sound(pair).AudioLength() + 0.1f);
  }
  EXPECT_TRUE(activity().Completed());
  EXPECT_EQ(Activity_3_2_1::PairsMatched, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(activity().animatedText->Text(), "Molt bé!");
  EXPECT_FLOAT_EQ(activity().selectorReturnDelay, 3);
  // The text and the return delay are already set when the last replay is over; the root's sound
  // and the animations are checked once greetingTime has passed.
  world.RunFor(activity().greetingTime + 0.1f);
  EXPECT_TRUE(world->Find("Activity_3_2_1")->GetComponent<engine::AudioSource>()->isPlaying());
  EXPECT_TRUE(activity().conductor->IsPlaying(1));
  for (const auto& sheep : activity().audience) EXPECT_TRUE(sheep->IsPlaying(0));
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(InstrumentPairsTest, FewerInstrumentsThanPairsLeadBack) {
  CopyShippedActivity();
  std::string config = ShippedFile("xmls/config.xml");
  const auto from = config.find("<instrument id=\"4\"");
  const auto to = config.find("</instruments_group>");
  ASSERT_NE(from, std::string::npos);
  // The cut stops just before the closing tag, so the group stays well formed with three
  // instruments left for six pairs.
  config.erase(from, to - from);
  Put("xmls/config.xml", config);
  Start();
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(
      Errors().front().find("a_3_2_1/xmls/config.xml\" has 3 <instrument> under <instruments_group> for 6"),
      std::string::npos)
      << Errors().front();
  // 0 lies outside the pairs 1 to 6, so no sound card was dealt a pair.
  for (const auto& card : activity().AudioCards()) EXPECT_EQ(card->Identifier(), 0);
}

TEST_F(InstrumentPairsTest, EveryCardIsWholeAndTappableOnEveryScreenShape) {
  UseShippedActivity();
  Start();
  // After loading, just the guided sound card takes taps, so both groups are switched on here
  // before their cards are tested.
  activity().ToggleAudioCards(true);
  activity().ToggleImageCards(true);
  for (const ScreenShape shape : kScreenShapes) {
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    SetScreen(shape);
    world.Step();
    for (const auto& card : activity().AudioCards()) EXPECT_EQ(WholeAndTappable(card->object()), "");
    for (const auto& card : activity().ImageCards()) EXPECT_EQ(WholeAndTappable(card->object()), "");
  }
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace

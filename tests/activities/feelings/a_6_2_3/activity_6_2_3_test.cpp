/*
 * Plays a matching game of ten word cards and ten face cards through its built scene, stepping the
 * world's clock by hand. The fixture fixes the random seed, starts the activity and looks cards up
 * by pair number instead of board position, then presses them by their scene path. A choice is a
 * word card and, a second later, a face card; the tests then run the clock to just before and just
 * after the activity's own wait fields to see pairs hide or turn back. Two tests swap in a
 * generated config.xml to change the order and the number of the feelings.
 */
#include "activities/feelings/a_6_2_3/logic/activity_6_2_3.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "activities/feelings/a_6_2_3/interface/card.h"
#include "activities/feelings/a_6_2_3/scene.h"
#include "engine/audio/audio_source.h"
#include "engine/random/random.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_widget.h"
#include "tests/activities/activity_fixture.h"

namespace {

using a_6_2_3::Interface::AudioCard;
using a_6_2_3::Interface::Card;
using a_6_2_3::Interface::FaceCard;
using a_6_2_3::Logic::Activity_6_2_3;

// The position matters: feeling id n is entry n - 1, so 1 is joy and 10 is boredom. The names also
// build the audio ids and the words/ paths in ConfigXml.
constexpr const char* kFeelings[] = {"joy",  "sadness", "anger", "fear", "surprise",
                                     "calm", "disgust", "shame", "love", "boredom"};

// config.xml over the shipped faces and words, the feelings listed with these ids, in this order.
std::string ConfigXml(const std::vector<int>& feelings) {
  // All ten textures and all ten audios are declared whatever the argument holds, so two generated
  // configs differ only in their feelings.
  std::string textures;
  for (int n = 1; n <= 10; ++n) {
    const std::string id = std::to_string(n);
    textures += "<texture id=\"" + id + "\"><path><es><![CDATA[faces/" + id +
                ".png]]></es><ca><![CDATA[faces/" + id + ".png]]></ca></path></texture>";
  }
  std::string audios;
  for (const char* name : kFeelings) {
    const std::string feeling(name);
    audios += "<audio id=\"word_" + feeling + "\"><path><es><![CDATA[words/" + feeling +
              "]]></es><ca><![CDATA[words/" + feeling + "]]></ca></path></audio>";
  }
  std::string entries;
  // Ids count from 1 and index kFeelings unchecked, so each must lie in 1 to 10. With {10, 9, ...}
  // the first entry written is boredom with id 10.
  for (const int f : feelings) {
    const std::string feeling(kFeelings[f - 1]);
    entries += "<feeling id=\"" + std::to_string(f) + "\"><text><es>" + feeling + "</es><ca>" + feeling +
               "</ca></text><locution><es>word_" + feeling + "</es><ca>word_" + feeling +
               "</ca></locution></feeling>";
  }
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><config><vars/><paths/><textures>" + textures +
         "</textures><audios>" + audios + "</audios><feelings>" + entries + "</feelings></config>";
}

class FeelingPairsTest : public activity_test::ActivityTest {
 protected:
  FeelingPairsTest() : ActivityTest(a_6_2_3::kActivity, a_6_2_3::BuildScene) {}

  // A fixed seed makes random draws repeat from run to run; it is set before Start brings the
  // activity up.
  void SetUp() override { engine::random::Seed(5); }
  void Start(std::string_view culture = "es") {
    // The data must be in place by now: each test calls UseShippedActivity, or CopyShippedActivity
    // and Put, before Start.
    StartAlone(culture);
    ASSERT_TRUE(RunUntilLoaded(600));
    world.Step();
  }

  Activity_6_2_3& activity() { return Activity<Activity_6_2_3>(); }
  AudioCard& Word(int pair) {
    // The activity itself maps a pair to an index in AudioCards(), so the tests do not depend on
    // where the card lies.
    return *activity().AudioCards()[static_cast<std::size_t>(activity().GetAudioPosition(pair))];
  }
  FaceCard& Face(int pair) {
    for (const auto& card : activity().FaceCards()) {
      if (card->Identifier() == pair) return *card;
    }
    // A reference has to be returned, so a missing pair is recorded as a failure and the first
    // face card stands in to let the test go on.
    ADD_FAILURE() << "no face card of pair " << pair;
    return *activity().FaceCards().front();
  }
  float Alpha(const Card& card) { return card.object().GetComponent<engine::UIWidget>()->alpha(); }
  void Press(const Card& card) {
    // The two kinds of card hang under different parents, so the card's dynamic type picks the
    // branch of the path to tap.
    const bool word = dynamic_cast<const AudioCard*>(&card) != nullptr;
    Tap(std::string("Activity_6_2_3/UI/") + (word ? "Words/" : "Faces/") + card.object().name());
  }
  // A word card and then a face card, each after the one before has turned.
  void Choose(int word, int face) {
    Press(Word(word));
    // One second covers the word card's turn, which the first test already finds finished after
    // 0.8 s.
    world.RunFor(1);
    Press(Face(face));
  }
  engine::AudioSource& Source() {
    return *world->Find("Activity_6_2_3")->GetComponent<engine::AudioSource>();
  }
};

TEST_F(FeelingPairsTest, TheFirstPairIsGuidedWordCardFirstThenItsFace) {
  UseShippedActivity();
  Start();
  // Sets leave out the order the cards lie in; only the presence of all ten identifiers counts.
  std::set<int> words, faces;
  for (const auto& card : activity().AudioCards()) words.insert(card->Identifier());
  for (const auto& card : activity().FaceCards()) faces.insert(card->Identifier());
  EXPECT_EQ(words, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(faces, words);
  for (const auto& card : activity().AudioCards()) {
    // Only the word card of pair 1 takes touches and is opaque; the others are closed and at half
    // alpha.
    EXPECT_EQ(card->ColliderEnabled(), card->Identifier() == 1) << card->object().name();
    EXPECT_FLOAT_EQ(Alpha(*card), card->Identifier() == 1 ? 1.f : 0.5f);
  }
  for (const auto& card : activity().FaceCards()) EXPECT_FALSE(card->ColliderEnabled());
  EXPECT_TRUE(Word(1).TutorialItem()->object().activeSelf());

  Press(Word(1));
  EXPECT_FALSE(Word(1).TutorialItem()->object().activeSelf());
  EXPECT_TRUE(Face(1).TutorialItem()->object().activeSelf());
  // The press moves the guidance on: every word card closes and the face of pair 1 is the only one
  // open.
  for (const auto& card : activity().FaceCards()) EXPECT_EQ(card->ColliderEnabled(), card->Identifier() == 1);
  for (const auto& card : activity().AudioCards()) EXPECT_FALSE(card->ColliderEnabled());
  // The click sounds first; the word is said as the card shows its turned side.
  world.RunFor(0.8f);
  EXPECT_TRUE(Word(1).Turned());
  EXPECT_EQ(Word(1).object().GetComponent<engine::AudioSource>()->clip(), Word(1).WordClip());
  EXPECT_EQ(Word(1).WordClip(), activity().Audio("word_joy"));
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

TEST_F(FeelingPairsTest, AWrongPairTurnsBackDimsAndGivesTheWordCardsBack) {
  UseShippedActivity();
  Start();
  // The guided pair has to be matched first, since until then no other card is open.
  Choose(1, 1);
  world.RunFor(activity().hideWaitTime + activity().okClip->Length() + 0.1f);
  Choose(2, 3);
  // Checks on both sides of turnWaitTime: 0.05 s before it the wrong face is still up and silent,
  // 0.05 s after it the wrong clip is set.
  world.RunFor(activity().turnWaitTime - 0.05f);
  EXPECT_TRUE(Face(3).Turned());
  EXPECT_FLOAT_EQ(Alpha(Face(3)), 1);
  EXPECT_FALSE(Source().isPlaying());
  world.RunFor(0.1f);
  EXPECT_EQ(Source().clip(), activity().wrongClip);
  // Turned back over 0.5 s, and dimmed 0.5 s after the turn began.
  world.RunFor(activity().lightenWaitTime + 0.05f);
  EXPECT_FALSE(Face(3).Turned());
  EXPECT_FALSE(Word(2).Turned());
  EXPECT_FLOAT_EQ(Alpha(Face(3)), 0.5f);
  EXPECT_FLOAT_EQ(Alpha(Word(2)), 0.5f);
  EXPECT_FALSE(Word(5).ColliderEnabled());
  // The waits add up from the turn back: 0.05, then lightenWaitTime + 0.05, then this one, which
  // ends 0.15 s past toggleWaitTime.
  world.RunFor(activity().toggleWaitTime - activity().lightenWaitTime + 0.05f);
  for (const auto& card : activity().AudioCards()) {
    // Pair 1 is already matched and hidden, so its cards are left out of the check.
    if (!card->Hidden()) {
      EXPECT_TRUE(card->ColliderEnabled()) << card->object().name();
    }
  }
  for (const auto& card : activity().FaceCards()) {
    if (!card->Hidden()) {
      EXPECT_FALSE(card->ColliderEnabled()) << card->object().name();
    }
  }
  EXPECT_EQ(activity().CurrentPairs(), 1);
}

TEST_F(FeelingPairsTest, RightPairsSpinAwayAndTheTenthEndsTheGame) {
  UseShippedActivity();
  Start();
  const float okLength = activity().okClip->Length();
  for (int pair = 1; pair <= 10; ++pair) {
    SCOPED_TRACE(pair);
    Choose(pair, pair);
    world.RunFor(activity().hideWaitTime - 0.05f);
    EXPECT_TRUE(Face(pair).object().activeSelf());
    // Ends 0.05 s after the spin of kHideTime should be over, counted from hideWaitTime.
    world.RunFor(0.1f + Card::kHideTime);
    EXPECT_TRUE(Face(pair).Hidden());
    EXPECT_FALSE(Face(pair).object().activeSelf());
    EXPECT_FALSE(Word(pair).object().activeSelf());
    // This holds on the tenth pair too: completion waits for the ok clip, not for the cards to
    // vanish.
    EXPECT_EQ(activity().Completed(), false);
    // Taking kHideTime off again puts the end of each round 0.1 s past hideWaitTime plus the ok
    // clip.
    world.RunFor(okLength - Card::kHideTime + 0.05f);
  }
  EXPECT_TRUE(activity().Completed());
  EXPECT_EQ(Activity_6_2_3::PairsMatched, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(activity().animatedText->Text(), "¡Muy bien!");
}

TEST_F(FeelingPairsTest, PairNSpeaksTheNthFeelingWhateverItsId) {
  CopyShippedActivity();
  Put("xmls/config.xml", ConfigXml({10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
  Start();
  EXPECT_EQ(Word(1).WordClip(), activity().Audio("word_boredom"));
  EXPECT_EQ(Word(10).WordClip(), activity().Audio("word_joy"));
  // Without this, the comparisons above could pass with a null clip on both sides.
  EXPECT_NE(Word(1).WordClip(), nullptr);
}

TEST_F(FeelingPairsTest, FewerFeelingsThanPairsLeadBack) {
  CopyShippedActivity();
  Put("xmls/config.xml", ConfigXml({1, 2, 3}));
  Start();
  // Exactly one error is required, and the assertion also guards the front() calls below.
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors().front().find("a_6_2_3/xmls/config.xml\" has 3 <feeling> under <feelings> for 10 pairs"),
            std::string::npos)
      << Errors().front();
  // No pair is dealt at all, not even the three that have a feeling.
  for (const auto& card : activity().AudioCards()) EXPECT_EQ(card->Identifier(), 0);
}

TEST_F(FeelingPairsTest, EveryCardIsWholeAndTappableOnEveryScreenShape) {
  UseShippedActivity();
  Start("ca");
  EXPECT_EQ(Word(1).WordClip(), activity().Audio("word_joy"));
  EXPECT_EQ(activity().animatedText->Text(), "Molt bé!");
  // At the start only one word card is open, so both groups are switched on before every card is
  // judged tappable.
  activity().ToggleAudioCards(true);
  activity().ToggleFaceCards(true);
  for (const ScreenShape shape : kScreenShapes) {
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    SetScreen(shape);
    world.Step();
    for (const auto& card : activity().AudioCards()) EXPECT_EQ(WholeAndTappable(card->object()), "");
    for (const auto& card : activity().FaceCards()) EXPECT_EQ(WholeAndTappable(card->object()), "");
  }
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace

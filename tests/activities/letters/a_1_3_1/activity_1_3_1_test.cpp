// Word cards and sound cards: the guided first pair, a right and a wrong pair with their timings and the
// cars' braking, a matched card's deafness, the words' case, the cars' chain that sets every one going,
// the end (the cars off, the bird, the sheep's walk, the way back), the data it refuses, every screen
// shape, and the shipped words in both languages.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "activities/letters/a_1_3_1/interface/car.h"
#include "activities/letters/a_1_3_1/interface/card_controller.h"
#include "activities/letters/a_1_3_1/logic/activity_1_3_1.h"
#include "activities/letters/a_1_3_1/scene.h"
#include "engine/audio/audio_source.h"
#include "engine/random/random.h"
#include "framework/logic/activity_controller.h"
#include "tests/activities/activity_fixture.h"

namespace {

using a_1_3_1::Interface::AudioCard;
using a_1_3_1::Interface::Car;
using a_1_3_1::Interface::WordCard;
using a_1_3_1::Logic::Activity_1_3_1;

const std::string kRoot = "Activity_1_3_1/UI/";

// Plays the activity by calling OnClick on the cards directly, looked up by pair id, so a test
// needs no knowledge of where a card was dealt. Screen positions matter in the screen shape test
// alone.
class A_1_3_1Test : public activity_test::ActivityTest {
 protected:
  A_1_3_1Test() : ActivityTest(a_1_3_1::kActivity, a_1_3_1::BuildScene) {}

  void SetUp() override { engine::random::Seed(3); }

  Activity_1_3_1& activity() { return Activity<Activity_1_3_1>(); }
  // With shell set, the activity can lead back to the selector, which the tests of its end rely
  // on. Alone is enough for the others.
  void Start(bool shell = false) {
    UseShippedActivity();
    if (shell) {
      StartInShell("es");
    } else {
      StartAlone("es");
    }
    ASSERT_TRUE(RunUntilLoaded());
    // Loading alone is not taken as proof that the cards are dealt, so this also waits until the
    // word card of pair 1 can be found.
    ASSERT_TRUE(RunUntil([this] { return Word(1) != nullptr; }));
  }
  // Gives null while no card carries the pair, which Start uses as its sign to go on waiting.
  // Tests call it through the pointer unchecked once Start has succeeded.
  WordCard* Word(int pair) {
    for (const auto& card : activity().wordCards) {
      if (card->Id() == pair) return card.Get();
    }
    return nullptr;
  }
  AudioCard* Sound(int pair) {
    for (const auto& card : activity().audioCards) {
      if (card->Id() == pair) return card.Get();
    }
    return nullptr;
  }
  // Counts words and sounds together, so 1 means a single open card on the whole board, and 7 with
  // one pair matched means that one of the two kinds is closed entirely.
  int Tappable() {
    int n = 0;
    for (const auto& card : activity().wordCards) n += card->IsEnabled() ? 1 : 0;
    for (const auto& card : activity().audioCards) n += card->IsEnabled() ? 1 : 0;
    return n;
  }
  // Reads the audio source on the activity's own object, not those of the sound cards. A missing
  // source, a stopped one and one without a clip all give an empty name, so an empty answer means
  // that no verdict is being played.
  std::string Answer() {
    const auto* source = activity().object().GetComponent<engine::AudioSource>();
    return source != nullptr && source->isPlaying() && source->clip() != nullptr ? source->clip()->Name()
                                                                                 : "";
  }
  // Both clicks fall in the same instant, so the timings that tests measure start from here.
  void Pair(int word, int sound) {
    Word(word)->OnClick();
    Sound(sound)->OnClick();
  }
};

TEST_F(A_1_3_1Test, TheFirstPairIsGuidedOneCardAtATime) {
  Start();
  EXPECT_EQ(Tappable(), 1);
  EXPECT_TRUE(Word(1)->IsEnabled());
  EXPECT_TRUE(Word(1)->TutorialItem()->object().activeSelf());
  Word(1)->OnClick();
  EXPECT_TRUE(Word(1)->Showing());
  EXPECT_EQ(Tappable(), 1);
  EXPECT_TRUE(Sound(1)->IsEnabled());
  EXPECT_TRUE(Sound(1)->TutorialItem()->object().activeSelf());
  Sound(1)->OnClick();
  EXPECT_TRUE(Sound(1)->Source()->isPlaying()) << "it speaks its word";
  EXPECT_EQ(Tappable(), 0);
  // Silent at 0.45 s and speaking at 0.55 s: the verdict comes half a second after the pair.
  world.RunFor(0.45f);
  EXPECT_EQ(Answer(), "");
  world.RunFor(0.1f);
  EXPECT_EQ(Answer(), "audios/good");
  // 0.55 + 1.9 = 2.45 s, still closed. The next 0.1 s crosses the 2.5 s mark.
  world.RunFor(1.9f);
  EXPECT_EQ(Tappable(), 0);
  world.RunFor(0.1f);
  EXPECT_EQ(Tappable(), 7) << "the unmatched word cards, 2.5 s after the pair";
  EXPECT_TRUE(Word(1)->Showing()) << "a right pair stays turned";
  Word(1)->OnClick();
  EXPECT_EQ(activity().WordSelected(), 1) << "a matched card takes no tap";
}

TEST_F(A_1_3_1Test, AWrongPairBrakesEveryCarAndTurnsBothCardsBack) {
  Start();
  // The guided pair has to be matched first, because until then a single card is open at a time.
  // 2.6 s takes the test past the 2.5 s pause after it.
  Pair(1, 1);
  world.RunFor(2.6f);
  Word(2)->OnClick();
  EXPECT_EQ(Tappable(), 7) << "every unmatched sound card";
  Sound(3)->OnClick();
  // The wrong clip must not be playing at 0.7 s and must be at 0.8 s, later than the verdict on a
  // right pair.
  world.RunFor(0.7f);
  EXPECT_NE(Answer(), "audios/wrong");
  world.RunFor(0.1f);
  EXPECT_EQ(Answer(), "audios/wrong");
  for (const auto& car : activity().Vehicles()) {
    EXPECT_FALSE(car->Move()) << car->object().name();
    for (const auto& part : car->Parts()) EXPECT_FALSE(part->Moving());
  }
  // A car could report that it is not moving and still drift, so its position is also compared
  // across the next 0.3 s.
  const float x = activity().Vehicles().front()->object().transform().position().x;
  world.RunFor(0.3f);  // 1.05 s
  EXPECT_FALSE(Word(2)->Showing());
  EXPECT_FLOAT_EQ(activity().Vehicles().front()->object().transform().position().x, x);
  world.RunFor(1.3f);  // 2.35 s
  // The cars are under way again before the cards open: for a moment they move while no card takes
  // a tap.
  for (const auto& car : activity().Vehicles()) EXPECT_TRUE(car->Move()) << car->object().name();
  EXPECT_EQ(Tappable(), 0);
  world.RunFor(0.45f);  // 2.8 s
  EXPECT_EQ(Tappable(), 7);
}

TEST_F(A_1_3_1Test, TheChainSetsEveryCarGoingAndAtTheEndEachLeavesThenTheSheepWalksOff) {
  Start(true);
  // The cars start one after another, so time is given for the chain to reach the last one before
  // any pair is played.
  world.RunFor(20);
  for (const auto& car : activity().Vehicles())
    EXPECT_TRUE(car->Move()) << car->object().name() << " was set going";
  // Pair 1 must come first because it is guided. Each pass waits 2.6 s, just past the 2.5 s for
  // which the cards stay closed after a right pair.
  for (int pair = 1; pair <= 8; ++pair) {
    Pair(pair, pair);
    world.RunFor(2.6f);
  }
  EXPECT_TRUE(Common::Logic::ActivityController::Instance()->GetActivityData(1, 3, 1)->Completed());
  ASSERT_TRUE(RunUntil(
      [this] {
        // A single car still moving keeps the wait going, so it ends with the last car's stop.
        for (const auto& car : activity().Vehicles()) {
          if (car->Move()) return false;
        }
        return true;
      },
      3000));
  // Checked at the moment the last car stops: the sheep must already be walking and the bird
  // sounding.
  EXPECT_TRUE(activity().SheepWalker()->Move());
  EXPECT_EQ(Answer(), "bird");
  ASSERT_TRUE(RunUntil([this] { return world->FindObjectOfType<Activity_1_3_1>() == nullptr; }, 3000));
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(A_1_3_1Test, WordsShowInCapitalsWithWordCaseAndTheCardsHoldEachPairOnce) {
  Start();
  // Sets compare the ids whatever order the cards were dealt in.
  std::set<int> words;
  std::set<int> sounds;
  for (const auto& card : activity().wordCards) words.insert(card->Id());
  for (const auto& card : activity().audioCards) sounds.insert(card->Id());
  EXPECT_EQ(words, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(sounds, words);
  EXPECT_TRUE(activity().WordCase());
  // The card shows capitals while the word case setting is on, and the label seen after turning
  // the card must agree with it.
  EXPECT_EQ(Word(1)->Text(), "SOL");
  Word(1)->OnClick();
  EXPECT_EQ(Word(1)->labelCard->labelUp.label->text(), "SOL");
}

TEST_F(A_1_3_1Test, FewerWordsThanPairsAreNamedAndLeadBack) {
  CopyShippedActivity();
  std::string config = ShippedFile("xmls/config.xml");
  // The space after the tag name keeps the search from matching a longer tag that starts the same
  // way. Searching from the end finds the last word.
  const auto last = config.rfind("<audio ");
  // The 8 is the length of the closing tag, so the tag goes too. With the opening at 100 and the
  // closing at 150, 150 + 8 - 100 = 58 characters are removed.
  config.replace(last, config.find("</audio>", last) + 8 - last, "");
  Put("xmls/config.xml", config);
  StartInShell("es");
  ASSERT_TRUE(RunUntil([this] { return world->FindObjectOfType<Activity_1_3_1>() == nullptr; }));
  // Stops the test unless there is exactly one error, since front() needs one to read.
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors().front().find("has 7 words, fewer than the 8 pairs"), std::string::npos)
      << Errors().front();
}

TEST_F(A_1_3_1Test, TheCardsAreWholeAndTappableOnEveryScreenShape) {
  Start();
  // Turning the guided word opens sound card 1. Without this the card measured below would not
  // take taps.
  Word(1)->OnClick();
  for (const ScreenShape shape : kScreenShapes) {
    SetScreen(shape);
    // Gives the layout time to follow the new screen before the card is measured.
    world.RunFor(0.1f);
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    EXPECT_EQ(WholeAndTappable(Sound(1)->object()), "");
  }
}

class A_1_3_1ShippedTest : public A_1_3_1Test, public ::testing::WithParamInterface<std::string> {};

TEST_P(A_1_3_1ShippedTest, EightWordsEachSpoken) {
  UseShippedActivity();
  // Start() is tied to Spanish, so its steps are repeated here with the language under test.
  StartAlone(GetParam());
  ASSERT_TRUE(RunUntilLoaded());
  ASSERT_TRUE(RunUntil([this] { return Word(1) != nullptr; }));
  for (const auto& card : activity().audioCards) EXPECT_NE(card->Source()->clip(), nullptr);
  // Word 5 differs between the languages, which shows that the chosen language's words were
  // loaded.
  EXPECT_EQ(Word(5)->Text(), GetParam() == "es" ? "LUNA" : "LLUNA");
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Languages, A_1_3_1ShippedTest, ::testing::Values("es", "ca"));

}  // namespace

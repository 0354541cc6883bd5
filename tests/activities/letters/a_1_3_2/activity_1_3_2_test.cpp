// Spelling walk: the floor a word is dealt on, letters collected in the word's order (a repeated letter
// from either place), a wrong one bleated at, the flock's round between words with the counter and the
// sparkles of reused slots, the last word's way back, the walking area, the data it refuses, the
// joystick on every screen shape, and the shipped words in both languages.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "activities/letters/a_1_3_2/logic/activity_1_3_2.h"
#include "activities/letters/a_1_3_2/logic/floor_letter.h"
#include "activities/letters/a_1_3_2/logic/game_logic.h"
#include "activities/letters/a_1_3_2/logic/item_letter.h"
#include "activities/letters/a_1_3_2/logic/sheep_controller.h"
#include "activities/letters/a_1_3_2/logic/sheep_group_controller.h"
#include "activities/letters/a_1_3_2/scene.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/random/random.h"
#include "framework/logic/activity_controller.h"
#include "tests/activities/activity_fixture.h"

namespace {

using a_1_3_2::Logic::Activity_1_3_2;
using a_1_3_2::Logic::FloorLetter;
using a_1_3_2::Logic::GameLogic;
using a_1_3_2::Logic::ItemLetter;

const std::string kRoot = "Activity_1_3_2/UI/";
// 27 letters in capitals, separated by commas. Words are given to StartWith in lower case and come
// back from the activity in capitals.
constexpr const char* kAlphabet = "A,B,C,D,E,F,G,H,I,J,K,L,M,N,Ñ,O,P,Q,R,S,T,U,V,W,X,Y,Z";

// One word for StartWith. The id also serves as the name of its picture and of its clip in both
// languages.
struct Word {
  int id;
  std::string text;
};

// Plays the game mostly by handing places to CheckLetter, as if the sheep had walked onto them, so
// tests of the spelling rules do not depend on steering. Steering has its own test with injected
// keys. The usual order is StartWith, UntilSteerable, then letters taken through Place.
class A_1_3_2Test : public activity_test::ActivityTest {
 protected:
  A_1_3_2Test() : ActivityTest(a_1_3_2::kActivity, a_1_3_2::BuildScene) {}

  void SetUp() override { engine::random::Seed(11); }

  Activity_1_3_2& activity() { return Activity<Activity_1_3_2>(); }
  GameLogic& logic() { return *activity().Logic(); }
  a_1_3_2::Logic::SheepController& sheep() { return *logic().sheepController.Get(); }
  engine::Input& input() { return world->Service<engine::Input>(); }

  // The shipped activity with its "data" replaced: the words (ids 0 to 4 have a picture and a clip)
  // and the alphabet, the same in both languages.
  void StartWith(const std::vector<Word>& words, bool shell = false, std::string alphabet = kAlphabet) {
    CopyShippedActivity();
    std::string config = ShippedFile("xmls/config.xml");
    const auto from = config.find("<data>");
    const auto to = config.find("</data>");
    ASSERT_NE(from, std::string::npos);
    // The text opens with the data tag and is later closed with the words tag alone, because the
    // replacement stops short of the existing closing data tag.
    std::string data = "<data><alphabet><es><![CDATA[" + alphabet + "]]></es><ca><![CDATA[" + alphabet +
                       "]]></ca></alphabet><words>";
    for (const Word& w : words) {
      const std::string id = std::to_string(w.id);
      data += "<word><id>" + id + "</id><locution><es>" + id + "</es><ca>" + id +
              "</ca></locution><text><es>" + w.text + "</es><ca>" + w.text + "</ca></text></word>";
    }
    config.replace(from, to - from, data + "</words>");
    Put("xmls/config.xml", config);
    if (shell) {
      StartInShell("es");
    } else {
      StartAlone("es");
    }
    // Waits for loading only. The sheep may not be steerable yet, which is what UntilSteerable is
    // for.
    ASSERT_TRUE(RunUntilLoaded());
  }
  // Between words the sheep is not under the child's control, so tests wait here before taking
  // letters or pressing keys.
  void UntilSteerable() {
    ASSERT_TRUE(RunUntil([this] { return sheep().CanMove(); }));
  }
  std::vector<FloorLetter*> Floor() {
    std::vector<FloorLetter*> out;
    for (const auto& place : logic().floorLetterList) out.push_back(place.Get());
    return out;
  }
  // A place showing the letter that can still be taken.
  FloorLetter* Place(const std::string& letter) {
    // Takes() passes over a place already used. For a repeated letter, a second call with the same
    // letter therefore finds the other place.
    for (FloorLetter* place : Floor()) {
      if (place->Letter() == letter && place->Takes()) return place;
    }
    ADD_FAILURE() << "no place shows " << letter;
    return nullptr;
  }
  // Slots whose letter is still hidden read as an underscore, so LLUNA with its first letter
  // collected reads L and four underscores.
  std::vector<std::string> HeaderShown() {
    std::vector<std::string> out;
    for (const auto& slot : logic().Header()) out.push_back(slot->Shown() ? slot->Letter() : "_");
    return out;
  }
  bool Bleating() { return sheep().bleatAudioSource->isPlaying(); }
  int Counter() { return logic().uiCounter->GetValue(); }
};

TEST_F(A_1_3_2Test, TheFloorHoldsTheWordsLettersAndDistinctFillersEachNearItsPlace) {
  StartWith({{0, "luna"}, {1, "sol"}});
  UntilSteerable();
  // Either word may be dealt first, so the expectations are worked out from the word in play.
  const std::vector<std::string> word = logic().CurrentLetters();
  // A multiset keeps repeated letters, which the counts below depend on.
  std::multiset<std::string> onFloor;
  for (FloorLetter* place : Floor()) onFloor.insert(place->Letter());
  ASSERT_EQ(onFloor.size(), 12u);
  for (const std::string& letter : word) {
    // The counts must be equal, not just large enough: a filler that repeated a letter of the word
    // would add a place that spells it.
    EXPECT_EQ(onFloor.count(letter), static_cast<std::size_t>(std::count(word.begin(), word.end(), letter)))
        << letter;
  }
  std::set<std::string> fillers;
  for (const std::string& letter : onFloor) {
    if (std::find(word.begin(), word.end(), letter) == word.end()) fillers.insert(letter);
  }
  // The set drops doubles, so it reaches this size only if the fillers all differ. LUNA leaves 12
  // - 4 = 8 of them and SOL leaves 9.
  EXPECT_EQ(fillers.size(), 12 - word.size()) << "no filler twice";
  for (FloorLetter* place : Floor()) {
    const engine::Vec3 at = place->object().transform().localPosition();
    const engine::Vec3 home = place->InitPosition();
    // A place may lie off its home position by -10 to 9 on each axis. The range is not symmetric.
    EXPECT_GE(at.x - home.x, -10);
    EXPECT_LE(at.x - home.x, 9);
    EXPECT_GE(at.y - home.y, -10);
    EXPECT_LE(at.y - home.y, 9);
  }
  EXPECT_EQ(logic().Header().size(), word.size());
  EXPECT_EQ(logic().Header().front()->object().name(), "00_item");
  EXPECT_EQ(HeaderShown(), std::vector<std::string>(word.size(), "_"));
}

TEST_F(A_1_3_2Test, LettersAreTakenInTheWordsOrderARepeatedOneFromEitherPlaceAWrongOneBleats) {
  StartWith({{2, "lluna"}, {0, "sol"}});
  UntilSteerable();
  // The test needs the word with the double letter. If the other one was dealt first, it is
  // spelled out and the flock's round is waited through until LLUNA is in play.
  if (logic().CurrentWord() != "LLUNA") {
    for (const std::string& letter : logic().CurrentLetters()) logic().CheckLetter(*Place(letter));
    world.RunFor(12);
    UntilSteerable();
  }
  ASSERT_EQ(logic().CurrentWord(), "LLUNA");
  // U is in the word but not next: a bleat, nothing taken.
  FloorLetter* u = Place("U");
  // U is the third letter of LLUNA, so it is refused while the first is awaited. The place must
  // stay usable for its turn.
  logic().CheckLetter(*u);
  EXPECT_TRUE(Bleating());
  EXPECT_TRUE(u->Takes());
  EXPECT_EQ(logic().CurrentLetter(), 0);
  // The second L's place first: it fills the first slot.
  std::vector<FloorLetter*> ls;
  // Both places are collected before either is used, so that they can be taken in the reverse of
  // their list order.
  for (FloorLetter* place : Floor()) {
    if (place->Letter() == "L") ls.push_back(place);
  }
  ASSERT_EQ(ls.size(), 2u);
  logic().CheckLetter(*ls[1]);
  EXPECT_FALSE(ls[1]->Takes()) << "it flies off: the sheep cannot take it twice";
  // The place is spent at once, but the slot shows its letter only when the flight ends, so the
  // header is read after 2 s.
  world.RunFor(2);
  EXPECT_EQ(HeaderShown(), (std::vector<std::string>{"L", "_", "_", "_", "_"}));
  logic().CheckLetter(*ls[0]);
  logic().CheckLetter(*Place("U"));
  logic().CheckLetter(*Place("N"));
  // Checked just before the last letter, so that the change to not steerable is pinned on
  // completing the word.
  EXPECT_TRUE(sheep().CanMove());
  logic().CheckLetter(*Place("A"));
  EXPECT_FALSE(sheep().CanMove()) << "the word is complete";
  world.RunFor(2);
  EXPECT_EQ(HeaderShown(), (std::vector<std::string>{"L", "L", "U", "N", "A"}));
  // After the last letter nothing more is taken, and nothing bleats.
  sheep().bleatAudioSource->Stop();
  // The bleat was silenced just above, so a bleat heard after this loop can only come from a
  // letter offered here.
  for (FloorLetter* place : Floor()) {
    if (place->Takes()) logic().CheckLetter(*place);
  }
  EXPECT_FALSE(Bleating());
  // The position stands one past the last letter: indices 0 to 4 were LLUNA, and 5 means none is
  // awaited.
  EXPECT_EQ(logic().CurrentLetter(), 5);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(A_1_3_2Test, AWordDoneTheFlockRunsOffTheCounterRisesAndReusedSlotsDoNotSparkleEarly) {
  // All three words have three letters, so the second word needs as many header slots as the first
  // and reuses them.
  StartWith({{0, "sol"}, {1, "pan"}, {4, "pez"}});
  UntilSteerable();
  EXPECT_EQ(Counter(), 0);
  // Kept as a copy, because the loop further down waits for the current word to become a different
  // one.
  const std::string first = logic().CurrentWord();
  for (const std::string& letter : logic().CurrentLetters()) logic().CheckLetter(*Place(letter));
  world.RunFor(1.5f);
  // The sparkles are on for the finished word. This makes the later check that they are off a real
  // change and not a state they never left.
  for (const auto& slot : logic().Header()) EXPECT_TRUE(slot->effect->activeSelf());
  EXPECT_FALSE(logic().sheepGroupController->joystick->IsVisible()) << "hidden while the flock has the sheep";
  ASSERT_TRUE(RunUntil([this, &first] { return logic().CurrentWord() != first; }));
  EXPECT_EQ(Counter(), 1);
  // Three words less the one just spelled.
  EXPECT_EQ(logic().WordsToWin(), 2);
  for (const auto& slot : logic().Header()) {
    EXPECT_FALSE(slot->effect->activeSelf()) << slot->object().name();
    EXPECT_FALSE(slot->Shown());
  }
  // The new word is dealt before the sheep is handed back, so for a while the word is new and the
  // joystick still out of use.
  EXPECT_FALSE(sheep().CanMove());
  UntilSteerable();
  EXPECT_TRUE(logic().sheepGroupController->joystick->IsVisible());
  EXPECT_FALSE(activity().Completed());
}

TEST_F(A_1_3_2Test, WithOneWordThereIsNoCounterStepTheTextShowsAndItLeadsBack) {
  StartWith({{0, "sol"}}, true);
  UntilSteerable();
  for (const std::string& letter : logic().CurrentLetters()) logic().CheckLetter(*Place(letter));
  ASSERT_TRUE(RunUntil([this] { return logic().GameIsFinished(); }));
  // The word that ends the game does not raise the counter, and here the first word is also the
  // last.
  EXPECT_EQ(Counter(), 0);
  EXPECT_EQ(logic().animatedText->Text(), "¡Lo has conseguido!");
  // Read from the controller before the activity goes away, so completion is recorded at the
  // finish and not on leaving.
  EXPECT_TRUE(Common::Logic::ActivityController::Instance()->GetActivityData(1, 3, 2)->Completed());
  ASSERT_TRUE(RunUntil([this] { return world->FindObjectOfType<Activity_1_3_2>() == nullptr; }));
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(A_1_3_2Test, KeysSteerTheSheepWhichStaysInTheWalkingArea) {
  StartWith({{0, "sol"}});
  UntilSteerable();
  const engine::Vec3 topLeft = sheep().limitTopLeft->transform().localPosition();
  // The limit applies to the sheep's edge and not its middle, hence half its width. The cast comes
  // first so that an odd width keeps its half: 101 gives 50.5.
  const float half = static_cast<float>(sheep().uiTexture->width()) / 2;
  // An injected key stays down until it is released below, so the sheep keeps walking through both
  // waits.
  input().InjectKey(engine::KeyCode::Left, true);
  input().InjectKey(engine::KeyCode::Up, true);
  world.RunFor(0.2f);
  EXPECT_TRUE(sheep().IsMoving());
  EXPECT_FALSE(logic().uiTutorialItem->object().activeSelf()) << "the first steering leads the hint on";
  ASSERT_NE(logic().FirstLetter(), nullptr);
  EXPECT_TRUE(logic().FirstLetter()->TutorialItem()->object().activeSelf());
  // Facing is done by mirroring the sheep's horizontal scale.
  EXPECT_FLOAT_EQ(sheep().object().transform().localScale().x, -1) << "it faces left";
  // Long enough to reach the corner and go on pushing against it, so the position read next is the
  // one the limits allow.
  world.RunFor(4);
  const engine::Vec3 at = sheep().object().transform().localPosition();
  // The sheep may stop up to one step short of the limit. At a speed of 420 and 60 steps a second,
  // that is 7 units.
  EXPECT_NEAR(at.x, topLeft.x + half, sheep().Speed() / 60 + 0.01f);
  EXPECT_NEAR(at.y, topLeft.y - half, sheep().Speed() / 60 + 0.01f);
  input().InjectKey(engine::KeyCode::Left, false);
  input().InjectKey(engine::KeyCode::Up, false);
  world.RunFor(0.1f);
  EXPECT_FALSE(sheep().IsMoving());
  // The footsteps must stop together with the walking.
  EXPECT_FALSE(sheep().stepAudioSource->isPlaying());
}

// The parameter is an index into the cases listed inside the test body.
class A_1_3_2RefusedTest : public A_1_3_2Test, public ::testing::WithParamInterface<int> {};

TEST_P(A_1_3_2RefusedTest, IsNamedAndLeadsBack) {
  struct Case {
    std::vector<Word> words;
    std::string alphabet;
    const char* logged;
  };
  // A thirteen-letter word does not fit 12 places, even though the other word would. In the last
  // case SOL needs 12 - 3 = 9 fillers, but the alphabet offers A to H, which is 8: its own S, O
  // and L do not count, nor does the second S.
  const Case cases[] = {
      {{}, kAlphabet, "has no word"},
      {{{0, "sol"}, {1, "abcdefghijklm"}}, kAlphabet, "has 13 letters, more than the 12 places"},
      {{{0, "sol"}}, "S,O,L,A,B,C,D,E,F,G,H,S", "the alphabet has 8 other letters, too few"},
  };
  const Case& c = cases[GetParam()];
  StartWith(c.words, true, c.alphabet);
  ASSERT_TRUE(RunUntil([this] { return world->FindObjectOfType<Activity_1_3_2>() == nullptr; }));
  // Stops here unless exactly one error was logged, because the checks below read the first one.
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors().front().find(c.logged), std::string::npos) << Errors().front();
  EXPECT_NE(Errors().front().find("config.xml"), std::string::npos);
  EXPECT_FALSE(Common::Logic::ActivityController::Instance()->GetActivityData(1, 3, 2)->Completed());
}

INSTANTIATE_TEST_SUITE_P(Data, A_1_3_2RefusedTest, ::testing::Values(0, 1, 2));

TEST_F(A_1_3_2Test, TheJoystickIsWholeAndTappableOnEveryScreenShape) {
  UseShippedActivity();
  StartAlone("es");
  ASSERT_TRUE(RunUntilLoaded());
  // The joystick is hidden until the sheep can be steered, so measuring it earlier would fail on
  // any screen.
  UntilSteerable();
  for (const ScreenShape shape : kScreenShapes) {
    SetScreen(shape);
    world.RunFor(0.1f);
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    EXPECT_EQ(WholeAndTappable(*Find(kRoot + "Joystick")), "");
    EXPECT_EQ(WholeAndTappable(*Find(kRoot + "Locution")), "");
  }
}

class A_1_3_2ShippedTest : public A_1_3_2Test, public ::testing::WithParamInterface<std::string> {};

TEST_P(A_1_3_2ShippedTest, FiveWordsEachWithItsPictureAndClip) {
  UseShippedActivity();
  StartAlone(GetParam());
  ASSERT_TRUE(RunUntilLoaded());
  UntilSteerable();
  const auto& words = activity().Words().Words();
  ASSERT_EQ(words.size(), 5u);
  const std::string alphabet = activity().Words().Alphabet()[GetParam()];
  // Compares two yes or no answers: Ñ must be in the Spanish alphabet and must be absent from the
  // Catalan one.
  EXPECT_EQ(alphabet.find("Ñ") != std::string::npos, GetParam() == "es");
  for (const auto& word : words) {
    EXPECT_NE(activity().Texture(std::to_string(word.Id())), nullptr);
    // The clip's name comes from the word's own entry for the language and not from its id, so
    // both lookups are needed.
    EXPECT_NE(activity().Audio(word.Locution()[GetParam()]), nullptr);
  }
  EXPECT_EQ(logic().animatedText->Text(), GetParam() == "es" ? "¡Lo has conseguido!" : "Ho has aconseguit!");
  // The speed the shipped configuration yields. The walking area test takes its tolerance from the
  // same value.
  EXPECT_FLOAT_EQ(sheep().Speed(), 420);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Languages, A_1_3_2ShippedTest, ::testing::Values("es", "ca"));

}  // namespace

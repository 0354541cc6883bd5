// Eggs and chickens played with real touches: the wait for the instructions, the deal, right, wrong
// and missed drops with the locked interval, two hens of one number, three levels to the end, and
// level data it cannot play.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "activities/puzzles/a_4_1_1/logic/activity_4_1_1.h"
#include "activities/puzzles/a_4_1_1/logic/chicken.h"
#include "activities/puzzles/a_4_1_1/logic/egg_creator.h"
#include "activities/puzzles/a_4_1_1/scene.h"
#include "engine/audio/audio_source.h"
#include "engine/random/random.h"
#include "engine/ui/ui_panel.h"
#include "framework/logic/activity_controller.h"
#include "tests/activities/activity_fixture.h"
#include "tests/activities/drag_touch.h"

namespace {

using a_4_1_1::Logic::Activity_4_1_1;
using a_4_1_1::Logic::Chicken;
using a_4_1_1::Logic::EggCreator;

// Plays the eggs and hens activity through simulated touches and checks the numbers dealt, the
// colliders, the panel's alpha, the sounds and the logged errors. Load seeds the random generator
// and starts the scene, CloseInstructions presses the button that opens play, and Start does both
// on the shipped data. Tests with changed level data write it before Load, since the activity
// reads it while loading. The deal mixes the places, so tests ask NestOf and HenOf where a number
// lies. Each drop is followed by a wait, because the pieces stay locked until its reaction ends.
const std::string kUi = "Activity_4_1_1/UI/";
// Long enough for a drop's sound, the reaction's sound and, after a level, the sheep's celebration.
constexpr float kReaction = 3.5f;

class EggsAndChickensTest : public activity_test::ActivityTest {
 protected:
  // `touch` is built from `world`, a member of the base class, which is already constructed when
  // the members declared here are initialised.
  EggsAndChickensTest() : ActivityTest(a_4_1_1::kActivity, a_4_1_1::BuildScene), touch(world) {}

  Activity_4_1_1& Game() { return Activity<Activity_4_1_1>(); }

  // With `shell` the activity runs inside the shell, which the tests need that wait for it to be
  // left again; without it the activity runs alone.
  void Load(bool shell = false) {
    // Seeded before the start, so the numbers drawn during loading are the same on every run.
    engine::random::Seed(5);
    if (shell) {
      StartInShell("es");
    } else {
      StartAlone("es");
    }
    ASSERT_TRUE(RunUntilLoaded());
    world.RunFrames(3);
  }
  // The wait outlasts the fade of the instructions: dragging opens only once their panel is
  // transparent, and Start asserts CanDrag straight afterwards.
  void CloseInstructions() {
    Tap(kUi + "Instructions/Panel/ButtonOk");
    world.RunFor(0.8f);
  }
  void Start() {
    UseShippedActivity();
    Load();
    CloseInstructions();
    ASSERT_TRUE(Game().CanDrag());
  }

  // Places count from 1 to 4 from here on, as in the object names; a place says nothing about the
  // number shown there.
  engine::Object& Nest(int n) { return *Find(kUi + "Eggs/EggCreator" + std::to_string(n)); }
  engine::Object& Hen(int n) { return *Find(kUi + "Chickens/Chicken" + std::to_string(n)); }
  EggCreator& NestAt(int n) { return *Nest(n).GetComponent<EggCreator>(); }
  Chicken& HenAt(int n) { return *Hen(n).GetComponent<Chicken>(); }
  // The first place (1 to 4) whose nest or hen shows `id`, skipping hens already found.
  int NestOf(int id) {
    for (int n = 1; n <= 4; ++n)
      if (NestAt(n).Id() == id) return n;
    // gtest's fatal assertions need a function returning void, so this records a plain failure and
    // returns a valid place for the test to go on with.
    ADD_FAILURE() << "no nest shows " << id;
    return 1;
  }
  // Skipping found hens matters where a number occurs twice: once the first hen of 4 is fed,
  // HenOf(4) gives the second one.
  int HenOf(int id, bool found = false) {
    for (int n = 1; n <= 4; ++n)
      if (HenAt(n).Id() == id && HenAt(n).Found() == found) return n;
    ADD_FAILURE() << "no hen shows " << id;
    return 1;
  }
  // The final return is reached only if all four hens show `id`.
  int OtherHen(int id) {
    for (int n = 1; n <= 4; ++n)
      if (HenAt(n).Id() != id) return n;
    return 1;
  }
  // Sorted, because the order of the deal is random; duplicates are kept, so a level with two hens
  // of 4 gives {1, 4, 4, 6}.
  std::vector<int> Ids(bool hens) {
    std::vector<int> ids;
    for (int n = 1; n <= 4; ++n) ids.push_back(hens ? HenAt(n).Id() : NestAt(n).Id());
    std::sort(ids.begin(), ids.end());
    return ids;
  }
  // Locked and Open are not opposites: one needs all eight colliders off, the other all eight on.
  // A half-locked board fails both, so a test notices a single piece left in the wrong state.
  bool Locked() {
    for (int n = 1; n <= 4; ++n)
      if (NestAt(n).EggCollider()->enabled() || HenAt(n).ChickenCollider()->enabled()) return false;
    return true;
  }
  bool Open() {
    for (int n = 1; n <= 4; ++n)
      if (!NestAt(n).EggCollider()->enabled() || !HenAt(n).ChickenCollider()->enabled()) return false;
    return true;
  }
  float PanelAlpha() { return Game().eggsPanel->alpha(); }
  // An empty string stands for silence, so comparing with a clip's name also proves that the sound
  // is still playing.
  std::string Playing() {
    const auto* source = Game().object().GetComponent<engine::AudioSource>();
    return source->isPlaying() && source->clip() != nullptr ? source->clip()->Name() : "";
  }
  // Every hen of the level fed its egg.
  void FinishLevel() {
    // The wait after each drop lets the pieces unlock before the next one. After the fourth it
    // also covers the celebration and the deal of the next level, so callers can read the new
    // level at once.
    for (int n = 1; n <= 4; ++n) {
      const int id = NestAt(n).Id();
      ASSERT_TRUE(touch.Drag(Nest(n), Hen(HenOf(id))));
      world.RunFor(kReaction);
    }
  }

  activity_test::DragTouch touch;
};

TEST_F(EggsAndChickensTest, NoEggIsTakenUntilTheInstructionsHaveFadedAndThenTheFirstHintShows) {
  UseShippedActivity();
  Load();
  EXPECT_FALSE(Game().CanDrag());
  EXPECT_FALSE(NestAt(1).EggCollider()->enabled());
  EXPECT_FALSE(Game().firstArrow->object().activeSelf());
  world.RunFor(5);
  EXPECT_FALSE(Game().CanDrag()) << "the instructions wait for their button";
  Tap(kUi + "Instructions/Panel/ButtonOk");
  // The panel is checked inside the condition, at the first moment dragging is seen to be open; a
  // check after the wait could miss a panel still fading.
  ASSERT_TRUE(RunUntil([&] {
    if (Game().CanDrag()) {
      EXPECT_LE(Game().tutorialPanel->alpha(), 1e-4f);
    }
    return Game().CanDrag();
  }));
  EXPECT_TRUE(NestAt(1).EggCollider()->enabled());
  EXPECT_TRUE(Game().firstArrow->object().activeSelf());
  EXPECT_EQ(Ids(false), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(Ids(true), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(Game().counter->GetValue(), 1);
}

TEST_F(EggsAndChickensTest, ARightDropColoursTheHenAndMovesItsHeadToItsFoundLook) {
  Start();
  const int nest = NestOf(2);
  const int hen = HenOf(2);
  ASSERT_TRUE(touch.Drag(Nest(nest), Hen(hen)));
  EXPECT_TRUE(Game().FirstTime() == false);
  // 0.8 s falls inside the reaction: the hen already counts as found, while the colliders are off
  // and the panel is dimmed. The longer wait below passes its end.
  world.RunFor(0.8f);
  EXPECT_TRUE(HenAt(hen).Found());
  EXPECT_EQ(Playing(), "chicken");
  EXPECT_TRUE(Locked());
  EXPECT_FLOAT_EQ(PanelAlpha(), 0.5f);
  world.RunFor(kReaction);
  EXPECT_TRUE(Open());
  EXPECT_FLOAT_EQ(PanelAlpha(), 1);
  EXPECT_EQ(HenAt(hen).sprite->spriteName(), "Chickens/2c");
  EXPECT_EQ(HenAt(hen).head->spriteName(), HenAt(hen).InitSpriteName() + "_c");
  EXPECT_FLOAT_EQ(Hen(hen).transform().localScale().x, 1);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(EggsAndChickensTest, AWrongHenAndAFoundHenShakeLockEverythingWhileTheSoundPlaysAndTheSheepReacts) {
  Start();
  const int nest = NestOf(1);
  const int wrong = OtherHen(1);
  ASSERT_TRUE(touch.Drag(Nest(nest), Hen(wrong)));
  world.RunFor(0.8f);
  EXPECT_FALSE(HenAt(wrong).Found());
  EXPECT_EQ(Playing(), "sheep");
  EXPECT_TRUE(Game().sheepAnimationController->IsPlaying(Activity_4_1_1::kReaction));
  // Read in the middle of the shake; after the full reaction the angle must be back at 0, with a
  // small tolerance.
  EXPECT_NE(Hen(wrong).transform().localEulerAngles().z, 0);
  EXPECT_TRUE(Locked());
  EXPECT_FLOAT_EQ(PanelAlpha(), 0.5f);
  world.RunFor(kReaction);
  EXPECT_TRUE(Open());
  EXPECT_NEAR(Hen(wrong).transform().localEulerAngles().z, 0, 1e-3);

  // Hen 3 found; a second egg 3 on it counts as wrong.
  const int hen = HenOf(3);
  ASSERT_TRUE(touch.Drag(Nest(NestOf(3)), Hen(hen)));
  world.RunFor(kReaction);
  ASSERT_TRUE(HenAt(hen).Found());
  // The nest still shows 3 and hands out another egg, so only the hen's found state makes this
  // drop wrong.
  ASSERT_TRUE(touch.Drag(Nest(NestOf(3)), Hen(hen)));
  world.RunFor(0.8f);
  EXPECT_EQ(Playing(), "sheep");
  EXPECT_FALSE(Game().AllFound());
}

TEST_F(EggsAndChickensTest, AMissedEggSlidesBackInHalfASecondAndOnlyThenFreesThePieces) {
  Start();
  ASSERT_TRUE(touch.Drag(Nest(1), engine::Vec2{60, 60}));
  EXPECT_TRUE(Locked());
  // The slide back takes 0.5 s: at 0.35 s the pieces are still locked, at 0.35 + 0.25 = 0.6 s they
  // are free.
  world.RunFor(0.35f);
  EXPECT_TRUE(Locked());
  world.RunFor(0.25f);
  EXPECT_TRUE(Open());
  EXPECT_EQ(NestAt(1).UsedItemCount(), 0) << "the egg is back in its nest's pool";
  EXPECT_FALSE(Game().AllFound());
}

TEST_F(EggsAndChickensTest, TwoEggsOfOneNumberFitEitherOfItsTwoHensAndTheLastLevelEndsTheGame) {
  UseShippedActivity();
  Load(true);
  CloseInstructions();
  FinishLevel();
  EXPECT_EQ(Game().ChickenLevel(), 2);
  EXPECT_EQ(Game().counter->GetValue(), 2);
  EXPECT_EQ(Ids(true), (std::vector<int>{2, 3, 5, 6}));
  FinishLevel();
  ASSERT_EQ(Game().ChickenLevel(), 3);
  ASSERT_EQ(Ids(true), (std::vector<int>{1, 4, 4, 6}));
  // Egg 4 of the first nest that shows it onto the second hen of 4, the other onto the first.
  int hens[2], nests[2], h = 0, e = 0;
  // The hens' numbers asserted above guarantee two hens of 4. Crossing the pairs below shows that
  // the number decides, not the place.
  for (int n = 1; n <= 4; ++n) {
    if (HenAt(n).Id() == 4) hens[h++] = n;
    if (NestAt(n).Id() == 4) nests[e++] = n;
  }
  ASSERT_TRUE(touch.Drag(Nest(nests[0]), Hen(hens[1])));
  world.RunFor(kReaction);
  ASSERT_TRUE(touch.Drag(Nest(nests[1]), Hen(hens[0])));
  world.RunFor(kReaction);
  EXPECT_TRUE(HenAt(hens[0]).Found());
  EXPECT_TRUE(HenAt(hens[1]).Found());
  for (const int id : {1, 6}) {
    ASSERT_TRUE(touch.Drag(Nest(NestOf(id)), Hen(HenOf(id))));
    world.RunFor(kReaction);
  }
  EXPECT_TRUE(Game().Finish());
  EXPECT_TRUE(Game().Completed());
  // The result is read from the controller as well, because it has to outlive the activity, which
  // leaves the scene next.
  EXPECT_TRUE(Common::Logic::ActivityController::Instance()->GetActivityData(4, 1, 1)->Completed());
  ASSERT_TRUE(RunUntil([this] { return world->FindObjectOfType<Activity_4_1_1>() == nullptr; }, 400));
  EXPECT_TRUE(Errors().empty());
}

// A level list shorter than var "levels" plays what it has and ends after its last level.
TEST_F(EggsAndChickensTest, FewerLevelsThanTheVarEndAfterTheLastWithAnError) {
  CopyShippedActivity();
  std::string config = ShippedFile("xmls/config.xml");
  // 26 is the length of the replaced tag. The var now asks for 5 levels while the list still has
  // 3, and the smaller number becomes LastLevel.
  config.replace(config.find("<var name=\"levels\">3</var>"), 26, "<var name=\"levels\">5</var>");
  Put("xmls/config.xml", config);
  Load();
  CloseInstructions();
  EXPECT_EQ(Game().LastLevel(), 3);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].find("the game ends after level 3"), std::string::npos) << Errors()[0];
  FinishLevel();
  FinishLevel();
  FinishLevel();
  EXPECT_TRUE(Game().Finish());
  EXPECT_TRUE(Game().Completed());
}

// More eggs than nests and hens: the draws stop once every place is dealt.
TEST_F(EggsAndChickensTest, ALevelWithMoreEggsThanPlacesDealsTheFirstFourAndGoesOn) {
  CopyShippedActivity();
  std::string config = ShippedFile("xmls/config.xml");
  const std::string first = "<egg>4</egg>";
  // The first egg 4 closes level 1's list, so that level now has six eggs, 1 to 6, for four
  // places; 5 and 6 must not appear and no error is logged.
  config.insert(config.find(first) + first.size(), "<egg>5</egg><egg>6</egg>");
  Put("xmls/config.xml", config);
  Load();
  CloseInstructions();
  EXPECT_EQ(Ids(true), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(Ids(false), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_TRUE(Game().CanDrag());
  EXPECT_TRUE(Errors().empty());
}

// One edit of the level data: `from` is replaced by `to`, and `error` is the message after the
// common "Activity_4_1_1: config.xml " prefix. `name` becomes part of the test's name, so it may
// hold only letters, digits and underscores.
struct Refused {
  const char* name;
  const char* from;
  const char* to;
  const char* error;
};

class A_4_1_1RefusedLevels : public EggsAndChickensTest, public ::testing::WithParamInterface<Refused> {};

TEST_P(A_4_1_1RefusedLevels, AreNamedAndLeadBackToTheSelector) {
  CopyShippedActivity();
  std::string config = ShippedFile("xmls/config.xml");
  const std::string from = GetParam().from;
  // A text that is not found would give npos, and replace throws on that position; the assertion
  // names the cause instead.
  ASSERT_NE(config.find(from), std::string::npos);
  config.replace(config.find(from), from.size(), GetParam().to);
  Put("xmls/config.xml", config);
  Load(true);
  ASSERT_TRUE(RunUntil([this] { return world->FindObjectOfType<Activity_4_1_1>() == nullptr; }));
  // Comparing the whole list also proves that nothing else was logged.
  EXPECT_EQ(Errors(),
            std::vector<std::string>{std::string("Activity_4_1_1: config.xml ") + GetParam().error});
  EXPECT_FALSE(Common::Logic::ActivityController::Instance()->GetActivityData(4, 1, 1)->Completed());
}

// ThreeEggs cuts level 1's last egg together with the closing tag and puts the tag back. NoPicture
// turns level 2's egg 5 into a 9. NoLevels leaves the three levels in place but asks for 0 of
// them.
INSTANTIATE_TEST_SUITE_P(
    Data, A_4_1_1RefusedLevels,
    ::testing::Values(Refused{"ThreeEggs", "<egg>4</egg>\n    </level>", "</level>",
                              "<level id=\"1\"> has 3 eggs for 4 hens: it could never be finished"},
                      Refused{"NoPicture", "<egg>5</egg>", "<egg>9</egg>",
                              "<level id=\"2\"> has the egg 9, which has no egg or hen picture"},
                      Refused{"NoLevels", "<var name=\"levels\">3</var>", "<var name=\"levels\">0</var>",
                              "var \"levels\" is 0 and 3 <level> under <levels>: nothing to play"}),
    [](const ::testing::TestParamInfo<Refused>& param) { return std::string(param.param.name); });

TEST_F(EggsAndChickensTest, NestsAndHensAreWholeAndTappableOnEveryScreenShape) {
  Start();
  for (const ScreenShape shape : kScreenShapes) {
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    SetScreen(shape);
    // The new screen size needs frames to reach the layout before positions are measured.
    world.RunFrames(2);
    for (int n = 1; n <= 4; ++n) {
      EXPECT_EQ(WholeAndTappable(Nest(n)), "");
      EXPECT_EQ(WholeAndTappable(Hen(n)), "");
    }
  }
}

}  // namespace

// Letter labyrinth: the maze's plan, the animator's choice of walk, the deal of a round, picking up
// copies, the door and the finish, the last round's way back, the blinking hint, steering against the
// hedges, the data it refuses, every screen shape, and the shipped data in both languages.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "activities/letters/a_1_2_2/interface/sheep_animator.h"
#include "activities/letters/a_1_2_2/logic/activity_1_2_2.h"
#include "activities/letters/a_1_2_2/logic/finish_point_controller.h"
#include "activities/letters/a_1_2_2/logic/game_logic.h"
#include "activities/letters/a_1_2_2/logic/item_letter.h"
#include "activities/letters/a_1_2_2/logic/maze_layout.h"
#include "activities/letters/a_1_2_2/logic/sheep_controller.h"
#include "activities/letters/a_1_2_2/scene.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/random/random.h"
#include "framework/logic/activity_controller.h"
#include "tests/activities/activity_fixture.h"

namespace {

using a_1_2_2::Interface::SheepAnimator;
using a_1_2_2::Logic::Activity_1_2_2;
using a_1_2_2::Logic::GameLogic;
using a_1_2_2::Logic::ItemLetter;
using a_1_2_2::Logic::MazeLayout;

const std::string kRoot = "Activity_1_2_2/UI/";

// A breadth-first search from the entrance cell (0, 0). The number of cells seen must equal the
// grid's exactly: a walled-off cell makes it too small, and an opening that led off the grid would
// add cells that do not exist.
TEST(A_1_2_2Maze, EveryCellAndSlotIsReachableFromTheEntranceAndTheDoorwayLeadsOut) {
  std::set<std::pair<int, int>> seen{{0, 0}};
  std::deque<std::pair<int, int>> queue{{0, 0}};
  while (!queue.empty()) {
    const auto [c, r] = queue.front();
    queue.pop_front();
    for (const auto& [dc, dr] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
      // insert reports whether the cell is new, so each cell is queued once and the search ends
      // even where paths form a loop.
      if (MazeLayout::Open(c, r, dc, dr) && seen.insert({c + dc, r + dr}).second)
        queue.push_back({c + dc, r + dr});
    }
  }
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(MazeLayout::kColumns * MazeLayout::kRows));
  // A set drops repeats, so its size falls short if two slots share a cell.
  std::set<std::pair<int, int>> slots;
  for (const auto& [c, r] : MazeLayout::kSlots) slots.insert({c, r});
  EXPECT_EQ(slots.size(), MazeLayout::kSlots.size()) << "one slot a cell";
  EXPECT_FALSE(slots.contains({0, 0})) << "the sheep comes in there";
  const MazeLayout::Piece door = MazeLayout::Doorway();
  const engine::Vec2 exit = MazeLayout::CellCentre(MazeLayout::kColumns - 1, MazeLayout::kRows - 1);
  EXPECT_FLOAT_EQ(door.centre.y, exit.y);
  // The doorway is centred on the right edge of the last cell, half a cell beyond that cell's
  // centre.
  EXPECT_FLOAT_EQ(door.centre.x, exit.x + MazeLayout::kCell / 2);
}

TEST(A_1_2_2Maze, NoHedgeCoversASlotOrTheDoorway) {
  // Two upright boxes overlap when their centres are nearer than half their summed sizes on both
  // axes. Boxes that only touch do not count: widths of 100 and 120 with centres 110 apart give
  // 110 < 110, which is false.
  const auto overlaps = [](const MazeLayout::Piece& a, engine::Vec2 centre, engine::Vec2 size) {
    return std::fabs(a.centre.x - centre.x) < (a.size.x + size.x) / 2 &&
           std::fabs(a.centre.y - centre.y) < (a.size.y + size.y) / 2;
  };
  const MazeLayout::Piece door = MazeLayout::Doorway();
  for (const MazeLayout::Piece& hedge : MazeLayout::Hedges()) {
    for (const auto& [c, r] : MazeLayout::kSlots) {
      EXPECT_FALSE(overlaps(hedge, MazeLayout::CellCentre(c, r), {120, 120})) << c << "," << r;
    }
    // The doorway's height is cut by one hedge thickness and one unit more. A hedge centred on its
    // upper or lower edge reaches half a thickness into it and would otherwise count as covering
    // it.
    EXPECT_FALSE(overlaps(hedge, door.centre, {door.size.x, door.size.y - MazeLayout::kHedge - 1}));
  }
}

TEST(A_1_2_2Animator, TheLargerDeflectionChoosesTheWalkAndHorizontalIsMirrored) {
  struct Case {
    float horizontal, vertical;
    SheepAnimator::State state;
  };
  // A positive horizontal value gives kWalkLeft and a negative one kWalkRight. At (-0.3, -0.5) the
  // vertical part is larger, so the sheep walks down; at (0.5, 0.5) the two are equal and the
  // horizontal one wins.
  for (const Case& c :
       {Case{0, 0, SheepAnimator::kStand}, Case{-1, 0, SheepAnimator::kWalkRight},
        Case{1, 0, SheepAnimator::kWalkLeft}, Case{0.2f, 0.9f, SheepAnimator::kWalkUp},
        Case{-0.3f, -0.5f, SheepAnimator::kWalkDown}, Case{0.5f, 0.5f, SheepAnimator::kWalkLeft}}) {
    EXPECT_EQ(SheepAnimator::StateFor(c.horizontal, c.vertical), c.state)
        << c.horizontal << "," << c.vertical;
  }
}

// Starts the labyrinth with shipped or altered data and reaches its slots, sheep and door from
// there. The logic is there only once the activity has loaded, so the start helpers wait for that
// and then for the first deal.
class A_1_2_2Test : public activity_test::ActivityTest {
 protected:
  A_1_2_2Test() : ActivityTest(a_1_2_2::kActivity, a_1_2_2::BuildScene) {}

  // A fixed seed makes the deal, which is random, the same on each run.
  void SetUp() override { engine::random::Seed(5); }

  Activity_1_2_2& activity() { return Activity<Activity_1_2_2>(); }
  GameLogic& logic() { return *activity().Logic(); }
  a_1_2_2::Logic::SheepController& sheep() { return *logic().sheepController.Get(); }
  engine::Input& input() { return world->Service<engine::Input>(); }

  // Until the first round is dealt, which follows the second read of config.xml.
  void UntilDealt() {
    ASSERT_TRUE(RunUntil([this] { return logic().CurrentRound() > 0; }));
  }
  // The shipped activity, some Vars (and the es alphabet) replaced; dealt unless it is refused.
  void StartWith(const std::vector<std::pair<std::string, std::string>>& vars, bool shell = false,
                 std::string alphabet = {}, bool refused = false) {
    // The folder is copied, as config.xml is replaced in it below.
    CopyShippedActivity();
    std::string config = ShippedFile("xmls/config.xml");
    for (const auto& [name, value] : vars) {
      const std::string open = "<var name=\"" + name + "\">";
      const auto at = config.find(open);
      ASSERT_NE(at, std::string::npos) << name;
      const auto end = config.find("</var>", at);
      // Replaces just the text between the opening and closing tag. A name that config.xml lacks
      // has already failed above instead of being added.
      config.replace(at + open.size(), end - at - open.size(), value);
    }
    if (!alphabet.empty()) {
      const auto at = config.find("<es><![CDATA[", config.find("<alphabet>"));
      const auto end = config.find("]]>", at);
      // 13 is the length of the es tag, 4, and the CDATA opening, 9, so the text between it and
      // the closing brackets is what gets replaced.
      config.replace(at + 13, end - at - 13, alphabet);
    }
    Put("xmls/config.xml", config);
    if (shell) {
      StartInShell("es");
    } else {
      StartAlone("es");
    }
    ASSERT_TRUE(RunUntilLoaded());
    // Refused data never gets a round dealt, and waiting for one would fail the test.
    if (!refused) UntilDealt();
  }
  void Start() {
    UseShippedActivity();
    StartAlone("es");
    ASSERT_TRUE(RunUntilLoaded());
    UntilDealt();
  }
  std::vector<ItemLetter*> Slots() {
    std::vector<ItemLetter*> out;
    Find(kRoot + "Letters")->ForEachChild([&out](engine::Object& o) {
      if (auto* slot = o.GetComponent<ItemLetter>()) out.push_back(slot);
    });
    return out;
  }
  // A copy counts while it can still be picked up, so the list shrinks with each pick; callers
  // that need them all must take it beforehand.
  std::vector<ItemLetter*> Copies() {
    std::vector<ItemLetter*> out;
    for (ItemLetter* slot : Slots()) {
      if (slot->Text() == logic().CurrentLetter() && slot->Takes()) out.push_back(slot);
    }
    return out;
  }
  std::string Shown(ItemLetter* slot) { return slot->textUI->text(); }
  float DoorY() { return Find(kRoot + "Door")->transform().localPosition().y; }
  // Calls the finish point's trigger handler with the sheep's collider, which spares the test from
  // steering the sheep through the maze.
  void Finish() {
    auto* finish = Find(kRoot + "FinishPoint")->GetComponent<a_1_2_2::Logic::FinishPointController>();
    finish->OnTriggerEnter2D(sheep().object().GetComponent<engine::Collider2D>());
  }
};

TEST_F(A_1_2_2Test, ARoundDealsFourOrFiveCopiesAmongTwelveAndFillersThatDiffer) {
  // More rounds than the twelve played here, so the loop never reaches the last one.
  StartWith({{"roundsToWin", "20"}});
  world.RunFor(2.6f);  // the sheep walks in
  std::set<int> counts;
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    const std::vector<ItemLetter*> slots = Slots();
    ASSERT_EQ(slots.size(), 12u);
    const int copies = static_cast<int>(Copies().size());
    counts.insert(copies);
    EXPECT_EQ(copies, logic().LettersToCompleteRound());
    EXPECT_EQ(Find(kRoot + "CurrentLetter/Letter")->GetComponent<engine::UILabel>()->text(),
              logic().CurrentLetter());
    for (ItemLetter* slot : slots) {
      EXPECT_FALSE(slot->Text().empty());
      EXPECT_EQ(Shown(slot), slot->Text());
    }
    // The list is fixed when the loop starts; picks do not disturb it although each takes its slot
    // out of Copies().
    for (ItemLetter* copy : Copies()) logic().CheckLetter(copy);
    Finish();
    world.RunFor(4.2f);  // out, and in again
  }
  // Both counts must have come up in the twelve rounds, and no other.
  EXPECT_EQ(counts, (std::set<int>{4, 5}));
}

TEST_F(A_1_2_2Test, PickingUpCopiesTheOthersDoNothingAndTheLastOpensTheDoor) {
  Start();
  world.RunFor(3);
  EXPECT_EQ(logic().counter->GetValue(), 1);
  ItemLetter* other = nullptr;
  for (ItemLetter* slot : Slots()) {
    if (slot->Text() != logic().CurrentLetter()) other = slot;
  }
  ASSERT_NE(other, nullptr);
  const float closed = DoorY();
  logic().CheckLetter(other);
  logic().CheckLetter(nullptr);
  EXPECT_TRUE(other->Takes());
  EXPECT_EQ(Shown(other), other->Text());
  // Taken before the first pick, as the first copy is examined again after it has been picked.
  std::vector<ItemLetter*> copies = Copies();
  const int count = static_cast<int>(copies.size());
  logic().CheckLetter(copies.front());
  EXPECT_FALSE(copies.front()->Takes()) << "its collider is off: the sheep cannot pick it up again";
  EXPECT_TRUE(Find(kRoot + "Letters")->GetComponent<engine::AudioSource>()->isPlaying());
  EXPECT_EQ(logic().LettersToCompleteRound(), count - 1);
  world.RunFor(1.5f);
  EXPECT_EQ(Shown(copies.front()), "") << "emptied in the box";
  const engine::Vec3 box = Find(kRoot + "CurrentLetter")->transform().position();
  EXPECT_NEAR(copies.front()->object().transform().position().x, box.x, 1);
  // Starts at 1, since the first copy is already picked. The round must still be open before each
  // further pick.
  for (std::size_t i = 1; i < copies.size(); ++i) {
    EXPECT_FALSE(logic().RoundComplete());
    logic().CheckLetter(copies[i]);
  }
  EXPECT_TRUE(logic().RoundComplete());
  world.RunFor(2.1f);
  // The open door stands one cell higher than the closed one.
  EXPECT_NEAR(DoorY(), closed + MazeLayout::kCell, 0.5f);
  EXPECT_FALSE(activity().Completed());
  // Past the door: the sheep cannot be steered, is led out, and the next round begins behind a closed
  // door, the slots back in their places.
  Finish();
  EXPECT_FALSE(sheep().CanMove());
  world.RunFor(2.1f);
  EXPECT_TRUE(activity().Completed()) << "every round counts";
  EXPECT_EQ(logic().counter->GetValue(), 2);
  EXPECT_FALSE(logic().RoundComplete());
  EXPECT_NEAR(copies.front()->object().transform().position().x, copies.front()->InitPosition().x, 0.01f);
  world.RunFor(2.1f);
  EXPECT_TRUE(sheep().CanMove());
  EXPECT_NEAR(DoorY(), closed, 0.5f);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(A_1_2_2Test, AfterTheLastRoundTheTextShowsAndItLeadsBack) {
  // Runs in the shell, so there is a place to go back to when the only round is done.
  StartWith({{"roundsToWin", "1"}}, true);
  world.RunFor(2.6f);
  for (ItemLetter* copy : Copies()) logic().CheckLetter(copy);
  Finish();
  world.RunFor(2.1f);
  EXPECT_EQ(logic().animatedText->Text(), "¡Muy bien!");
  ASSERT_TRUE(RunUntil([this] { return world->FindObjectOfType<Activity_1_2_2>() == nullptr; }));
  // The activity object is gone by now, so its completion is read from the controller's data.
  EXPECT_TRUE(Common::Logic::ActivityController::Instance()->GetActivityData(1, 2, 2)->Completed());
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(A_1_2_2Test, TheNearestCopyBlinksAfterSixteenTicksWithoutAPickUp) {
  Start();
  // The blink must begin between 23.5 and 24.5 seconds after the deal; the test looks on both
  // sides of that moment.
  world.RunFor(23.5f);
  EXPECT_EQ(logic().BlinkingLetter(), nullptr);
  world.RunFor(1);
  ItemLetter* blinking = logic().BlinkingLetter();
  ASSERT_NE(blinking, nullptr);
  EXPECT_EQ(blinking->Text(), logic().CurrentLetter());
  EXPECT_TRUE(blinking->IsBlinking());
  const engine::Vec3 at = sheep().object().transform().position();
  const auto distance = [&at](ItemLetter* slot) {
    const engine::Vec3 p = slot->object().transform().position();
    return std::hypot(p.x - at.x, p.y - at.y);
  };
  // The blinking copy is in this list too, hence less than or equal.
  for (ItemLetter* copy : Copies()) EXPECT_LE(distance(blinking), distance(copy));
  // Picking the blinking copy up stops its blink and counts again from nothing.
  logic().CheckLetter(blinking);
  EXPECT_FALSE(blinking->IsBlinking());
  world.RunFor(23.5f);
  EXPECT_EQ(logic().BlinkingLetter(), nullptr);
  world.RunFor(1);
  EXPECT_NE(logic().BlinkingLetter(), nullptr);
}

TEST_F(A_1_2_2Test, WithoutTheBlinkingHintNoLetterBlinks) {
  StartWith({{"blinkLetter", "false"}});
  // Well past the 24.5 seconds by which the hint shows when it is on.
  world.RunFor(40);
  EXPECT_EQ(logic().BlinkingLetter(), nullptr);
  for (ItemLetter* slot : Slots()) EXPECT_FALSE(slot->IsBlinking());
}

TEST_F(A_1_2_2Test, KeysSteerTheSheepUntilAHedgeStopsItAndTheFirstSteeringLeadsTheHint) {
  Start();
  world.RunFor(3);
  ASSERT_TRUE(sheep().CanMove());
  EXPECT_TRUE(logic().tutorialItem->object().activeSelf());
  const engine::Vec3 from = sheep().object().transform().position();
  input().InjectKey(engine::KeyCode::Right, true);
  world.RunFor(0.25f);
  EXPECT_FALSE(logic().tutorialItem->object().activeSelf());
  ASSERT_NE(logic().ArrowLetter(), nullptr);
  EXPECT_TRUE(logic().ArrowLetter()->TutorialItem()->object().activeSelf());
  EXPECT_TRUE(logic().ArrowLetter()->IsBlinking());
  EXPECT_EQ(sheep().SheepAnimator()->Current(), SheepAnimator::kWalkRight);
  EXPECT_TRUE(sheep().IsMoving());
  // The key is down for three seconds in all, long enough that the hedge and not the release ends
  // the walk.
  world.RunFor(2.75f);
  input().InjectKey(engine::KeyCode::Right, false);
  world.RunFor(0.1f);
  const float x = sheep().object().transform().position().x;
  // Two cells to the right a hedge stands across the first row.
  EXPECT_NEAR(x - from.x, 2 * MazeLayout::kCell, 30);
  EXPECT_FALSE(sheep().IsMoving());
  EXPECT_EQ(sheep().SheepAnimator()->Current(), SheepAnimator::kStand);
}

// Data with which a round could never end: an alphabet without a filler, no copy count, more copies
// than slots.
class A_1_2_2RefusedTest : public A_1_2_2Test, public ::testing::WithParamInterface<int> {};

TEST_P(A_1_2_2RefusedTest, IsNamedAndLeadsBack) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> vars;
    std::string alphabet;
    const char* logged;
  };
  // Each row breaks one rule. In the second, a minimum and maximum of 5 leave no count to choose,
  // so equal bounds are refused.
  const Case cases[] = {
      {{}, "A,A,A", "fewer than two different letters"},
      {{{"lettersToCompleteRoundMin", "5"}, {"lettersToCompleteRoundMax", "5"}}, {}, "leave no copy count"},
      {{{"lettersToCompleteRoundMax", "13"}}, {}, "and the labyrinth has 12 slots"},
  };
  const Case& c = cases[GetParam()];
  StartWith(c.vars, true, c.alphabet, true);
  ASSERT_TRUE(RunUntil([this] { return world->FindObjectOfType<Activity_1_2_2>() == nullptr; }));
  // Exactly one message, and the test stops otherwise, because the next line reads the first.
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors().front().find(c.logged), std::string::npos) << Errors().front();
  EXPECT_FALSE(Common::Logic::ActivityController::Instance()->GetActivityData(1, 2, 2)->Completed());
}

// The values index the table of cases in the test, so a new row needs a new value here.
INSTANTIATE_TEST_SUITE_P(Data, A_1_2_2RefusedTest, ::testing::Values(0, 1, 2));

TEST_F(A_1_2_2Test, TheJoystickIsWholeAndTappableOnEveryScreenShape) {
  Start();
  for (const ScreenShape shape : kScreenShapes) {
    SetScreen(shape);
    world.RunFor(0.1f);
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    // An empty text means that nothing is wrong with the joystick.
    EXPECT_EQ(WholeAndTappable(*Find(kRoot + "Joystick")), "");
  }
}

class A_1_2_2ShippedTest : public A_1_2_2Test, public ::testing::WithParamInterface<std::string> {};

TEST_P(A_1_2_2ShippedTest, PlaysInEachLanguageWithItsOwnAlphabet) {
  UseShippedActivity();
  StartAlone(GetParam());
  ASSERT_TRUE(RunUntilLoaded());
  UntilDealt();
  const std::string alphabet = activity().Labyrinth().Alphabet()[GetParam()];
  // One telling letter per language shows that its own alphabet was read.
  EXPECT_NE(alphabet.find(GetParam() == "es" ? "Ñ" : "Ç"), std::string::npos);
  EXPECT_EQ(Slots().size(), 12u);
  // The closing text is set from the start, before any round has ended.
  EXPECT_EQ(logic().animatedText->Text(), GetParam() == "es" ? "¡Muy bien!" : "Molt bé!");
  EXPECT_FLOAT_EQ(sheep().Speed(), 380);
  world.RunFor(3);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Languages, A_1_2_2ShippedTest, ::testing::Values("es", "ca"));

}  // namespace

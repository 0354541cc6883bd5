// Domino chains played through their scene: dropping, turning and checking, the locks and the flights
// home after a wrong check, the sheep, the levels in order and the end.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "activities/maths/a_2_2_1/interface/animated_sheep.h"
#include "activities/maths/a_2_2_1/logic/activity_2_2_1.h"
#include "activities/maths/a_2_2_1/logic/domino_piece.h"
#include "activities/maths/a_2_2_1/logic/domino_piece_target.h"
#include "activities/maths/a_2_2_1/logic/domino_rules.h"
#include "activities/maths/a_2_2_1/scene.h"
#include "engine/animation/animator.h"
#include "engine/ui/ui_inspect.h"
#include "engine/ui/ui_label.h"
#include "tests/activities/activity_fixture.h"
#include "tests/activities/drag_touch.h"

namespace {

using a_2_2_1::Logic::Activity_2_2_1;
using a_2_2_1::Logic::DominoPieceTarget;
using a_2_2_1::Logic::InteractiveDominoPiece;

const std::string kRoot = "Activity_2_2_1/UI/";

class A_2_2_1Domino : public activity_test::ActivityTest {
 protected:
  A_2_2_1Domino() : ActivityTest(a_2_2_1::kActivity, a_2_2_1::BuildScene), touch(world) {}

  void Start(const std::string& culture = "es") {
    UseShippedActivity();
    StartAlone(culture);
    ASSERT_TRUE(RunUntilLoaded());
    // The dominoes fly in and the counter slides back with the first level's number.
    world.RunFor(1.2f);
  }
  Activity_2_2_1& Activity() { return ActivityTest::Activity<Activity_2_2_1>(); }
  std::string Level() { return kRoot + "Level" + std::to_string(Activity().CurrentIndex() + 1) + "/"; }
  InteractiveDominoPiece& Piece(int n) {
    return *Find(Level() + "Piece" + std::to_string(n))->GetComponent<InteractiveDominoPiece>();
  }
  DominoPieceTarget& Slot(int n) {
    return *Find(Level() + "Slot" + std::to_string(n))->GetComponent<DominoPieceTarget>();
  }
  void Drop(int piece, int slot) {
    ASSERT_TRUE(touch.Drag(*Find(Level() + "Piece" + std::to_string(piece) + "/Picture"),
                           *Find(Level() + "Slot" + std::to_string(slot))));
    world.RunFor(0.6f);
  }
  void Turn(int piece, int times) {
    for (int i = 0; i < times; ++i) {
      Tap(Level() + "Piece" + std::to_string(piece) + "/Rotate");
      world.RunFor(0.3f);
    }
  }
  // Turns that bring a standing piece (0) to `angle` with quarter turns clockwise.
  static int TurnsTo(int angle) { return ((360 - angle) % 360) / 90; }
  void Solve() {
    const int slots = static_cast<int>(Activity().CurrentLevel()->Targets().size());
    for (int n = 1; n <= slots; ++n) {
      Drop(n, n);
      Turn(n, TurnsTo(a_2_2_1::Logic::FoldAngle(Slot(n).CurrentRotationZ())));
    }
    Tap(kRoot + "ButtonCheck");
  }
  engine::Vec3 Home(InteractiveDominoPiece& piece) { return piece.InitialPosition(); }
  bool AtHome(InteractiveDominoPiece& piece) {
    const engine::Vec3 at = piece.transform().position();
    return std::abs(at.x - Home(piece).x) < 0.5f && std::abs(at.y - Home(piece).y) < 0.5f;
  }
  float SheepSpeed() { return Find(kRoot + "Sheep")->GetComponent<engine::Animator>()->GetFloat("Speed"); }

  activity_test::DragTouch touch;
};

TEST_F(A_2_2_1Domino, AWrongAngleIsSadAndFliesHomeThenTwoTurnsAreRight) {
  Start();
  EXPECT_EQ(Find(kRoot + "Counter")->GetComponentInChildren<engine::UILabel>()->text(), "1");
  EXPECT_TRUE(engine::IsTappable(*Find(kRoot + "ButtonCheck")));
  Drop(1, 1);
  EXPECT_EQ(Slot(1).CurrentPiece(), &Piece(1));
  EXPECT_FALSE(Slot(1).IsCorrect());
  TakeStarted();
  Tap(kRoot + "ButtonCheck");
  world.Step();
  EXPECT_EQ(TakeStarted(), (std::vector<std::string>{"audios/wrong"}));
  EXPECT_TRUE(Find(kRoot + "Sheep")->GetComponent<engine::Animator>()->GetBool("Sad"));
  EXPECT_FALSE(engine::IsTappable(*Find(kRoot + "ButtonCheck")));
  // It flashes twice in 2 s, ending unseen, and stays on its slot until the sad time is over.
  world.RunFor(2.1f);
  EXPECT_FLOAT_EQ(Piece(1).feedback.Get()->alpha(), 0);
  EXPECT_FALSE(AtHome(Piece(1)));
  world.RunFor(2.1f);
  EXPECT_TRUE(AtHome(Piece(1)));
  EXPECT_EQ(Slot(1).CurrentPiece(), nullptr);
  EXPECT_FALSE(Find(kRoot + "Sheep")->GetComponent<engine::Animator>()->GetBool("Sad"));
  EXPECT_TRUE(engine::IsTappable(*Find(kRoot + "ButtonCheck")));

  Drop(1, 1);
  Turn(1, 2);
  EXPECT_EQ(Piece(1).Rotation(), 180);
  EXPECT_TRUE(Slot(1).IsCorrect());
  Tap(kRoot + "ButtonCheck");
  world.Step();
  EXPECT_FALSE(Piece(1).IsEnabled());
  EXPECT_FALSE(engine::IsTappable(*Find(Level() + "Piece1/Rotate")));
  EXPECT_TRUE(Find(kRoot + "Sheep")->GetComponent<engine::Animator>()->GetBool("Happy"));
  EXPECT_EQ(SheepSpeed(), 0);
  // Happy for 3 s, then the dominoes leave and 0.5 s later the second level comes with its number.
  world.RunFor(3.1f);
  EXPECT_EQ(Activity().CurrentIndex(), 1);
  world.RunFor(1.6f);
  EXPECT_EQ(Find(kRoot + "Counter")->GetComponentInChildren<engine::UILabel>()->text(), "2");
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(A_2_2_1Domino, AWrongCheckLocksTheRightSlotsAndSendsOnlyTheWrongOnesHome) {
  Start();
  Solve();
  world.RunFor(4.8f);
  ASSERT_EQ(Activity().CurrentIndex(), 1);
  // Level 2: the piece across is turned right; the standing one lies on its own slot, turned half
  // round.
  Drop(1, 1);
  Turn(1, 1);
  Drop(2, 2);
  Turn(2, 2);
  ASSERT_TRUE(Slot(1).IsCorrect());
  ASSERT_FALSE(Slot(2).IsCorrect());
  Tap(kRoot + "ButtonCheck");
  world.RunFor(4.2f);
  EXPECT_FALSE(Piece(1).IsEnabled());
  EXPECT_FALSE(AtHome(Piece(1)));
  EXPECT_EQ(Slot(1).CurrentPiece(), &Piece(1));
  EXPECT_TRUE(AtHome(Piece(2)));
  EXPECT_EQ(Piece(2).Rotation(), 0);
  EXPECT_TRUE(Piece(2).IsEnabled());
  // The locked piece takes no touch; the other can be placed again.
  EXPECT_FALSE(engine::IsTappable(*Find(Level() + "Piece1/Picture")));
  EXPECT_TRUE(engine::IsTappable(*Find(Level() + "Piece2/Picture")));
  Drop(2, 2);
  Tap(kRoot + "ButtonCheck");
  world.Step();
  EXPECT_TRUE(Find(kRoot + "Sheep")->GetComponent<engine::Animator>()->GetBool("Happy"));
}

TEST_F(A_2_2_1Domino, APieceDroppedOnAnOccupiedSlotOrOnNothingFliesHome) {
  Start();
  Solve();
  world.RunFor(4.8f);
  Drop(1, 1);
  // Onto the slot the first piece holds: home, and the first stays.
  Drop(2, 1);
  world.RunFor(0.6f);
  EXPECT_TRUE(AtHome(Piece(2)));
  EXPECT_EQ(Slot(1).CurrentPiece(), &Piece(1));
  // Onto the empty board: home as well.
  ASSERT_TRUE(touch.Drag(*Find(Level() + "Piece2/Picture"), engine::Vec2{20, 20}));
  world.RunFor(1.1f);
  EXPECT_TRUE(AtHome(Piece(2)));
  // Lifting a piece frees its slot at once, and it snaps back when dropped there again.
  touch.Press(*engine::TouchPointOf(*Find(Level() + "Piece1/Picture")));
  EXPECT_EQ(Slot(1).CurrentPiece(), nullptr);
  touch.Release(*engine::TouchPointOf(*Find(Level() + "Slot1")));
  EXPECT_EQ(Slot(1).CurrentPiece(), &Piece(1));
}

TEST_F(A_2_2_1Domino, AQuarterTurnTakesNoSecondClickWhileItRuns) {
  Start();
  Drop(1, 1);
  Tap(Level() + "Piece1/Rotate");
  world.RunFor(0.1f);
  EXPECT_FALSE(engine::IsTappable(*Find(Level() + "Piece1/Rotate")));
  world.RunFor(0.2f);
  EXPECT_TRUE(engine::IsTappable(*Find(Level() + "Piece1/Rotate")));
  EXPECT_EQ(Piece(1).Rotation(), 270);
}

TEST_F(A_2_2_1Domino, TheLastLevelCompletesShowsTheTextAndReturns) {
  Start("ca");
  for (int level = 0; level < 3; ++level) {
    ASSERT_EQ(Activity().CurrentIndex(), level);
    Solve();
    EXPECT_FALSE(Activity().Completed());
    world.RunFor(4.8f);
  }
  EXPECT_TRUE(Activity().Completed());
  EXPECT_EQ(Find(kRoot + "AnimatedText")->GetComponent<engine::UILabel>()->text(), "Cadenes completes!");
  EXPECT_EQ(Errors(), std::vector<std::string>{});
  EXPECT_EQ(Warnings(), std::vector<std::string>{});
}

TEST_F(A_2_2_1Domino, TheSheepFollowsTheFingerAndFacesWhereSheWalks) {
  Start();
  engine::Object& sheep = *Find(kRoot + "Sheep");
  const float startX = sheep.transform().localPosition().x;
  // A touch on the empty slot, right of her: a slot takes no press.
  const engine::Vec2 right = *engine::TouchPointOf(*Find(Level() + "Slot1"));
  touch.Press(right);
  touch.Release(right);
  bool walked = false;
  for (int i = 0; i < 20; ++i) {
    world.Step();
    walked = walked || SheepSpeed() > 0;
  }
  EXPECT_TRUE(walked);
  EXPECT_GT(sheep.transform().localPosition().x, startX);
  EXPECT_EQ(sheep.transform().localScale().x, -1);
}

TEST_F(A_2_2_1Domino, EveryButtonIsWholeAndTappableAtEveryShape) {
  Start();
  for (const auto& shape : kScreenShapes) {
    SetScreen(shape);
    world.RunFor(0.1f);
    for (const std::string path : {"ButtonCheck", "Level1/Piece1/Rotate", "Level1/Piece1/Picture"}) {
      EXPECT_EQ(WholeAndTappable(*Find(kRoot + path)), "")
          << shape.width << "x" << shape.height << " " << path;
    }
  }
}

}  // namespace

// The sun under the clouds: the board in name order, the clouds around the sun, the board inert
// until the start, the turns with their one-second lock, turned squares that stay off, and the end.

#include "activities/feelings/a_6_3_1/logic/activity_6_3_1.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "activities/feelings/a_6_3_1/interface/ui_game_start_button.h"
#include "activities/feelings/a_6_3_1/logic/cell.h"
#include "activities/feelings/a_6_3_1/scene.h"
#include "engine/messages/message.h"
#include "engine/physics/collider2d.h"
#include "engine/random/random.h"
#include "engine/ui/ui_input.h"
#include "tests/activities/activity_fixture.h"

namespace {

using a_6_3_1::Logic::Activity_6_3_1;
using a_6_3_1::Logic::Cell;
using a_6_3_1::Logic::CellType;

class A_6_3_1Sun : public activity_test::ActivityTest {
 protected:
  A_6_3_1Sun() : ActivityTest(a_6_3_1::kActivity, a_6_3_1::BuildScene) {}

  // Each test works on a copy of the shipped data.
  void SetUp() override { CopyShippedActivity(); }

  void Start() {
    StartAlone();
    ASSERT_TRUE(RunUntilLoaded(600));
    world.Step();
  }
  Activity_6_3_1& activity() { return Activity<Activity_6_3_1>(); }
  // Reached through the activity's handle, so the button can be examined while it is still
  // inactive.
  engine::Object& Start_() { return activity().startButton.Get()->object(); }
  Cell& At(int i) { return *activity().Cells()[static_cast<std::size_t>(i)].Get(); }
  // An enabled collider is what these tests count as an open square, for the lock as well as for
  // turned squares.
  bool Open(int i) { return At(i).Collider()->enabled(); }
  // Both names, the start, and the wait of half the start clip; the sun then lies on square `sun`.
  void Play(int sun) {
    Start();
    // The start button appears only once both names are filled in, and it takes a step of the
    // world to notice them.
    activity().player1.Get()->input.Get()->SetValue("ANA");
    activity().player2.Get()->input.Get()->SetValue("PAU");
    world.Step();
    engine::SendMessage(Start_(), "OnClick");
    world.RunFor(1.5f);
    ASSERT_EQ(activity().CurrentPlayer(), activity().player1.Get());
    // Overwrites the random draw so that the sun's place is known: snow everywhere but the sun,
    // then clouds from the game's own neighbour lists. A sun on 24 gets clouds on 18, 19 and 23.
    for (int i = 0; i < 25; ++i) At(i).SetType(i == sun ? CellType::Sun : CellType::Snow);
    for (int diff = -1; diff <= 1; ++diff) {
      for (Cell* cloud : activity().GetCellList(At(sun), diff)) cloud->SetType(CellType::Cloudy);
    }
  }
  void Press(int i) {
    // Press and release go to the square as messages, without a screen point, so the board's
    // layout plays no part in the turns.
    engine::SendMessage(At(i).object(), "OnPress", true);
    engine::SendMessage(At(i).object(), "OnPress", false);
  }
  int Count(CellType type) {
    int n = 0;
    for (int i = 0; i < 25; ++i) n += At(i).Type() == type ? 1 : 0;
    return n;
  }
};

TEST_F(A_6_3_1Sun, SquaresLieRowByRowInTheOrderOfTheirNames) {
  Start();
  ASSERT_EQ(activity().Cells().size(), 25u);
  for (int i = 0; i < 25; ++i) {
    char name[16];
    // Two digits keep name order equal to number order; without the zero, "Cell 10" would sort
    // before "Cell 2". Square 13 lies in row 2, column 3.
    std::snprintf(name, sizeof name, "Cell %02d", i);
    EXPECT_EQ(At(i).object().name(), name);
    EXPECT_EQ(At(i).RowIndex(), i / 5);
    EXPECT_EQ(At(i).ColIndex(), i % 5);
    EXPECT_EQ(activity().GetCell(i / 5, i % 5), &At(i));
  }
  // Row 5 and column 5 are the first ones outside. The column needs its own check, because 0 * 5 +
  // 5 alone would lead to square 5 in the next row.
  EXPECT_EQ(activity().GetCell(5, 0), nullptr);
  EXPECT_EQ(activity().GetCell(0, 5), nullptr);
}

TEST_F(A_6_3_1Sun, TheSunHasCloudsOnEveryTouchingSquareAndSnowElsewhere) {
  Start();
  // The expected counts are 3 for a corner, 5 for an edge and 8 inside: 0 touches 1, 5 and 6,
  // while 10 touches 5, 6, 11, 15 and 16.
  struct Case {
    int sun;
    int clouds;
  };
  // Corners, edges and the inside of the 5 x 5 board.
  for (const Case c : {Case{0, 3}, Case{4, 3}, Case{20, 3}, Case{24, 3}, Case{2, 5}, Case{10, 5}, Case{14, 5},
                       Case{22, 5}, Case{6, 8}, Case{12, 8}, Case{18, 8}}) {
    SCOPED_TRACE(c.sun);
    std::vector<Cell*> around;
    for (int diff = -1; diff <= 1; ++diff) {
      for (Cell* cell : activity().GetCellList(At(c.sun), diff)) around.push_back(cell);
    }
    ASSERT_EQ(static_cast<int>(around.size()), c.clouds);
    for (Cell* cell : around) {
      EXPECT_NE(cell, &At(c.sun));
      EXPECT_LE(std::abs(cell->RowIndex() - At(c.sun).RowIndex()), 1);
      EXPECT_LE(std::abs(cell->ColIndex() - At(c.sun).ColIndex()), 1);
    }
  }
  // The game's own draw: one sun, a cloud on every touching square, snow on the rest.
  for (std::uint32_t seed : {1u, 7u, 42u, 1234u}) {
    engine::random::Seed(seed);
    // InitGame draws again over the same board, so a sun left from the draw before would show up
    // in the count.
    activity().InitGame();
    ASSERT_EQ(Count(CellType::Sun), 1);
    // The search has no upper bound; the assertion of exactly one sun is what makes it stop within
    // the 25 squares.
    int sun = 0;
    while (At(sun).Type() != CellType::Sun) ++sun;
    for (int i = 0; i < 25; ++i) {
      // Rows and columns are compared apart because neighbouring numbers need not touch: 4 ends
      // row 0 and 5 begins row 1, four columns away.
      const bool touching = i != sun && std::abs(i / 5 - sun / 5) <= 1 && std::abs(i % 5 - sun % 5) <= 1;
      EXPECT_EQ(At(i).Type() == CellType::Cloudy, touching) << "seed " << seed << ", square " << i;
    }
  }
}

TEST_F(A_6_3_1Sun, TheBoardIsInertUntilTheStartAndOpensToPlayer1AtOnce) {
  Start();
  for (int i = 0; i < 25; ++i) EXPECT_FALSE(Open(i)) << i;
  activity().player1.Get()->input.Get()->SetValue("ANA");
  // One name is not enough to bring up the start button.
  world.Step();
  EXPECT_FALSE(Start_().activeSelf());
  activity().player2.Get()->input.Get()->SetValue("PAU");
  world.Step();
  EXPECT_TRUE(Start_().activeSelf());
  // Emptying a name afterwards tests that the button is not hidden again.
  activity().player1.Get()->input.Get()->SetValue("");
  world.Step();
  EXPECT_TRUE(Start_().activeSelf()) << "once shown, the start stays";
  engine::SendMessage(Start_(), "OnClick");
  EXPECT_EQ(activity().CurrentPlayer(), nullptr) << "not before half the start clip";
  for (int i = 0; i < 25; ++i) EXPECT_FALSE(Open(i));
  world.RunFor(1.5f);
  EXPECT_FALSE(Start_().activeSelf());
  EXPECT_EQ(activity().CurrentPlayer(), activity().player1.Get());
  EXPECT_FALSE(activity().player1.Get()->InputCollider()->enabled());
  EXPECT_FALSE(activity().player2.Get()->InputCollider()->enabled());
  EXPECT_TRUE(activity().tutorialItemPress.Get()->object().activeSelf());
  EXPECT_EQ(Count(CellType::Sun), 1);
  for (int i = 0; i < 25; ++i) EXPECT_TRUE(Open(i)) << "the first child plays at once: " << i;
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(A_6_3_1Sun, ATurnedSquareFlipsPassesTheTurnLocksTheBoardForASecondAndStaysOff) {
  Play(24);
  Press(0);  // snow
  EXPECT_FALSE(activity().tutorialItemPress.Get()->object().activeSelf());
  EXPECT_EQ(activity().CurrentPlayer(), activity().player2.Get());
  EXPECT_EQ(activity().CurrentAnimation(), activity().coldAnimation.Get());
  for (int i = 0; i < 25; ++i) EXPECT_FALSE(Open(i)) << "locked: " << i;
  // Halfway through the flip the square is at its flattest and already shows its hidden picture.
  world.RunFor(0.5f);
  EXPECT_NEAR(At(0).transform().localScale().x, Cell::kFlatScale, 0.01f);
  EXPECT_TRUE(At(0).snow.Get()->activeSelf());
  EXPECT_FALSE(At(0).cloudy.Get()->activeSelf());
  EXPECT_FALSE(At(0).sun.Get()->activeSelf());
  // At 1.1 s in all, both the flip and the one-second lock are over.
  world.RunFor(0.6f);
  EXPECT_FLOAT_EQ(At(0).transform().localScale().x, 1.f);
  EXPECT_FALSE(Open(0)) << "a turned square stays off";
  for (int i = 1; i < 25; ++i) EXPECT_TRUE(Open(i)) << i;

  Press(0);  // refused: nothing changes
  EXPECT_EQ(activity().CurrentPlayer(), activity().player2.Get());
  // Square 18 is row 3, column 3, diagonal to the sun at row 4, column 4.
  Press(18);  // a cloud beside the sun
  EXPECT_EQ(activity().CurrentPlayer(), activity().player1.Get());
  EXPECT_EQ(activity().CurrentAnimation(), activity().normalAnimation.Get());
  world.RunFor(1.1f);
  EXPECT_TRUE(At(18).cloudy.Get()->activeSelf());
  EXPECT_FALSE(At(18).snow.Get()->activeSelf());
  // The unlock after the second turn must pass over both turned squares, not just the latest one.
  EXPECT_FALSE(Open(0));
  EXPECT_FALSE(Open(18));
  EXPECT_FALSE(activity().Completed());
}

TEST_F(A_6_3_1Sun, AnEarlierLockEndingNeverOpensTheBoardEarly) {
  Play(24);
  // The first turn's lock is still running from the start: a press now starts a second lock.
  world.RunFor(0.6f);
  Press(0);
  // Counted from the end of Play, the first lock ends by 1.0 s at the latest and the second runs
  // from 0.6 to 1.6 s. The checks fall at 1.2 s, between the two ends, and at 1.7 s, after both.
  world.RunFor(0.6f);  // the first lock's second is over, the second's is not
  // Starts at 1 because square 0 has been turned and stays off whatever the lock does.
  for (int i = 1; i < 25; ++i) EXPECT_FALSE(Open(i)) << i;
  world.RunFor(0.5f);
  for (int i = 1; i < 25; ++i) EXPECT_TRUE(Open(i)) << i;
}

TEST_F(A_6_3_1Sun, TheSunOnTheFirstPressEndsTheGame) {
  Play(12);
  Press(12);
  EXPECT_TRUE(activity().Completed());
  EXPECT_TRUE(activity().IsCoroutineRunning("DelayReturn"));
  EXPECT_EQ(activity().CurrentAnimation(), activity().sunnyAnimation.Get());
  EXPECT_TRUE(activity().sunnyAnimation.Get()->IsPlaying());
  EXPECT_EQ(activity().CurrentPlayer(), activity().player1.Get()) << "the sun passes no turn";
  // Longer than the one-second lock, so an ordinary turn would have opened the board again by now.
  world.RunFor(1.2f);
  EXPECT_TRUE(At(12).sun.Get()->activeSelf());
  EXPECT_FALSE(activity().audioLoop.Get()->isPlaying());
  for (int i = 0; i < 25; ++i) EXPECT_FALSE(Open(i)) << "the board stays inert: " << i;
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(A_6_3_1Sun, TheNamesAndTheBoardFitEveryScreen) {
  Start();
  activity().player1.Get()->input.Get()->SetValue("ANA");
  activity().player2.Get()->input.Get()->SetValue("PAU");
  world.Step();
  // Runs one check under every screen shape, stepping the world after each change so that the
  // layout can follow before it is measured.
  auto each = [&](const std::function<void()>& check) {
    for (const auto shape : kScreenShapes) {
      SetScreen(shape);
      world.Step();
      world.Step();
      SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
      check();
    }
  };
  each([&] {
    EXPECT_EQ(WholeAndTappable(activity().player1.Get()->input.Get()->object()), "");
    EXPECT_EQ(WholeAndTappable(activity().player2.Get()->input.Get()->object()), "");
    EXPECT_EQ(WholeAndTappable(Start_()), "");
  });
  // Two passes are needed: the name fields lose their colliders at the start, and the squares open
  // only after it.
  engine::SendMessage(Start_(), "OnClick");
  world.RunFor(2.5f);
  each([&] {
    // The four corners and the centre stand for the whole board, as the corners reach furthest
    // out.
    for (int i : {0, 4, 12, 20, 24}) EXPECT_EQ(WholeAndTappable(At(i).object()), "") << i;
  });
}

}  // namespace

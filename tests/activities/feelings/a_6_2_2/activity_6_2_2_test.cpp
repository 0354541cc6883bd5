// Blocks for the path, played through its scene on the fake clock: the drop test of the blocks and
// gaps, misses on and off the screen, the drag hint, the walk of each level and the end.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "activities/feelings/a_6_2_2/logic/activity_6_2_2.h"
#include "activities/feelings/a_6_2_2/logic/level.h"
#include "activities/feelings/a_6_2_2/logic/piece.h"
#include "activities/feelings/a_6_2_2/logic/sheep_controller.h"
#include "activities/feelings/a_6_2_2/scene.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/ui_inspect.h"
#include "engine/ui/ui_label.h"
#include "tests/activities/activity_fixture.h"
#include "tests/activities/drag_touch.h"

namespace {

using a_6_2_2::Logic::Activity_6_2_2;
using a_6_2_2::Logic::DragPiece;
using a_6_2_2::Logic::DropArea;
using a_6_2_2::Logic::Level;
using a_6_2_2::Logic::Piece;
using a_6_2_2::Logic::RundelaController;

// After the last block: the centring, the walk (at most 7.4 s) and the cage's clip.
constexpr float kLevelEnd = 0.5f + 7.6f + 3.4f;
// The banner's 2 s, the zoom in and the zoom out.
constexpr float kSwap = 2 * 1 + 0.5f + 0.5f + 0.1f;

class A_6_2_2Blocks : public activity_test::ActivityTest {
 protected:
  A_6_2_2Blocks() : ActivityTest(a_6_2_2::kActivity, a_6_2_2::BuildScene), touch(world) {}

  void Start() {
    UseShippedActivity();
    StartAlone("es");
    ASSERT_TRUE(RunUntilLoaded());
    world.Step();
    world.Step();
    ASSERT_NE(Activity().CurrentLevel(), nullptr);
  }
  Activity_6_2_2& Activity() { return ActivityTest::Activity<Activity_6_2_2>(); }
  Level& Current() { return *Activity().CurrentLevel(); }
  DragPiece& BlockOf(int i) { return *Current().Pieces()[static_cast<std::size_t>(i)].Get(); }
  DropArea& GapOf(int i) { return *Current().DropAreas()[static_cast<std::size_t>(i)].Get(); }
  // Where a gap lies on screen: gaps take touches only while a block is let go.
  engine::Vec2 At(const DropArea& gap) { return *engine::TouchPointOf(gap.object()); }
  bool Drop(DragPiece& block, DropArea& gap) { return touch.Drag(block.object(), At(gap)); }
  std::string CounterText() {
    return Find("Activity_6_2_2/UI/Counter/Number")->GetComponent<engine::UILabel>()->text();
  }
  static bool Near(engine::Vec3 a, engine::Vec3 b) {
    return std::abs(a.x - b.x) < 0.5f && std::abs(a.y - b.y) < 0.5f;
  }
  void FillCurrent() {
    const int count = static_cast<int>(Current().Pieces().size());
    for (int i = 0; i < count; ++i) {
      ASSERT_TRUE(Drop(BlockOf(i), GapOf(i)));
      world.RunFor(0.1f);
    }
  }

  activity_test::DragTouch touch;
};

TEST(A_6_2_2Walks, EachLevelWalksItsNumberInTwoDigitsAtLeast) {
  struct Case {
    int id;
    const char* trigger;
  };
  for (const Case c : {Case{0, "Level_01"}, Case{8, "Level_09"}, Case{9, "Level_10"}, Case{10, "Level_11"}})
    EXPECT_EQ(RundelaController::TriggerName(c.id + 1), c.trigger) << c.id;
}

// The first level's box and its hole, with the hole's id or size changed: only both equal, and a
// free hole, take the box.
TEST_F(A_6_2_2Blocks, ABlockTakesOnlyAFreeGapOfItsIdAndSize) {
  Start();
  DragPiece& box = BlockOf(0);
  DropArea& hole = GapOf(0);
  ASSERT_EQ(box.Id(), hole.Id());
  ASSERT_EQ(box.Dimensions(), hole.Dimensions());
  struct Case {
    Piece::PieceId id;
    Piece::PieceDimensions dimensions;
  };
  for (const Case c :
       {Case{box.Id(), Piece::PieceDimensions::OneXTwo}, Case{Piece::PieceId::Box_02, box.Dimensions()}}) {
    hole.id = c.id;
    hole.dimensions = c.dimensions;
    ASSERT_TRUE(Drop(box, hole));
    world.RunFor(0.6f);
    EXPECT_FALSE(box.Completed());
    EXPECT_FALSE(hole.Occupied());
  }
  hole.id = box.Id();
  hole.dimensions = box.Dimensions();
  ASSERT_TRUE(Drop(box, hole));
  world.RunFor(0.6f);
  EXPECT_TRUE(box.Completed());
  EXPECT_TRUE(hole.Occupied());
  EXPECT_TRUE(Near(box.transform().position(), hole.transform().position()));
  EXPECT_FALSE(box.object().GetComponent<engine::Collider2D>()->enabled()) << "a placed block stays";
  EXPECT_FALSE(hole.object().GetComponent<engine::Collider2D>()->enabled());

  // Another block of the same id and size finds the hole taken.
  DragPiece& plank = BlockOf(1);
  plank.id = box.Id();
  plank.dimensions = box.Dimensions();
  ASSERT_TRUE(Drop(plank, hole));
  world.RunFor(0.6f);
  EXPECT_FALSE(plank.Completed());
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(A_6_2_2Blocks, AMissStaysOnTheScreenAndSlidesHomeFromOffIt) {
  Start();
  DragPiece& box = BlockOf(0);
  const engine::Vec3 home = box.DefaultPosition();
  const engine::Vec2 start = *engine::TouchPointOf(box.object());
  ASSERT_TRUE(touch.Drag(box.object(), engine::Vec2{start.x + 300, start.y + 150}));
  world.RunFor(0.6f);
  EXPECT_FALSE(Near(box.transform().position(), home)) << "it lies where it was let go";
  EXPECT_TRUE(box.object().GetComponent<engine::Collider2D>()->enabled()) << "and can be taken again";

  const engine::Vec2 lying = *engine::TouchPointOf(box.object());
  ASSERT_TRUE(touch.Drag(box.object(), engine::Vec2{lying.x + 2000, lying.y}));
  world.RunFor(0.3f);
  EXPECT_FALSE(Near(box.transform().position(), home));
  world.RunFor(0.3f);
  EXPECT_TRUE(Near(box.transform().position(), home)) << "off the screen: home in 0.5 s";
  EXPECT_FALSE(box.Completed());

  // Caught again while it slides home, it follows the finger.
  const engine::Vec2 from = *engine::TouchPointOf(box.object());
  ASSERT_TRUE(touch.Drag(box.object(), engine::Vec2{from.x + 2000, from.y}));
  world.RunFor(0.2f);
  const engine::Vec2 caught = *engine::TouchPointOf(box.object());
  const engine::Vec2 to{caught.x - 100, caught.y + 100};
  touch.Press(caught);
  touch.Glide(caught, to, 6);
  const engine::Vec2 held = *engine::TouchPointOf(box.object());
  EXPECT_NEAR(held.x, to.x, 2);
  EXPECT_NEAR(held.y, to.y, 2);
  touch.Release(to);
}

TEST_F(A_6_2_2Blocks, TheDragHintShowsOnEveryPressUntilItsBlockIsPlaced) {
  Start();
  DragPiece& box = BlockOf(0);
  auto* hint = box.dropTutorialItem.Get();
  ASSERT_NE(hint, nullptr);
  EXPECT_FALSE(hint->object().activeSelf());
  const engine::Vec2 at = *engine::TouchPointOf(box.object());
  touch.Press(at);
  EXPECT_TRUE(hint->object().activeSelf());
  touch.Release(at);
  world.RunFor(0.1f);
  EXPECT_TRUE(hint->object().activeSelf()) << "a miss leaves it shown";
  ASSERT_TRUE(Drop(box, GapOf(0)));
  EXPECT_FALSE(hint->object().activeSelf());
  EXPECT_TRUE(DragPiece::tutorialCompleted);
  EXPECT_EQ(box.dropTutorialItem.Get(), nullptr);
}

// The three levels on the fake clock: the counter, the walk 0.5 s after the last block, the cage,
// the swap, and after the last level completion; leaving drops the blocks' event.
TEST_F(A_6_2_2Blocks, EveryLevelWalksToTheCageAndTheLastCompletes) {
  Start();
  world.RunFor(1);
  EXPECT_EQ(CounterText(), "1");
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    ASSERT_EQ(Current().Id(), n - 1);
    FillCurrent();
    RundelaController& walker = *Current().sheep.Get();
    engine::Animator& legs = *walker.walkAnimator.Get();
    world.RunFor(0.2f);
    EXPECT_FALSE(legs.GetBool("Walk")) << "the walk waits for the centring";
    world.RunFor(0.4f);
    EXPECT_TRUE(legs.GetBool("Walk"));
    EXPECT_EQ(walker.CurrentLevelId(), RundelaController::TriggerName(n));
    Level& level = Current();
    world.RunFor(kLevelEnd - 0.6f);
    EXPECT_FALSE(legs.GetBool("Walk"));
    EXPECT_TRUE(level.Cage()->GetAnimator()->GetBool("Free"));
    if (n < 3) {
      EXPECT_FALSE(Activity().Completed());
      world.RunFor(kSwap);
      EXPECT_EQ(CounterText(), std::to_string(n + 1));
    }
  }
  EXPECT_TRUE(Activity().Completed());
  EXPECT_TRUE(Activity().Subscribed());
  Activity().Dispose();
  EXPECT_FALSE(Activity().Subscribed());
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(A_6_2_2Blocks, EveryBlockIsWholeAndTappableOnEveryScreen) {
  Start();
  for (const ScreenShape shape : kScreenShapes) {
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    SetScreen(shape);
    world.Step();
    for (const auto& handle : Current().Pieces()) EXPECT_EQ(WholeAndTappable(handle.Get()->object()), "");
  }
}

}  // namespace

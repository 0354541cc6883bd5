// Picture positions played through: right taps, a found square tapped again, wrong taps with their
// pause, ten levels to the end, and data too short to draw a level from.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "activities/puzzles/a_4_2_2/interface/square_controller.h"
#include "activities/puzzles/a_4_2_2/logic/activity_4_2_2.h"
#include "activities/puzzles/a_4_2_2/scene.h"
#include "engine/ui/ui_label.h"
#include "tests/activities/activity_fixture.h"

namespace {

using a_4_2_2::Logic::Activity_4_2_2;

// A square's index from 0 to 8 is appended to this, then "/Hint" or "/Cross" for its child
// objects.
const std::string kRight = "Activity_4_2_2/UI/RightGrid/Square";

class PicturePositionsTest : public activity_test::ActivityTest {
 protected:
  PicturePositionsTest() : ActivityTest(a_4_2_2::kActivity, a_4_2_2::BuildScene) {}

  Activity_4_2_2& Game() { return Activity<Activity_4_2_2>(); }

  // The first level is laid out 2 s after the start (1 s, the fade, 1 s).
  void Start(int numberItems = 16) {
    // The count is set between StartAlone, after which the activity can be reached, and the wait
    // for loading, so it is in place before level 1 draws its pictures.
    UseShippedActivity();
    StartAlone("es");
    Game().numberItems = numberItems;
    ASSERT_TRUE(RunUntilLoaded());
    world.RunFor(2.6f);
  }

  a_4_2_2::Interface::RightSquareController& Right(int index) {
    return *Game().RightSquares()[static_cast<std::size_t>(index)].Get();
  }
  // The lowest of the nine indexes the level does not use, so repeated calls on one level give the
  // same square. It is -1 when all nine are used, which Right() must not be given; the levels here
  // use at most four.
  int FreeSquare() {
    for (int i = 0; i < 9; ++i) {
      const auto& used = Game().RightSquaresUsed();
      if (std::find(used.begin(), used.end(), i) == used.end()) return i;
    }
    return -1;
  }
  // Paths find only active objects.
  bool Shown(const std::string& path) { return world->Find(path) != nullptr; }
  void FindAll() {
    for (int index : Game().RightSquaresUsed()) Tap(kRight + std::to_string(index));
  }
};

TEST_F(PicturePositionsTest, RightTapsCountOnceAndAWrongTapShowsTheHiddenPicture) {
  Start();
  ASSERT_EQ(Game().CurrentLevel(), 1);
  ASSERT_EQ(Game().RightSquaresUsed().size(), 1u);
  // Level 1 shows its hint on the level's square only.
  const int found = Game().RightSquaresUsed().front();
  EXPECT_TRUE(Shown(kRight + std::to_string(found) + "/Hint"));
  EXPECT_FALSE(Shown(kRight + std::to_string(FreeSquare()) + "/Hint"));

  const int wrong = FreeSquare();
  Tap(kRight + std::to_string(wrong));
  EXPECT_TRUE(Right(wrong).PictureShown());
  EXPECT_TRUE(Shown(kRight + std::to_string(wrong) + "/Cross"));
  const auto& level = Game().TextureIdUsed();
  EXPECT_EQ(std::find(level.begin(), level.end(), Right(wrong).Id()), level.end())
      << "the hidden picture is never one of the level's";
  EXPECT_FALSE(Right(found).IsEnabled()) << "taps wait while the sheep is sad";
  // The picture and the cross are checked at 1.1 s and the taps only at 1.3 s, so the unlocking
  // may come slightly after the hiding.
  world.RunFor(1.1f);
  EXPECT_FALSE(Right(wrong).PictureShown());
  EXPECT_FALSE(Shown(kRight + std::to_string(wrong) + "/Cross"));
  world.RunFor(0.2f);
  EXPECT_TRUE(Right(found).IsEnabled());

  Tap(kRight + std::to_string(found));
  EXPECT_TRUE(Right(found).Marked());
  // Still 1 after two taps: the wrong one added nothing.
  EXPECT_EQ(Game().CurrentItems(), 1);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(PicturePositionsTest, TenLevelsWithMorePicturesThenTheEnd) {
  Start();
  // Pictures to find per level, read at level - 1: level 4 reads expected[3], which is 2.
  const int expected[] = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4};
  for (int level = 1; level <= 10; ++level) {
    SCOPED_TRACE(level);
    ASSERT_EQ(Game().CurrentLevel(), level);
    EXPECT_EQ(Game().LoopCount(), expected[level - 1]);
    EXPECT_EQ(Game().RightSquaresUsed().size(), static_cast<std::size_t>(expected[level - 1]));
    // Level 4 is the first with two pictures, so one find leaves it open for the second tap.
    // FindAll then taps the first square a third time, and the other square completes the level.
    if (level == 4) {
      // A found square tapped again changes nothing.
      const int first = Game().RightSquaresUsed().front();
      Tap(kRight + std::to_string(first));
      Tap(kRight + std::to_string(first));
      EXPECT_EQ(Game().CurrentItems(), 1);
    }
    EXPECT_FALSE(Game().Completed());
    FindAll();
    // Between levels the wait is as long as in Start, for the next layout; after the tenth no
    // level follows.
    world.RunFor(level < 10 ? 2.6f : 0.1f);
  }
  // Finds are counted per level: 4 is the last level's count, where a running total would be 22.
  EXPECT_EQ(Game().CurrentItems(), 4);
  EXPECT_EQ(Find("Activity_4_2_2/UI/Counter/Label")->GetComponent<engine::UILabel>()->text(), "10");
  EXPECT_TRUE(Game().Completed());
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

struct ShortData {
  int items;
  std::string error;
};

// GoogleTest finds this by argument-dependent lookup, so it stays in ShortData's namespace;
// without it a failing case would be printed as raw bytes.
void PrintTo(const ShortData& data, std::ostream* out) { *out << data.items << " pictures"; }

class ShortDataTest : public PicturePositionsTest, public ::testing::WithParamInterface<ShortData> {};

// The draw of a level's pictures, and of the other squares' pictures, ends when nothing is free.
TEST_P(ShortDataTest, StopsTheDrawWithAnError) {
  Start(GetParam().items);
  EXPECT_EQ(Errors(), std::vector<std::string>{GetParam().error});
  EXPECT_FALSE(Right(0).IsEnabled());
  // Longer than the 2.6 s a level change is given above, so a level that still advanced would
  // show.
  world.RunFor(3);
  EXPECT_EQ(Game().CurrentLevel(), 1);
}

// With 0 pictures the level's own draw fails. With 1, level 1 takes it and nothing is left for the
// other eight squares.
INSTANTIATE_TEST_SUITE_P(
    Pictures, ShortDataTest,
    ::testing::Values(
        ShortData{0,
                  "Activity_4_2_2: no picture left among the 0 (\"numberItems\") on level 1: the activity "
                  "cannot go on"},
        ShortData{1,
                  "Activity_4_2_2: no picture left for the other squares among the 1 (\"numberItems\") on "
                  "level 1: the activity cannot go on"}));

}  // namespace

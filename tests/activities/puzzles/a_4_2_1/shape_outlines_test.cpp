// Shape outlines played with real touches: shapes dragged from the palette onto the outlined places,
// a wrong colour refused with the buzz, a filled level, the level arrows, and level data the palette
// cannot show.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "activities/puzzles/a_4_2_1/logic/activity_4_2_1.h"
#include "activities/puzzles/a_4_2_1/logic/creator_piece.h"
#include "activities/puzzles/a_4_2_1/logic/drop_area.h"
#include "activities/puzzles/a_4_2_1/scene.h"
#include "engine/input/input.h"
#include "engine/ui/ui_inspect.h"
#include "tests/activities/activity_fixture.h"

namespace {

using a_4_2_1::Logic::Activity_4_2_1;
using a_4_2_1::Logic::Piece;

const std::string kUi = "Activity_4_2_1/UI/";

class ShapeOutlinesTest : public activity_test::ActivityTest {
 protected:
  ShapeOutlinesTest() : ActivityTest(a_4_2_1::kActivity, a_4_2_1::BuildScene) {}

  Activity_4_2_1& Game() { return Activity<Activity_4_2_1>(); }

  void Start() {
    StartAlone("es");
    ASSERT_TRUE(RunUntilLoaded());
    world.RunFor(1);
    TakeStarted();
  }

  std::string Creator(int n) { return kUi + "Palette/Creator" + std::to_string(n); }
  std::string Place(int level, int shape) {
    return kUi + "Places/Drops" + std::to_string(level) + "/Shape" + std::to_string(shape);
  }
  a_4_2_1::Logic::CreatorPiece& CreatorAt(int n) {
    return *Find(Creator(n))->GetComponent<a_4_2_1::Logic::CreatorPiece>();
  }
  a_4_2_1::Logic::DropArea& PlaceAt(int level, int shape) {
    return *Find(Place(level, shape))->GetComponent<a_4_2_1::Logic::DropArea>();
  }

  // A finger down on the creator, moved over a few frames onto the place, lifted there; then the
  // shape's glide (onto the place, or back to the palette).
  void Drag(const std::string& from, const std::string& to) {
    auto& input = world->Service<engine::Input>();
    const auto start = engine::TouchPointOf(*Find(from));
    const auto end = engine::TouchPointOf(*Find(to));
    ASSERT_TRUE(start && end);
    input.InjectTouch(0, engine::TouchPhase::Began, *start);
    world.Step();
    for (int step = 1; step <= 6; ++step) {
      input.InjectTouch(0, engine::TouchPhase::Moved,
                        *start + (*end - *start) * (static_cast<float>(step) / 6));
      world.Step();
    }
    input.InjectTouch(0, engine::TouchPhase::Ended, *end);
    world.Step();
    world.RunFor(0.7f);
  }

  // Level 1: the red square box, the yellow plank and the green pyramid.
  void FillLevel1() {
    Drag(Creator(6), Place(1, 1));
    Drag(Creator(5), Place(1, 2));
    Drag(Creator(1), Place(1, 3));
  }

  int ShapesOut() {
    int out = 0;
    for (const auto& handle : Game().Creators()) out += handle.Get()->UsedItemCount();
    return out;
  }
};

bool Heard(const std::vector<std::string>& clips, const std::string& clip) {
  return std::find(clips.begin(), clips.end(), clip) != clips.end();
}

TEST_F(ShapeOutlinesTest, TheRightFormInTheWrongColourFliesBackWithTheBuzz) {
  UseShippedActivity();
  Start();
  // The second square box keeps the yellow it had: level 1 asks for one red square box.
  ASSERT_EQ(CreatorAt(7).GetPiece()->Color(), Piece::PieceColor::Yellow);
  Drag(Creator(7), Place(1, 1));
  EXPECT_TRUE(Heard(TakeStarted(), "wrong"));
  EXPECT_TRUE(PlaceAt(1, 1).IsEmpty());
  EXPECT_EQ(ShapesOut(), 0) << "the shape is back in its pool";
  Drag(Creator(6), Place(1, 1));
  EXPECT_FALSE(PlaceAt(1, 1).IsEmpty());
  EXPECT_FALSE(Heard(TakeStarted(), "wrong"));
  EXPECT_EQ(Game().DroppedIndex(), 1);
}

TEST_F(ShapeOutlinesTest, AFilledLevelCompletesAndLocksThePaletteUntilTheLevelChanges) {
  UseShippedActivity();
  Start();
  FillLevel1();
  EXPECT_TRUE(Game().Completed());
  for (const auto& handle : Game().Creators()) EXPECT_FALSE(handle.Get()->IsEnabled());

  // Away and back: the places are empty again, the shapes went home without a buzz.
  Tap(kUi + "ButtonNext");
  world.Step();
  EXPECT_EQ(Game().CurrentLevelIndex(), 1);
  EXPECT_TRUE(CreatorAt(1).IsEnabled());
  Tap(kUi + "ButtonPrev");
  world.RunFor(0.6f);
  EXPECT_EQ(Game().CurrentLevelIndex(), 0);
  EXPECT_FALSE(Heard(TakeStarted(), "wrong"));
  EXPECT_EQ(ShapesOut(), 0);
  for (int shape = 1; shape <= 3; ++shape) EXPECT_TRUE(PlaceAt(1, shape).IsEmpty());
  EXPECT_EQ(Game().DroppedIndex(), 0);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(ShapeOutlinesTest, TheArrowsWrapAtBothEnds) {
  UseShippedActivity();
  Start();
  Tap(kUi + "ButtonPrev");
  EXPECT_EQ(Game().CurrentLevelIndex(), 3);
  EXPECT_NE(world->Find(kUi + "Places/Drops4"), nullptr);
  EXPECT_EQ(world->Find(kUi + "Places/Drops1"), nullptr);
  Tap(kUi + "ButtonNext");
  EXPECT_EQ(Game().CurrentLevelIndex(), 0);
}

// White has no colour of the table: such an entry is named in an error and the creator keeps its own.
TEST_F(ShapeOutlinesTest, AColourOutsideTheTableLeavesTheCreatorsColour) {
  CopyShippedActivity();
  Put("xmls/config.xml", R"(<?xml version="1.0" encoding="utf-8"?>
<config><vars /><paths /><textures /><audios />
<levels>
  <level><available_pieces>
    <available_piece type="0" color="0" /><available_piece type="2" color="3" /><available_piece type="4" color="1" />
  </available_pieces></level>
  <level><available_pieces><available_piece type="5" color="6" /></available_pieces></level>
</levels></config>)");
  Start();
  EXPECT_EQ(CreatorAt(6).GetPiece()->Color(), Piece::PieceColor::Red);
  EXPECT_EQ(CreatorAt(5).GetPiece()->Color(), Piece::PieceColor::Blue);
  EXPECT_EQ(
      Errors(),
      (std::vector<std::string>{
          "Activity_4_2_1: level 1 of config.xml gives the shape 0 the colour 0, which is none of 1 to 6",
          "Activity_4_2_1: level 1 of config.xml names the shape 4, which there is not"}));
  EXPECT_EQ(Warnings(), std::vector<std::string>{
                            "Activity_4_2_1: config.xml gives 2 levels and the scene 4; only 2 are played"});
  // Two levels in the data: the arrows wrap over those two.
  Tap(kUi + "ButtonPrev");
  EXPECT_EQ(Game().CurrentLevelIndex(), 1);
  Tap(kUi + "ButtonNext");
  Tap(kUi + "ButtonNext");
  EXPECT_EQ(Game().CurrentLevelIndex(), 1);
}

}  // namespace

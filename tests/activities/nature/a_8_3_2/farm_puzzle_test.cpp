// The farm picture puzzle: the shipped farm pictures reach their buttons in both languages; a button
// whose picture its config.xml does not list stays invisible and chooses nothing; a listed one plays as
// the slice puzzle does, to completion.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/nature/a_8_3_2/logic/activity_8_3_2.h"
#include "activities/nature/a_8_3_2/scene.h"
#include "engine/input/input.h"
#include "engine/ui/ui_inspect.h"
#include "framework/interface/slice_puzzle/drag_pool.h"
#include "framework/interface/slice_puzzle/ui_picture_button.h"
#include "tests/activities/activity_fixture.h"

namespace {

using a_8_3_2::Logic::Activity_8_3_2;

const std::string kMenu = "Activity_8_3_2/UI/Menu/";
const std::string kPuzzle = "Activity_8_3_2/UI/Puzzle/";

// Serves both TEST_P and TEST_F. A TEST_F has no parameter, so it must not call GetParam and names
// its culture itself.
class A_8_3_2Puzzle : public activity_test::ActivityTest, public ::testing::WithParamInterface<std::string> {
 protected:
  A_8_3_2Puzzle() : ActivityTest(a_8_3_2::kActivity, a_8_3_2::BuildScene) {}

  void Loaded() {
    ASSERT_TRUE(RunUntilLoaded());
    world.RunFor(1);
  }
  Activity_8_3_2& activity() { return Activity<Activity_8_3_2>(); }
  a_4_2_3::Interface::UIPictureButton& Button(int id) {
    return *Find(kMenu + "Pictures/Picture" + std::to_string(id))
                ->GetComponent<a_4_2_3::Interface::UIPictureButton>();
  }
  // The button for two slices stands for the whole choice of piece counts, which can be tapped
  // only after a picture has been chosen.
  bool CountsOn() { return engine::IsTappable(*Find(kMenu + "Slices/Slices2")); }
  // Drags the piece `id` of the running puzzle onto the place `id`.
  void PlacePiece(int id) {
    a_4_2_3::Logic::Draggable* piece = nullptr;
    // Pieces are found by their id, since their position in the pool need not match it. If none
    // has the id, the assert below stops the helper before the null pointer is used.
    for (auto* used : activity().controller->dragPool->GetUsedItems()) {
      if (used->Id() == id) piece = used;
    }
    ASSERT_NE(piece, nullptr);
    const auto from = engine::TouchPointOf(piece->object());
    // Ids count from 0 and the name has room for one digit: id 0 goes to "Drop - 00" and id 1 to
    // "Drop - 01".
    const auto to = engine::TouchPointOf(*Find(kPuzzle + "Board/Drops/Drop - 0" + std::to_string(id)));
    ASSERT_TRUE(from && to);
    auto& input = world->Service<engine::Input>();
    input.InjectTouch(0, engine::TouchPhase::Began, *from);
    world.Step();
    // Moves in six equal parts with a step after each, so the drag is seen frame by frame: step 3
    // is halfway and step 6 is exactly on the place, where the touch then ends.
    for (int step = 1; step <= 6; ++step) {
      input.InjectTouch(0, engine::TouchPhase::Moved, *from + (*to - *from) * (static_cast<float>(step) / 6));
      world.Step();
    }
    input.InjectTouch(0, engine::TouchPhase::Ended, *to);
    world.Step();
  }
};

TEST_P(A_8_3_2Puzzle, EveryShippedFarmPictureReachesItsButton) {
  UseShippedActivity();
  StartAlone(GetParam());
  Loaded();
  ASSERT_EQ(activity().puzzlesData.puzzles.size(), 6u);
  ASSERT_EQ(activity().pictureButtons.size(), 6u);
  for (const auto& handle : activity().pictureButtons) {
    const auto* button = handle.Get();
    SCOPED_TRACE(button->Id());
    ASSERT_TRUE(button->Data().has_value());
    // The button's data holds the texture weakly, so lock gives null if nothing else keeps the
    // texture alive.
    EXPECT_NE(button->Data()->texture.lock(), nullptr);
    EXPECT_FLOAT_EQ(button->root->alpha(), 1.f);
  }
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

INSTANTIATE_TEST_SUITE_P(Languages, A_8_3_2Puzzle, ::testing::Values("es", "ca"));

TEST_F(A_8_3_2Puzzle, AButtonWhosePictureIsNotListedStaysInvisibleAndChoosesNothing) {
  CopyShippedActivity();
  std::string config = ShippedFile("xmls/config.xml");
  // Removes each entry with its indent and line end, so the rest of the list stays as it was. The
  // text must match exactly; otherwise the assert stops the test before it plays an unchanged
  // config.
  for (const char* entry : {"    <puzzle id=\"5\" />\n", "    <puzzle id=\"6\" />\n"}) {
    const auto at = config.find(entry);
    ASSERT_NE(at, std::string::npos);
    config.erase(at, std::string(entry).size());
  }
  Put("xmls/config.xml", config);
  StartAlone("es");
  Loaded();
  // Six shipped entries less the two removed.
  EXPECT_EQ(activity().puzzlesData.puzzles.size(), 4u);
  for (int id : {5, 6}) {
    EXPECT_FALSE(Button(id).Data().has_value()) << id;
    EXPECT_FLOAT_EQ(Button(id).root->alpha(), 0.f) << id;
    // An invisible button is still tapped where it stands, to show that it is without effect and
    // not merely unseen.
    Tap(kMenu + "Pictures/Picture" + std::to_string(id));
    world.RunFor(0.6f);
    EXPECT_FALSE(CountsOn()) << id;
  }
  // A listed picture plays: two pieces on their places complete the activity.
  Tap(kMenu + "Pictures/Picture4");
  world.RunFor(0.6f);
  // The same question that was answered with no for pictures 5 and 6 must now be yes, which shows
  // that the wait above was long enough for a choice to take effect.
  ASSERT_TRUE(CountsOn());
  Tap(kMenu + "Slices/Slices2");
  world.RunFor(1.5f);
  PlacePiece(0);
  // The puzzle was cut in two, so one placed piece is not enough and the second completes it.
  EXPECT_FALSE(activity().Completed());
  PlacePiece(1);
  EXPECT_TRUE(activity().Completed());
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace

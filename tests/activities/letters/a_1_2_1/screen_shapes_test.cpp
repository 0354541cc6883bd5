// The alphabet board on every screen shape from 4:3 to 21:9: every letter tile and the case button
// lie whole on the screen and take a tap.

#include <gtest/gtest.h>

#include <string>

#include "activities/letters/a_1_2_1/logic/item_letter.h"
#include "tests/activities/letters/a_1_2_1/alphabet_board_fixture.h"

namespace {

using a_1_2_1_test::AlphabetBoardTest;

TEST_F(AlphabetBoardTest, EveryTileAndTheCaseButtonAreWholeAndTappableOnEveryScreenShape) {
  UseShippedActivity();
  StartAlone("es");
  ASSERT_TRUE(RunUntilBoard());
  ASSERT_EQ(Tiles().size(), 27u);
  for (const ScreenShape shape : kScreenShapes) {
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    SetScreen(shape);
    world.Step();
    for (const a_1_2_1::Logic::ItemLetter* tile : Tiles()) {
      EXPECT_EQ(WholeAndTappable(tile->object()), "");
    }
    EXPECT_EQ(WholeAndTappable(*Find("Alphabet Board/ButtonCase")), "");
  }
}

}  // namespace

// The cut of every offered piece count and where each piece belongs on the board: a piece's place
// must be exactly where its slice of the picture was cut from, or no puzzle can be finished right.

#include "framework/interface/slice_puzzle/puzzle_layout.h"

#include <gtest/gtest.h>

#include "foundation/extensions/material_extensions.h"

namespace {

using namespace a_4_2_3::Logic;

constexpr float kW = 1000;
constexpr float kH = 600;

struct Count {
  int pieces;
  int rows;
  int columns;
};

constexpr Count kCounts[] = {{2, 1, 2}, {4, 2, 2}, {6, 1, 6}, {10, 1, 10}, {12, 2, 6}, {20, 2, 10}};

TEST(PuzzleLayout, EveryPlaceLiesWhereItsSliceOfThePictureWasCut) {
  for (const Count& c : kCounts) {
    SCOPED_TRACE(c.pieces);
    const PuzzleCut cut = CutOf(c.pieces);
    EXPECT_EQ(cut.rows, c.rows);
    EXPECT_EQ(cut.columns, c.columns);
    const engine::Vec2 size = PieceSize(c.pieces, kW, kH);
    EXPECT_FLOAT_EQ(size.x, kW / static_cast<float>(c.columns));
    EXPECT_FLOAT_EQ(size.y, kH / static_cast<float>(c.rows));
    for (int id = 0; id < c.pieces; ++id) {
      SCOPED_TRACE(id);
      const PieceCell cell = CellOf(c.pieces, id);
      EXPECT_EQ(cell.row * c.columns + cell.column, id);
      // The slice's centre in texture coordinates (y up), mapped onto the board (origin at its centre).
      const engine::Rect slice = MaterialExtensions::GetSlice(cell.row, cell.column, c.rows, c.columns);
      const engine::Vec2 place = PlaceOf(c.pieces, id, kW, kH);
      EXPECT_NEAR(place.x, (slice.x + slice.width / 2 - 0.5f) * kW, 1e-3f);
      EXPECT_NEAR(place.y, (slice.y + slice.height / 2 - 0.5f) * kH, 1e-3f);
    }
  }
}

TEST(PuzzleLayout, KnownPlaces) {
  struct Case {
    int pieces;
    int id;
    float width;
    float height;
    engine::Vec2 place;
    PieceCell cell;
  };
  const Case cases[] = {
      {2, 0, 400, 300, {-100, 0}, {0, 0}},
      {2, 1, 400, 300, {100, 0}, {0, 1}},
      {4, 2, 400, 300, {-100, -75}, {1, 0}},
      {12, 7, 600, 400, {-150, -100}, {1, 1}},
      // Column 3 of the lower row: x = -1.5 W / 10, y = -H / 4.
      {20, 13, 1000, 600, {-150, -150}, {1, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.pieces << " pieces, piece " << c.id);
    const engine::Vec2 place = PlaceOf(c.pieces, c.id, c.width, c.height);
    EXPECT_FLOAT_EQ(place.x, c.place.x);
    EXPECT_FLOAT_EQ(place.y, c.place.y);
    EXPECT_EQ(CellOf(c.pieces, c.id).row, c.cell.row);
    EXPECT_EQ(CellOf(c.pieces, c.id).column, c.cell.column);
  }
}

TEST(PuzzleLayout, OtherCountsCutNothing) {
  for (int pieces : {0, 1, 3, 8, 21, -4}) {
    SCOPED_TRACE(pieces);
    EXPECT_FALSE(IsOfferedCount(pieces));
    EXPECT_EQ(PieceSize(pieces, kW, kH).x, 0);
    EXPECT_EQ(PlaceOf(pieces, 1, kW, kH).y, 0);
  }
}

}  // namespace

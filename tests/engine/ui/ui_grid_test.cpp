/*
 * Checks where a grid puts its children and when it does so. The layout tests set the grid's
 * fields, call Reposition directly and compare the children's local x and y with worked positions.
 * The last test leaves the call to the frame update instead: the grid lays out on its first frame,
 * and after that only when repositionNow has been raised. Positions run right and down from the
 * pivot, so y falls by one cell height per row.
 */
#include "engine/ui/ui_grid.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/ui/ui_scene.h"

namespace {

using engine::Object;
using engine::UIGrid;
using engine::Vec2;
using Positions = std::vector<Vec2>;

class UIGridTest : public ui_test::UIScene {
 protected:
  UIGridTest() {
    gridObject_ = &root_->AddChild("Grid");
    grid_ = &gridObject_->AddComponent<UIGrid>();
    // All expected positions are multiples or halves of this 100 by 50 cell.
    grid_->cellWidth = 100;
    grid_->cellHeight = 50;
  }
  void AddItems(int count) {
    for (int i = 0; i < count; ++i) gridObject_->AddChild("Item" + std::to_string(i));
  }
  // Lists active children in child order, so a cell held by an inactive child shows up only as a
  // gap between positions.
  Positions Layout() const {
    Positions out;
    gridObject_->ForEachChild([&](Object& child) {
      if (child.activeSelf()) out.push_back(child.transform().localPosition().xy());
    });
    return out;
  }
  Object* gridObject_;
  UIGrid* grid_;
};

TEST_F(UIGridTest, CellsLineByLine) {
  struct Case {
    const char* what;
    int maxPerLine;
    UIGrid::Arrangement arrangement;
    engine::UIWidget::Pivot pivot;
    Positions expected;
  };
  // Five items at three per line make a block of 3 columns and 2 rows, with origins spanning 200
  // by 50. Centring shifts it by (-100, 25) and bottom-right by (-200, 50). The short last row is
  // not centred by itself: it starts at the left column. A maxPerLine of 0 means no limit.
  const Case cases[] = {
      {"one line",
       0,
       UIGrid::Arrangement::Horizontal,
       engine::UIWidget::Pivot::TopLeft,
       {{0, 0}, {100, 0}, {200, 0}, {300, 0}, {400, 0}}},
      {"two per line",
       2,
       UIGrid::Arrangement::Horizontal,
       engine::UIWidget::Pivot::TopLeft,
       {{0, 0}, {100, 0}, {0, -50}, {100, -50}, {0, -100}}},
      {"two per column",
       2,
       UIGrid::Arrangement::Vertical,
       engine::UIWidget::Pivot::TopLeft,
       {{0, 0}, {0, -50}, {100, 0}, {100, -50}, {200, 0}}},
      {"centred block",
       3,
       UIGrid::Arrangement::Horizontal,
       engine::UIWidget::Pivot::Center,
       {{-100, 25}, {0, 25}, {100, 25}, {-100, -25}, {0, -25}}},
      {"bottom-right block",
       3,
       UIGrid::Arrangement::Horizontal,
       engine::UIWidget::Pivot::BottomRight,
       {{-200, 50}, {-100, 50}, {0, 50}, {-200, 0}, {-100, 0}}},
  };
  AddItems(5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    grid_->maxPerLine = c.maxPerLine;
    grid_->arrangement = c.arrangement;
    grid_->pivot = c.pivot;
    grid_->Reposition();
    EXPECT_EQ(Layout(), c.expected);
  }
}

TEST_F(UIGridTest, InactiveChildrenTakeNoCell) {
  AddItems(4);
  gridObject_->child(1).SetActive(false);
  grid_->maxPerLine = 2;
  grid_->Reposition();
  EXPECT_EQ(Layout(), (Positions{{0, 0}, {100, 0}, {0, -50}}));
  EXPECT_EQ(grid_->GetChildList().size(), 3u);
  // The inactive child now keeps its cell at (100,0), so the third child moves on to (0,-50).
  grid_->hideInactive = false;
  grid_->Reposition();
  EXPECT_EQ(Layout(), (Positions{{0, 0}, {0, -50}, {100, -50}}));
}

TEST_F(UIGridTest, AlphabeticSortingOrdersByName) {
  for (const char* name : {"b", "c", "a"}) gridObject_->AddChild(name);
  grid_->sorting = UIGrid::Sorting::Alphabetic;
  grid_->Reposition();
  EXPECT_EQ(gridObject_->Find("a")->transform().localPosition().x, 0);
  EXPECT_EQ(gridObject_->Find("b")->transform().localPosition().x, 100);
  EXPECT_EQ(gridObject_->Find("c")->transform().localPosition().x, 200);
}

TEST_F(UIGridTest, RepositionsOnItsFirstFrameAndAfterARequest) {
  AddItems(2);
  // The odd start position shows that a layout overwrites x and y but leaves z alone.
  gridObject_->child(1).transform().SetLocalPosition({7, 7, 3});
  int layouts = 0;
  grid_->onReposition.Connect([&](UIGrid&) { ++layouts; });
  EXPECT_EQ(layouts, 0) << "nothing before the first frame";
  Step();
  EXPECT_EQ(layouts, 1);
  EXPECT_EQ(gridObject_->child(1).transform().localPosition(), (engine::Vec3{100, 0, 3})) << "z is kept";

  // A new child appears where it was put until the grid's next update.
  gridObject_->AddChild("Late");
  // Raising the flag moves nothing yet. The next update does the layout and clears the flag, so
  // the Step after that does no further one.
  grid_->repositionNow = true;
  EXPECT_EQ(gridObject_->child(2).transform().localPosition().x, 0);
  Step();
  EXPECT_EQ(layouts, 2);
  EXPECT_FALSE(grid_->repositionNow);
  EXPECT_EQ(gridObject_->child(2).transform().localPosition().x, 200);
  Step();
  EXPECT_EQ(layouts, 2) << "once per request";
}

}  // namespace

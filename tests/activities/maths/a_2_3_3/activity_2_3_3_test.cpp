// The animal cycle path played through its scene: the grid from the shipped data, the header row,
// the colours of right and wrong cells and their connectors, the hints, taking back, the end, and the
// grids refused at load.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/maths/a_2_3_3/logic/activity_2_3_3.h"
#include "activities/maths/a_2_3_3/logic/item.h"
#include "activities/maths/a_2_3_3/scene.h"
#include "engine/ui/ui_inspect.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "tests/activities/activity_fixture.h"

namespace {

using a_2_3_3::Logic::Activity_2_3_3;
using a_2_3_3::Logic::Item;

const std::string kGrid = "Activity_2_3_3/UI/Grid/";
const std::vector<std::string> kRightPath = {"1x2", "2x2", "2x3", "2x4", "3x4", "3x5", "4x5"};

class A_2_3_3Path : public activity_test::ActivityTest {
 protected:
  A_2_3_3Path() : ActivityTest(a_2_3_3::kActivity, a_2_3_3::BuildScene) {}

  void Start(const std::string& culture = "es") {
    UseShippedActivity();
    StartAlone(culture);
    ASSERT_TRUE(RunUntilLoaded());
    world.RunFor(0.7f);
  }
  Activity_2_3_3& Activity() { return ActivityTest::Activity<Activity_2_3_3>(); }
  Item& Cell(const std::string& name) { return *Find(kGrid + name)->GetComponent<Item>(); }
  engine::Color Border(const std::string& name) {
    Item& cell = Cell(name);
    return cell.animals[static_cast<std::size_t>(cell.Data().type)].border.Get()->color();
  }
  bool HintShown(const std::string& name) {
    const auto* hint = Cell(name).TutorialItem();
    return hint != nullptr && hint->object().activeInHierarchy();
  }
  int PulsingHeader() {
    int pulsing = -1;
    for (int n = 0; n < 4; ++n) {
      if (Activity().headerItems[static_cast<std::size_t>(n)].Get()->IsBlinking()) pulsing = n;
    }
    return pulsing;
  }
  void TapCell(const std::string& name) {
    Tap(kGrid + name);
    world.RunFor(0.6f);
  }
};

TEST_F(A_2_3_3Path, TheGridComesFromTheDataWithTheStartTakenAndTheOpeningHint) {
  Start();
  EXPECT_EQ(Activity().RowCount(), 4);
  EXPECT_EQ(Activity().ColCount(), 5);
  EXPECT_EQ(Cell("1x1").Data().type, 0);
  EXPECT_EQ(Cell("4x5").Data().type, 3);
  EXPECT_EQ(Cell("2x4").Data().type, 0);
  EXPECT_EQ(Border("1x1").a, 1);
  EXPECT_TRUE(HintShown("1x2"));
  EXPECT_EQ(PulsingHeader(), 1);
  // Every cell lies whole on screen and takes taps at every shape.
  for (const auto& shape : kScreenShapes) {
    SetScreen(shape);
    world.RunFor(0.1f);
    for (const std::string name : {"1x1", "1x5", "4x1", "4x5"})
      EXPECT_EQ(WholeAndTappable(*Find(kGrid + name)), "");
  }
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(A_2_3_3Path, WrongCellsAreRedTheHintFollowsThemAndOnlyTheLastComesBack) {
  Start();
  TapCell("1x2");
  EXPECT_FALSE(HintShown("1x2"));
  EXPECT_EQ(PulsingHeader(), 2);
  TakeStarted();
  TapCell("1x3");
  EXPECT_EQ(TakeStarted(), (std::vector<std::string>{"select", "audios/wrong"}));
  EXPECT_EQ(Border("1x3").r, 1);
  EXPECT_EQ(Border("1x3").g, 0);
  EXPECT_TRUE(HintShown("1x3"));
  // The connector from 1x2 to its right is red too.
  EXPECT_EQ(Cell("1x2").lines[3].line.Get()->color().g, 0);
  TapCell("2x3");
  EXPECT_TRUE(HintShown("2x3"));
  EXPECT_FALSE(HintShown("1x3"));
  // Not the last cell, nor the start: nothing at all.
  TakeStarted();
  TapCell("1x3");
  TapCell("1x1");
  EXPECT_EQ(TakeStarted(), std::vector<std::string>{});
  TapCell("2x3");
  EXPECT_TRUE(HintShown("1x3"));
  TapCell("1x3");
  EXPECT_EQ(Border("1x3").a, 0);
  EXPECT_EQ(Cell("1x2").lines[3].line.Get()->color().g, 1);
  // Once every wrong cell is gone, a later wrong cell shows no hint.
  TapCell("1x3");
  EXPECT_FALSE(HintShown("1x3"));
  TapCell("1x3");
  EXPECT_EQ(PulsingHeader(), 2);
  EXPECT_FALSE(Activity().Completed());
}

TEST_F(A_2_3_3Path, TheRightPathCompletesShowsTheTextAndReturns) {
  Start("ca");
  for (const std::string& name : kRightPath) TapCell(name);
  EXPECT_TRUE(Activity().Completed());
  EXPECT_EQ(Find("Activity_2_3_3/UI/AnimatedText")->GetComponent<engine::UILabel>()->text(),
            "Hi has arribat!");
  // No more taps.
  EXPECT_FALSE(engine::IsTappable(*Find(kGrid + "4x4")));
  EXPECT_EQ(PulsingHeader(), -1);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
  EXPECT_EQ(Warnings(), std::vector<std::string>{});
}

TEST_F(A_2_3_3Path, AGridThatCannotBePlayedIsRefusedAndLeadsBack) {
  CopyShippedActivity();
  std::string config = ShippedFile("xmls/config.xml");
  // The start moved onto a pig.
  const std::string start = R"(type="0" stage_type="1")";
  ASSERT_NE(config.find(start), std::string::npos);
  config.replace(config.find(start), start.size(), R"(type="1" stage_type="1")");
  Put("xmls/config.xml", config);
  StartAlone("es");
  ASSERT_TRUE(RunUntilLoaded());
  world.RunFor(0.2f);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_EQ(Errors().front(),
            "Activity_2_3_3: config.xml <levels> level 1: the start 1x1 has animal 1, not 0");
  EXPECT_FALSE(Activity().Completed());
}

}  // namespace

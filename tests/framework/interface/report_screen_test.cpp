/*
 * Checks the report of completed activities: how it spreads them over pages and screens, what a
 * tile shows, what erasing does to the pages and how the report button moves. A test first chooses
 * the listed activities and writes a report file, then starts the shell, so both are in place when
 * the stores load. It goes through the level selector and the settings to the report and compares
 * the pages with the same activities in category, level, id order. The page counts come from a
 * table of cases run by one parameterised test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "framework/interface/ui_report_page.h"
#include "tests/framework/interface/teacher_fixture.h"

namespace teacher_test {
namespace {

using Common::Interface::UIReportActivityItem;

// The first `count` activities in category, level, id order.
std::vector<std::array<int, 3>> FirstActivities(int count) {
  // The loops can give 8 * 3 * 3 = 72 activities, which is the ceiling for `count`. The ids run
  // fastest: 10 gives 1.1.1 to 1.3.3 and then 2.1.1, and 0 gives an empty list.
  std::vector<std::array<int, 3>> out;
  for (int c = 1; c <= 8; ++c) {
    for (int l = 1; l <= 3; ++l) {
      for (int i = 1; i <= 3; ++i) {
        if (static_cast<int>(out.size()) < count) out.push_back({c, l, i});
      }
    }
  }
  return out;
}

// Same "category.level.id" form as the names ReportPage returns, so that whole pages can be
// compared as lists of strings.
std::string Name(const std::array<int, 3>& t) {
  return std::to_string(t[0]) + "." + std::to_string(t[1]) + "." + std::to_string(t[2]);
}

std::string ReportXml(const std::vector<std::array<int, 3>>& keys) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<data>\n  <activities>\n";
  for (const auto& k : keys) {
    xml += "    <activity category=\"" + std::to_string(k[0]) + "\" level=\"" + std::to_string(k[1]) +
           "\" id=\"" + std::to_string(k[2]) + "\"></activity>\n";
  }
  return xml + "  </activities>\n</data>\n";
}

class ReportScreenTest : public TeacherTest {
 protected:
  // Lists the first `count` activities and marks every one of them completed, in reverse order.
  void StartWithCompleted(int count) {
    // With `count` 0 one activity is still listed, so the empty report comes from nothing being
    // completed and not from an empty listing.
    const auto done = FirstActivities(count);
    listed = FirstActivities(std::max(count, 1));
    // The file holds the opposite of the expected order, so pages that merely followed the file
    // would fail the comparison.
    std::vector<std::array<int, 3>> reversed(done.rbegin(), done.rend());
    Put(folders.Persistent() + "/report.xml", ReportXml(reversed));
    StartShell();
  }
  void OpenReport() {
    // The report is reached only by way of the settings here, so a test must start the shell
    // before it calls this. ASSERT_TRUE returns from the function it stands in, which is why the
    // helper is void.
    OpenLevelSelector();
    OpenSettings();
    Tap(UI("Settings/ButtonReport"));
    ASSERT_TRUE(RunUntil([this] { return Shown(ReportScreen()); }));
    Run(0.6f);
  }
  bool ArrowActive(bool right) {
    return (right ? ReportScreen().arrowRight : ReportScreen().arrowLeft)->activeSelf();
  }
};

// One row of the page table. `shown` has a row even where `screens` is 0, because the opened
// report still has two blank pages to check.
struct PagesCase {
  const char* name;
  int completed;
  int screens;
  // Per screen: the tiles on the left and right pages, and which arrows are active.
  std::vector<std::array<int, 4>> shown;
};

class ReportPagesTest : public ReportScreenTest, public ::testing::WithParamInterface<PagesCase> {};

TEST_P(ReportPagesTest, TwoPagesOfNineAScreenAndArrowsWhereThereIsAScreenToGoTo) {
  const PagesCase& c = GetParam();
  StartWithCompleted(c.completed);
  OpenReport();
  EXPECT_EQ(ReportScreen().ScreenCount(), c.screens);
  EXPECT_EQ(UI("Report/EmptyLabel").activeSelf(), c.completed == 0);
  const auto all = FirstActivities(c.completed);
  // Runs on across pages and screens, so an activity skipped or shown twice shifts the names after
  // it and fails. With 19, screen 0 takes indexes 0 to 8 on the left and 9 to 17 on the right, and
  // screen 1 takes index 18, which is 3.1.1.
  std::size_t next = 0;
  for (std::size_t screen = 0; screen < c.shown.size(); ++screen) {
    SCOPED_TRACE("screen " + std::to_string(screen));
    // Opening the report shows screen 0, so only the later screens need a tap and time to settle.
    if (screen > 0) {
      Tap(UI("Report/ArrowRight"));
      Run(0.6f);
    }
    const auto& [left, right, leftArrow, rightArrow] = c.shown[screen];
    std::vector<std::string> expectedLeft;
    std::vector<std::string> expectedRight;
    for (int i = 0; i < left; ++i) expectedLeft.push_back(Name(all[next++]));
    for (int i = 0; i < right; ++i) expectedRight.push_back(Name(all[next++]));
    EXPECT_EQ(ReportPage(false), expectedLeft);
    EXPECT_EQ(ReportPage(true), expectedRight);
    EXPECT_EQ(ArrowActive(false), leftArrow == 1);
    EXPECT_EQ(ArrowActive(true), rightArrow == 1);
    // A screen covers two pages and the page index is that of its left one: screen 1 starts at
    // page 2.
    EXPECT_EQ(ReportScreen().currentPageIndex, 2 * ReportScreen().currentScreenIndex);
  }
  // One tap is enough to be back on screen 0, as no case has more than two screens.
  if (c.screens > 1) {
    Tap(UI("Report/ArrowLeft"));
    Run(0.6f);
    EXPECT_EQ(ReportScreen().currentScreenIndex, 0);
    EXPECT_EQ(ReportPage(false).size(), 9u);
  }
}

// The counts sit at the edges: 9 just fills a left page, 10 puts the first tile on the right page,
// and 19 is one more than the 18 that fit on a screen.
INSTANTIATE_TEST_SUITE_P(Completed, ReportPagesTest,
                         ::testing::Values(PagesCase{"None", 0, 0, {{0, 0, 0, 0}}},
                                           PagesCase{"Nine", 9, 1, {{9, 0, 0, 0}}},
                                           PagesCase{"Ten", 10, 1, {{9, 1, 0, 0}}},
                                           PagesCase{"Nineteen", 19, 2, {{9, 9, 0, 1}, {1, 0, 1, 0}}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ReportScreenTest, ATileShowsItsActivitysIconAndTitle) {
  StartWithCompleted(3);
  OpenReport();
  const auto tiles = ReportScreen().leftPage->GetUsedItems();
  ASSERT_EQ(tiles.size(), 3u);
  // Index 1 is the second activity in order, 1.1.2; the object and the sprite share the name made
  // from its three numbers.
  const UIReportActivityItem& tile = *tiles[1];
  EXPECT_EQ(tile.object().name(), "a_1_1_2");
  EXPECT_EQ(tile.icon->spriteName(), "a_1_1_2");
  EXPECT_EQ(tile.label->text(), "Actividad 1.1.2");
  EXPECT_NE(tile.stretch.Get(), nullptr);
  EXPECT_FLOAT_EQ(tile.root->alpha(), 1);
}

TEST_F(ReportScreenTest, ErasingWhileTheReportIsClosedShowsEmptyPagesNextTime) {
  StartWithCompleted(10);
  OpenReport();
  // Ten completed activities put a tile on both pages, so the check after the reset covers the
  // right page as well as the left.
  ASSERT_EQ(ReportPage(true).size(), 1u);
  Tap(UI("Report/ButtonClose"));
  ASSERT_TRUE(RunUntil([this] { return Hidden(ReportScreen()); }));

  // The store is reset directly while the report is hidden, so the pages can only come out empty
  // if opening builds them again from the store.
  Report().DoReset();
  // The button back in its place first.
  Run(0.35f);
  Tap(UI("Settings/ButtonReport"));
  ASSERT_TRUE(RunUntil([this] { return Shown(ReportScreen()); }));
  Run(0.3f);
  EXPECT_TRUE(ReportPage(false).empty());
  EXPECT_TRUE(ReportPage(true).empty());
  EXPECT_FALSE(ArrowActive(false));
  EXPECT_FALSE(ArrowActive(true));
  EXPECT_TRUE(UI("Report/EmptyLabel").activeSelf());
}

TEST_F(ReportScreenTest, TheReportButtonSlidesAwayWhileTheReportIsOpenAndBackOnceItHasClosed) {
  StartWithCompleted(1);
  OpenLevelSelector();
  OpenSettings();
  engine::Object& button = UI("Settings/ButtonReport");
  // Read before the tap, since the button starts to move with it.
  const float home = button.transform().localPosition().x;
  Tap(button);
  Run(0.35f);
  EXPECT_FLOAT_EQ(button.transform().localPosition().x, 900);
  ASSERT_TRUE(Shown(ReportScreen()));
  Tap(UI("Report/ButtonClose"));
  ASSERT_TRUE(RunUntil([this] { return Hidden(ReportScreen()); }));
  // The button is still away at the moment the report has hidden; its way back starts only then
  // and is over 0.35 seconds later.
  EXPECT_NE(button.transform().localPosition().x, home);
  Run(0.35f);
  EXPECT_FLOAT_EQ(button.transform().localPosition().x, home);
  EXPECT_TRUE(Shown(SettingsScreen()));
}

}  // namespace
}  // namespace teacher_test

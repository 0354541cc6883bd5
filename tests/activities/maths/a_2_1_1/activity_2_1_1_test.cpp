/*
 * Plays the notebooks through the built scene: a tile tap sets a difficulty and deals a page to
 * each of four notebooks, taps turn the pages, and a check is right when all four show the same
 * page. The fixture copies the shipped folder and seeds the random numbers before each test; a
 * test that wants other limits must rewrite config.xml before Start loads it. From then on state
 * is read from the activity's own buttons, panels and notebooks, while simulated time moves only
 * as the test runs the world. Limits count pages, but page numbers are indices from 0.
 */
#include "activities/maths/a_2_1_1/logic/activity_2_1_1.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "activities/maths/a_2_1_1/interface/back_difficulty_button.h"
#include "activities/maths/a_2_1_1/interface/level.h"
#include "activities/maths/a_2_1_1/interface/notebook.h"
#include "activities/maths/a_2_1_1/scene.h"
#include "engine/audio/audio_source.h"
#include "engine/random/random.h"
#include "engine/scene/object.h"
#include "tests/activities/activity_fixture.h"

namespace {

using a_2_1_1::Interface::BackDifficultyButton;
using a_2_1_1::Interface::Level;
using a_2_1_1::Interface::Notebook;
using a_2_1_1::Logic::Activity_2_1_1;

// Has no trailing slash because it also names the root object itself, which AnswerSource looks up;
// Find and Tap add the slash.
constexpr std::string_view kRoot = "Activity_2_1_1";

// config.xml with these page limits, one var per difficulty.
std::string ConfigXml(const std::vector<int>& limits, int numberLevels) {
  // The declared number of levels is independent of how many limits follow, so a test can promise
  // more difficulties than it gives.
  std::string vars = "<var name=\"numberlevels\">" + std::to_string(numberLevels) + "</var>";
  for (std::size_t i = 0; i < limits.size(); ++i) {
    // Vars are named from 1: limits {3, 6} become "1" = 3 and "2" = 6.
    vars += "<var name=\"" + std::to_string(i + 1) + "\">" + std::to_string(limits[i]) + "</var>";
  }
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><config><vars>" + vars +
         "</vars><paths/><textures/><audios><audio id=\"1\"><path><es><![CDATA[page]]></es>"
         "<ca><![CDATA[page]]></ca></path></audio></audios></config>";
}

// The shipped activity folder copied into a fresh data folder, its scene built and loaded on its own.
class NotebooksTest : public activity_test::ActivityTest {
 protected:
  NotebooksTest() : ActivityTest(a_2_1_1::kActivity, a_2_1_1::BuildScene) {}

  // Runs before the test body, so a later WriteConfig replaces the shipped config in the copy. The
  // fixed seed makes the deals the same on every run.
  void SetUp() override {
    CopyShippedActivity();
    engine::random::Seed(7);
  }

  // Call it before Start, which loads the data; the file is not written again after that.
  void WriteConfig(const std::vector<int>& limits, int numberLevels) {
    Put("xmls/config.xml", ConfigXml(limits, numberLevels));
  }

  // Builds the scene and runs it until the activity has started.
  void Start() {
    StartAlone();
    ASSERT_TRUE(RunUntilLoaded(600));
  }

  // Hides the Find of the base: it takes a path below the root and returns a reference, so it is
  // for objects that must exist.
  engine::Object& Find(const std::string& path) {
    return *ActivityTest::Find(std::string(kRoot) + "/" + path);
  }
  Activity_2_1_1& activity() { return Activity<Activity_2_1_1>(); }
  // Numbered from 1, as the objects are named; the list from notebooks() starts at 0, so
  // notebook(1) is called by name and not by list position.
  Notebook& notebook(int n) {
    return *Find("UI/NotebooksPanel/Notebook" + std::to_string(n)).GetComponent<Notebook>();
  }
  std::vector<Notebook*> notebooks() {
    std::vector<Notebook*> out;
    for (const auto& handle : activity().notebookList) out.push_back(handle.Get());
    return out;
  }
  std::vector<int> Pages() {
    std::vector<int> out;
    for (Notebook* n : notebooks()) out.push_back(n->Number());
    return out;
  }
  // Counts the page objects switched on. One is the normal state, and the tests check it beside
  // Number(), which gives an index even when no page is on.
  static int ActivePages(const Notebook& n) {
    int count = 0;
    for (const auto& page : n.SpritesList()) count += page->activeSelf() ? 1 : 0;
    return count;
  }
  void Tap(const std::string& path) { ActivityTest::Tap(std::string(kRoot) + "/" + path); }
  void TapTile(int dif) { Tap("UI/DifficultyPanel/Level" + std::to_string(dif)); }
  void TapNotebook(int n) { Tap("UI/NotebooksPanel/Notebook" + std::to_string(n)); }
  void TapCheck() { Tap("UI/NotebooksPanel/ButtonCheck"); }
  void TapBack() { Tap("UI/NotebooksPanel/BottomLeft/ButtonBack"); }
  bool CheckEnabled() { return activity().validateButton->IsEnabled(); }
  // The back button is judged by its collider, since that is what lets a tap reach it.
  bool BackEnabled() { return activity().backdifficultyButton->ColliderEnabled(); }
  float DifficultyAlpha() { return activity().difficultyPanel->alpha(); }
  float NotebooksAlpha() { return activity().notebooksPanel->alpha(); }
  // The source on the activity's root, which plays the right and wrong sounds; tiles, notebooks
  // and the back button have sources of their own.
  engine::AudioSource& AnswerSource() { return *world->Find(kRoot)->GetComponent<engine::AudioSource>(); }
  // Every notebook on one page.
  void ShowAll(int page) {
    // Sets the pages directly, past the deal and the limit, so a test can build a right answer or
    // a page no deal gives.
    for (Notebook* n : notebooks()) n->ShowPage(page);
  }
  // A chosen difficulty with the notebooks shown and the buttons live.
  void Choose(int dif) {
    TapTile(dif);
    // Covers the 0.5 s wait, the 0.75 s fade out of the tiles and the 0.75 s fade in of the
    // notebooks: 2.0 s, with a little to spare.
    world.RunFor(2.1f);
  }
};

TEST_F(NotebooksTest, StartsWithTheLimitsOfConfigTheTilesShownAndTheNotebooksHidden) {
  Start();
  EXPECT_EQ(activity().LevelLimits(), (std::vector<int>{3, 6, 9}));
  // 0 means that no difficulty has been chosen yet; the tiles start at 1.
  EXPECT_EQ(activity().Difficulty(), 0);
  EXPECT_FLOAT_EQ(DifficultyAlpha(), 1);
  EXPECT_FLOAT_EQ(NotebooksAlpha(), 0);
  for (const auto& tile : activity().levelList) EXPECT_TRUE(tile->ColliderEnabled());
  EXPECT_FALSE(CheckEnabled());
  EXPECT_FALSE(BackEnabled());
  ASSERT_EQ(notebooks().size(), 4u);
  // The largest limit is 9, so each notebook needs at least nine pages.
  for (Notebook* n : notebooks()) EXPECT_GE(n->PageCount(), 9);
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(NotebooksTest, ATileDealsWithinItsLimitAndChangesThePanelsOnTime) {
  Start();
  TapTile(2);
  // The difficulty and the deal take effect with the tap itself; just the panels and buttons wait.
  EXPECT_EQ(activity().Difficulty(), 2);
  const Level& tile = *Find("UI/DifficultyPanel/Level2").GetComponent<Level>();
  const engine::AudioSource& tileSource = *tile.object().GetComponent<engine::AudioSource>();
  EXPECT_EQ(tileSource.clip(), tile.select);
  // Keeps the comparison above honest: two null clips would also be equal.
  ASSERT_NE(tile.select, nullptr);
  EXPECT_TRUE(tileSource.isPlaying());
  // The tiles stay tappable; the page sound goes on every notebook.
  for (const auto& t : activity().levelList) EXPECT_TRUE(t->ColliderEnabled());
  for (Notebook* n : notebooks()) {
    EXPECT_EQ(ActivePages(*n), 1);
    // Difficulty 2 has limit 6, so a deal gives indices 0 to 4.
    EXPECT_LT(n->Number(), 5);
    const auto* source = n->object().GetComponent<engine::AudioSource>();
    ASSERT_NE(activity().Audio("1"), nullptr);
    EXPECT_EQ(source->clip(), activity().Audio("1"));
  }

  // The buttons go live between 0.45 s and 0.55 s after the tap, and the tiles are still fully
  // shown at the first of these.
  world.RunFor(0.45f);
  EXPECT_FALSE(CheckEnabled());
  EXPECT_FLOAT_EQ(DifficultyAlpha(), 1);
  world.RunFor(0.1f);
  EXPECT_TRUE(CheckEnabled());
  EXPECT_TRUE(BackEnabled());
  // 0.375 s into a linear fade of 0.75 s: half way.
  world.RunFor(0.325f);
  EXPECT_NEAR(DifficultyAlpha(), 0.5f, 0.05f);
  EXPECT_FLOAT_EQ(NotebooksAlpha(), 0);
  // Now 1.625 s after the tap. The tiles finished fading at 1.25 s, and the notebooks, whose fade
  // starts only then, are 0.375 s into theirs.
  world.RunFor(0.75f);
  EXPECT_FLOAT_EQ(DifficultyAlpha(), 0);
  EXPECT_NEAR(NotebooksAlpha(), 0.5f, 0.1f);
  world.RunFor(0.5f);
  EXPECT_FLOAT_EQ(NotebooksAlpha(), 1);
}

TEST_F(NotebooksTest, StartPagesAreEveryPageButTheLastOfTheLimit) {
  Start();
  struct Case {
    int difficulty;
    int limit;
  };
  for (const Case c : {Case{1, 3}, Case{2, 6}, Case{3, 9}}) {
    std::set<int> seen;
    // Four notebooks over 60 deals give 240 draws for at most eight pages, enough for each page
    // that can be dealt to turn up.
    for (int deal = 0; deal < 60; ++deal) {
      activity().SetDifficulty(c.difficulty);
      for (Notebook* n : notebooks()) {
        EXPECT_EQ(ActivePages(*n), 1);
        seen.insert(n->Number());
      }
    }
    std::set<int> expected;
    // Stops one short of the last page: limit 3 expects {0, 1} and limit 9 expects 0 to 7.
    for (int page = 0; page < c.limit - 1; ++page) expected.insert(page);
    EXPECT_EQ(seen, expected) << "difficulty " << c.difficulty;
  }
}

TEST_F(NotebooksTest, TapsTurnToTheNextPageAndAfterTheLastOfTheLimitToTheFirst) {
  Start();
  struct Case {
    int difficulty;
    int from;  // page index
    int to;
  };
  const Case cases[] = {
      {1, 0, 1}, {1, 1, 2}, {1, 2, 0},  // limit 3: the third page leads to the first
      {2, 4, 5}, {2, 5, 0},             // limit 6
      {3, 7, 8}, {3, 8, 0},             // limit 9, every page
      {1, 7, 0},                        // a page left from a larger limit: back to the first
  };
  for (const Case& c : cases) {
    // The order counts: setting the difficulty deals new pages, so the starting page has to be set
    // after it.
    activity().SetDifficulty(c.difficulty);
    notebook(2).ShowPage(c.from);
    TapNotebook(2);
    EXPECT_EQ(notebook(2).Number(), c.to) << "difficulty " << c.difficulty << " from " << c.from;
    EXPECT_EQ(ActivePages(notebook(2)), 1);
  }
  // Taps on and on never show a page beyond the limit.
  activity().SetDifficulty(2);
  std::set<int> seen;
  // Twenty taps go more than three times round the six pages, whichever page the deal began with.
  for (int tap = 0; tap < 20; ++tap) {
    TapNotebook(1);
    seen.insert(notebook(1).Number());
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_TRUE(notebook(1).object().GetComponent<engine::AudioSource>()->isPlaying());
}

TEST_F(NotebooksTest, NoActivePageReadsAsTheFirst) {
  Start();
  // An index of -1 switches every page off. Number() then falls back to 0, the same as for the
  // first page, so the count of active pages is what tells them apart.
  notebook(1).ShowPage(-1);
  EXPECT_EQ(notebook(1).Number(), 0);
  EXPECT_EQ(ActivePages(notebook(1)), 0);
}

TEST_F(NotebooksTest, ARightCheckCheersCompletesAndDealsAnewAfterTwoAndAHalfSeconds) {
  Start();
  // Declared before the connection and so destroyed after it, which keeps the counter alive as
  // long as the handler that refers to it.
  int statusChanges = 0;
  engine::ScopedConnection status =
      activity().OnStatusChanged.Connect([&](Common::Logic::Activity&) { ++statusChanges; });
  Choose(3);
  // The last page of the limit is one a deal never gives, so a new deal shows on every notebook.
  ShowAll(8);
  TapCheck();
  EXPECT_FALSE(CheckEnabled());
  EXPECT_FALSE(BackEnabled());
  EXPECT_TRUE(activity().sheep->IsPlaying());
  EXPECT_TRUE(activity().Completed());
  EXPECT_EQ(statusChanges, 1);
  // The clip is chosen at the check but starts later: it is still silent here and playing 0.55 s
  // on.
  EXPECT_EQ(AnswerSource().clip(), activity().ok);
  EXPECT_FALSE(AnswerSource().isPlaying());

  world.RunFor(0.55f);
  EXPECT_TRUE(AnswerSource().isPlaying());
  world.RunFor(1.85f);  // 2.4 s after the check
  EXPECT_FALSE(CheckEnabled());
  EXPECT_EQ(Pages(), (std::vector<int>{8, 8, 8, 8}));
  // This brings the time to 2.55 s, so the new deal and the live buttons must arrive in the 0.15 s
  // since the last look.
  world.RunFor(0.15f);
  EXPECT_TRUE(CheckEnabled());
  EXPECT_TRUE(BackEnabled());
  for (Notebook* n : notebooks()) {
    // Limit 9 deals indices 0 to 7, so any notebook still on 8 was not dealt again.
    EXPECT_LT(n->Number(), 8);
    EXPECT_EQ(ActivePages(*n), 1);
  }

  // Every right check marks the activity completed again; it stays completed.
  ShowAll(3);
  TapCheck();
  EXPECT_EQ(statusChanges, 2);
  EXPECT_TRUE(activity().Completed());
}

TEST_F(NotebooksTest, AWrongCheckSoundsAndKeepsThePages) {
  Start();
  Choose(2);
  notebook(1).ShowPage(0);
  notebook(2).ShowPage(0);
  // One notebook out of four differs, the smallest mistake there can be.
  notebook(3).ShowPage(1);
  notebook(4).ShowPage(0);
  TapCheck();
  EXPECT_FALSE(activity().sheep->IsPlaying());
  EXPECT_FALSE(activity().Completed());
  EXPECT_EQ(AnswerSource().clip(), activity().wrong);
  ASSERT_NE(activity().wrong, nullptr);
  // If both outcomes shared a clip, comparing clips would not show which answer was given.
  EXPECT_NE(activity().wrong, activity().ok);
  world.RunFor(0.55f);
  EXPECT_TRUE(AnswerSource().isPlaying());
  // About 3 s after the check the buttons are back, but unlike after a right answer there is no
  // new deal, so the child can mend the pages.
  world.RunFor(2.5f);
  EXPECT_TRUE(CheckEnabled());
  EXPECT_TRUE(BackEnabled());
  EXPECT_EQ(Pages(), (std::vector<int>{0, 0, 1, 0}));
}

TEST_F(NotebooksTest, WhileTheAnswerIsPendingTheButtonsTakeNoTapsButTheNotebooksTurn) {
  Start();
  Choose(1);
  ShowAll(0);
  notebook(4).ShowPage(1);
  TapCheck();
  // Well inside the 2.5 s for which the buttons stay dead after a check.
  world.RunFor(1.f);
  EXPECT_FALSE(CheckEnabled());
  EXPECT_FALSE(BackEnabled());
  TapNotebook(4);
  // Index 2 is the last page of limit 3, so a plain turn from 1 lands there without wrapping.
  EXPECT_EQ(notebook(4).Number(), 2);
}

TEST_F(NotebooksTest, BackBringsTheTilesAgainAndAnotherDifficultyDealsWithinItsLimit) {
  Start();
  Choose(3);
  ShowAll(8);
  TapBack();
  EXPECT_FALSE(CheckEnabled());
  EXPECT_FALSE(BackEnabled());
  const auto& back = *Find("UI/NotebooksPanel/BottomLeft/ButtonBack").GetComponent<BackDifficultyButton>();
  const auto& backSource = *back.object().GetComponent<engine::AudioSource>();
  ASSERT_NE(back.click, nullptr);
  EXPECT_EQ(backSource.clip(), back.click);
  EXPECT_TRUE(backSource.isPlaying());
  // The way back keeps the times of the way in: nothing fades in the first 0.5 s, the notebooks
  // are gone by 1.25 s and the tiles are full by 2.0 s. The looks fall at 0.45, 1.3 and 2.05 s.
  world.RunFor(0.45f);
  EXPECT_FLOAT_EQ(NotebooksAlpha(), 1);
  world.RunFor(0.85f);
  EXPECT_FLOAT_EQ(NotebooksAlpha(), 0);
  world.RunFor(0.75f);
  EXPECT_FLOAT_EQ(DifficultyAlpha(), 1);
  for (const auto& tile : activity().levelList) EXPECT_TRUE(tile->ColliderEnabled());

  TapTile(1);
  EXPECT_EQ(activity().Difficulty(), 1);
  // Limit 3 deals index 0 or 1, so no notebook keeps the 8 set before going back.
  for (Notebook* n : notebooks()) EXPECT_LT(n->Number(), 2);
  world.RunFor(2.1f);
  EXPECT_TRUE(CheckEnabled());
  EXPECT_FLOAT_EQ(NotebooksAlpha(), 1);
}

TEST_F(NotebooksTest, DataThatCannotBePlayedIsNamedAtStartAndItsTileIsRefused) {
  // Breaks two rules at once: 12 is more than the nine pages of a notebook, and the third tile of
  // the scene is left without a limit. Both are logged at start, in order of difficulty.
  WriteConfig({3, 12}, 2);
  Start();
  const std::vector<std::string> expected = {
      "Activity_2_1_1: the page limit 12 of difficulty 2 is not within the notebooks' 9 pages",
      "Activity_2_1_1: the tile of difficulty 3 has no page limit in config.xml"};
  EXPECT_EQ(Errors(), expected);

  world.log().Clear();
  TapTile(3);
  // The refused tile leaves the difficulty as it was, so nothing is dealt.
  EXPECT_EQ(activity().Difficulty(), 0);
  EXPECT_EQ(Errors(), std::vector<std::string>{"Activity_2_1_1: difficulty 3 has no page limit"});
  // A limit above the page count turns through the pages the notebooks have.
  TapTile(2);
  std::set<int> seen;
  // Twelve taps pass all nine pages and go on past the wrap; one active page after each tap shows
  // that none of them lands on a page that does not exist.
  for (int tap = 0; tap < 12; ++tap) {
    TapNotebook(1);
    seen.insert(notebook(1).Number());
    EXPECT_EQ(ActivePages(notebook(1)), 1);
  }
  EXPECT_EQ(seen.size(), 9u);
}

TEST_F(NotebooksTest, AnAbsurdNumberOfDifficultiesStopsAtTheVarsConfigHas) {
  WriteConfig({3, 6}, 2000000000);
  Start();
  // Three vars: "numberlevels", "1" and "2"; the third difficulty asked for is a miss.
  EXPECT_EQ(activity().LevelLimits(), (std::vector<int>{3, 6, 0}));
  const auto errors = Errors();
  // Must be an ASSERT, because front() on an empty vector is undefined. Just the first error is
  // compared, so others may follow it.
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors.front(), "Activity Query Error: Asking for the var named \"3\", not found in the XML.");
}

}  // namespace

TEST_F(NotebooksTest, EveryTileNotebookAndButtonIsWholeAndTappableOnEveryScreenShape) {
  Start();
  // Tries every path on each screen shape. The check returns text, and an empty string means the
  // object passed, so a failure prints what it returned.
  auto expectAll = [&](const std::vector<std::string>& paths) {
    for (const ScreenShape shape : kScreenShapes) {
      SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
      SetScreen(shape);
      // Lets a frame run on the new shape before the objects are measured.
      world.Step();
      for (const std::string& path : paths) EXPECT_EQ(WholeAndTappable(Find(path)), "");
    }
  };
  expectAll({"UI/DifficultyPanel/Level1", "UI/DifficultyPanel/Level2", "UI/DifficultyPanel/Level3"});
  // The notebooks panel is hidden and its buttons are dead until a difficulty is chosen, so its
  // objects are tested after this.
  Choose(1);
  expectAll({"UI/NotebooksPanel/Notebook1", "UI/NotebooksPanel/Notebook2", "UI/NotebooksPanel/Notebook3",
             "UI/NotebooksPanel/Notebook4", "UI/NotebooksPanel/ButtonCheck",
             "UI/NotebooksPanel/BottomLeft/ButtonBack"});
}

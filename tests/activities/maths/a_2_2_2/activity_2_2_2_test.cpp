// Continuing picture patterns, played through its scene: the four patterns in a random order, the
// checks of both kinds of level, the timing between levels, the hints, and the end.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "activities/maths/a_2_2_2/interface/draggable_item.h"
#include "activities/maths/a_2_2_2/interface/item.h"
#include "activities/maths/a_2_2_2/logic/activity_2_2_2.h"
#include "activities/maths/a_2_2_2/scene.h"
#include "engine/physics/collider2d.h"
#include "engine/random/random.h"
#include "engine/ui/ui_inspect.h"
#include "engine/ui/ui_label.h"
#include "framework/interface/ui_validate_button.h"
#include "tests/activities/activity_fixture.h"
#include "tests/activities/drag_touch.h"

namespace {

using a_2_2_2::Interface::DraggableItem;
using a_2_2_2::Interface::DragItem;
using a_2_2_2::Interface::DropItem;
using a_2_2_2::Logic::Activity_2_2_2;

// Plays the activity through its built scene with the shipped data: the fixture works out the
// answer to the current level, drags tray pictures onto the places and taps the check button. The
// helpers for the answer, the places and the tray all branch on the same level bound and read the
// current level at the moment of the call. They therefore belong after a level has come up, and
// the value at an index goes to the place at that index. World time is moved by hand, so the tests
// can look just before and just after a delay.
const std::string kRoot = "Activity_2_2_2/UI/";

class PatternsTest : public activity_test::ActivityTest {
 protected:
  // The base class, which holds the world, is built before the members, so the touch helper can be
  // given it here.
  PatternsTest() : ActivityTest(a_2_2_2::kActivity, a_2_2_2::BuildScene), touch(world) {}

  void Start(const std::string& culture = "es", unsigned seed = 1) {
    // Seeding comes before the activity starts, so a draw made while it loads is the same on each
    // run with that seed.
    engine::random::Seed(seed);
    UseShippedActivity();
    StartAlone(culture);
    ASSERT_TRUE(RunUntilLoaded());
    world.RunFor(0.6f);
  }
  Activity_2_2_2& Activity() { return ActivityTest::Activity<Activity_2_2_2>(); }
  Common::Interface::UIValidateButton& Check() {
    return *Find(kRoot + "ButtonCheck")->GetComponent<Common::Interface::UIValidateButton>();
  }

  // The values the row's places 4 to 9 want on a pattern level, or the two gaps on a later one.
  std::vector<int> Wanted() {
    const int level = Activity().CurrentLevel();
    if (level > Activity_2_2_2::kPatternLevels) {
      // Levels count on from the pattern levels, so level 5 reads entry 0 and level 7 entry 2. The
      // gap is the fourth value of both rows, hence index 3.
      const auto& rows = Activity_2_2_2::kSequences[static_cast<std::size_t>(level - 5)];
      return {rows.first[3], rows.second[3]};
    }
    // Sublevels count from 1 and the table from 0.
    const auto& shown =
        Activity_2_2_2::kPatterns[static_cast<std::size_t>(Activity().CurrentSublevel() - 1)].shown;
    std::vector<int> out;
    // The three shown values repeat over the six places: shown 2, 5, 1 gives 2, 5, 1, 2, 5, 1 for
    // places 4 to 9.
    for (int p = 0; p < 6; ++p) out.push_back(shown[static_cast<std::size_t>(p % 3)]);
    return out;
  }
  // Keeps the order of Wanted, place 4 first or row 1 first, because Fill pairs the two lists by
  // index.
  std::vector<engine::Object*> Places() {
    const int level = Activity().CurrentLevel();
    if (level > Activity_2_2_2::kPatternLevels) {
      const std::string group = kRoot + "Group" + std::to_string(level) + "/";
      return {Find(group + "Row1/Place"), Find(group + "Row2/Place")};
    }
    std::vector<engine::Object*> out;
    for (int p = 4; p <= 9; ++p) out.push_back(Find(kRoot + "Pattern/Row/Place" + std::to_string(p)));
    return out;
  }
  // The path ends in a slash so that an item's name can be added directly. Fill cuts the slash off
  // to find the tray itself.
  std::string TrayPath() {
    const int level = Activity().CurrentLevel();
    return level > Activity_2_2_2::kPatternLevels ? kRoot + "Group" + std::to_string(level) + "/Tray/"
                                                  : kRoot + "Pattern/Tray/";
  }
  // Drops, for each place, a free tray picture of the value given.
  void Fill(const std::vector<int>& values) {
    const std::vector<engine::Object*> places = Places();
    // A value can be wanted more than once, so pictures already dropped are remembered and a
    // second 2 takes another picture instead of moving the first one again.
    std::set<engine::Object*> used;
    engine::Object* tray = Find(TrayPath().substr(0, TrayPath().size() - 1));
    for (std::size_t i = 0; i < values.size(); ++i) {
      engine::Object* piece = nullptr;
      for (int c = 0; c < tray->childCount() && piece == nullptr; ++c) {
        engine::Object& child = tray->child(c);
        const auto* item = child.GetComponent<DragItem>();
        if (item != nullptr && item->Identifier() == values[i] && !used.contains(&child)) piece = &child;
      }
      // A failed ASSERT leaves this helper but not the test that called it, so later failures in
      // the same test may only follow from this one.
      ASSERT_NE(piece, nullptr) << "no free picture " << values[i];
      used.insert(piece);
      ASSERT_TRUE(touch.Drag(*piece, *places[i]));
    }
    world.RunFor(0.4f);
  }
  // The wanted values with the first two that differ swapped.
  std::vector<int> Swapped() {
    // Swapping keeps the same set of values, so the tray can still supply them: 2, 5, 1, 2, 5, 1
    // becomes 5, 2, 1, 2, 5, 1. If all values were equal the list would come back unchanged, and
    // so be the right answer.
    std::vector<int> values = Wanted();
    for (std::size_t i = 1; i < values.size(); ++i) {
      if (values[i] != values[0]) {
        std::swap(values[0], values[i]);
        break;
      }
    }
    return values;
  }
  void SolveAndWait() {
    Fill(Wanted());
    Tap(kRoot + "ButtonCheck");
    // Long enough for the delay after a right check to pass, so on return the next level is the
    // current one.
    world.RunFor(2.1f);
  }

  activity_test::DragTouch touch;
};

TEST_F(PatternsTest, ThePatternLevelsComeInARandomOrderEachOnce) {
  Start();
  std::vector<int> seen;
  for (int level = 1; level <= 4; ++level) {
    ASSERT_EQ(Activity().CurrentLevel(), level);
    seen.push_back(Activity().CurrentSublevel());
    // Three shown pictures and a tray of exactly the six the pattern needs.
    std::vector<int> tray;
    for (int i = 1; i <= 6; ++i)
      tray.push_back(Find(TrayPath() + "Item" + std::to_string(i))->GetComponent<DragItem>()->Identifier());
    std::vector<int> wanted = Wanted();
    // The tray's own order does not matter, so both lists are sorted and compared as collections,
    // repeats included.
    std::sort(tray.begin(), tray.end());
    std::sort(wanted.begin(), wanted.end());
    EXPECT_EQ(tray, wanted);
    SolveAndWait();
  }
  // Four sublevels that sort to 1, 2, 3, 4 can hold neither a repeat nor a gap, whatever order
  // they were drawn in.
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(Activity().CurrentLevel(), 5);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(PatternsTest, AWrongPatternSendsThePicturesHomeAfterTwoSecondsAndWantsSixNewDrops) {
  Start();
  const int sublevel = Activity().CurrentSublevel();
  engine::Object& first = *Find(TrayPath() + "Item1");
  const engine::Vec3 home = first.transform().localPosition();
  // The second attempt shows that the first left nothing behind: the places take drops again and
  // the check comes on after six new ones.
  for (int attempt = 1; attempt <= 2; ++attempt) {
    SCOPED_TRACE(attempt);
    Fill(Swapped());
    EXPECT_TRUE(Check().IsEnabled());
    // The result is dropped on purpose: it clears the sounds started by the drags, so the next
    // reading holds just what the tap started.
    TakeStarted();
    Tap(kRoot + "ButtonCheck");
    world.Step();
    EXPECT_EQ(TakeStarted(), (std::vector<std::string>{"audios/wrong"}));
    EXPECT_FALSE(Check().IsEnabled());
    // One step and 1.9 s stay short of the two seconds, so the picture must still be on its place.
    // The 0.7 s below covers the rest of the wait and the way home.
    world.RunFor(1.9f);
    EXPECT_NE(first.transform().localPosition().y, home.y) << "still on its place";
    world.RunFor(0.7f);
    EXPECT_FLOAT_EQ(first.transform().localPosition().y, home.y);
    EXPECT_EQ(Activity().CurrentLevel(), 1);
    EXPECT_EQ(Activity().CurrentSublevel(), sublevel);
    // With the count back at 0, the check cannot come on from drops made in the earlier attempt.
    EXPECT_EQ(Activity().ItemsPut(), 0);
  }
  Fill(Wanted());
  Tap(kRoot + "ButtonCheck");
  EXPECT_TRUE(Activity().Validated());
}

TEST_F(PatternsTest, TheLaterLevelsWantTheirGapsAndTheLastOneEndsTheActivity) {
  Start("ca");
  for (int level = 1; level <= 4; ++level) SolveAndWait();
  struct Case {
    int level;
    std::vector<int> gaps;
  };
  // The gaps are written out here as well as read from the table through Wanted, so a change to
  // the shipped sequences shows up as a failure.
  for (const Case& c : std::vector<Case>{{5, {3, 2}}, {6, {1, 4}}, {7, {1, 4}}}) {
    SCOPED_TRACE(c.level);
    ASSERT_EQ(Activity().CurrentLevel(), c.level);
    EXPECT_EQ(Wanted(), c.gaps);
    // A wrong answer first: the places take drops again and the row of the patterns stays hidden.
    Fill({c.gaps[1], c.gaps[0]});
    // The two gaps differ on each of these levels, so exchanging them is a wrong answer made from
    // pictures the tray has.
    Tap(kRoot + "ButtonCheck");
    EXPECT_FALSE(Activity().Validated());
    world.RunFor(2.6f);
    for (engine::Object* place : Places()) EXPECT_TRUE(place->GetComponent<engine::Collider2D>()->enabled());
    EXPECT_FALSE(engine::IsTappable(*Find(kRoot + "Pattern/Tray/Item1")));
    // The last level is not solved with SolveAndWait, because its wait would run past the moment
    // at which the activity must still be uncompleted.
    if (c.level < 7) {
      SolveAndWait();
    } else {
      Fill(Wanted());
      Tap(kRoot + "ButtonCheck");
    }
  }
  EXPECT_FALSE(Activity().Completed());
  world.RunFor(2.1f);
  EXPECT_TRUE(Activity().Completed());
  EXPECT_EQ(Find(kRoot + "AnimatedText")->GetComponent<engine::UILabel>()->text(), "Ho has aconseguit!");
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(PatternsTest, HintsShowOnTheFirstLevelOnly) {
  Start();
  // A hint that does not exist and one that is switched off both count as not shown, so the world
  // is searched directly and a null result is accepted.
  auto hintShown = [&](const std::string& path) {
    engine::Object* hint = world->Find(path + "/Hint");
    return hint != nullptr && hint->activeSelf();
  };
  // The value of place 4 is in the tray at least twice, since the pattern repeats, yet just one of
  // those pictures may carry the hint.
  const int firstValue = Wanted()[0];
  int hinted = 0;
  for (int i = 1; i <= 6; ++i) {
    const std::string item = TrayPath() + "Item" + std::to_string(i);
    if (hintShown(item)) {
      ++hinted;
      EXPECT_EQ(Find(item)->GetComponent<DragItem>()->Identifier(), firstValue);
    }
  }
  EXPECT_EQ(hinted, 1);
  EXPECT_TRUE(hintShown(kRoot + "Pattern/Row/Place4"));
  // Invisible boards take no touches.
  EXPECT_FALSE(engine::IsTappable(*Find(kRoot + "Group5/Tray/Item1")));
  SolveAndWait();
  for (int i = 1; i <= 6; ++i) EXPECT_FALSE(hintShown(TrayPath() + "Item" + std::to_string(i)));
  EXPECT_FALSE(hintShown(kRoot + "Pattern/Row/Place4"));
}

}  // namespace

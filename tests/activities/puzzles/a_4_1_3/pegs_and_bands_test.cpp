// Pegs and rubber bands played with real touches: the drop rules of single and double bands, the
// preview, moving a band, the row check, the palette's colours, a wrong and a right check (pressed
// twice), the whole game, and level data with sizes or colours outside the tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "activities/puzzles/a_4_1_3/logic/activity_4_1_3.h"
#include "activities/puzzles/a_4_1_3/logic/hand.h"
#include "activities/puzzles/a_4_1_3/logic/rubber.h"
#include "activities/puzzles/a_4_1_3/logic/rubber_creator.h"
#include "activities/puzzles/a_4_1_3/logic/rubber_drop.h"
#include "activities/puzzles/a_4_1_3/logic/rubber_row.h"
#include "activities/puzzles/a_4_1_3/scene.h"
#include "engine/audio/audio_source.h"
#include "engine/random/random.h"
#include "engine/ui/ui_inspect.h"
#include "framework/logic/activity_controller.h"
#include "tests/activities/activity_fixture.h"
#include "tests/activities/drag_touch.h"

namespace {

using a_4_1_3::Logic::Activity_4_1_3;
using a_4_1_3::Logic::Rubber;
using a_4_1_3::Logic::RubberDrop;
using Colour = Rubber::RubberColor;
using Size = Rubber::RubberSize;

const std::string kUi = "Activity_4_1_3/UI/";
const std::string kCheck = kUi + "ButtonCheck";
// The hands' slide and the bands' flights, with a margin.
constexpr float kSettle = 0.8f;

class PegsAndBandsTest : public activity_test::ActivityTest {
 protected:
  PegsAndBandsTest() : ActivityTest(a_4_1_3::kActivity, a_4_1_3::BuildScene), touch(world) {}

  Activity_4_1_3& Game() { return Activity<Activity_4_1_3>(); }

  void Load(bool shell = false) {
    engine::random::Seed(2);
    if (shell) {
      StartInShell("es");
    } else {
      StartAlone("es");
    }
    ASSERT_TRUE(RunUntilLoaded());
    world.RunFor(kSettle);
  }
  void Start() {
    UseShippedActivity();
    Load();
  }

  std::string PegPath(bool right, int row, int column) {
    return kUi + (right ? "HandRightPlace/HandRight" : "HandLeftPlace/HandLeft") + "/Row" +
           std::to_string(row) + "/Peg" + std::to_string(column);
  }
  RubberDrop& Peg(int row, int column, bool right = true) {
    return *Find(PegPath(right, row, column))->GetComponent<RubberDrop>();
  }
  // Found through the activity: a slot switched off is not found by its path.
  Rubber& SlotBand(int n) { return *Game().rubbers[static_cast<std::size_t>(n - 1)].Get(); }
  engine::Object& Slot(int n) { return SlotBand(n).object(); }
  // The first palette slot showing a band of that size and colour (1 to 6).
  int SlotOf(Size size, Colour colour) {
    for (int n = 1; n <= 6; ++n)
      if (SlotBand(n).Size() == size && SlotBand(n).Color() == colour) return n;
    ADD_FAILURE() << "no slot shows that band";
    return 1;
  }
  // A band from a slot onto a peg of the child's hand, by touch.
  void Lay(int slot, int row, int column) {
    ASSERT_TRUE(touch.Drag(Slot(slot), *Find(PegPath(true, row, column))));
    world.RunFor(kSettle);
  }
  // The level's pattern copied onto the child's hand.
  void Copy() {
    const auto& level = Game().LevelsData().Levels[static_cast<std::size_t>(Game().CurrentLevelIndex() - 1)];
    for (std::size_t r = 0; r < level.rows.size(); ++r) {
      for (const auto& col : level.rows[r].cols) {
        Lay(SlotOf(static_cast<Size>(col.size), static_cast<Colour>(col.color)), static_cast<int>(r) + 1,
            col.index + 1);
      }
    }
  }
  bool CheckLive() { return Game().validateButton->IsEnabled(); }
  std::string Playing() {
    const auto* source = Game().object().GetComponent<engine::AudioSource>();
    return source->isPlaying() && source->clip() != nullptr ? source->clip()->Name() : "";
  }
  int BandsOnTheChildsHand() {
    int bands = 0;
    for (int r = 1; r <= 3; ++r)
      for (int c = 1; c <= 4; ++c) bands += Peg(r, c).Dropped() ? 1 : 0;
    return bands;
  }

  activity_test::DragTouch touch;
};

// Where a band lands on row 1: its anchor peg and what each peg holds afterwards (1-based columns;
// 0: the drop is refused and nothing lies there).
struct Drop {
  const char* name;
  Size size;
  int taken;   // a peg already holding a single band before the drop, 0 for none
  int column;  // where the band is let go
  int anchor;
  std::vector<int> held;
};

class A_4_1_3DropRules : public PegsAndBandsTest, public ::testing::WithParamInterface<Drop> {};

TEST_P(A_4_1_3DropRules, PutTheBandOnTheRightPegs) {
  Start();
  const Drop& drop = GetParam();
  // Level 1's palette: a red single band in slot 1, the doubles in slots 4 to 6.
  if (drop.taken != 0) Lay(2, 1, drop.taken);
  Lay(drop.size == Size::OneOne ? 1 : 4, 1, drop.column);
  const auto* band = Peg(1, drop.column).Target();
  std::vector<int> held;
  for (int c = 1; c <= 4; ++c) {
    if (Peg(1, c).Target() != nullptr && c != drop.taken) held.push_back(c);
  }
  EXPECT_EQ(held, drop.held);
  for (int c = 1; c <= 4; ++c) {
    if (c == drop.taken) continue;
    EXPECT_EQ(Peg(1, c).Dropped(), c == drop.anchor) << "peg " << c;
  }
  if (drop.anchor != 0) {
    ASSERT_NE(band, nullptr);
    const engine::Object& centre = drop.size == Size::OneOne ? Peg(1, drop.anchor).object()
                                   : drop.anchor == 4        ? *Peg(1, drop.anchor).offsetLeft.Get()
                                                             : *Peg(1, drop.anchor).offsetRight.Get();
    EXPECT_NEAR(band->transform().position().x, centre.transform().position().x, 0.5f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, A_4_1_3DropRules,
    ::testing::Values(Drop{"SingleOnAnyPeg", Size::OneOne, 0, 4, 4, {4}},
                      Drop{"DoubleReachesToTheNextPeg", Size::OneTwo, 0, 2, 2, {2, 3}},
                      Drop{"DoubleOnTheLastPegLiesOnTheLastTwo", Size::OneTwo, 0, 4, 3, {3, 4}},
                      Drop{"DoubleOnTheLastPegWithThePegBeforeTakenIsRefused", Size::OneTwo, 3, 4, 0, {}},
                      Drop{"DoubleBeforeATakenPegIsRefused", Size::OneTwo, 2, 1, 0, {}},
                      Drop{"OnATakenPegIsRefused", Size::OneOne, 3, 3, 0, {}}),
    [](const ::testing::TestParamInfo<Drop>& param) { return std::string(param.param.name); });

TEST_F(PegsAndBandsTest, AMovedDoubleBandFreesBothOldPegsAndThePreviewShowsOnlyOverEmptyPegs) {
  Start();
  Lay(4, 1, 1);
  ASSERT_NE(Peg(1, 2).Target(), nullptr);
  // Picked up from the hand and laid on row 2.
  ASSERT_TRUE(touch.Drag(Peg(1, 1).Target()->object(), *Find(PegPath(true, 2, 2))));
  world.RunFor(kSettle);
  EXPECT_EQ(Peg(1, 1).Target(), nullptr);
  EXPECT_EQ(Peg(1, 2).Target(), nullptr);
  EXPECT_FALSE(Peg(1, 1).Dropped());
  EXPECT_TRUE(Peg(2, 2).Dropped());
  EXPECT_NE(Peg(2, 3).Target(), nullptr);
  EXPECT_EQ(BandsOnTheChildsHand(), 1);

  // A finger holding a single band over an empty peg, then over the taken one.
  const auto from = engine::TouchPointOf(Slot(1));
  const auto empty = engine::TouchPointOf(Peg(3, 1).object());
  const auto taken = engine::TouchPointOf(Peg(2, 2).object());
  ASSERT_TRUE(from && empty && taken);
  touch.Press(*from);
  touch.Glide(*from, *empty, 6);
  world.RunFor(0.6f);
  EXPECT_NEAR(Peg(3, 1).one->alpha(), 0.5f, 1e-3);
  touch.Glide(*empty, *taken, 4);
  world.RunFor(0.6f);
  EXPECT_NEAR(Peg(3, 1).one->alpha(), 0, 1e-3);
  EXPECT_NEAR(Peg(2, 2).one->alpha(), 0, 1e-3);
  touch.Release(*taken);
  world.RunFor(kSettle);
  EXPECT_FALSE(Peg(3, 1).Dropped());
  EXPECT_EQ(BandsOnTheChildsHand(), 1);
}

// The row test: level 1's pattern is a red single band on row 1, peg 2.
struct Answer {
  const char* name;
  std::vector<std::pair<int, int>> bands;  // (slot, peg) on row 1
  bool right;
};

class A_4_1_3RowCheck : public PegsAndBandsTest, public ::testing::WithParamInterface<Answer> {};

TEST_P(A_4_1_3RowCheck, PassesOnlyTheSameBandsOnTheSamePegs) {
  Start();
  for (const auto& [slot, peg] : GetParam().bands) Lay(slot, 1, peg);
  EXPECT_EQ(Game().handLeft->CheckAnswer(*Game().HandRight()), GetParam().right);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, A_4_1_3RowCheck,
    ::testing::Values(Answer{"TheSame", {{1, 2}}, true}, Answer{"OnePegOff", {{1, 3}}, false},
                      Answer{"AnotherColour", {{2, 2}}, false}, Answer{"ADoubleInstead", {{4, 2}}, false},
                      Answer{"AnExtraBand", {{1, 2}, {2, 4}}, false}, Answer{"Nothing", {}, false}),
    [](const ::testing::TestParamInfo<Answer>& param) { return std::string(param.param.name); });

TEST_F(PegsAndBandsTest, ThePaletteOffersThePatternsBandsAndDistinctDistractorsNeverWhite) {
  Start();
  for (int level = 1; level <= 6; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const auto& data = Game().LevelsData().Levels[static_cast<std::size_t>(level - 1)];
    std::multiset<std::pair<int, int>> wanted, offered;
    std::set<int> patternColours;
    for (const auto& band : data.colors) {
      wanted.insert({band.size, band.color});
      patternColours.insert(band.color);
    }
    std::vector<int> distractors;
    for (int n = 1; n <= 6; ++n) {
      const Rubber& band = SlotBand(n);
      EXPECT_NE(band.Color(), Colour::White);
      const std::pair<int, int> shown{static_cast<int>(band.Size()), static_cast<int>(band.Color())};
      if (wanted.count(shown) > offered.count(shown)) {
        offered.insert(shown);
      } else {
        distractors.push_back(static_cast<int>(band.Color()));
      }
    }
    EXPECT_EQ(offered, wanted);
    const std::set<int> distinct(distractors.begin(), distractors.end());
    EXPECT_EQ(distinct.size(), distractors.size());
    for (const int colour : distractors) EXPECT_EQ(patternColours.count(colour), 0u);
    // Two bands of one size take the first two slots of that size.
    if (level == 5) {
      EXPECT_EQ(SlotBand(1).Color(), Colour::Green);
      EXPECT_EQ(SlotBand(2).Color(), Colour::Green);
    }
    if (level < 6) {
      Copy();
      Tap(kCheck);
      world.RunFor(1.5f);
    }
  }
  EXPECT_TRUE(Errors().empty());
}

TEST_F(PegsAndBandsTest, AWrongCheckSendsTheBandsBackAndKeepsPatternAndPalette) {
  Start();
  Lay(2, 1, 2);
  Lay(4, 2, 1);
  ASSERT_TRUE(CheckLive());
  const Colour slot2 = SlotBand(2).Color();
  Tap(kCheck);
  EXPECT_EQ(Playing(), "wrong");
  world.RunFor(kSettle);
  EXPECT_EQ(BandsOnTheChildsHand(), 0);
  EXPECT_EQ(Find(kUi + "Palette/Creator2")->GetComponent<a_4_1_3::Logic::RubberCreator>()->UsedItemCount(),
            0);
  EXPECT_EQ(SlotBand(2).Color(), slot2);
  EXPECT_TRUE(Peg(1, 2, false).Dropped());
  EXPECT_EQ(Game().CurrentLevelIndex(), 1);
  // Rebuilt at once.
  Lay(1, 1, 2);
  Tap(kCheck);
  EXPECT_EQ(Playing(), "ok");
}

TEST_F(PegsAndBandsTest, ASecondPressOfTheCheckWhileTheHandsSlideOutSkipsNoLevel) {
  Start();
  Lay(1, 1, 2);
  const auto check = engine::TouchPointOf(*Find(kCheck));
  ASSERT_TRUE(check);
  touch.Press(*check);
  touch.Release(*check);
  EXPECT_EQ(Playing(), "ok");
  EXPECT_FALSE(CheckLive());
  world.RunFrames(5);
  touch.Press(*check);
  touch.Release(*check);
  world.RunFor(1.5f);
  EXPECT_EQ(Game().CurrentLevelIndex(), 2);
  EXPECT_EQ(Game().counter->GetValue(), 2);
  EXPECT_FALSE(CheckLive()) << "the next level's first drop opens the check";
  Lay(1, 1, 1);
  EXPECT_TRUE(CheckLive());
}

TEST_F(PegsAndBandsTest, EveryLevelRightPopsUpCompletesAndLeadsBack) {
  UseShippedActivity();
  Load(true);
  for (int level = 1; level <= 6; ++level) {
    ASSERT_EQ(Game().CurrentLevelIndex(), level);
    EXPECT_EQ(Game().counter->GetValue(), level);
    Copy();
    Tap(kCheck);
    world.RunFor(1.5f);
  }
  EXPECT_TRUE(Common::Logic::ActivityController::Instance()->GetActivityData(4, 1, 3)->Completed());
  EXPECT_FALSE(SlotBand(1).IsEnabled());
  ASSERT_TRUE(RunUntil([this] { return world->FindObjectOfType<Activity_4_1_3>() == nullptr; }, 400));
  EXPECT_TRUE(Errors().empty());
}

TEST_F(PegsAndBandsTest, BandsOutsideTheTablesAreLeftOutWithAnError) {
  CopyShippedActivity();
  std::string config = ShippedFile("xmls/config.xml");
  // Level 1: its pattern band given colour 9, and a palette entry of size 2.
  const std::string col = "<col index=\"1\" size=\"0\" color=\"2\" />";
  ASSERT_NE(config.find(col), std::string::npos);
  config.replace(config.find(col), col.size(), "<col index=\"1\" size=\"0\" color=\"9\" />");
  const std::string color = "<color size=\"0\" color=\"2\" />";
  config.replace(config.find(color), color.size(), "<color size=\"2\" color=\"2\" />");
  Put("xmls/config.xml", config);
  Load();
  EXPECT_EQ(Errors(),
            (std::vector<std::string>{
                "Activity_4_1_3: config.xml level 1: <color size=\"2\" color=\"2\"> is not a band size "
                "0-1 and colour 0-6: left out",
                "Activity_4_1_3: config.xml level 1: row 1 <col index=\"1\" size=\"0\" color=\"9\"> is "
                "not a band size 0-1 and colour 0-6: left out"}));
  EXPECT_FALSE(Peg(1, 2, false).Dropped());
  // An empty pattern is copied by an empty hand.
  EXPECT_TRUE(Game().handLeft->CheckAnswer(*Game().HandRight()));
}

TEST_F(PegsAndBandsTest, APaletteBandWithNoColourLeftIsSwitchedOffWithAnError) {
  CopyShippedActivity();
  std::string config = ShippedFile("xmls/config.xml");
  // Level 1 asks for single bands of all six colours: three find a slot, and no colour is left over for
  // the three double slots.
  const std::string colors = "<color size=\"0\" color=\"2\" />";
  std::string six;
  for (int colour = 1; colour <= 6; ++colour)
    six += "<color size=\"0\" color=\"" + std::to_string(colour) + "\" />";
  config.replace(config.find(colors), colors.size(), six);
  Put("xmls/config.xml", config);
  Load();
  const std::string more =
      "Activity_4_1_3: config.xml level 1 asks for more bands of size 0 than the palette holds";
  std::vector<std::string> expected = {more, more, more};
  for (int n = 4; n <= 6; ++n)
    expected.push_back("Activity_4_1_3: config.xml level 1 leaves no colour for the palette band Creator" +
                       std::to_string(n) + ": it is left out");
  EXPECT_EQ(Errors(), expected);
  for (int n = 1; n <= 3; ++n) EXPECT_TRUE(SlotBand(n).IsEnabled()) << n;
  for (int n = 4; n <= 6; ++n) {
    EXPECT_FALSE(SlotBand(n).IsEnabled()) << n;
    EXPECT_FALSE(Slot(n).activeSelf()) << n;
  }
}

TEST_F(PegsAndBandsTest, HandsPaletteAndCheckFitEveryScreenShape) {
  Start();
  // A band laid opens the check; its peg is covered by it.
  Lay(1, 1, 1);
  for (const ScreenShape shape : kScreenShapes) {
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    SetScreen(shape);
    world.RunFrames(2);
    EXPECT_EQ(WholeAndTappable(*Find(kCheck)), "");
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(WholeAndTappable(Slot(n)), "");
    for (int r = 1; r <= 3; ++r)
      for (int c = r == 1 ? 2 : 1; c <= 4; ++c)
        EXPECT_EQ(WholeAndTappable(Peg(r, c).object()), "") << r << "," << c;
  }
}

}  // namespace

/*
 * Plays the dressing game through simulated taps and advanced time, then reads the logic objects
 * to check the rows, the markers, the worn pieces, the curtain and the cutting of ranges. A test
 * calls Start first, which loads either the shipped data or a copy with a generated config; the
 * accessors dereference objects of the running scene, so they are for use after it. Rows and slots
 * are numbered from 1 as in the scene's object names, while the vectors behind them count from 0.
 * A row's selected value is the id of the worn piece, or -1 for none.
 */
#include "activities/creative/a_7_1_1/logic/activity_7_1_1.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/creative/a_7_1_1/logic/cloths.h"
#include "activities/creative/a_7_1_1/logic/curtain.h"
#include "activities/creative/a_7_1_1/logic/sheep_cloth.h"
#include "activities/creative/a_7_1_1/scene.h"
#include "engine/physics/collider2d.h"
#include "engine/random/random.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_sprite.h"
#include "tests/activities/activity_fixture.h"

namespace {

using a_7_1_1::Logic::Activity_7_1_1;
using a_7_1_1::Logic::Cloths;
using a_7_1_1::Logic::SheepCloth;

constexpr std::string_view kRoot = "Activity_7_1_1";

// The shipped config.xml with other row ranges, and the clothes list cut to `clothes` entries.
std::string ConfigXml(int first, int second, int third, int clothes = 24) {
  // Ids count from 0 and each kind takes eight of them, so n = 9 becomes pants_2. The kinds array
  // has three entries, so clothes must not exceed 24.
  std::string items;
  const char* kinds[] = {"shirt", "pants", "hat"};
  for (int n = 0; n < clothes; ++n) {
    items += "<cloth><id>" + std::to_string(n) + "</id><texture>Cloths/" + kinds[n / 8] + "_" +
             std::to_string(n % 8 + 1) + "</texture></cloth>";
  }
  // Each value is the last position of its row, included, and the next row starts one past it: 1,
  // 9, 23 gives 0 to 1, 2 to 9 and 10 to 23.
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><config><vars><var name=\"firstClothsRange\">" +
         std::to_string(first) + "</var><var name=\"secondClothsRange\">" + std::to_string(second) +
         "</var><var name=\"thirdClothsRange\">" + std::to_string(third) +
         "</var></vars><paths/><textures/><audios><audio "
         "id=\"1\"><path><es><![CDATA[curtain]]></es><ca><![CDATA["
         "curtain]]></ca></path></audio></audios><data><clothes>" +
         items + "</clothes></data></config>";
}

class DressingTest : public activity_test::ActivityTest {
 protected:
  DressingTest() : ActivityTest(a_7_1_1::kActivity, a_7_1_1::BuildScene) {}

  // A fixed seed, set before the scene is built, makes draws from the engine's generator repeat
  // from run to run.
  void SetUp() override { engine::random::Seed(17); }

  // An empty config means the shipped activity as it is. Otherwise the activity is copied and its
  // config.xml replaced, which has to happen before StartAlone loads it.
  void Start(const std::string& config = {}) {
    if (config.empty()) {
      UseShippedActivity();
    } else {
      CopyShippedActivity();
      Put("xmls/config.xml", config);
    }
    StartAlone();
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(RunUntilLoaded(600));
    world.RunFor(0.3f);
  }

  Activity_7_1_1& activity() { return Activity<Activity_7_1_1>(); }
  Cloths& row(int r) { return *activity().allCloths[static_cast<std::size_t>(r - 1)]; }
  SheepCloth& slot(int r, int s) { return *row(r).sheepCloths[static_cast<std::size_t>(s - 1)]; }
  std::vector<int> Shown(int r) {
    std::vector<int> out;
    for (const auto& handle : row(r).sheepCloths) out.push_back(handle->Id());
    return out;
  }
  // One flag per slot in slot order, telling which slots carry the marker of the worn piece.
  std::vector<bool> Marked(int r) {
    std::vector<bool> out;
    for (const auto& handle : row(r).sheepCloths) out.push_back(handle->Selected());
    return out;
  }
  void TapSlot(int r, int s) {
    Tap(std::string(kRoot) + "/UI/Row" + std::to_string(r) + "/Slot" + std::to_string(s));
  }
  void Arrow(int r, bool next) {
    Tap(std::string(kRoot) + "/UI/Row" + std::to_string(r) + (next ? "/ButtonNext" : "/ButtonPrevious"));
  }
  // The sheep's slot for row r (1 T-shirt, 2 trousers, 3 hat).
  SheepCloth& worn(int r) {
    // Any r other than 1 or 2 ends at the hat.
    auto& sheep = *activity().curtainSheep;
    return r == 1 ? *sheep.tshirt : r == 2 ? *sheep.pants : *sheep.hat;
  }
  // The tests read 1 as worn and 0 as taken off.
  float WornAlpha(int r) { return worn(r).sprite->alpha(); }
};

TEST_F(DressingTest, RowsFillDownwardFromTheirStartAndWrapWithinTheirRange) {
  // Row 1 holds two pieces for three slots, row 2 eight, row 3 fourteen.
  Start(ConfigXml(1, 9, 23));
  // Ids expected in slot order after Fill(first). Each slot takes the id one below the previous
  // slot's, and below the row's first id it goes on from the last: in 2 to 9, starting at 3 gives
  // 3, 2, 9.
  struct Case {
    int row;
    int first;
    std::vector<int> shown;
  };
  const Case cases[] = {
      {1, 1, {1, 0, 1}},     {1, 0, {0, 1, 0}},  // fewer pieces than slots: shown again
      {2, 4, {4, 3, 2}},     {2, 3, {3, 2, 9}},  // down to the range's first, then its last
      {3, 10, {10, 23, 22}}, {3, 23, {23, 22, 21}},
  };
  for (const Case& c : cases) {
    row(c.row).Fill(c.first);
    EXPECT_EQ(Shown(c.row), c.shown) << "row " << c.row << " from " << c.first;
  }
  // Filling a row only changes what is in view; it selects nothing and marks nothing.
  for (int r = 1; r <= 3; ++r) {
    EXPECT_EQ(row(r).selected, -1);
    EXPECT_EQ(Marked(r), (std::vector<bool>{false, false, false}));
  }
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

TEST_F(DressingTest, ArrowsTurnTheRowOneStepAndWrapAtItsEnds) {
  // Next raises the first slot's id by one and previous lowers it, wrapping at both ends: 15 next
  // gives 8, 8 previous gives 15.
  Start();
  struct Case {
    int first;
    bool next;
    int firstAfter;
  };
  // Row 2 is the trousers, positions 8 to 15.
  for (const Case c : {Case{10, true, 11}, Case{15, true, 8}, Case{10, false, 9}, Case{8, false, 15}}) {
    row(2).Fill(c.first);
    Arrow(2, c.next);
    // The front slot is enough here, as the slots after it follow from the first id.
    EXPECT_EQ(Shown(2).front(), c.firstAfter) << c.first << (c.next ? " next" : " previous");
  }
}

TEST_F(DressingTest, TheMarkerFollowsTheWornPieceWhileItIsInView) {
  Start();
  row(1).Fill(4);  // 4, 3, 2
  // Slot 2 shows id 3, so 3 is what becomes selected and worn. The marker is tied to that id and
  // not to the slot, which is why it moves as the row turns.
  TapSlot(1, 2);
  EXPECT_EQ(row(1).selected, 3);
  EXPECT_EQ(Marked(1), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(worn(1).Id(), 3);
  EXPECT_FLOAT_EQ(WornAlpha(1), 1);
  Arrow(1, true);  // 5, 4, 3
  EXPECT_EQ(Marked(1), (std::vector<bool>{false, false, true}));
  Arrow(1, true);  // 6, 5, 4: out of view
  EXPECT_EQ(Marked(1), (std::vector<bool>{false, false, false}));
  Arrow(1, false);
  Arrow(1, false);  // 4, 3, 2 again
  EXPECT_EQ(Marked(1), (std::vector<bool>{false, true, false}));
  // The sheep wore it all along; another piece of the row replaces it.
  EXPECT_EQ(worn(1).Id(), 3);
  TapSlot(1, 1);
  EXPECT_EQ(Marked(1), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(worn(1).Id(), 4);
}

TEST_F(DressingTest, TappingTheWornPieceTakesItOff) {
  Start();
  TapSlot(3, 1);
  ASSERT_FLOAT_EQ(WornAlpha(3), 1);
  // The same tap again acts as a toggle: the selection returns to -1, and the marker and the
  // sheep's sprite both go.
  TapSlot(3, 1);
  EXPECT_EQ(row(3).selected, -1);
  EXPECT_EQ(Marked(3), (std::vector<bool>{false, false, false}));
  EXPECT_FLOAT_EQ(WornAlpha(3), 0);
}

TEST_F(DressingTest, TheCheckOpensTheCurtainAndTheReplayDressesAnew) {
  using a_7_1_1::Logic::Curtain;
  Start();
  auto& curtain = *activity().curtain;
  auto& replay = *curtain.replayButton;
  const engine::Object& cloth = *curtain.curtainTransform;
  // The replay button takes no taps until the curtain has finished opening.
  EXPECT_FALSE(replay.replayButtonCollider->enabled());
  TapSlot(2, 1);
  // Nothing else worn: the check opens the curtain all the same.
  activity().Validate();
  // Completion is reported at once by the check, before the curtain has moved. The rows dim to
  // half and the check button goes off in the same call.
  EXPECT_TRUE(activity().Completed());
  EXPECT_TRUE(activity().clothsPanel->activeSelf());
  EXPECT_FALSE(activity().validateButton->IsEnabled());
  EXPECT_FLOAT_EQ(row(1).Widget()->alpha(), 0.5f);
  // The curtain's x scale runs from 1 when closed to kOpenScaleX when open, so half the move time
  // should find it near the middle, 0.55. The tolerance allows for where the frames fall.
  world.RunFor(Curtain::kMoveTime / 2);
  EXPECT_NEAR(cloth.transform().localScale().x, 0.55f, 0.05f);
  // The extra 0.05 s carries the clock past the end of the move, so the final scale can be
  // compared exactly.
  world.RunFor(Curtain::kMoveTime / 2 + 0.05f);
  EXPECT_FLOAT_EQ(cloth.transform().localScale().x, Curtain::kOpenScaleX);
  EXPECT_TRUE(curtain.sheepWithCloths->IsPlaying());
  EXPECT_TRUE(replay.replayButtonCollider->enabled());
  // The sheep still wears the trousers while it dances.
  EXPECT_FLOAT_EQ(WornAlpha(2), 1);

  Tap(std::string(kRoot) + "/UI/ReplayPanel/ButtonReplay");
  // The tap itself turns the button off, so a second replay cannot be started while the curtain
  // closes.
  EXPECT_FALSE(replay.replayButtonCollider->enabled());
  world.RunFor(0.3f + Curtain::kMoveTime);
  EXPECT_FLOAT_EQ(cloth.transform().localScale().x, 1);
  EXPECT_FLOAT_EQ(WornAlpha(2), 1);  // not yet: the new dressing comes 1 s after the curtain closed
  world.RunFor(Curtain::kReplayWait + 0.05f);
  // The replay resets all three rows, including the two that were never touched.
  for (int r = 1; r <= 3; ++r) {
    EXPECT_FLOAT_EQ(WornAlpha(r), 0) << r;
    EXPECT_EQ(row(r).selected, -1);
    EXPECT_EQ(Marked(r), (std::vector<bool>{false, false, false}));
    EXPECT_FLOAT_EQ(row(r).Widget()->alpha(), 1);
  }
  EXPECT_FALSE(activity().clothsPanel->activeSelf());
  EXPECT_TRUE(activity().validateButton->IsEnabled());
  EXPECT_FALSE(curtain.sheepWithCloths->IsPlaying());
}

TEST_F(DressingTest, RangesPastTheClothesListAreCutAndAnEmptyRowTakesNoTaps) {
  // Twelve clothes: row 2 is cut to 8 to 11, row 3 (12 to 23) has none.
  Start(ConfigXml(7, 15, 23, 12));
  // Fatal on a wrong count, because the lines below index both warnings.
  ASSERT_EQ(Warnings().size(), 2u);
  EXPECT_NE(
      Warnings()[0].find(
          "the row 2 (\"secondClothsRange\") spans the positions 8 to 15 of 12 clothes: cut to 8 to 11"),
      std::string::npos)
      << Warnings()[0];
  EXPECT_NE(Warnings()[1].find(
                "the row 3 (\"thirdClothsRange\") spans the positions 16 to 23 of 12 clothes: it has "
                "no piece and takes no taps"),
            std::string::npos)
      << Warnings()[1];
  // Six turns over four pieces go past the end of the cut range, so the wrap is covered as well as
  // the plain steps.
  for (int turn = 0; turn < 6; ++turn) {
    for (const int id : Shown(2)) {
      EXPECT_GE(id, 8);
      EXPECT_LE(id, 11);
    }
    Arrow(2, true);
  }
  // The slots of a row without pieces stay in the scene, but are invisible and have their
  // colliders off.
  for (int s = 1; s <= 3; ++s) {
    EXPECT_FLOAT_EQ(slot(3, s).sprite->alpha(), 0);
    EXPECT_FALSE(slot(3, s).object().GetComponent<engine::Collider2D>()->enabled());
  }
  // Turning the empty row must leave it empty and log no error.
  Arrow(3, true);
  EXPECT_FLOAT_EQ(slot(3, 1).sprite->alpha(), 0);
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace

// Rows with a missing character, played through its scene: the deal, the drops, the check in both
// outcomes, the hints, and the faults of the copies, the check button's blink and a short scene.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "activities/maths/a_2_1_2/interface/drag_character.h"
#include "activities/maths/a_2_1_2/interface/draggable_character.h"
#include "activities/maths/a_2_1_2/interface/drop_character.h"
#include "activities/maths/a_2_1_2/interface/row.h"
#include "activities/maths/a_2_1_2/logic/activity_2_1_2.h"
#include "activities/maths/a_2_1_2/scene.h"
#include "engine/physics/collider2d.h"
#include "engine/random/random.h"
#include "engine/ui/ui_grid.h"
#include "framework/interface/ui_validate_button.h"
#include "tests/activities/activity_fixture.h"
#include "tests/activities/drag_touch.h"

namespace {

using a_2_1_2::Interface::DragCharacter;
using a_2_1_2::Interface::DraggableCharacter;
using a_2_1_2::Interface::DropCharacter;
using a_2_1_2::Logic::Activity_2_1_2;

// A plain char pointer, so it is wrapped in std::string before anything is added to it.
constexpr const char* kRoot = "Activity_2_1_2/UI/";

// Two ways of counting meet here: characters have identifiers from 1 to 5 and row objects are
// named from 1, while row numbers and the index of the hidden character start at 0.
class RowsTest : public activity_test::ActivityTest {
 protected:
  RowsTest() : ActivityTest(a_2_1_2::kActivity, a_2_1_2::BuildScene), touch(world) {}

  // The deal is drawn as the activity starts, from the sequence `seed` restarts.
  void Start(unsigned seed = 1) {
    engine::random::Seed(seed);
    UseShippedActivity();
    StartAlone("es");
    ASSERT_TRUE(RunUntilLoaded());
    // Tests index the first two dealt characters, so the size of the deal is pinned down here.
    ASSERT_EQ(Activity().ListCharacters().size(), 4u);
    world.Step();
  }
  Activity_2_1_2& Activity() { return ActivityTest::Activity<Activity_2_1_2>(); }

  // Finds the original character even after it has been placed, because the copy left on the tray
  // has a different name.
  engine::Object& Tray(int id) { return *Find(std::string(kRoot) + "Tray/Character" + std::to_string(id)); }
  DraggableCharacter& Draggable(int id) { return *Tray(id).GetComponent<DraggableCharacter>(); }
  // The slot in which this character is missing: GetRow gives 0 for the object "Row1". EXPECT is
  // used because ASSERT needs a function that returns void.
  engine::Object& SlotOf(int id) {
    const int row = Activity().GetRow(id);
    EXPECT_GE(row, 0) << "no slot for " << id;
    return *Find(std::string(kRoot) + "Rows/Row" + std::to_string(row + 1) + "/Slot");
  }
  std::vector<int> Dealt() { return Activity().ListCharacters(); }
  Common::Interface::UIValidateButton& Check() {
    return *Find(std::string(kRoot) + "ButtonCheck")->GetComponent<Common::Interface::UIValidateButton>();
  }
  // Copies are told from the originals by name among the children of the tray. Hidden ones and
  // those already being destroyed are left out, so the count is of copies still in play.
  std::vector<engine::Object*> Copies() {
    std::vector<engine::Object*> out;
    engine::Object* tray = Find(std::string(kRoot) + "Tray");
    for (int i = 0; i < tray->childCount(); ++i) {
      engine::Object& child = tray->child(i);
      if (child.name() == DraggableCharacter::kCopyName && child.activeSelf() && !child.destroying())
        out.push_back(&child);
    }
    return out;
  }
  static engine::Vec2 Flat(engine::Vec3 v) { return {v.x, v.y}; }
  // Half a unit of slack on each axis, as glides need not end on the exact value; z is ignored.
  static bool Near(engine::Vec3 a, engine::Vec3 b) {
    return std::abs(a.x - b.x) < 0.5f && std::abs(a.y - b.y) < 0.5f;
  }

  // Every dealt character onto a slot: its own, or, for the pairs given, each other's.
  void PlaceAll(std::vector<std::pair<int, int>> swaps = {}) {
    // With swaps {{3, 5}}, character 3 goes to the slot of 5 and 5 to the slot of 3, while the
    // others go to their own. That fills the board with exactly two mistakes.
    for (const int id : Dealt()) {
      int target = id;
      for (const auto& [a, b] : swaps) {
        if (id == a) target = b;
        if (id == b) target = a;
      }
      ASSERT_TRUE(touch.Drag(Tray(id), SlotOf(target)));
    }
    // Time for the last piece to settle in its slot.
    world.RunFor(0.4f);
  }

  activity_test::DragTouch touch;
};

// Repeats the deal checks for several seeds, since one deal shows just one hidden character and
// one order of rows.
class DealTest : public RowsTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(DealTest, EachShownCharacterHasARowOfItsOwnWithTheSlotInItsPlace) {
  Start(GetParam());
  Activity_2_1_2& activity = Activity();
  const std::vector<int> dealt = Dealt();
  // Turns an index into an identifier: index 2 hides Character3.
  const int hidden = activity.MissingDragIndex() + 1;
  EXPECT_EQ(world->Find(std::string(kRoot) + "Tray/Character" + std::to_string(hidden)), nullptr);
  EXPECT_EQ(std::count(dealt.begin(), dealt.end(), hidden), 0) << "the hidden character is never asked for";
  std::vector<int> rowsUsed;
  for (const int id : dealt) {
    const int row = activity.GetRow(id);
    ASSERT_GE(row, 0);
    rowsUsed.push_back(row);
    // Left to right the row reads 1 to 5, the slot standing for its missing animal.
    auto* grid =
        Find(std::string(kRoot) + "Rows/Row" + std::to_string(row + 1))->GetComponent<engine::UIGrid>();
    std::vector<std::pair<float, int>> cells;
    // Each cell is either an animal or the slot, and the slot counts as the identifier it asks
    // for. A row that misses 3 thus still reads 1, 2, 3, 4, 5 when its slot is in the right place.
    for (engine::Transform* cell : grid->GetChildList()) {
      const auto* slot = cell->object().GetComponent<DropCharacter>();
      const int shown =
          slot != nullptr ? slot->Identifier() : cell->object().GetComponent<DragCharacter>()->Identifier();
      cells.emplace_back(cell->localPosition().x, shown);
    }
    // The x position comes first in the pair, so this orders the cells from left to right whatever
    // order the grid lists them in.
    std::sort(cells.begin(), cells.end());
    std::vector<int> order;
    for (const auto& cell : cells) order.push_back(cell.second);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5})) << "row " << row + 1;
  }
  // std::unique drops equal neighbours only, so the rows are sorted first; it returns end() when
  // nothing was repeated.
  std::sort(rowsUsed.begin(), rowsUsed.end());
  EXPECT_EQ(std::unique(rowsUsed.begin(), rowsUsed.end()), rowsUsed.end()) << "no two slots in one row";
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Seeds, DealTest, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u));

TEST_F(RowsTest, DropOutcomes) {
  Start();
  const std::vector<int> dealt = Dealt();
  const int first = dealt[0];
  const int second = dealt[1];
  DraggableCharacter& piece = Draggable(first);
  // Taken before the first drag, as the place that both the piece and its copy are measured
  // against.
  const engine::Vec3 home = piece.transform().localPosition();
  ASSERT_TRUE(Near(piece.DefaultPosition(), home));

  // Away from every slot: it glides home in 0.5 s and counts nothing.
  ASSERT_TRUE(touch.Drag(Tray(first), engine::Vec2{60, 60}));
  // Looked at right after the release, to show that the piece really left home and the glide has
  // something to do.
  EXPECT_FALSE(Near(piece.transform().localPosition(), home));
  world.RunFor(0.55f);
  EXPECT_TRUE(Near(piece.transform().localPosition(), home));
  EXPECT_EQ(Activity().CharactersPut(), 0);
  EXPECT_TRUE(Copies().empty());

  // Onto a slot: it settles there, the slot takes no more drops, and a copy takes its tray place.
  engine::Object& slot = SlotOf(first);
  ASSERT_TRUE(touch.Drag(Tray(first), slot));
  world.RunFor(0.4f);
  // Compared in world positions, because tray and slot sit under different parents.
  EXPECT_TRUE(Near(piece.transform().position(), slot.transform().position()));
  EXPECT_EQ(Activity().CharactersPut(), 1);
  // Switching the collider off is how a filled slot refuses: a later drop there finds nothing to
  // land on and ends like a drop away from the slots.
  EXPECT_FALSE(slot.GetComponent<engine::Collider2D>()->enabled());
  EXPECT_FALSE(piece.dragCollider()->enabled()) << "a placed character is not picked up again";
  ASSERT_EQ(Copies().size(), 1u);
  EXPECT_TRUE(Near(Copies()[0]->transform().localPosition(), home));
  EXPECT_EQ(Copies()[0]->GetComponent<DragCharacter>()->Identifier(), first);

  // Onto the filled slot: refused, home again.
  DraggableCharacter& other = Draggable(second);
  const engine::Vec3 otherHome = other.transform().localPosition();
  ASSERT_TRUE(touch.Drag(Tray(second), slot));
  world.RunFor(0.55f);
  EXPECT_TRUE(Near(other.transform().localPosition(), otherHome));
  EXPECT_EQ(Activity().CharactersPut(), 1);

  // The copy drags like any tray character, and leaves a copy of its own.
  ASSERT_TRUE(touch.Drag(*Copies()[0], SlotOf(second)));
  world.RunFor(0.4f);
  // This copy is of the first character and sits in the slot of the second, yet it counts: the
  // number is of filled slots, not of right ones.
  EXPECT_EQ(Activity().CharactersPut(), 2);
  // The placed copy stays a child of the tray, so it is counted along with the new one that took
  // its place.
  EXPECT_EQ(Copies().size(), 2u);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(RowsTest, TheFourthDropLightsTheCheckAndAPressStopsItsBlink) {
  Start();
  const std::vector<int> dealt = Dealt();
  for (std::size_t i = 0; i < dealt.size(); ++i) {
    // Checked before each drop, so it covers zero to three filled slots; the fourth drop must
    // light the button without any wait.
    EXPECT_FALSE(Check().IsEnabled()) << "after " << i << " drops";
    ASSERT_TRUE(touch.Drag(Tray(dealt[i]), SlotOf(dealt[i])));
  }
  EXPECT_TRUE(Check().IsEnabled());
  EXPECT_TRUE(Check().IsBlinking());
  Tap(std::string(kRoot) + "ButtonCheck");
  EXPECT_FALSE(Check().IsBlinking());
  // The press may come in mid blink, and the button must still end at its normal size.
  EXPECT_FLOAT_EQ(Check().transform().localScale().x, 1.f);
}

TEST_F(RowsTest, AWrongCheckCrossesTheSwappedPairAndSendsEveryPlacedCharacterHome) {
  Start();
  const std::vector<int> dealt = Dealt();
  // Recorded before placing, as the pieces must come back to these very places.
  std::vector<engine::Vec3> homes;
  for (const int id : dealt) homes.push_back(Draggable(id).transform().localPosition());
  PlaceAll({{dealt[0], dealt[1]}});
  // Clears the sounds of the drags, so the list below holds the answer alone.
  TakeStarted();
  Tap(std::string(kRoot) + "ButtonCheck");
  world.Step();
  EXPECT_EQ(TakeStarted(), (std::vector<std::string>{"audios/wrong"}));
  for (const int id : dealt) {
    const bool crossed = Tray(id).GetComponent<DragCharacter>()->cross.Get()->object().activeSelf();
    // The cross marks the two swapped characters; the other two are right and get none.
    EXPECT_EQ(crossed, id == dealt[0] || id == dealt[1]) << id;
  }
  EXPECT_FALSE(Check().IsEnabled());

  // After about a second the board is cleared in full, right characters included. Pieces and slots
  // need their colliders back, or the next try could not be played.
  world.RunFor(1.1f);
  for (std::size_t i = 0; i < dealt.size(); ++i) {
    DraggableCharacter& piece = Draggable(dealt[i]);
    EXPECT_TRUE(Near(piece.transform().localPosition(), homes[i])) << dealt[i];
    EXPECT_FALSE(Tray(dealt[i]).GetComponent<DragCharacter>()->cross.Get()->object().activeSelf());
    EXPECT_TRUE(piece.dragCollider()->enabled());
    EXPECT_TRUE(SlotOf(dealt[i]).GetComponent<engine::Collider2D>()->enabled());
  }
  // With the originals home again, a copy left behind would lie on top of one.
  EXPECT_TRUE(Copies().empty());
  EXPECT_EQ(Activity().CharactersPut(), 0);
  EXPECT_FALSE(Check().IsEnabled());
  EXPECT_FALSE(Activity().Completed());

  // The same rows again: four new drops light the check.
  PlaceAll();
  EXPECT_TRUE(Check().IsEnabled());
}

TEST_F(RowsTest, ARightCheckMakesTheTrayDanceInOrderThenCompletesAndDealsAgain) {
  Start();
  const std::vector<int> dealt = Dealt();
  PlaceAll();
  TakeStarted();
  Tap(std::string(kRoot) + "ButtonCheck");
  world.Step();
  EXPECT_EQ(TakeStarted(), (std::vector<std::string>{"audios/good"}));

  // The copies that took the tray places grow, then dance one a frame in identifier order.
  world.RunFor(1.2f);
  std::vector<int> started;
  // Steps one frame at a time and notes each identifier the first time its animation plays, which
  // keeps the starting order. Thirty frames is a limit in case a dance does not start.
  for (int frame = 0; frame < 30 && started.size() < dealt.size(); ++frame) {
    world.Step();
    for (engine::Object* copy : Copies()) {
      auto* character = copy->GetComponent<DragCharacter>();
      const int id = character->Identifier();
      if (character->sheepController.Get()->IsPlaying(0) &&
          std::find(started.begin(), started.end(), id) == started.end())
        started.push_back(id);
    }
  }
  std::vector<int> ascending = dealt;
  // The deal lists characters as drawn, so it is sorted to get the order the dance must follow.
  std::sort(ascending.begin(), ascending.end());
  EXPECT_EQ(started, ascending);
  // Completion waits for the dances to end, not for the check or their start.
  EXPECT_FALSE(Activity().Completed());

  ASSERT_TRUE(RunUntil([&] { return Activity().Completed(); }, 400));
  EXPECT_EQ(Activity().CharactersPut(), 0);
  world.RunFor(0.6f);
  EXPECT_TRUE(Copies().empty());
  EXPECT_EQ(Dealt().size(), 4u);
  // Every tray character back on the tray, in the tray's place.
  const float trayY = Find(std::string(kRoot) + "TrayBoard")->transform().position().y;
  // Asks for the deal again, because the new one may hold other characters than `dealt`.
  for (const int id : Dealt()) {
    EXPECT_TRUE(Tray(id).GetComponent<DragCharacter>()->Sprite()->enabled());
    EXPECT_TRUE(Draggable(id).dragCollider()->enabled());
    EXPECT_NEAR(Tray(id).transform().position().y, trayY, 0.5f) << id;
  }
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(RowsTest, HintsShowOnTheFirstDealAndGoWithThePressAndTheDrop) {
  Start();
  const std::vector<int> dealt = Dealt();
  // The hints sit on the lowest character shown: 1, or 2 when index 0, character 1, is the hidden
  // one.
  const int hinted = Activity().MissingDragIndex() == 0 ? 2 : 1;
  auto* trayHint = Tray(hinted).GetComponent<DragCharacter>()->tutorialItem.Get();
  auto* slotHint = SlotOf(hinted).GetComponent<DropCharacter>()->tutorialItem.Get();
  EXPECT_TRUE(trayHint->object().activeSelf());
  EXPECT_TRUE(slotHint->object().activeSelf());

  // A character without the hint is used, to show that pressing any other one also ends the hints.
  const int other = dealt[0] == hinted ? dealt[1] : dealt[0];
  // Press and release are made apart, since the tray hint goes with the first and the slot hint
  // stays until the second.
  touch.Press(*engine::TouchPointOf(Tray(other)));
  EXPECT_FALSE(trayHint->object().activeSelf());
  EXPECT_TRUE(slotHint->object().activeSelf());
  touch.Release(*engine::TouchPointOf(SlotOf(other)));
  EXPECT_FALSE(slotHint->object().activeSelf());
}

TEST_F(RowsTest, ACopyReleasedAtOnceGlidesToItsTrayPlace) {
  Start();
  const int id = Dealt()[0];
  const engine::Vec3 home = Draggable(id).transform().localPosition();
  ASSERT_TRUE(touch.Drag(Tray(id), SlotOf(id)));
  ASSERT_EQ(Copies().size(), 1u);
  engine::Object& copy = *Copies()[0];
  // Within 0.2 s of its making, and dropped on nothing.
  ASSERT_TRUE(touch.Drag(copy, engine::Vec2{60, 60}, 3));
  world.RunFor(0.6f);
  EXPECT_TRUE(Near(copy.transform().localPosition(), home));
}

TEST_F(RowsTest, ASceneWithTooFewRowsLogsAndDealsWhatItCan) {
  UseShippedActivity();
  StartAlone("es");
  // Done after the scene is built but before loading ends, because the deal is drawn as the
  // activity starts. The fixture's own Start cannot be used, as it runs past that point and
  // expects a full deal.
  Activity().rows.resize(2);
  ASSERT_TRUE(RunUntilLoaded());
  // Two rows leave two of the four characters without a place, but only the first of them is
  // logged.
  EXPECT_EQ(Errors().size(), 2u) << "the short scene, and the first character without a row";
  EXPECT_NE(Errors().front().find("2 rows cannot take the 4"), std::string::npos) << Errors().front();
}

}  // namespace

// Life cycle ordering, played through its scene with a finger: the cycles in a random order without
// repeats, the check waiting for four drops, a wrong check sending every picture home, placed pictures
// and full slots refusing a second drag or drop, a miss gliding home, and the end without the ok clip.

#include "activities/nature/a_8_2_3/logic/activity_8_2_3.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "activities/nature/a_8_2_3/interface/draggable_item.h"
#include "activities/nature/a_8_2_3/interface/drop_item.h"
#include "activities/nature/a_8_2_3/scene.h"
#include "engine/physics/collider2d.h"
#include "engine/random/random.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_inspect.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "framework/interface/ui_animated_text.h"
#include "framework/interface/ui_validate_button.h"
#include "tests/activities/activity_fixture.h"
#include "tests/activities/drag_touch.h"

namespace {

using a_8_2_3::Interface::DraggableItem;
using a_8_2_3::Interface::DropItem;
using a_8_2_3::Logic::Activity_8_2_3;

const std::string kRoot = "Activity_8_2_3/UI/";

class A_8_2_3Cycles : public activity_test::ActivityTest {
 protected:
  // The base class is constructed before the members, so world already exists when touch takes it.
  A_8_2_3Cycles() : ActivityTest(a_8_2_3::kActivity, a_8_2_3::BuildScene), touch(world) {}

  // Seeds the random source before the scene starts, so the order of the cycles repeats from run
  // to run. The asserts in this and the other void helpers leave only the helper; the test that
  // called it goes on after a failure.
  void Start(unsigned seed = 3) {
    engine::random::Seed(seed);
    UseShippedActivity();
    StartAlone("es");
    ASSERT_TRUE(RunUntilLoaded(600));
    world.RunFor(0.6f);
  }
  Activity_8_2_3& activity() { return Activity<Activity_8_2_3>(); }
  engine::Object& Picture(int i) { return *Find(kRoot + "Pictures/Picture" + std::to_string(i)); }
  engine::Object& Slot(int i) { return *Find(kRoot + "Slots/Slot" + std::to_string(i)); }
  DraggableItem& Item(int i) { return *Picture(i).GetComponent<DraggableItem>(); }
  bool CheckTappable() { return engine::IsTappable(*Find(kRoot + "ButtonCheck")); }
  // The picture (1 to 4) showing `stage`.
  int PictureOf(int stage) {
    // Stages are dealt to the pictures at random, so a test asks for the picture by its stage. An
    // ASSERT macro needs a void function, so a missing stage is recorded as a failure and picture
    // 1 is returned, which keeps the caller on an existing object.
    for (int i = 1; i <= 4; ++i) {
      if (Item(i).Order() == stage) return i;
    }
    ADD_FAILURE() << "no picture shows stage " << stage;
    return 1;
  }
  // Drops the pictures onto the slots 1 to 4 in the order given.
  void Place(const std::vector<int>& pictures) {
    // The position in the list chooses the slot: Place({2, 3}) takes picture 2 to slot 1 and
    // picture 3 to slot 2. It starts at slot 1 on every call, so a test that wants only slot 4
    // drags by itself.
    for (std::size_t s = 0; s < pictures.size(); ++s)
      ASSERT_TRUE(touch.Drag(Picture(pictures[s]), Slot(static_cast<int>(s) + 1)));
    world.RunFor(0.4f);
  }
  // Entry s holds the picture showing stage s + 1, so Place puts stage 1 on slot 1 and so on. If
  // picture 3 shows stage 1, the list begins with 3. Read it again for each cycle, since the
  // stages are dealt anew.
  std::vector<int> RightOrder() { return {PictureOf(1), PictureOf(2), PictureOf(3), PictureOf(4)}; }
  // Compares with half a unit of tolerance, as a glide need not end on exactly the same floating
  // point position.
  bool AllHome() {
    return std::ranges::all_of(std::vector<int>{1, 2, 3, 4}, [&](int i) {
      return engine::Distance(Picture(i).transform().localPosition(), Item(i).DefaultPosition()) < 0.5f;
    });
  }

  activity_test::DragTouch touch;
};

// Plays the whole game with right answers. The cycle, folder and stages are read before the
// pictures are moved, and the set of stages would come out smaller than four if two pictures
// showed the same one.
TEST_F(A_8_2_3Cycles, TheFourCyclesComeOnceEachWithEveryStageOnOnePictureAndTheLastEndsWithoutTheOkClip) {
  Start();
  std::vector<int> played;
  for (int cycle = 1; cycle <= 4; ++cycle) {
    played.push_back(activity().CurrentCycle());
    const std::string folder = activity().Folder();
    std::set<int> stages;
    for (int i = 1; i <= 4; ++i) {
      stages.insert(Item(i).Order());
      EXPECT_EQ(Item(i).image->spriteName(), folder + std::to_string(Item(i).Order()));
    }
    EXPECT_EQ(stages, (std::set<int>{1, 2, 3, 4})) << folder;
    Place(RightOrder());
    // Called for its effect: the sounds started by the drags are taken away, so that heard holds
    // only what the check starts.
    TakeStarted();
    Tap(kRoot + "ButtonCheck");
    world.Step();
    const std::vector<std::string> heard = TakeStarted();
    // Cycles 1 to 3 play the ok clip exactly once; the fourth ends the game and must not play it.
    EXPECT_EQ(std::ranges::count(heard, "audios/good"), cycle < 4 ? 1 : 0) << "cycle " << cycle;
    // The next cycle has to be in place before the loop reads CurrentCycle again. After the fourth
    // there is none to wait for.
    if (cycle < 4) world.RunFor(2.6f);
  }
  // The order is random, so only the sorted copy can be compared: 3, 1, 4, 2 becomes 1, 2, 3, 4,
  // while a repeated cycle would leave a duplicate and a gap.
  std::vector<int> sorted = played;
  std::ranges::sort(sorted);
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_TRUE(activity().Completed());
  world.RunFor(1.f);
  EXPECT_EQ(Find(kRoot + "AnimatedText")->GetComponent<engine::UILabel>()->text(), "¡Así crecen!");
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(A_8_2_3Cycles, TheCheckWaitsForFourDropsAndAWrongOneSendsEveryPictureHomeAndOpensTheSlots) {
  Start();
  std::vector<int> order = RightOrder();
  // Puts stage 2 on slot 1 and stage 1 on slot 2, and leaves slots 3 and 4 right, so the check is
  // wrong while half of the pictures are correct.
  std::swap(order[0], order[1]);
  Place({order[0], order[1], order[2]});
  EXPECT_EQ(activity().ImagesSet(), 3);
  EXPECT_FALSE(CheckTappable());
  ASSERT_TRUE(touch.Drag(Picture(order[3]), Slot(4)));
  world.RunFor(0.4f);
  EXPECT_TRUE(CheckTappable());

  TakeStarted();
  Tap(kRoot + "ButtonCheck");
  world.Step();
  EXPECT_EQ(TakeStarted(), std::vector<std::string>{"audios/wrong"});
  EXPECT_FALSE(CheckTappable());
  world.RunFor(0.6f);
  // Those on their right slots (3 and 4) too.
  EXPECT_TRUE(AllHome());
  for (int s = 1; s <= 4; ++s) {
    EXPECT_TRUE(Slot(s).GetComponent<DropItem>()->ColliderEnabled()) << s;
    EXPECT_TRUE(Slot(s).GetComponent<DropItem>()->number->enabled()) << s;
  }
  EXPECT_EQ(activity().ImagesSet(), 0);
  // Still one cycle in the list: a wrong check repeats the same cycle and draws no new one.
  EXPECT_EQ(activity().CyclesList().size(), 1u);

  // Placed again, right this time, from four new drops.
  Place(RightOrder());
  EXPECT_TRUE(CheckTappable());
  Tap(kRoot + "ButtonCheck");
  EXPECT_TRUE(activity().Validated());
}

TEST_F(A_8_2_3Cycles, APlacedPictureAndAFullSlotRefuseASecondDropAndAMissGlidesHome) {
  Start();
  const engine::Vec3 home = Picture(1).transform().localPosition();
  // Released between the slots and the pictures.
  const engine::Vec2 start = *engine::TouchPointOf(Picture(1));
  ASSERT_TRUE(touch.Drag(Picture(1), engine::Vec2{start.x + 40, start.y + 110}));
  // Shows that the picture really left its place. Without this, the check after the glide would
  // also pass for a picture that never moved.
  EXPECT_GT(engine::Distance(Picture(1).transform().localPosition(), home), 10.f);
  world.RunFor(0.55f);
  EXPECT_LT(engine::Distance(Picture(1).transform().localPosition(), home), 0.5f);
  EXPECT_EQ(activity().ImagesSet(), 0);

  // Any picture may go on any slot, because the stage is only judged by the check. Picture 1
  // therefore counts as a drop here whatever stage it shows.
  Place({1});
  const engine::Vec3 placed = Picture(1).transform().localPosition();
  // The placed picture does not follow the finger, and counts no second drop on another slot.
  ASSERT_TRUE(touch.Drag(Picture(1), Slot(2)));
  world.RunFor(0.6f);
  EXPECT_LT(engine::Distance(Picture(1).transform().localPosition(), placed), 0.5f);
  // Another picture released on the full slot glides home.
  ASSERT_TRUE(touch.Drag(Picture(2), Slot(1)));
  world.RunFor(0.6f);
  EXPECT_LT(engine::Distance(Picture(2).transform().localPosition(), Item(2).DefaultPosition()), 0.5f);
  EXPECT_EQ(activity().ImagesSet(), 1);
  // Picture 2 is refused again by the full slot 1, and picture 3 lands on the open slot 2, so the
  // count goes from 1 to 2 and not to 3.
  Place({2, 3});
  EXPECT_EQ(activity().ImagesSet(), 2);
  EXPECT_FALSE(CheckTappable());
}

TEST_F(A_8_2_3Cycles, TheHintsShowInTheFirstCycleUntilThePressAndTheDrop) {
  Start();
  auto* slotHint = Slot(1).GetComponent<DropItem>()->TutorialItem();
  auto* dragHint = activity().DragTutorial()->TutorialItem();
  // The drag hint belongs to the picture showing stage 1, wherever that one was dealt.
  EXPECT_EQ(activity().DragTutorial()->Order(), 1);
  EXPECT_TRUE(slotHint->object().activeSelf());
  EXPECT_TRUE(dragHint->object().activeSelf());
  // The dragged picture shows stage 2 and so is not the one with the hint, yet its press and its
  // drop on slot 1 put away both hints.
  Place({PictureOf(2)});
  EXPECT_FALSE(slotHint->object().activeSelf());
  EXPECT_FALSE(dragHint->object().activeSelf());
  EXPECT_TRUE(activity().TutorialInitialized());
}

TEST_F(A_8_2_3Cycles, EveryPictureSlotAndTheCheckAreWholeAndTappableOnEveryScreenShape) {
  Start();
  // All four slots must be filled first, as the check cannot be tapped before the fourth drop.
  Place({1, 2, 3});
  ASSERT_TRUE(touch.Drag(Picture(4), Slot(4)));
  world.RunFor(0.6f);
  for (const ScreenShape shape : kScreenShapes) {
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    SetScreen(shape);
    // One step lets the scene follow the new screen shape before anything is measured.
    world.Step();
    EXPECT_EQ(WholeAndTappable(*Find(kRoot + "ButtonCheck")), "");
  }
  // The second loop needs the pictures at home and the slots open, which is the state a wrong
  // check leaves. The wait is the same one the wrong check's own test gives the glide.
  Tap(kRoot + "ButtonCheck");
  world.RunFor(0.6f);
  for (const ScreenShape shape : kScreenShapes) {
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    SetScreen(shape);
    world.Step();
    for (int i = 1; i <= 4; ++i) {
      EXPECT_EQ(WholeAndTappable(Picture(i)), "") << i;
      EXPECT_EQ(WholeAndTappable(Slot(i)), "") << i;
    }
  }
}

}  // namespace

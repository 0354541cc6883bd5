// Filling containers: the dealing order, the grid of places, a placement that sticks and counts
// once, a miss that offers the same picture again, a full container as a miss, and the completion
// with the fifth placement.

#include "activities/creative/a_7_3_1/logic/activity_7_3_1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "activities/creative/a_7_3_1/logic/container.h"
#include "activities/creative/a_7_3_1/logic/item_draggable.h"
#include "activities/creative/a_7_3_1/logic/item_droppable.h"
#include "activities/creative/a_7_3_1/logic/items_creator.h"
#include "activities/creative/a_7_3_1/scene.h"
#include "engine/physics/collider2d.h"
#include "engine/random/random.h"
#include "tests/activities/activity_fixture.h"
#include "tests/activities/drag_touch.h"

namespace {

using a_7_3_1::Logic::Activity_7_3_1;
using a_7_3_1::Logic::Container;
using a_7_3_1::Logic::ItemDraggable;
using a_7_3_1::Logic::ItemDroppable;
using a_7_3_1::Logic::ItemsCreator;

constexpr std::string_view kRoot = "Activity_7_3_1/UI/";

// Needs no scene, as the deal is a static function that draws from the engine's global random
// generator. Fixed seeds make a failure repeatable.
TEST(A_7_3_1Deal, FiveDistinctIdsFromOneToTenWhateverTheSeed) {
  for (std::uint32_t seed : {1u, 2u, 7u, 42u, 1000u}) {
    engine::random::Seed(seed);
    const std::vector<int> ids = ItemsCreator::GetRandomIds(5);
    ASSERT_EQ(ids.size(), 5u) << seed;
    // A set drops repeats: a deal of 3, 7, 3, 1, 9 would leave four entries and fail.
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), 5u) << "no repeats, seed " << seed;
    for (int id : ids) EXPECT_TRUE(id >= 1 && id <= 10) << id;
  }
}

class A_7_3_1FillTest : public activity_test::ActivityTest {
 protected:
  A_7_3_1FillTest() : ActivityTest(a_7_3_1::kActivity, a_7_3_1::BuildScene) {}

  void SetUp() override { CopyShippedActivity(); }

  void Start() {
    StartAlone();
    ASSERT_TRUE(RunUntilLoaded(600));
    world.Step();
    world.Step();
  }

  Activity_7_3_1& activity() { return Activity<Activity_7_3_1>(); }
  engine::Object& Find(const std::string& path) { return *ActivityTest::Find(std::string(kRoot) + path); }
  ItemsCreator& creator() { return *Find("Creator").GetComponent<ItemsCreator>(); }
  Container& container(const char* name) { return *Find(name).GetComponent<Container>(); }
  engine::Object& offered() { return Find("Creator/Picture"); }
  // Waits for the offered picture to slide in, then drags it to `target`.
  void DragTo(const engine::Object& target) {
    // The wait before the drag lets the picture arrive, and the one after lets the drop settle and
    // the next picture come, so calls can follow one another. The drag starts at the creator
    // itself, where the offered picture lies.
    world.RunFor(0.7f);
    activity_test::DragTouch(world).Drag(Find("Creator"), target);
    world.RunFor(0.7f);
  }
  // The pictures a container holds, in the order of its places. A place without a target is free
  // and is skipped, so the size of the result is the number of placements.
  std::vector<ItemDraggable*> Placed(const char* name) {
    std::vector<ItemDraggable*> out;
    for (const auto& place : container(name).Droppables()) {
      if (ItemDraggable* item = place.Get()->Target()) out.push_back(item);
    }
    return out;
  }
};

TEST_F(A_7_3_1FillTest, TenPlacesInTwoRowsOfFiveWithTheirCollidersOff) {
  Start();
  Container& basket = container("Basket");
  ASSERT_EQ(basket.Droppables().size(), 10u);
  // Width of one cell: 560 shared by five columns gives 112. Subtracting two cells centres the
  // row, so the columns stand at -224, -112, 0, 112 and 224.
  const float c = 560.f / 5.f;
  for (int i = 0; i < 10; ++i) {
    // Ids run along the first row and then the second, while names read column x row, counted from
    // 1. Id 7 gives row 2 and b = 2, so it is "3x2", at x = 0 and y = -72.5.
    const int row = i < 5 ? 1 : 2;
    const int b = i < 5 ? i : i - 5;
    const std::string name = std::to_string(b + 1) + "x" + std::to_string(row);
    engine::Object& place = Find("Basket/Places/" + name);
    EXPECT_FLOAT_EQ(place.transform().localPosition().x, c * static_cast<float>(b) - 2 * c) << name;
    EXPECT_FLOAT_EQ(place.transform().localPosition().y, row == 1 ? 290.f / 4 : -290.f / 4) << name;
    EXPECT_EQ(place.GetComponent<ItemDroppable>()->Id(), i) << name;
    EXPECT_FALSE(place.GetComponent<engine::Collider2D>()->enabled()) << "only the container catches drops";
  }
}

TEST_F(A_7_3_1FillTest, FivePlacementsCompleteWithTheHappySheepAndSavingOpensAtTheFirst) {
  Start();
  auto* save = activity().gallerySaveButton.Get();
  ASSERT_NE(save, nullptr);
  // Some time passes first, so that a save button enabling itself shortly after the start would be
  // noticed.
  world.RunFor(0.5f);
  EXPECT_FALSE(save->IsEnabled());
  const std::vector<int> ids = creator().RandomIds();
  ASSERT_EQ(ids.size(), 5u);
  for (int k = 0; k < 5; ++k) {
    // The pictures are offered in the order of the dealt ids, and each texture is named by its id.
    EXPECT_EQ(creator().CurrentTexture(),
              activity().Texture(std::to_string(ids[static_cast<std::size_t>(k)])));
    // Even turns go to the basket and odd ones to the box: 0, 2 and 4 make three, 1 and 3 make
    // two, as counted after the loop.
    DragTo(Find(k % 2 == 0 ? "Basket" : "Box"));
    EXPECT_EQ(creator().CurrentItemIndex(), k + 1);
    EXPECT_TRUE(save->IsEnabled()) << "from the first placement";
    // Completion must come with the fifth placement, k = 4, and not before, wherever the pictures
    // were put.
    EXPECT_EQ(activity().Completed(), k == 4) << k;
  }
  EXPECT_EQ(Placed("Basket").size(), 3u);
  EXPECT_EQ(Placed("Box").size(), 2u);
  EXPECT_FALSE(creator().sheepIdle.Get()->activeSelf());
  EXPECT_TRUE(creator().sheepHappy.Get()->activeSelf());
  // Each picture sits on its place, shrunk to fit it.
  for (const auto& place : container("Basket").Droppables()) {
    if (ItemDraggable* item = place.Get()->Target()) {
      const engine::Vec3 at = item->transform().position();
      const engine::Vec3 want = place.Get()->transform().position();
      EXPECT_NEAR(at.x, want.x, 0.5f);
      EXPECT_NEAR(at.y, want.y, 0.5f);
      // The place's collider is switched off, but its width still sets the largest size a picture
      // may have there.
      EXPECT_LE(item->uiTexture.Get()->width(), static_cast<int>(place.Get()->colliderWidth));
    }
  }
  // Nothing more to hand out, and no way back to the menus by itself.
  world.RunFor(3.f);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(A_7_3_1FillTest, APlacedPictureStaysAndCountsOnce) {
  Start();
  DragTo(Find("Basket"));
  // Fatal, because front() on the next line needs at least one placed picture.
  ASSERT_EQ(Placed("Basket").size(), 1u);
  ItemDraggable* placed = Placed("Basket").front();
  const engine::Vec3 at = placed->transform().position();
  // A drag from the placed picture to the box: it is not taken up again.
  world.RunFor(0.7f);
  // Starts on the placed picture and not on the creator, so it tests that picture's own dragging.
  activity_test::DragTouch(world).Drag(placed->object(), Find("Box"));
  world.RunFor(0.7f);
  EXPECT_EQ(Placed("Basket").size(), 1u);
  EXPECT_FLOAT_EQ(placed->transform().position().x, at.x);
  EXPECT_LE(creator().CurrentItemIndex(), 1) << "a placed picture never advances the deal again";
}

TEST_F(A_7_3_1FillTest, AMissOrAFullContainerOffersTheSamePictureAgain) {
  Start();
  const auto first = creator().CurrentTexture();
  world.RunFor(0.7f);
  // A point outside both containers, so that nothing catches the drop.
  activity_test::DragTouch(world).Drag(Find("Creator"), engine::Vec2{5, 5});
  world.RunFor(0.7f);
  // A miss leaves the index alone, which is why the same texture is offered again.
  EXPECT_EQ(creator().CurrentItemIndex(), 0);
  EXPECT_EQ(creator().CurrentTexture(), first);
  EXPECT_TRUE(offered().activeSelf()) << "the same picture shows on the creator";
  EXPECT_TRUE(creator().GetUsedItems().empty()) << "the missed picture went back to the pool";

  // The box filled up (every place taken by one picture): a drop there is a miss.
  DragTo(Find("Basket"));
  ItemDraggable* placed = Placed("Basket").front();
  // A container has ten places and a deal only five pictures, so drags alone could never fill one.
  // Pointing all the places at the picture already in the basket makes each of them look taken.
  for (const auto& place : container("Box").Droppables()) place.Get()->SetTarget(placed);
  const auto second = creator().CurrentTexture();
  DragTo(Find("Box"));
  // The index still shows the one placement in the basket: the refused drop added nothing.
  EXPECT_EQ(creator().CurrentItemIndex(), 1);
  EXPECT_EQ(creator().CurrentTexture(), second);
  EXPECT_TRUE(offered().activeSelf());
}

}  // namespace

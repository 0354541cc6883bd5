/*
 * Tests a pool that copies a template object, hands the copies out, and takes them back switched
 * off for later use. The fixture builds a template, attaches a pool to one shared owner object,
 * and logs the pool's events as text, so a test can check order as well as state. The data-driven
 * variant is tested through hooks that record what each item showed at that moment. Pools are set
 * up inside a build scope, which has to close before the pool makes its initial copies and reports
 * itself initialized. Error cases compare the logged messages word for word.
 */
#include "foundation/pools/pooleable_behaviour.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "foundation/pools/i_pooleable_item.h"
#include "foundation/pools/pooleable_data_behaviour.h"
#include "foundation/pools/pooleable_typed_behaviour.h"
#include "tests/foundation/foundation_fixture.h"

namespace {

// Compared with the logged error as a whole, so rewording the message in the pool fails the tests
// that use it.
const std::string kNoSourceLine =
    "couldn't create object for pool because there was no original to copy and no constructor provided.";

// Serves as both the component the pool looks up and the receiver of loaded data. The text in
// shown doubles as a label that tells items apart in the event log.
class Tile : public engine::Cloneable<Tile, engine::Behaviour>, public IPooleableItem<std::string> {
 public:
  std::string shown;
  void SetData(const std::string& data) override { shown = data; }
};

// Copies the text at the moment a hook runs, so the lists give both the order of the calls and
// what the item held then.
class Tiles : public engine::Cloneable<Tiles, PooleableDataBehaviour<Tile, std::string>> {
 public:
  std::vector<std::string> cleared;
  std::vector<std::string> loaded;

 protected:
  // Reads the item's text during the hook, so the test sees that a cleared item still carries its
  // old data.
  void OnItemCleared(engine::Object& item) override { cleared.push_back(item.GetComponent<Tile>()->shown); }
  void OnItemLoaded(engine::Object& item) override { loaded.push_back(item.GetComponent<Tile>()->shown); }
};

using TilePool = PooleableTypedBehaviour<Tile>;

class PooleableTest : public foundation_test::FoundationTest {
 protected:
  // The layer is set on the owner and not on the template, so a copy found on layer 3 did not
  // bring it along from the template.
  PooleableTest() : owner(world.CreateObject("List")) { owner.layer = 3; }

  engine::Object& MakeTemplate(std::string name = "Tile") {
    engine::World::BuildScope scope(world.world());
    auto& original = world.CreateObject(std::move(name));
    original.AddComponent<Tile>();
    original.AddChild("Icon");
    // An inactive template means that an item found active after Get was switched on by the pool,
    // not copied that way.
    original.SetActive(false);
    return original;
  }

  // Scene values are set before the creation hook, as a scene builder does.
  template <class P>
  P& MakePooleable(ObjectTemplate itemTemplate, int initialSize = 0, engine::Object* container = nullptr) {
    // The scope stays open until the return, so the handlers below are attached in time to hear
    // the events of the initial copies and the initialized event.
    engine::World::BuildScope scope(world.world());
    auto& pooleable = owner.AddComponent<P>();
    pooleable.itemTemplate = std::move(itemTemplate);
    pooleable.initialSize = initialSize;
    pooleable.container = container;
    // The handlers use the Tile without a null check, so a template passed to this helper needs a
    // Tile on its root.
    pooleable.OnItemActivated += [this](PooleableBehaviour&, engine::Object& item) {
      events.push_back("activated " + item.GetComponent<Tile>()->shown);
    };
    pooleable.OnItemDisabled += [this](PooleableBehaviour&, engine::Object& item) {
      events.push_back("disabled " + item.GetComponent<Tile>()->shown);
    };
    pooleable.OnInitialized += [this](PooleableBehaviour&) { events.push_back("initialized"); };
    return pooleable;
  }

  engine::Object& owner;
  std::vector<std::string> events;
};

TEST_F(PooleableTest, AReturnedItemComesBackOnTheNextGet) {
  engine::Object& container = owner.AddChild("Grid");
  auto& tiles = MakePooleable<TilePool>(MakeTemplate(), 0, &container);
  EXPECT_EQ(events, std::vector<std::string>{"initialized"});
  events.clear();

  Tile* tile = tiles.Get();
  ASSERT_NE(tile, nullptr);
  engine::Object& item = tile->object();
  EXPECT_EQ(item.parent(), &container);
  EXPECT_TRUE(item.activeInHierarchy());
  EXPECT_EQ(item.layer, 3);
  EXPECT_EQ(tiles.UsedItemCount(), 1);

  tiles.Return(*tile);
  EXPECT_FALSE(item.activeSelf());
  EXPECT_EQ(item.parent(), &container);
  EXPECT_EQ(tiles.UsedItemCount(), 0);

  // The same pointer comes back and the container still has one child, so the returned item was
  // reused and no second copy was made.
  EXPECT_EQ(tiles.Get(), tile);
  EXPECT_TRUE(item.activeSelf());
  EXPECT_EQ(tiles.UsedItemCount(), 1);
  EXPECT_EQ(container.childCount(), 1);
  // A new copy is disabled once before it is handed out.
  EXPECT_EQ(events, (std::vector<std::string>{"disabled ", "activated ", "disabled ", "activated "}));
}

TEST_F(PooleableTest, InitialCopiesWaitUnderTheComponentsOwnObject) {
  auto& tiles = MakePooleable<TilePool>(MakeTemplate(), 3);
  EXPECT_EQ(tiles.Container(), &owner);
  ASSERT_EQ(owner.childCount(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(owner.child(i).activeSelf()) << i;
    // child(0) of a copy is the template's Icon, so this checks that the layer reaches below the
    // item's root.
    EXPECT_EQ(owner.child(i).child(0).layer, 3) << i;
  }
  // The copies are made and switched off first, and initialized comes last, so a listener to that
  // event finds the pool already filled.
  EXPECT_EQ(events, (std::vector<std::string>{"disabled ", "disabled ", "disabled ", "initialized"}));
  EXPECT_EQ(tiles.UsedItemCount(), 0);
  EXPECT_EQ(tiles.Get(), owner.child(0).GetComponent<Tile>());
  EXPECT_EQ(owner.childCount(), 3);
}

TEST_F(PooleableTest, ClearGivesEveryItemBackFirstTakenFirst) {
  auto& tiles = MakePooleable<Tiles>(MakeTemplate());
  // Each Get makes a fresh item here, and the names record the order of taking that Clear has to
  // follow.
  for (const char* name : {"a", "b", "c"}) tiles.Get()->shown = name;
  events.clear();

  tiles.Clear();

  EXPECT_EQ(tiles.cleared, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(events, (std::vector<std::string>{"disabled a", "disabled b", "disabled c"}));
  EXPECT_EQ(tiles.UsedItemCount(), 0);
  EXPECT_TRUE(tiles.GetUsedItems().empty());
  for (int i = 0; i < owner.childCount(); ++i) EXPECT_FALSE(owner.child(i).activeSelf()) << i;
}

TEST_F(PooleableTest, ItemsAreSeenAsTheirComponentTheirTransformOrTheirObject) {
  auto& tiles = MakePooleable<TilePool>(MakeTemplate());
  Tile* a = tiles.Get();
  engine::Transform* b = tiles.Get<engine::Transform>();
  engine::Object* c = tiles.Get<engine::Object>();
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  ASSERT_NE(c, nullptr);
  // The three calls asked for different types but drew on one pool, so one list holds all three,
  // in the order taken.
  EXPECT_EQ(tiles.GetUsedItems(),
            (std::vector<Tile*>{a, b->object().GetComponent<Tile>(), c->GetComponent<Tile>()}));

  tiles.Return(*b);
  EXPECT_FALSE(b->object().activeSelf());
  tiles.Return(*c);
  EXPECT_EQ(tiles.GetUsedItems(), std::vector<Tile*>{a});
  EXPECT_EQ(tiles.GetUsedItems<engine::Object>(), std::vector<engine::Object*>{&a->object()});
}

TEST_F(PooleableTest, AnItemWithoutTheAskedComponentIsNoneAndStaysTaken) {
  // No template carries this type, so the lookup on the item must fail.
  class Missing : public engine::Behaviour {};
  auto& tiles = MakePooleable<TilePool>(MakeTemplate());
  EXPECT_EQ(tiles.Get<Missing>(), nullptr);
  EXPECT_EQ(Errors(),
            std::vector<std::string>{
                "PooleableBehaviour on 'List' handed out 'Tile(Clone)', which has no component of the "
                "item type"});
  // The caller got null and has nothing to pass to Return, yet the item counts as used. Clear is
  // what brings it back.
  EXPECT_EQ(tiles.UsedItemCount(), 1);
  tiles.Clear();
  EXPECT_EQ(tiles.UsedItemCount(), 0);
}

TEST_F(PooleableTest, LoadGivesEverythingBackThenFillsOneItemPerElementInOrder) {
  auto& tiles = MakePooleable<Tiles>(MakeTemplate());
  tiles.Load({"1", "2", "3", "4", "5"});
  const std::vector<Tile*> firstItems = tiles.GetUsedItems();
  ASSERT_EQ(firstItems.size(), 5u);
  // Drops what the first load logged, so the checks below see the second load alone.
  events.clear();
  tiles.loaded.clear();

  tiles.Load({"x", "y", "z"});

  // The activated lines still show 1, 2 and 3: an item is switched on before its new data is set,
  // so a handler of that event reads the old text.
  EXPECT_EQ(events, (std::vector<std::string>{"disabled 1", "disabled 2", "disabled 3", "disabled 4",
                                              "disabled 5", "activated 1", "activated 2", "activated 3"}));
  EXPECT_EQ(tiles.data, (std::vector<std::string>{"x", "y", "z"}));
  EXPECT_EQ(tiles.loaded, (std::vector<std::string>{"x", "y", "z"}));
  // The copies made first are handed out first, so the items keep their places under the container.
  EXPECT_EQ(tiles.GetUsedItems(), (std::vector<Tile*>{firstItems[0], firstItems[1], firstItems[2]}));
  EXPECT_EQ(firstItems[0]->shown, "x");
  EXPECT_EQ(firstItems[2]->shown, "z");
  EXPECT_FALSE(firstItems[3]->object().activeSelf());
  EXPECT_EQ(owner.childCount(), 5);
}

TEST_F(PooleableTest, WithoutATemplateThereAreNoItemsAndEachCallerIsToldNone) {
  auto& tiles = MakePooleable<Tiles>(nullptr, 2);
  // Two initial copies were asked for but one error is logged, so filling stops at the first
  // failure.
  EXPECT_EQ(Errors(), std::vector<std::string>{kNoSourceLine});

  EXPECT_EQ(tiles.Get(), nullptr);
  EXPECT_EQ(tiles.UsedItemCount(), 0);
  tiles.Load({"a", "b", "c"});
  // The data is kept in full even though no item could be made for it.
  EXPECT_EQ(tiles.data.size(), 3u);
  EXPECT_TRUE(tiles.loaded.empty());
  // One line for the Get, one for the load that stopped at its first element.
  EXPECT_EQ(Errors().size(), 3u);
  EXPECT_EQ(owner.childCount(), 0);
}

TEST_F(PooleableTest, ADestroyedTemplateLeavesOnlyTheCopiesAlreadyMade) {
  engine::Object& original = MakeTemplate();
  auto& tiles = MakePooleable<TilePool>(original, 1);
  world->Destroy(original);
  // Lets the destruction take effect before the pool is asked for anything.
  world.Step();

  // The copy made at the start needs no template, so it is handed out without an error. The second
  // Get would need a new copy and fails.
  Tile* survivor = tiles.Get();
  ASSERT_NE(survivor, nullptr);
  EXPECT_TRUE(Errors().empty());
  EXPECT_EQ(tiles.Get(), nullptr);
  EXPECT_EQ(Errors(), std::vector<std::string>{kNoSourceLine});
  EXPECT_EQ(tiles.GetUsedItems(), std::vector<Tile*>{survivor});
}

TEST_F(PooleableTest, AnItemDestroyedWhileTakenNoLongerCounts) {
  auto& tiles = MakePooleable<Tiles>(MakeTemplate());
  Tile* doomed = tiles.Get();
  tiles.Get()->shown = "kept";
  world->Destroy(doomed->object());
  world.Step();
  EXPECT_EQ(tiles.UsedItemCount(), 1);
  tiles.Clear();
  // The clear hook ran for the surviving item alone, so the destroyed one is skipped and not
  // passed on as a dead object.
  EXPECT_EQ(tiles.cleared, std::vector<std::string>{"kept"});
}

TEST_F(PooleableTest, APrefabTemplateIsBuiltForEachItem) {
  engine::Prefab prefab{"Cell", [](engine::Object& root) { root.AddComponent<Tile>(); }};
  auto& tiles = MakePooleable<TilePool>(prefab);
  Tile* a = tiles.Get();
  Tile* b = tiles.Get();
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  // An item built from a prefab keeps the plain name, while a copied object gets "(Clone)" added,
  // as the error text in an earlier test shows.
  EXPECT_EQ(a->object().name(), "Cell");
  EXPECT_EQ(a->object().parent(), &owner);
}

TEST_F(PooleableTest, ACopiedPooleableCopiesTheTemplateInsideItsOwnCopy) {
  // A list whose template and container lie inside the list's own object, copied as a whole.
  engine::Object* list = nullptr;
  {
    engine::World::BuildScope scope(world.world());
    list = &world.CreateObject("Palette");
    engine::Object& hidden = list->AddChild("Template");
    hidden.AddComponent<Tile>().shown = "from template";
    hidden.SetActive(false);
    engine::Object& grid = list->AddChild("Grid");
    auto& tiles = list->AddComponent<Tiles>();
    tiles.itemTemplate = hidden;
    tiles.container = grid;
  }
  // The copied pool must point at the template and grid inside the copy. If it kept the old
  // references, its items would come from the first list and land there.
  engine::Object& copy = world->Instantiate(*list);
  auto* copied = copy.GetComponent<Tiles>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->Container(), copy.Find("Grid"));
  // Gives the two templates different texts, so the item's text tells which one it was copied
  // from.
  copy.Find("Template")->GetComponent<Tile>()->shown = "from the copy's template";

  Tile* item = copied->Get();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->shown, "from the copy's template");
  EXPECT_EQ(item->object().parent(), copy.Find("Grid"));
  EXPECT_EQ(list->GetComponent<Tiles>()->UsedItemCount(), 0);
}

}  // namespace

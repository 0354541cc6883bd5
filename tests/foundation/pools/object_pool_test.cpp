/*
 * Exercises pools that hand out objects or components with Get and take them back with Return. Get
 * prefers an idle member; if there is none, it makes one from an original, a prefab or a
 * constructor function, and if it has no source it logs an error and gives null. Hooks run when a
 * member is instantiated, disabled, activated and recycled, and several tests record them to pin
 * their order. The fixture supplies the world, the parent that pooled objects live under, and the
 * logged errors.
 */
#include "foundation/pools/object_pool.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_widget.h"
#include "foundation/pools/behaviour_pool.h"
#include "foundation/pools/component_pool.h"
#include "foundation/pools/generic_pool.h"
#include "tests/foundation/foundation_fixture.h"

namespace {

// The tests compare this text with the log in full, so the wording in the pool and here must
// change together.
const std::string kNoSourceLine =
    "couldn't create object for pool because there was no original to copy and no constructor provided.";

// Records what it saw when its creation hook ran.
class Probe : public engine::Cloneable<Probe, engine::Behaviour> {
 public:
  Probe() = default;
  // A copy starts with nothing seen.
  Probe(const Probe& other) : Cloneable(other) {}

  int awakeCount = 0;
  std::string parentAtAwake;
  // Starts at -1, which no test expects, so an Awake that never ran can't pass for a correct
  // layer.
  int layerAtAwake = -1;
  engine::Vec3 localPositionAtAwake{};
  int enableCount = 0;
  int disableCount = 0;

 protected:
  // Keeps what was true at the moment of creation. A later look at the object couldn't tell
  // whether parent, layer and position were set before Awake or only put right afterwards.
  void Awake() override {
    ++awakeCount;
    parentAtAwake = object().parent() != nullptr ? object().parent()->name() : "";
    layerAtAwake = object().layer;
    localPositionAtAwake = transform().localPosition();
  }
  void OnEnable() override { ++enableCount; }
  void OnDisable() override { ++disableCount; }
};

// Compares with a tolerance, because a placement kept in world space is recomputed through the
// parent's scale.
void ExpectNear(engine::Vec3 actual, engine::Vec3 expected, const char* label) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << label;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << label;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << label;
}

class ObjectPoolTest : public foundation_test::FoundationTest {
 protected:
  // Layer 5 differs from the 2 that the template gives its child, so a copy that took over the
  // parent's layer is easy to recognise.
  ObjectPoolTest() : parent(world.CreateObject("Parent")) { parent.layer = 5; }

  // A scene template: an object with a probe and one child, away from the origin.
  engine::Object& MakeTemplate() {
    engine::World::BuildScope scope(world.world());
    auto& original = world.CreateObject("Item");
    original.AddComponent<Probe>();
    original.AddChild("Label").layer = 2;
    // Position and scale both differ from the reset values of (0, 0, 0) and (1, 1, 1); otherwise a
    // reset that did nothing would go unnoticed.
    original.transform().SetLocalPosition({3, 4, 0});
    original.transform().SetLocalScale({2, 2, 2});
    return original;
  }

  engine::Object& parent;
};

TEST_F(ObjectPoolTest, GetOnAnEmptyPoolPlacesResetsDisablesThenActivatesANewCopy) {
  engine::Object& original = MakeTemplate();
  std::vector<std::string> calls;
  // Builds a hook that notes its label and whether the object was active when the hook ran. The
  // label is captured by value, so each hook keeps its own, while the list is captured by
  // reference. The list is therefore declared before the pool and outlives it.
  auto record = [&](std::string what) {
    return [&calls, what](engine::Object& o) { calls.push_back(what + (o.activeSelf() ? " on" : " off")); };
  };
  ObjectPool pool(&parent, original, /*resetTransform=*/true, 0, record("instantiated"), record("disabled"),
                  record("activated"), record("recycled"));

  engine::Object* item = pool.Get();

  ASSERT_NE(item, nullptr);
  EXPECT_NE(item, &original);
  EXPECT_EQ(item->parent(), &parent);
  EXPECT_TRUE(item->activeSelf());
  // A new copy is born active and goes through the disabled state before it is activated, even
  // when it is wanted at once. The recycle hook doesn't run, since nothing has been returned.
  EXPECT_EQ(calls, (std::vector<std::string>{"instantiated on", "disabled off", "activated on"}));
  EXPECT_EQ(item->transform().localPosition(), engine::Vec3(0, 0, 0));
  EXPECT_EQ(item->transform().localScale(), engine::Vec3(1, 1, 1));
  // The copy and all its descendants take the parent's layer.
  EXPECT_EQ(item->layer, 5);
  ASSERT_EQ(item->childCount(), 1);
  EXPECT_EQ(item->child(0).layer, 5);
  // Its components were created in place, once.
  auto* probe = item->GetComponent<Probe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->awakeCount, 1);
  EXPECT_EQ(probe->parentAtAwake, "Parent");
  EXPECT_EQ(probe->layerAtAwake, 5);
  EXPECT_EQ(probe->localPositionAtAwake, engine::Vec3(0, 0, 0));
  EXPECT_TRUE(probe->isActiveAndEnabled());
  // Count covers idle members only; the object just handed out isn't part of it.
  EXPECT_EQ(pool.Count(), 0);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(ObjectPoolTest, AReturnedObjectComesBackOnTheNextGetAndIsHeldOnce) {
  ObjectPool pool(&parent, MakeTemplate(), true, 0);
  engine::Object* first = pool.Get();
  ASSERT_NE(first, nullptr);

  pool.Return(*first);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_FALSE(first->GetComponent<Probe>()->isActiveAndEnabled());
  // A second Return of the same object must change nothing. If it were held twice, two later calls
  // to Get would give one object to two users.
  pool.Return(*first);
  EXPECT_EQ(pool.Count(), 1);

  EXPECT_EQ(pool.Get(), first);
  EXPECT_TRUE(first->activeSelf());
  EXPECT_EQ(pool.Count(), 0);
  // Nothing idle any more: the next one is new.
  engine::Object* second = pool.Get();
  EXPECT_NE(second, first);
  // Two children after three calls to Get confirm that the returned object was reused and just one
  // more was made.
  EXPECT_EQ(parent.childCount(), 2);
}

TEST_F(ObjectPoolTest, InitialMembersWaitDisabledAndComeOutInTheOrderTheyWereMade) {
  ObjectPool pool(&parent, MakeTemplate(), true, 3);
  ASSERT_EQ(parent.childCount(), 3);
  EXPECT_EQ(pool.Count(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(parent.child(i).activeSelf()) << i;

  std::vector<engine::Object*> taken;
  for (int i = 0; i < 3; ++i) taken.push_back(pool.Get());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(taken[i], &parent.child(i)) << i;

  // Given back last first, they still come out first made first, so tiles laid out by their place
  // under the parent receive their data in that order.
  pool.Return({taken[2], taken[1], taken[0]});
  std::array<engine::Object*, 3> idle{};
  // CopyTo only lists the idle members and takes none out, so the Get calls below still find them.
  EXPECT_EQ(pool.CopyTo(idle), 3);
  EXPECT_EQ(idle[0], taken[0]);
  EXPECT_EQ(idle[2], taken[2]);
  // With three members idle and room for two, the copy stops at the size of the buffer and returns
  // the number written.
  std::array<engine::Object*, 2> small{};
  EXPECT_EQ(pool.CopyTo(small), 2);
  EXPECT_EQ(pool.Get(), taken[0]);
  EXPECT_EQ(pool.Get(), taken[1]);
}

TEST_F(ObjectPoolTest, ACopyUnderItsParentKeepsWorldPlacementUnlessItIsAUiRectangle) {
  // The parent is moved and scaled so that keeping the world placement and keeping the local
  // placement give different numbers.
  parent.transform().SetLocalPosition({10, 0, 0});
  parent.transform().SetLocalScale({2, 2, 2});
  struct Case {
    const char* name;
    bool widget;
    engine::Vec3 localPosition;
    engine::Vec3 localScale;
  };
  // For the plain object the local values are worked back from the world ones: (3 - 10) / 2 is
  // -3.5, 4 / 2 is 2, and the scale is 2 / 2 = 1. The UI rectangle keeps the template's numbers as
  // they are.
  const Case cases[] = {
      // World (3, 4) under a parent at (10, 0) scaled 2.
      {"plain object keeps its world placement", false, {-3.5f, 2, 0}, {1, 1, 1}},
      {"UI rectangle keeps its local placement", true, {3, 4, 0}, {2, 2, 2}},
  };
  for (const Case& c : cases) {
    // Each case needs its own template, as the widget added for the second one must not be on the
    // first.
    engine::Object& original = MakeTemplate();
    if (c.widget) original.AddComponent<engine::UIWidget>();
    ObjectPool pool(&parent, original, /*resetTransform=*/false, 0);
    engine::Object* item = pool.Get();
    ASSERT_NE(item, nullptr) << c.name;
    EXPECT_EQ(item->parent(), &parent) << c.name;
    ExpectNear(item->transform().localPosition(), c.localPosition, c.name);
    ExpectNear(item->transform().localScale(), c.localScale, c.name);
  }
}

TEST_F(ObjectPoolTest, APrefabIsBuiltAnewForEachCopy) {
  int builds = 0;
  engine::Prefab prefab{"Tile", [&](engine::Object& root) {
                          ++builds;
                          root.AddComponent<Probe>();
                          root.AddChild("Icon");
                          // This offset has to be gone from the pooled copy, which shows that the
                          // transform reset applies to built prefabs as well.
                          root.transform().SetLocalPosition({7, 7, 0});
                        }};
  ObjectPool pool(&parent, prefab, true, 2);
  EXPECT_EQ(builds, 2);
  engine::Object* item = pool.Get();
  ASSERT_NE(item, nullptr);
  // An object built from a prefab has the prefab's plain name; a copy of a scene object gets
  // "(Clone)" added, as a later test shows.
  EXPECT_EQ(item->name(), "Tile");
  EXPECT_EQ(item->parent(), &parent);
  EXPECT_EQ(item->child(0).layer, 5);
  EXPECT_EQ(item->transform().localPosition(), engine::Vec3(0, 0, 0));
  // The builder adds the probe without knowing the pool's parent, yet the probe's Awake already
  // finds itself under it.
  EXPECT_EQ(item->GetComponent<Probe>()->parentAtAwake, "Parent");
  // Still 2: Get used one of the members built in advance and had no need to run the builder
  // again.
  EXPECT_EQ(builds, 2);
}

TEST_F(ObjectPoolTest, WithNeitherOriginalNorConstructorGetGivesNoneAndSaysWhy) {
  int activations = 0;
  // Three initial members are asked for, but only one error is logged, because filling stops at
  // the first failure. Each later Get tries again and logs its own.
  ObjectPool pool(&parent, nullptr, true, 3, {}, {}, [&](engine::Object&) { ++activations; });
  // The initial members stop at the first that cannot be made.
  EXPECT_EQ(Errors(), std::vector<std::string>{kNoSourceLine});
  EXPECT_EQ(pool.Count(), 0);

  EXPECT_EQ(pool.Get(), nullptr);
  EXPECT_EQ(Errors(), (std::vector<std::string>{kNoSourceLine, kNoSourceLine}));
  // The activation hook takes a reference, so it must not be called when there is no object to
  // pass.
  EXPECT_EQ(activations, 0);
  EXPECT_EQ(parent.childCount(), 0);

  GenericPool<engine::Object> bare;
  EXPECT_EQ(bare.Get(), nullptr);
  EXPECT_EQ(Errors().size(), 3u);
}

TEST_F(ObjectPoolTest, ADestroyedOriginalLeavesTheIdleCopiesAndThenTheConstructor) {
  struct Case {
    const char* name;
    bool constructor;
  };
  for (const Case c : {Case{"without a constructor", false}, Case{"with a constructor", true}}) {
    // Both cases write to the same log, so errors from the first would otherwise count against the
    // second.
    world.log().Clear();
    engine::Object& original = MakeTemplate();
    ObjectPool pool(&parent, original, true, 1);
    // The constructor is set after the pool has already made its one initial member, so that
    // member is still a copy of the original.
    if (c.constructor) pool.Constructor = [&] { return &world.CreateObject("Made"); };
    world->Destroy(original);
    // Destroy takes effect at the end of the frame, so a step is needed before the original is
    // really gone.
    world.Step();

    engine::Object* idle = pool.Get();
    ASSERT_NE(idle, nullptr) << c.name;
    EXPECT_EQ(idle->name(), "Item(Clone)") << c.name;
    // The only idle copy is out and the original no longer exists, so this call has to fall back
    // on the constructor or fail.
    engine::Object* next = pool.Get();
    if (c.constructor) {
      ASSERT_NE(next, nullptr) << c.name;
      EXPECT_EQ(next->name(), "Made") << c.name;
      // The constructor creates its object without a parent; the pool is what puts it under its
      // own.
      EXPECT_EQ(next->parent(), &parent) << c.name;
      EXPECT_TRUE(Errors().empty()) << c.name;
    } else {
      EXPECT_EQ(next, nullptr) << c.name;
      EXPECT_EQ(Errors(), std::vector<std::string>{kNoSourceLine}) << c.name;
    }
  }
}

TEST_F(ObjectPoolTest, AnOriginalBeingDestroyedThisFrameIsNotCopied) {
  engine::Object& original = MakeTemplate();
  ObjectPool pool(&parent, original, true, 0);
  world->Destroy(original);
  world->DestroyImmediate(original);
  // No frame passes between the destruction and this call, so the pool has to notice within the
  // same frame that its original can't be copied.
  EXPECT_EQ(pool.Get(), nullptr);
  EXPECT_EQ(Errors(), std::vector<std::string>{kNoSourceLine});
}

TEST_F(ObjectPoolTest, AnIdleMemberDestroyedElsewhereIsSkipped) {
  ObjectPool pool(&parent, MakeTemplate(), true, 2);
  engine::Object& doomed = parent.child(0);
  engine::Object& survivor = parent.child(1);
  world->Destroy(doomed);
  EXPECT_EQ(pool.Count(), 2);  // still there until the end of the frame
  world.Step();
  EXPECT_EQ(pool.Count(), 1);
  // The destroyed member was made first and would have been next in line, so Get has to pass over
  // it to reach the survivor.
  EXPECT_EQ(pool.Get(), &survivor);
  engine::Object* fresh = pool.Get();
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, &survivor);
}

TEST_F(ObjectPoolTest, ReturnRecyclesThenDisablesEachInListOrder) {
  std::vector<std::string> calls;
  ObjectPool pool(
      &parent, MakeTemplate(), true, 0, {},
      [&](engine::Object& o) { calls.push_back("disable " + o.name()); }, {},
      [&](engine::Object& o) { calls.push_back("recycle " + o.name() + (o.activeSelf() ? " on" : " off")); });
  engine::Object* a = pool.Get();
  engine::Object* b = pool.Get();
  a->SetName("a");
  b->SetName("b");
  // Each Get above made a new copy and ran the disable hook on it, so those entries are dropped
  // before Return is observed.
  calls.clear();
  // The null in the middle is skipped without ending the list. Each object is recycled while still
  // active and disabled before the next one is touched, so a recycle hook can still work on a live
  // object.
  pool.Return({b, nullptr, a});
  EXPECT_EQ(calls, (std::vector<std::string>{"recycle b on", "disable b", "recycle a on", "disable a"}));
  EXPECT_EQ(pool.Count(), 2);
}

TEST_F(ObjectPoolTest, AGenericPoolMakesItsMembersWithItsConstructor) {
  int made = 0;
  // Two members are made up front. The empty braces leave out the instantiation hook, and the two
  // lambdas after them do the switching off and on.
  GenericPool<engine::Object> pool(
      [&]() -> engine::Object* {
        ++made;
        return &world.CreateObject("Made " + std::to_string(made));
      },
      2, {}, [](engine::Object& o) { o.SetActive(false); }, [](engine::Object& o) { o.SetActive(true); });
  EXPECT_EQ(made, 2);
  engine::Object* first = pool.Get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name(), "Made 1");
  EXPECT_TRUE(first->activeSelf());
  EXPECT_EQ(world->Find("Made 2"), nullptr);  // idle, so inactive
}

class Counter : public engine::Behaviour {
 public:
  int fired = 0;
  int steps = 0;
  // Runs for as long as it is allowed to and waits for a frame before each count, so one world
  // step adds one. A count that stands still means the routine has stopped.
  engine::Routine Tick() {
    for (;;) {
      co_await engine::NextFrame();
      ++steps;
    }
  }
};

TEST_F(ObjectPoolTest, AComponentPoolAddsToItsObjectOrUsesItsConstructor) {
  engine::Object& holder = world.CreateObject("Holder");
  // With no constructor given, the pool adds its members to the holder itself, so one object
  // carries both components.
  ComponentPool<Counter> added(holder, 2);
  EXPECT_EQ(holder.GetComponents<Counter>().size(), 2u);
  EXPECT_EQ(added.Count(), 2);
  Counter* c = added.Get();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(&c->object(), &holder);

  engine::Object& elsewhere = world.CreateObject("Elsewhere");
  // The holder is passed here too, but the constructor wins: the member ends up on the other
  // object.
  ComponentPool<Counter> constructed(holder, 1, [&] { return &elsewhere.AddComponent<Counter>(); });
  Counter* made = constructed.Get();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(&made->object(), &elsewhere);

  // With neither an object nor a constructor there is nowhere to put a component; the result is
  // null and a message specific to component pools.
  ComponentPool<Counter> nowhere;
  EXPECT_EQ(nowhere.Get(), nullptr);
  EXPECT_EQ(Errors(), std::vector<std::string>{std::string(kComponentPoolNoSourceMessage)});
}

TEST_F(ObjectPoolTest, ABehaviourPoolStopsTheWorkOfIdleMembers) {
  engine::Object& holder = world.CreateObject("Holder");
  BehaviourPool<Counter> pool(holder, 1);
  ASSERT_EQ(holder.GetComponents<Counter>().size(), 1u);
  // Idle members are switched off through their own enabled flag. They can share one object, so
  // deactivating that object would stop those in use as well.
  EXPECT_FALSE(holder.GetComponent<Counter>()->enabled());

  Counter* counter = pool.Get();
  ASSERT_NE(counter, nullptr);
  EXPECT_TRUE(counter->enabled());
  counter->Invoke("Fire", 0.1f, [counter] { ++counter->fired; });
  counter->StartCoroutine("Tick", counter->Tick());
  world.Step();
  EXPECT_EQ(counter->steps, 1);

  // Returned before the 0.1 s call is due and while the routine is still running, so both kinds of
  // work are pending.
  pool.Return(*counter);
  EXPECT_FALSE(counter->enabled());
  // Half a second is well past the delay of the call and lasts many frames, so anything still
  // scheduled would show up in the two counters.
  world.RunFor(0.5f);
  EXPECT_EQ(counter->fired, 0);
  EXPECT_EQ(counter->steps, 1);
  EXPECT_EQ(pool.Get(), counter);
  EXPECT_TRUE(counter->enabled());
}

}  // namespace

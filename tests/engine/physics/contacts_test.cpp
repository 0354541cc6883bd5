/*
 * Checks which contact messages physics steps deliver, to which objects and in what order, for
 * triggers and solid shapes. Tests place objects in a Rig with Walker and Box, run steps, and
 * compare what each object's ContactLog heard, either message by message or through Folded, which
 * shows a run of equal messages once. A pair's state carries over from step to step: enter when it
 * begins to touch, stay on later steps, exit when it parts. Tests therefore often run a step to
 * set up a contact before they change something. Later groups cover handlers that switch off or
 * destroy objects during delivery, and rules that keep pairs of layers apart.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tests/engine/physics/physics_rig.h"

using namespace physics_test;

namespace {

using Strings = std::vector<std::string>;

// The tolerance applies to each axis by itself and includes the limit, so a diagonal error may be
// somewhat longer than the tolerance.
bool Near(Vec2 a, Vec2 b, float tolerance) {
  return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance;
}

// Moves its object by a fixed step every frame, the way a tween or game code does.
class Mover : public engine::Behaviour {
 public:
  std::function<void(Object&)> step;

 protected:
  void Update() override {
    // Calling an empty std::function throws, so a Mover with no step set simply leaves its object
    // where it is.
    if (step) step(object());
  }
};

}  // namespace

TEST(TriggerContacts, BodyWalkingThroughATriggerHearsEnterStayExitOnceEach) {
  Rig rig;
  // At 5 units a second for 2 s the sheep goes from -3 to 7, well past the letter, so the exit
  // falls within the run.
  Object& sheep = Walker(rig, "sheep", {-3, 0}, {5, 0});
  Object& letter = Box(rig, "letter", {0, 0}, {1, 1}, true);
  rig.world.RunFor(2.f);

  EXPECT_EQ(LogOf(sheep).Folded(),
            (Strings{"TriggerEnter letter", "TriggerStay letter", "TriggerExit letter"}));
  EXPECT_EQ(LogOf(letter).Folded(),
            (Strings{"TriggerEnter sheep", "TriggerStay sheep", "TriggerExit sheep"}));
  EXPECT_EQ(LogOf(sheep).Count("TriggerEnter letter"), 1);
  EXPECT_EQ(LogOf(sheep).Count("TriggerExit letter"), 1);
  // The shapes overlap over about 2 units of the 5 units per second walk: some 20 steps of stay.
  EXPECT_GE(LogOf(sheep).Count("TriggerStay letter"), 15);
  EXPECT_LE(LogOf(sheep).Count("TriggerStay letter"), 25);
  // The handler declared with a Collider2D* gets the trigger's collider itself.
  EXPECT_EQ(LogOf(sheep).lastOther, letter.GetComponent<BoxCollider2D>());
}

TEST(CollisionContacts, BodyWalkingIntoAWallStopsThereAndHearsItFromBothSides) {
  Rig rig;
  Object& sheep = Walker(rig, "sheep", {-2, 0}, {5, 0});
  Object& wall = Box(rig, "wall", {2, 0}, {1, 4}, false);
  rig.world.RunFor(1.5f);

  // Stopped at the wall's face (1.5) less its own half width, within Box2D's skin.
  EXPECT_NEAR(sheep.transform().position().x, 1.f, 0.03f);
  EXPECT_NEAR(BodyOf(sheep).velocity().x, 0.f, 0.05f);
  // There is no exit, because the sheep still rests against the wall. The wall hears the contact
  // too, although it has no body of its own.
  EXPECT_EQ(LogOf(sheep).Folded(), (Strings{"CollisionEnter wall", "CollisionStay wall"}));
  EXPECT_EQ(LogOf(wall).Folded(), (Strings{"CollisionEnter sheep", "CollisionStay sheep"}));

  const Collision2D& seenBySheep = LogOf(sheep).collisions.front();
  EXPECT_EQ(seenBySheep.collider, wall.GetComponent<BoxCollider2D>());
  // The wall has a collider but no body, so this is null; a handler has to allow for that when it
  // meets plain scenery.
  EXPECT_EQ(seenBySheep.rigidbody, nullptr);
  EXPECT_EQ(seenBySheep.ownRigidbody, &BodyOf(sheep));
  ASSERT_FALSE(seenBySheep.contacts.empty());
  EXPECT_TRUE(Near(seenBySheep.contacts[0].normal, {-1, 0}, 1e-3f));  // from the wall toward the sheep
  EXPECT_NEAR(seenBySheep.contacts[0].point.x, 1.5f, 0.03f);
  // The velocity is the other side's minus one's own, 0 - 5 = -5 here and 5 - 0 = 5 for the wall.
  // It is the speed at impact: the sheep's own velocity is already near 0 when it is read.
  EXPECT_TRUE(Near(seenBySheep.relativeVelocity, {-5, 0}, 1e-3f));

  const Collision2D& seenByWall = LogOf(wall).collisions.front();
  EXPECT_EQ(seenByWall.rigidbody, &BodyOf(sheep));
  ASSERT_FALSE(seenByWall.contacts.empty());
  // Each side gets the normal that points toward itself, so the wall sees the sheep's normal
  // reversed.
  EXPECT_TRUE(Near(seenByWall.contacts[0].normal, {1, 0}, 1e-3f));
  EXPECT_TRUE(Near(seenByWall.relativeVelocity, {5, 0}, 1e-3f));

  BodyOf(sheep).SetVelocity({-5, 0});
  rig.world.RunFor(0.5f);
  EXPECT_EQ(LogOf(sheep).Count("CollisionExit wall"), 1);
  EXPECT_EQ(LogOf(wall).Count("CollisionExit sheep"), 1);
  EXPECT_EQ(LogOf(sheep).heard.back(), "CollisionExit wall");
  // An exit arrives with no contact points, so a handler must not read contacts[0] there.
  EXPECT_TRUE(LogOf(sheep).collisions.back().contacts.empty());
}

TEST(CollisionContacts, ShapesWithoutADynamicBodyDoNotCollideButTriggersStillFire) {
  Rig rig;
  Object& wallA = Box(rig, "wallA", {0, 0}, {1, 1}, false);
  Object& wallB = Box(rig, "wallB", {0.5f, 0}, {1, 1}, false);
  Object& area = Box(rig, "area", {0, 0.5f}, {1, 1}, true);
  // The two walls overlap by half a unit, but a solid pair needs a dynamic body to collide. The
  // trigger needs none and reports both walls.
  rig.world.RunFrames(3);
  EXPECT_EQ(LogOf(wallA).Folded(), (Strings{"TriggerEnter area", "TriggerStay area"}));
  EXPECT_EQ(LogOf(wallB).Folded(), (Strings{"TriggerEnter area", "TriggerStay area"}));
  // The two enters are added up, which leaves open the wall that is reported first.
  EXPECT_EQ(LogOf(area).Count("TriggerEnter wallA") + LogOf(area).Count("TriggerEnter wallB"), 2);
}

TEST(CollisionContacts, CollidersOfOneBodyOrOneBodilessObjectNeverTouchEachOther) {
  Rig rig;
  Object& sheep = Walker(rig, "sheep", {0, 0});
  // The child has no body of its own, so its collider belongs to the sheep's body. Overlapping the
  // sheep's own shape is then no contact, even with a trigger.
  auto& feet = sheep.AddChild("feet");
  feet.AddComponent<BoxCollider2D>().isTrigger = true;
  feet.AddComponent<ContactLog>();
  Object& sign = Box(rig, "sign", {5, 0}, {1, 1}, false);
  // The circle lies over the box of the same object. With no body to join them, it is the shared
  // object that keeps them from reporting each other.
  sign.AddComponent<CircleCollider2D>().isTrigger = true;
  rig.world.RunFrames(5);
  EXPECT_EQ(LogOf(sheep).heard, Strings{});
  EXPECT_EQ(LogOf(feet).heard, Strings{});
  EXPECT_EQ(LogOf(sign).heard, Strings{});
  // The trigger on the child rides with the body and names it as its body.
  EXPECT_EQ(feet.GetComponent<Collider2D>()->attachedRigidbody(), &BodyOf(sheep));
}

TEST(TriggerContacts, FireForShapesMovedByTheirTransformWithoutABody) {
  struct Case {
    const char* name;
    // Builds the moving party and returns the object that must report the target.
    std::function<Object&(Rig&)> build;
  };
  const Case cases[] = {
      {"a trigger moved by code each frame",
       [](Rig& rig) -> Object& {
         // The target's near edge is at 2.5 and this box is 0.25 wide on each side, so they meet
         // after 5.25 units, about 35 moves of 0.15. The name "moving" must stay the same in each
         // case, as the checks below look for it in the messages.
         Object& end = Box(rig, "moving", {-3, 0}, {0.5f, 0.5f}, true);
         end.AddComponent<Mover>().step = [](Object& o) { o.transform().Translate({0.15f, 0, 0}); };
         return end;
       }},
      {"a solid shape moved by code each frame",
       [](Rig& rig) -> Object& {
         Object& door = Box(rig, "moving", {-3, 0}, {0.5f, 0.5f}, false);
         door.AddComponent<Mover>().step = [](Object& o) { o.transform().Translate({0.15f, 0, 0}); };
         return door;
       }},
      {"a kinematic body moved by its transform",
       [](Rig& rig) -> Object& {
         Object& ant = Walker(rig, "moving", {-3, 0});
         BodyOf(ant).SetIsKinematic(true);
         // The body gets no velocity; only its transform is changed, and physics has to follow
         // that.
         ant.AddComponent<Mover>().step = [](Object& o) { o.transform().Translate({0.15f, 0, 0}); };
         return ant;
       }},
      {"a tile end carried round by its rotating parent",
       [](Rig& rig) -> Object& {
         Object& cell = Place(rig.world.CreateObject("cell"), {0, 0});
         Object& end = cell.AddChild("moving");
         end.transform().SetLocalPosition({0, 3, 0});  // the target sits at (3, 0): a quarter turn away
         auto& box = end.AddComponent<BoxCollider2D>();
         box.isTrigger = true;
         box.size = {0.5f, 0.5f};
         end.AddComponent<ContactLog>();
         cell.AddComponent<Mover>().step = [](Object& o) {
           const float z = o.transform().localEulerAngles().z;
           // The parent turns 3 degrees clockwise a frame and stops at -90 after 30 frames, which
           // carries the child from (0, 3) to (3, 0). The child's own local position never
           // changes. The stop relies on the angle being read back as a negative number: wrapped
           // into 0 to 360 it would never fail the test and the turn would go on.
           if (z > -90) o.transform().SetLocalEulerAngles({0, 0, z - 3});
         };
         return end;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    Object& target = Box(rig, "target", {3, 0}, {1, 1}, true);
    Object& moving = c.build(rig);
    rig.world.RunFor(1.f);
    EXPECT_EQ(LogOf(target).Count("TriggerEnter moving"), 1);
    EXPECT_EQ(LogOf(moving).Count("TriggerEnter target"), 1);
  }
}

TEST(TriggerContacts, OrderWithinAStepIsExitsThenEntersThenStaysByAge) {
  Rig rig;
  // The walker leaves `left` and reaches `right` in the same step, while staying in `wide`.
  Object& walker = Walker(rig, "walker", {0, 0}, {}, {0.2f, 0.2f});
  Object& wide = Box(rig, "wide", {0, 0}, {10, 10}, true);
  Object& left = Box(rig, "left", {0, 0}, {0.4f, 1}, true);
  // The walker is 0.1 wide on each side. At x 0 it lies within `left`, which spans -0.2 to 0.2,
  // and clear of `right`, which spans 0.5 to 0.9; at 0.7 it is the other way round.
  Object& right = Box(rig, "right", {0.7f, 0}, {0.4f, 1}, true);
  rig.world.Step();
  ASSERT_EQ(LogOf(walker).Folded(), (Strings{"TriggerEnter wide", "TriggerEnter left"}));
  // Clearing the log leaves only the messages of the second step, whose exact order is the point
  // here.
  LogOf(walker).heard.clear();
  walker.transform().SetPosition({0.7f, 0, 0});
  rig.world.Step();
  EXPECT_EQ(LogOf(walker).heard, (Strings{"TriggerExit left", "TriggerEnter right", "TriggerStay wide"}));
  // The areas overlap one another too (triggers without bodies touch); look at the walker only.
  auto aboutWalker = [](Object& o) {
    Strings out;
    for (const auto& h : LogOf(o).heard) {
      if (h.ends_with(" walker")) out.push_back(h);
    }
    return out;
  };
  EXPECT_EQ(aboutWalker(left), (Strings{"TriggerEnter walker", "TriggerExit walker"}));
  EXPECT_EQ(aboutWalker(right), Strings{"TriggerEnter walker"});
  EXPECT_EQ(aboutWalker(wide), (Strings{"TriggerEnter walker", "TriggerStay walker"}));
}

TEST(TriggerContacts, ColliderSwitchedOffEndsItsContacts) {
  struct Case {
    const char* name;
    std::function<void(engine::World&, Object& area)> act;
    Strings walkerHears;  // after the act, over the next steps
    Strings areaHears;
  };
  const Case cases[] = {
      {"collider disabled: both sides hear the exit",
       [](engine::World&, Object& area) { area.GetComponent<Collider2D>()->SetEnabled(false); },
       {"TriggerExit area"},
       {"TriggerExit walker"}},
      {"object deactivated: only the other side hears it",
       [](engine::World&, Object& area) { area.SetActive(false); },
       {"TriggerExit area"},
       {}},
      {"scaled to nothing: the shape is gone",
       [](engine::World&, Object& area) {
         // One axis at 0 is enough: the width becomes 2 * 0 and the shape has no area left.
         area.transform().SetLocalScale({0, 1, 1});
       },
       {"TriggerExit area"},
       {"TriggerExit walker"}},
      {"disabled and enabled again between two steps: the contact goes on",
       [](engine::World&, Object& area) {
         // No step runs between the two calls, so physics sees no break, and the contact goes on
         // with a stay instead of an exit and an enter.
         area.GetComponent<Collider2D>()->SetEnabled(false);
         area.GetComponent<Collider2D>()->SetEnabled(true);
       },
       {"TriggerStay area"},
       {"TriggerStay walker"}},
      {"destroyed (at the end of the frame): ends silently",
       [](engine::World& w, Object& area) { w.Destroy(area); },
       {"TriggerStay area"},
       {"TriggerStay walker"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    Object& walker = Walker(rig, "walker", {0, 0});
    Object& area = Box(rig, "area", {0, 0}, {2, 2}, true);
    rig.world.RunFrames(2);
    ASSERT_EQ(LogOf(walker).Folded(), (Strings{"TriggerEnter area", "TriggerStay area"}));
    LogOf(walker).heard.clear();
    LogOf(area).heard.clear();
    // One case destroys the area, after which the reference must not be used. The handle can be
    // asked later and gives null once the object is gone.
    auto areaHandle = area.handle();
    c.act(rig.world.world(), area);
    // Destroy waits for the end of the frame, so the first of these frames still delivers a stay
    // to both sides. After that the area is gone and the walker gets no exit.
    rig.world.RunFrames(3);
    EXPECT_EQ(LogOf(walker).Folded(), c.walkerHears);
    if (Object* a = areaHandle.Get()) {
      EXPECT_EQ(LogOf(*a).Folded(), c.areaHears);
    }
  }
}

TEST(TriggerContacts, SwitchedOffColliderComesBackWithAFreshEnter) {
  Rig rig;
  Object& walker = Walker(rig, "walker", {0, 0});
  Object& area = Box(rig, "area", {0, 0}, {2, 2}, true);
  rig.world.Step();
  area.GetComponent<Collider2D>()->SetEnabled(false);
  // This step is what makes the exit happen. Without it the two switches would cancel out and the
  // contact would simply go on.
  rig.world.Step();
  area.GetComponent<Collider2D>()->SetEnabled(true);
  rig.world.Step();
  EXPECT_EQ(LogOf(walker).heard, (Strings{"TriggerEnter area", "TriggerExit area", "TriggerEnter area"}));
}

namespace {

// Does to the other party what game handlers do on a contact: picks it up (switches its
// collider off), or destroys it.
class Picker : public engine::Behaviour {
 public:
  std::function<void(Collider2D& other)> onEnter;
  void OnTriggerEnter2D(Collider2D* other) {
    // Both the collider and the callback may be absent, and in either case the message is ignored.
    if (other != nullptr && onEnter) onEnter(*other);
  }
  const engine::MessageTable& Messages() const override {
    // The table is built on the first call and shared by all Pickers; it ties the message name to
    // the member function that handles it.
    static const auto table =
        engine::MessageTable::For<Picker>({{"OnTriggerEnter2D", &Picker::OnTriggerEnter2D}});
    return table;
  }
};

}  // namespace

TEST(TriggerContacts, HandlerThatSwitchesTheOtherOffHearsTheExitInTheSameDelivery) {
  Rig rig;
  Object& sheep = Walker(rig, "sheep", {0, 0});
  Object& letter = Box(rig, "letter", {0, 0}, {1, 1}, true);
  // The handler switches off the letter's collider while the step's messages are still being
  // delivered. Both logs then show the exit right after the enter, with no further step.
  sheep.AddComponent<Picker>().onEnter = [](Collider2D& other) { other.SetEnabled(false); };
  rig.world.Step();
  EXPECT_EQ(LogOf(sheep).heard, (Strings{"TriggerEnter letter", "TriggerExit letter"}));
  EXPECT_EQ(LogOf(letter).heard, (Strings{"TriggerEnter sheep", "TriggerExit sheep"}));
  // Picked up and then destroyed in the same frame, as a letter that flies away and goes.
  rig.world->Destroy(letter);
  rig.world.RunFrames(2);
  // The contact had already ended when the letter was destroyed, so its removal adds no second
  // exit.
  EXPECT_EQ(LogOf(sheep).heard.size(), 2u);
}

TEST(TriggerContacts, DeliverySurvivesHandlersThatDestroyObjects) {
  Rig rig;
  Object& sheep = Walker(rig, "sheep", {0, 0});
  // All three letters overlap the sheep from the first step, so three enters are due in the same
  // delivery.
  Box(rig, "a", {0, 0}, {1, 1}, true);
  Box(rig, "b", {0.2f, 0}, {1, 1}, true);
  Box(rig, "c", {-0.2f, 0}, {1, 1}, true);
  auto& world = rig.world.world();
  // The first enter destroys every letter at once; the other pairs of that step must be skipped.
  sheep.AddComponent<Picker>().onEnter = [&world](Collider2D&) {
    for (const char* name : {"a", "b", "c"}) {
      // DestroyImmediate removes the object during the delivery itself, where Destroy would wait
      // for the end of the frame. Looking it up by name allows for a letter that is already gone.
      if (Object* o = world.Find(name)) world.DestroyImmediate(*o);
    }
  };
  rig.world.RunFrames(3);
  // The enters for b and c are dropped with their objects, and a, destroyed right after its own
  // enter, sends no exit.
  EXPECT_EQ(LogOf(sheep).heard, Strings{"TriggerEnter a"});
  EXPECT_EQ(world.Find("b"), nullptr);
}

TEST(TriggerContacts, DestroyingTheReceiverInItsOwnHandlerIsSafe) {
  Rig rig;
  Object& sheep = Walker(rig, "sheep", {0, 0});
  Object& water = Box(rig, "water", {0, 0}, {1, 1}, true);
  Object& mud = Box(rig, "mud", {0.1f, 0}, {1, 1}, true);
  auto& world = rig.world.world();
  // Here the object that receives the message is the one that goes, from within its own handler.
  water.AddComponent<Picker>().onEnter = [&world, &water](Collider2D&) { world.DestroyImmediate(water); };
  rig.world.RunFrames(2);
  EXPECT_EQ(world.Find("water"), nullptr);
  // The sheep's contact with the mud, due in the same step, must still be delivered and go on to a
  // stay.
  EXPECT_EQ(LogOf(mud).Folded(), (Strings{"TriggerEnter sheep", "TriggerStay sheep"}));
  EXPECT_EQ(LogOf(sheep).Count("TriggerExit water"), 0);
}

TEST(LayerRules, IgnoredLayerPairsNeverTouch) {
  const int k2D = engine::Layers::k2D;
  const int kDefault = engine::Layers::kDefault;
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> ignored;
    std::vector<std::pair<int, int>> restored;
    bool touches;
  };
  const Case cases[] = {
      {"no rule", {}, {}, true},
      {"2D against Default", {{k2D, kDefault}}, {}, false},
      {"given the other way round", {{kDefault, k2D}}, {}, false},
      {"another pair", {{k2D, k2D}, {kDefault, engine::Layers::kUI}}, {}, true},
      {"ignored then restored", {{k2D, kDefault}}, {{kDefault, k2D}}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    // A rule holds for the pair whichever layer is named first, so it can be set one way round and
    // lifted the other.
    for (auto [a, b] : c.ignored) rig.physics().IgnoreLayerCollision(a, b);
    for (auto [a, b] : c.restored) rig.physics().IgnoreLayerCollision(a, b, false);
    Object& sheep = Walker(rig, "sheep", {-2, 0}, {5, 0});
    Object& tile = Box(rig, "tile", {0, 0}, {1, 1}, true);
    // Only the tile and the wall are moved to the 2D layer; the sheep keeps its default one, so a
    // rule between 2D and Default covers both pairs.
    tile.layer = k2D;
    Object& wall = Box(rig, "wall", {3, 0}, {1, 4}, false);
    wall.layer = k2D;
    rig.world.RunFor(1.5f);
    EXPECT_EQ(LogOf(sheep).Count("TriggerEnter tile"), c.touches ? 1 : 0);
    EXPECT_EQ(LogOf(sheep).Count("CollisionEnter wall"), c.touches ? 1 : 0);
    // Without the wall the sheep walks on past it.
    EXPECT_EQ(sheep.transform().position().x > 3, !c.touches);
  }
}

TEST(LayerRules, RuleSwitchedWhileTouchingEndsAndRestartsTheContact) {
  Rig rig;
  Object& sheep = Walker(rig, "sheep", {0, 0});
  Object& tile = Box(rig, "tile", {0, 0}, {1, 1}, true);
  tile.layer = engine::Layers::k2D;
  rig.world.Step();
  rig.physics().IgnoreLayerCollision(engine::Layers::k2D, engine::Layers::kDefault);
  // The rule applies to a contact that already exists and ends it on the next step. The second
  // frame shows that the exit is not repeated.
  rig.world.RunFrames(2);
  rig.physics().IgnoreLayerCollision(engine::Layers::k2D, engine::Layers::kDefault, false);
  rig.world.Step();
  EXPECT_EQ(LogOf(sheep).heard, (Strings{"TriggerEnter tile", "TriggerExit tile", "TriggerEnter tile"}));
  // Moving the object to another layer counts the same.
  tile.layer = engine::Layers::kUI;
  // The tile now counts by its new layer, so ignoring UI against Default ends the contact,
  // although the 2D rule was lifted before.
  rig.physics().IgnoreLayerCollision(engine::Layers::kUI, engine::Layers::kDefault);
  rig.world.Step();
  EXPECT_EQ(LogOf(sheep).heard.back(), "TriggerExit tile");
}

TEST(LayerRules, LayerNumbersOutOfRangeAreRefused) {
  Rig rig;
  rig.physics().IgnoreLayerCollision(32, 0);
  ASSERT_EQ(rig.world.log().Entries().size(), 1u);
  EXPECT_TRUE(
      rig.world.log().Contains(engine::log::Level::Error,
                               "IgnoreLayerCollision: layer numbers must be between 0 and 31, not 32 and 0"));
  // A query with a number out of range answers false, as for a pair without a rule.
  EXPECT_FALSE(rig.physics().GetIgnoreLayerCollision(32, 0));
}

TEST(Layers, NamesAndNumbers) {
  EXPECT_EQ(engine::Layers::NameToLayer("Default"), 0);
  EXPECT_EQ(engine::Layers::NameToLayer("UI"), 5);
  EXPECT_EQ(engine::Layers::NameToLayer("2D"), 8);
  // Names are matched with their case, and an unknown one gives -1.
  EXPECT_EQ(engine::Layers::NameToLayer("default"), -1);
  EXPECT_EQ(engine::Layers::LayerToName(8), "2D");
  // A layer in range but without a name and a number out of range both give an empty text.
  EXPECT_EQ(engine::Layers::LayerToName(3), "");
  EXPECT_EQ(engine::Layers::LayerToName(40), "");
  // Mask gives no layers for -1, so the result of a failed NameToLayer can be passed on and
  // selects nothing.
  EXPECT_EQ(engine::Layers::Mask(-1), 0u);
}

/*
 * Asks the physics world what a ray or a point touches and compares the answers with boxes,
 * circles and polygons whose edges can be worked out by hand. Each test builds its own Rig, so no
 * collider leaks into the next. The point queries on shapes run with no physics step, so they must
 * read fields and transforms as they stand at the call; the tests that listen for contacts step
 * the world and then read a ContactLog.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "tests/engine/physics/physics_rig.h"

using namespace physics_test;

namespace {

// Keeps the order, so comparing names also checks that hits come nearest first.
std::vector<std::string> Names(const std::vector<engine::RaycastHit2D>& hits) {
  std::vector<std::string> out;
  for (const auto& h : hits) out.push_back(h.collider->object().name());
  return out;
}

std::vector<std::string> Names(const std::vector<Collider2D*>& colliders) {
  std::vector<std::string> out;
  for (const auto* c : colliders) out.push_back(c->object().name());
  return out;
}

}  // namespace

TEST(Raycast, NearestHitWithinTheLayerMask) {
  Rig rig;
  Box(rig, "near", {2, 0}, {1, 1}, false);
  Box(rig, "middle", {4, 0}, {1, 1}, true).layer = engine::Layers::k2D;
  Box(rig, "far", {6, 0}, {1, 1}, false);
  Physics2D& physics = rig.physics();
  const auto all = engine::Layers::kAllLayers;
  const auto only2D = engine::Layers::Mask(engine::Layers::k2D);
  const auto no2D = all & ~only2D;

  struct Case {
    const char* name;
    Vec2 origin;
    Vec2 direction;
    float distance;
    std::uint32_t mask;
    std::vector<std::string> hits;
    float firstDistance;
  };
  // The boxes span x 1.5..2.5, 3.5..4.5 and 5.5..6.5. From the origin the first face is 1.5 away;
  // from x = 9 going left it is 9 - 6.5 = 2.5. A limit of 3.4 ends just short of the middle box,
  // which is a trigger and is still reported. A ray starting inside a box hits it at distance 0.
  const Case cases[] = {
      {"every layer", {0, 0}, {1, 0}, engine::kInfinity, all, {"near", "middle", "far"}, 1.5f},
      {"the direction need not be unit length",
       {0, 0},
       {10, 0},
       engine::kInfinity,
       all,
       {"near", "middle", "far"},
       1.5f},
      {"only 2D", {0, 0}, {1, 0}, engine::kInfinity, only2D, {"middle"}, 3.5f},
      {"all but 2D", {0, 0}, {1, 0}, engine::kInfinity, no2D, {"near", "far"}, 1.5f},
      {"short of the middle", {0, 0}, {1, 0}, 3.4f, all, {"near"}, 1.5f},
      {"pointing away", {0, 0}, {-1, 0}, engine::kInfinity, all, {}, 0},
      {"from inside the near box", {2, 0}, {1, 0}, engine::kInfinity, all, {"near", "middle", "far"}, 0},
      {"no direction", {0, 0}, {0, 0}, engine::kInfinity, all, {}, 0},
      {"from the far side", {9, 0}, {-1, 0}, 10, all, {"far", "middle", "near"}, 2.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto hits = physics.RaycastAll(c.origin, c.direction, c.distance, c.mask);
    EXPECT_EQ(Names(hits), c.hits);
    const auto first = physics.Raycast(c.origin, c.direction, c.distance, c.mask);
    // Stops the test on a mismatch, so hits.front() below never meets an empty list.
    ASSERT_EQ(first.has_value(), !c.hits.empty());
    if (first) {
      EXPECT_NEAR(first->distance, c.firstDistance, 1e-4f);
      EXPECT_EQ(first->collider->object().name(), c.hits.front());
    }
  }
  const auto hit = physics.Raycast({0, 0.25f}, {1, 0});
  ASSERT_TRUE(hit.has_value());
  // The face's normal points back along the ray, and a Box has no body, so the hit's rigidbody is
  // null.
  EXPECT_NEAR(hit->point.x, 1.5f, 1e-4f);
  EXPECT_NEAR(hit->point.y, 0.25f, 1e-4f);
  EXPECT_NEAR(hit->normal.x, -1, 1e-4f);
  EXPECT_EQ(hit->rigidbody, nullptr);
}

TEST(OverlapPoint, FindsCollidersAsTheyStandNowOldestFirst) {
  Rig rig;
  Object& button = Box(rig, "button", {0, 0}, {2, 2}, false);
  Object& panel = Box(rig, "panel", {0, 0}, {10, 10}, true);
  panel.layer = engine::Layers::kUI;
  Physics2D& physics = rig.physics();
  // The point lies in both boxes; the button was created first, so it leads the list and is what
  // the single query returns.
  EXPECT_EQ(Names(physics.OverlapPointAll({0.5f, 0.5f})), (std::vector<std::string>{"button", "panel"}));
  EXPECT_EQ(physics.OverlapPoint({0.5f, 0.5f}), button.GetComponent<Collider2D>());
  EXPECT_EQ(physics.OverlapPoint({0.5f, 0.5f}, engine::Layers::Mask(engine::Layers::kUI)),
            panel.GetComponent<Collider2D>());
  EXPECT_EQ(physics.OverlapPoint({20, 0}), nullptr);

  // Moved by a tween this frame, before any physics step: the query sees where it is now.
  button.transform().SetPosition({3, 0, 0});
  // The button now spans x 2..4 and the panel still reaches 5, so both hold the point.
  EXPECT_EQ(Names(physics.OverlapPointAll({3.5f, 0})), (std::vector<std::string>{"button", "panel"}));
  EXPECT_TRUE(button.GetComponent<Collider2D>()->OverlapPoint({3.9f, 0.9f}));
  EXPECT_FALSE(button.GetComponent<Collider2D>()->OverlapPoint({0, 0}));

  // A disabled collider takes no part, and comes back when enabled.
  button.GetComponent<Collider2D>()->SetEnabled(false);
  EXPECT_EQ(Names(physics.OverlapPointAll({3.5f, 0})), std::vector<std::string>{"panel"});
  EXPECT_FALSE(button.GetComponent<Collider2D>()->OverlapPoint({3.5f, 0}));
  button.GetComponent<Collider2D>()->SetEnabled(true);
  EXPECT_EQ(physics.OverlapPoint({3.5f, 0}), button.GetComponent<Collider2D>());
}

TEST(Shapes, FollowOffsetSizeRotationAndTheScaleOfEveryParent) {
  struct Probe {
    Vec2 point;
    bool inside;
  };
  // A corner lands at parentScale × ((10, 0) + scale × (offset ± size / 2)), then turned by
  // parentAngle. Own scale (2, 3) gives half sizes 2 and 1.5: x 8..12, y -1.5..1.5. A parent scale
  // of 2 also doubles the distance: centre 20, x 18..22. A quarter turn carries the centre to (0,
  // 10) and swaps the sides: x -0.5..0.5, y 9..11. Mirrored, the offset becomes -1: x 8..10. A box
  // with no width or height holds nothing, not even its centre.
  struct Case {
    const char* name;
    Vec3 parentScale;
    float parentAngle;
    Vec3 scale;
    Vec2 offset;
    Vec2 size;
    std::vector<Probe> probes;
  };
  // The box's object sits at (10, 0) below a parent at the origin.
  const Case cases[] = {
      {"plain", {1, 1, 1}, 0, {1, 1, 1}, {}, {2, 1}, {{{10.9f, 0.4f}, true}, {{10, 0.6f}, false}}},
      {"offset", {1, 1, 1}, 0, {1, 1, 1}, {1, 0}, {2, 1}, {{{11.9f, 0}, true}, {{9.5f, 0}, false}}},
      {"own scale", {1, 1, 1}, 0, {2, 3, 1}, {}, {2, 1}, {{{11.9f, 1.4f}, true}, {{12.1f, 0}, false}}},
      {"parent scale moves and grows it",
       {2, 2, 1},
       0,
       {1, 1, 1},
       {},
       {2, 1},
       {{{21.9f, 0.9f}, true}, {{10, 0}, false}}},
      {"parent turned a quarter",
       {1, 1, 1},
       90,
       {1, 1, 1},
       {},
       {2, 1},
       {{{0.4f, 10.9f}, true}, {{0.6f, 10}, false}}},
      {"mirrored", {1, 1, 1}, 0, {-1, 1, 1}, {1, 0}, {2, 1}, {{{8.1f, 0}, true}, {{10.5f, 0}, false}}},
      {"scaled to nothing", {1, 1, 1}, 0, {0, 1, 1}, {}, {2, 1}, {{{10, 0}, false}}},
      {"parent scaled to nothing", {1, 0, 1}, 0, {1, 1, 1}, {}, {2, 1}, {{{10, 0}, false}}},
      {"size zero", {1, 1, 1}, 0, {1, 1, 1}, {}, {0, 0}, {{{10, 0}, false}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    Object& parent = rig.world.CreateObject("parent");
    parent.transform().SetLocalScale(c.parentScale);
    parent.transform().SetLocalEulerAngles({0, 0, c.parentAngle});
    Object& o = parent.AddChild("box");
    o.transform().SetLocalPosition({10, 0, 0});
    o.transform().SetLocalScale(c.scale);
    auto& box = o.AddComponent<BoxCollider2D>();
    box.offset = c.offset;
    box.size = c.size;
    for (const auto& p : c.probes) {
      EXPECT_EQ(box.OverlapPoint(p.point), p.inside) << p.point.x << ", " << p.point.y;
    }
  }
}

TEST(Shapes, CircleScalesWithTheLargerAxis) {
  Rig rig;
  Object& o = Place(rig.world.CreateObject("ball"), {0, 0});
  o.transform().SetLocalScale({1, 3, 1});
  auto& ball = o.AddComponent<CircleCollider2D>();
  // The larger scale, 3, multiplies the radius, while the offset follows its own axis. The probes
  // run along x, where the scale is 1, so a radius scaled by x would miss the first.
  ball.radius = 1;
  ball.offset = {0, 1};
  EXPECT_TRUE(ball.OverlapPoint({2.9f, 3}));  // centre (0, 3), radius 3
  EXPECT_FALSE(ball.OverlapPoint({3.1f, 3}));
}

TEST(Shapes, ConcavePolygonLeavesItsNotchFree) {
  Rig rig;
  Object& o = Place(rig.world.CreateObject("dial"), {0, 0});
  auto& dial = o.AddComponent<PolygonCollider2D>();
  // An L: two arms along the axes, the square (1..2, 1..2) left out.
  dial.points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  struct Probe {
    Vec2 point;
    bool inside;
  };
  // (1.01, 1.01) is just inside the notch; a convex hull, whose edge there is x + y = 3, would
  // cover it.
  const Probe probes[] = {{{0.5f, 0.5f}, true},  {{1.5f, 0.5f}, true},  {{0.5f, 1.5f}, true},
                          {{1.5f, 1.5f}, false}, {{2.5f, 0.5f}, false}, {{1.01f, 1.01f}, false}};
  for (const auto& p : probes)
    EXPECT_EQ(dial.OverlapPoint(p.point), p.inside) << p.point.x << ", " << p.point.y;
  // The same outline the other way round is the same shape.
  std::reverse(dial.points.begin(), dial.points.end());
  for (const auto& p : probes)
    EXPECT_EQ(dial.OverlapPoint(p.point), p.inside) << p.point.x << ", " << p.point.y;

  // Too few points, or all on a line, make no shape and no fault.
  dial.points = {{0, 0}, {1, 1}};
  // Points on the line itself, here and at (1, 1) below, still count as outside.
  EXPECT_FALSE(dial.OverlapPoint({0.5f, 0.5f}));
  dial.points = {{0, 0}, {1, 1}, {2, 2}};
  EXPECT_FALSE(dial.OverlapPoint({1, 1}));
  // More corners than one Box2D polygon holds.
  dial.points.clear();
  for (int i = 0; i < 20; ++i) {
    const float a = static_cast<float>(i) * 2 * engine::kPi / 20;
    dial.points.push_back({std::cos(a), std::sin(a)});
  }
  EXPECT_TRUE(dial.OverlapPoint({0.9f, 0}));
  EXPECT_FALSE(dial.OverlapPoint({1.1f, 0}));
}

TEST(Shapes, ConcavePolygonMadeOfPiecesReportsOneContact) {
  Rig rig;
  Object& dial = Place(rig.world.CreateObject("dial"), {0, 0});
  dial.AddComponent<PolygonCollider2D>().points = {{-2, -1}, {2, -1}, {2, 1},  {1, 1},
                                                   {1, 0},   {-1, 0}, {-1, 1}, {-2, 1}};
  dial.GetComponent<PolygonCollider2D>()->isTrigger = true;
  // Walks along the U's floor, touching both arms and the floor in turn.
  Object& walker = Walker(rig, "walker", {-4, -0.5f}, {4, 0}, {0.5f, 0.5f});
  // The front edge reaches x = -2 after about 0.44 s and the back edge leaves x = 2 after about
  // 1.56 s, so 2 s covers the whole crossing.
  rig.world.RunFor(2.f);
  // Folded merges only repeated Stays, so an extra Enter or Exit from a second piece would show.
  EXPECT_EQ(LogOf(walker).Folded(),
            (std::vector<std::string>{"TriggerEnter dial", "TriggerStay dial", "TriggerExit dial"}));
}

TEST(Shapes, SizeAndTriggerFlagChangedAtRunTimeTakeEffect) {
  Rig rig;
  Object& walker = Walker(rig, "walker", {0, 0}, {}, {0.5f, 0.5f});
  Object& area = Box(rig, "area", {2, 0}, {1, 1}, false);
  rig.world.Step();
  EXPECT_EQ(LogOf(walker).heard, std::vector<std::string>{});
  // Grown to reach the walker (fitted to a widget, say), then made a trigger.
  area.GetComponent<BoxCollider2D>()->size = {4, 1};
  // At width 4 the area spans 0..4 and overlaps the walker's -0.25..0.25.
  rig.world.Step();
  ASSERT_FALSE(LogOf(walker).heard.empty());
  EXPECT_EQ(LogOf(walker).heard.front(), "CollisionEnter area");
  LogOf(walker).heard.clear();
  area.GetComponent<BoxCollider2D>()->isTrigger = true;
  // Puts the walker back inside the area, as the solid contact may have pushed it out.
  walker.transform().SetPosition({0.1f, 0, 0});
  rig.world.Step();
  // One kind of contact ends and the other begins in the same step, the exit first.
  EXPECT_EQ(LogOf(walker).Folded(), (std::vector<std::string>{"CollisionExit area", "TriggerEnter area"}));
}

TEST(Colliders3D, KeepTheirEnabledFlagAndBoxForWindowsToRecord) {
  Rig rig;
  Object& window = rig.world.CreateObject("window");
  auto& button = window.AddChild("button").AddComponent<engine::BoxCollider>();
  button.size = {200, 80, 1};
  auto& hidden = window.AddChild("hidden").AddComponent<engine::BoxCollider>();
  hidden.SetEnabled(false);
  window.child(1).SetActive(false);
  // The argument true takes in inactive objects; hidden is off both by its own flag and by its
  // object, and must still be listed.
  const auto colliders = window.GetComponentsInChildren<engine::Collider>(true);
  ASSERT_EQ(colliders.size(), 2u);
  EXPECT_TRUE(colliders[0]->enabled());
  EXPECT_FALSE(colliders[1]->enabled());
  auto& copy = rig.world->Instantiate(window);
  EXPECT_EQ(copy.GetComponentInChildren<engine::BoxCollider>()->size, (Vec3{200, 80, 1}));
}

// Physics in a scene laid out in UI units: speeds of hundreds of units a second, shapes of a
// hundred, at the default scale; and the same scene at two scales reading alike in units.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "tests/engine/physics/physics_rig.h"

using namespace physics_test;

namespace {

// A world at the default scale, as a scene under a UI root has it.
struct UIRig {
  engine::testing::World world{kStep};
  Physics2D& physics() { return world->Service<Physics2D>(); }
};

// With no gravity and no rotation, the sheep moves only as the test drives it, and its faces stay
// 50 units from its centre, which the distances below rely on.
Object& Sheep(engine::testing::World& world, Vec2 at) {
  Object& o = Place(world.CreateObject("sheep"), at);
  o.AddComponent<BoxCollider2D>().size = {100, 100};
  auto& body = o.AddComponent<Rigidbody2D>();
  body.SetGravityScale(0);
  body.SetFreezeRotation(true);
  o.AddComponent<ContactLog>();
  return o;
}

Object& Area(engine::testing::World& world, const std::string& name, Vec2 at, Vec2 size, bool trigger) {
  Object& o = Place(world.CreateObject(name), at);
  auto& box = o.AddComponent<BoxCollider2D>();
  box.size = size;
  box.isTrigger = trigger;
  return o;
}

// Steers its body as a joystick does: every fixed step, MovePosition by speed × step.
class Steerer : public engine::Behaviour {
 public:
  float speed = 400;

 protected:
  // Aims one step ahead of where the body is now: 400 x 0.02 = 8 units. Starting from the body's
  // own position, not a running total, keeps distance lost against a wall from being saved up.
  void FixedUpdate() override {
    auto* body = object().GetComponent<Rigidbody2D>();
    body->MovePosition(body->position() + Vec2{speed * engine::Time::fixedDeltaTime(), 0});
  }
};

}  // namespace

// Makes the same trip twice, each time in a fresh world. The wall's left face is at 300 - 50 =
// 250, so the sheep's half width holds its centre at 200, which is 1000 units or 2.5 s from the
// start.
TEST(UIScale, ABodyAt400UnitsASecondCoversThemPassesATriggerAndStopsAtAWall) {
  enum class Drive { MovePosition, Velocity };
  for (const Drive drive : {Drive::MovePosition, Drive::Velocity}) {
    SCOPED_TRACE(drive == Drive::MovePosition ? "MovePosition" : "velocity");
    UIRig rig;
    Object& sheep = Sheep(rig.world, {-800, 0});
    Area(rig.world, "slot", {-600, 0}, {40, 200}, true);
    Area(rig.world, "wall", {300, 0}, {100, 600}, false);
    if (drive == Drive::MovePosition) sheep.AddComponent<Steerer>();
    rig.world.Step();  // Start; the steering begins in the next frame
    // Set after the first step, so that both drives have the same 50 steps below to cover their
    // distance.
    if (drive == Drive::Velocity) BodyOf(sheep).SetVelocity({400, 0});

    // 50 steps of 8 units lead from -800 to -400. The slot spans -620 to -580, so the sheep
    // overlaps it between -670 and -530 and is clear of it by now.
    rig.world.RunFrames(50);  // one second
    EXPECT_NEAR(sheep.transform().position().x, -400, 1);
    EXPECT_NEAR(sheep.transform().position().y, 0, 1e-3f);
    if (drive == Drive::Velocity) {
      EXPECT_NEAR(BodyOf(sheep).velocity().x, 400, 1e-2f);
    }
    // Entered at the slot's left edge, 130 units in, left 140 units later.
    EXPECT_EQ(LogOf(sheep).Folded(),
              (std::vector<std::string>{"TriggerEnter slot", "TriggerStay slot", "TriggerExit slot"}));

    // 600 units remain, 1.5 s at this speed; the last half second is spent at the wall and must
    // not log a second entry.
    rig.world.RunFor(2.f);
    // Its right face rests on the wall's left face at 250, within Box2D's skin of a unit or two.
    EXPECT_NEAR(sheep.transform().position().x, 200, 2.5f);
    EXPECT_EQ(LogOf(sheep).Count("CollisionEnter wall"), 1);
  }
}

TEST(UIScale, RaycastsAndPointQueriesAnswerInUnits) {
  UIRig rig;
  Object& card = Area(rig.world, "card", {300, 0}, {100, 100}, false);
  Object& egg = Place(rig.world.CreateObject("egg"), {0, 500});
  egg.AddComponent<CircleCollider2D>().radius = 60;
  Physics2D& physics = rig.physics();

  // The card's left face is at 300 - 50 = 250, half of the 500 the ray may travel, hence the
  // fraction of 0.5.
  const auto right = physics.Raycast({0, 0}, {1, 0}, 500);
  ASSERT_TRUE(right.has_value());
  EXPECT_EQ(right->collider->object().name(), "card");
  EXPECT_NEAR(right->distance, 250, 1e-2f);
  EXPECT_NEAR(right->point.x, 250, 1e-2f);
  EXPECT_NEAR(right->point.y, 0, 1e-2f);
  EXPECT_NEAR(right->normal.x, -1, 1e-5f);
  EXPECT_NEAR(right->fraction, 0.5f, 1e-5f);

  // The direction has length 3, yet the distance is in units: the egg's lower edge is at 500 - 60
  // = 440, and 440 / 1000 gives the fraction.
  const auto up = physics.Raycast({0, 0}, {0, 3}, 1000);
  ASSERT_TRUE(up.has_value());
  EXPECT_EQ(up->collider->object().name(), "egg");
  EXPECT_NEAR(up->distance, 440, 1e-2f);
  EXPECT_NEAR(up->fraction, 0.44f, 1e-5f);

  EXPECT_FALSE(physics.Raycast({0, 0}, {1, 0}, 249).has_value());
  EXPECT_NEAR(physics.Raycast({0, 0}, {1, 0}, 250)->fraction, 1.f, 1e-4f);
  EXPECT_EQ(physics.OverlapPoint({345, 45}), card.GetComponent<Collider2D>());
  EXPECT_EQ(physics.OverlapPoint({355, 0}), nullptr);
  EXPECT_EQ(physics.OverlapPoint({0, 555}), egg.GetComponent<Collider2D>());
  EXPECT_EQ(physics.OverlapPoint({0, 565}), nullptr);
}

// What a scene reads, in its own units: a ball dropped on a floor, a cart pushed and kicked.
struct Reading {
  float gravity = 0;
  float fallenInHalfASecond = 0;
  // This and the next two come from the ball's first collision and stay 0 if there was none, which
  // the test's check against 0 turns into a failure.
  float contactY = 0;
  float separation = 0;
  float impactSpeed = 0;
  float restingY = 0;
  float pushedSpeed = 0;
  float kickedSpeed = 0;
  float rayDistance = 0;
};

// The same scene laid out `k` times larger, at `k` units a metre.
Reading Read(float k) {
  engine::testing::World world{kStep};
  // Set before anything is created, so the whole scene runs at one scale. Lengths, forces and
  // impulses below carry a factor k; mass and time do not.
  world->Service<Physics2D>().SetUnitsPerMeter(k);
  Reading r;
  r.gravity = world->Service<Physics2D>().gravity().y;
  // The floor's top face is at y = 0. The ball's lower edge starts 2.5k above it, and its centre
  // should come to rest near 0.5k.
  Place(world.CreateObject("floor"), {0, -0.5f * k}).AddComponent<BoxCollider2D>().size = {20 * k, k};
  Object& ball = Place(world.CreateObject("ball"), {0, 3 * k});
  ball.AddComponent<CircleCollider2D>().radius = 0.5f * k;
  ball.AddComponent<Rigidbody2D>();
  auto& log = ball.AddComponent<ContactLog>();
  Object& cart = Place(world.CreateObject("cart"), {5 * k, 5 * k});
  cart.AddComponent<BoxCollider2D>().size = {k, k};
  auto& cartBody = cart.AddComponent<Rigidbody2D>();
  cartBody.SetGravityScale(0);
  cartBody.SetMass(2);

  // Read while the ball is still in the air: it has fallen about 1.28k of its 2.5k.
  world.RunFrames(25);
  r.fallenInHalfASecond = 3 * k - ball.transform().position().y;
  // The force is given anew before each step: 10k / 2 is an acceleration of 5k, which over one
  // second gives a speed of 5k.
  for (int i = 0; i < 50; ++i) {
    cartBody.AddForce({10 * k, 0});
    world.Step();
  }
  r.pushedSpeed = cartBody.velocity().x;
  // Adds 4k / 2 = 2k to the speed at right angles to the push, so the two readings do not mix.
  cartBody.AddForce({0, 4 * k}, engine::ForceMode2D::Impulse);
  world.Step();
  r.kickedSpeed = cartBody.velocity().y;
  world.RunFor(2.f);
  r.restingY = ball.transform().position().y;
  if (!log.collisions.empty() && !log.collisions.front().contacts.empty()) {
    r.contactY = log.collisions.front().contacts.front().point.y;
    r.separation = log.collisions.front().contacts.front().separation;
    r.impactSpeed = log.collisions.front().relativeVelocity.y;
  }
  // At x = -5k the ray misses the ball and meets the floor, which reaches from -10k to 10k.
  if (const auto hit = world->Service<Physics2D>().Raycast({-5 * k, 4 * k}, {0, -1}))
    r.rayDistance = hit->distance;
  return r;
}

TEST(UIScale, TheSameSceneAtTwoScalesReadsAlikeInItsUnits) {
  const Reading m = Read(1);
  const Reading u = Read(Physics2D::kDefaultUnitsPerMeter);
  const float k = Physics2D::kDefaultUnitsPerMeter;
  struct Case {
    const char* name;
    float metres;
    float units;
  };
  const Case cases[] = {
      {"gravity", m.gravity, u.gravity},
      {"fall", m.fallenInHalfASecond, u.fallenInHalfASecond},
      {"contact point", m.contactY, u.contactY},
      {"separation", m.separation, u.separation},
      {"speed at impact", m.impactSpeed, u.impactSpeed},
      {"resting height", m.restingY, u.restingY},
      {"speed after a force", m.pushedSpeed, u.pushedSpeed},
      {"speed after an impulse", m.kickedSpeed, u.kickedSpeed},
      {"ray distance", m.rayDistance, u.rayDistance},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NE(c.metres, 0);
    // The fixed part of the tolerance, a thousandth of a metre, keeps a tiny value such as the
    // separation from being held to a thousandth of itself.
    EXPECT_NEAR(c.units, k * c.metres, 1e-3f * k * (1 + std::abs(c.metres)));
  }
  // Earth's gravity, and a free fall of g t (t + dt) / 2 (Box2D integrates velocity first).
  EXPECT_NEAR(m.gravity, -9.81f, 1e-6f);
  // About 1.275 m; the textbook g t² / 2 would give 1.226, far outside the tolerance.
  EXPECT_NEAR(m.fallenInHalfASecond, 9.81f * kStep * kStep * 25 * 26 / 2, 1e-4f);
  EXPECT_NEAR(m.pushedSpeed, 5, 1e-3f);
  EXPECT_NEAR(m.kickedSpeed, 2, 1e-3f);
  EXPECT_NEAR(m.rayDistance, 4, 1e-3f);
}

TEST(UIScale, ChangingTheScaleKeepsWhatCallersSeeInUnits) {
  UIRig rig;
  Physics2D& physics = rig.physics();
  EXPECT_NEAR(physics.gravity().y, -981, 1e-2f);
  Object& sheep = Sheep(rig.world, {0, 0});
  Object& slot = Area(rig.world, "slot", {100, 0}, {200, 200}, true);
  BodyOf(sheep).SetVelocity({100, 0});
  rig.world.RunFrames(10);
  ASSERT_EQ(LogOf(sheep).Folded(), (std::vector<std::string>{"TriggerEnter slot", "TriggerStay slot"}));
  const float x = sheep.transform().position().x;

  // Changed while the body moves inside the trigger. Positions, speeds and collider sizes must
  // keep their numbers in units, and the contact must not end and begin again, which would add
  // events to the log.
  physics.SetUnitsPerMeter(10);
  EXPECT_NEAR(physics.gravity().y, -98.1f, 1e-3f) << "the gravity at first follows the scale";
  EXPECT_NEAR(BodyOf(sheep).position().x, x, 1e-3f);
  EXPECT_NEAR(BodyOf(sheep).velocity().x, 100, 1e-3f);
  EXPECT_EQ(physics.OverlapPoint({195, 95}), slot.GetComponent<Collider2D>());
  EXPECT_EQ(physics.OverlapPoint({205, 0}), nullptr);
  // 5 steps of 2 units each: the speed is not multiplied by the change of scale.
  rig.world.RunFrames(5);
  EXPECT_NEAR(sheep.transform().position().x, x + 5 * 100 * kStep, 1e-2f);
  EXPECT_EQ(LogOf(sheep).Folded(), (std::vector<std::string>{"TriggerEnter slot", "TriggerStay slot"}))
      << "the contact goes on";

  physics.SetGravity({0, -500});
  physics.SetUnitsPerMeter(200);
  EXPECT_NEAR(physics.gravity().y, -500, 1e-2f) << "a gravity that was set keeps its value in units";

  // A refused scale leaves 200 in force and logs one error. NaN compares false with everything, so
  // a check for `scale <= 0` alone would let it pass.
  for (const float bad : {0.f, -5.f, std::nanf(""), std::numeric_limits<float>::infinity()}) {
    physics.SetUnitsPerMeter(bad);
    EXPECT_EQ(physics.unitsPerMeter(), 200);
  }
  EXPECT_EQ(rig.world.log().Count(engine::log::Level::Error), 4);
  EXPECT_TRUE(rig.world.log().ContainsText("SetUnitsPerMeter: the scale must be a positive number, not -5"));
}

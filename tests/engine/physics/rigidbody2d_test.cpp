/*
 * Moves bodies by velocity, force, gravity and MovePosition and compares the result with what
 * Box2D's own stepping gives, so expected values are sums over fixed steps, not smooth formulas.
 * The clock advances one step of 0.02 s per frame, so 50 frames make a second. Code sets a
 * velocity, force, target or transform first, the next step applies it, and the body's pose then
 * goes back to the transform, where the tests read it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/engine/physics/physics_rig.h"

using namespace physics_test;

namespace {

// Steers its body the way the sheep does: every fixed step, MovePosition by speed × step.
class Steerer : public engine::Behaviour {
 public:
  Vec2 direction{1, 0};
  float speed = 2;

 protected:
  // Aims from where the body really is, not from the last target, so a blocked body's target stays
  // one move ahead instead of running on. The object must have a Rigidbody2D.
  void FixedUpdate() override {
    auto* body = object().GetComponent<Rigidbody2D>();
    body->MovePosition(body->position() + direction * (speed * engine::Time::fixedDeltaTime()));
  }
};

}  // namespace

TEST(MovePosition, ReachesTheTargetInTheNextStepAndIsStoppedByAWall) {
  Rig rig;
  Object& sheep = Walker(rig, "sheep", {-3, 0});
  BodyOf(sheep).SetFreezeRotation(true);
  sheep.AddComponent<Steerer>();
  Box(rig, "wall", {2, 0}, {1, 4}, false);

  // FixedUpdate starts in the second frame, after Start: 10 moves of 2 × 0.02 in the open.
  rig.world.RunFrames(11);
  EXPECT_NEAR(sheep.transform().position().x, -3 + 0.4f, 1e-4f);
  EXPECT_NEAR(sheep.transform().position().y, 0, 1e-5f);
  EXPECT_EQ(BodyOf(sheep).velocity(), (Vec2{0, 0}));  // the velocity before the move is restored

  // Unblocked, 200 more moves of 0.04 would carry it 8 units, well past the wall. Its half width
  // of 0.5 stops the centre at 1.
  rig.world.RunFor(4.f);
  EXPECT_NEAR(sheep.transform().position().x, 1.f, 0.03f);  // against the wall's face at 1.5
  EXPECT_NEAR(sheep.transform().position().y, 0, 1e-3f);
  // Pushing on at every step must not break and remake the contact, so Enter comes once.
  EXPECT_EQ(LogOf(sheep).Count("CollisionEnter wall"), 1);
}

TEST(MovePosition, KinematicBodyGoesThroughWallsAndStaticBodyJumps) {
  for (auto type : {engine::RigidbodyType2D::Kinematic, engine::RigidbodyType2D::Static}) {
    SCOPED_TRACE(static_cast<int>(type));
    Rig rig;
    Object& ghost = Walker(rig, "ghost", {-3, 0});
    BodyOf(ghost).SetBodyType(type);
    ghost.AddComponent<Steerer>().speed = 5;
    Box(rig, "wall", {0, 0}, {1, 4}, false);
    rig.world.RunFrames(51);  // 50 moves of 5 × 0.02, straight through the wall
    // -3 + 50 × 0.1 = 2, past the wall at -0.5..0.5.
    EXPECT_NEAR(ghost.transform().position().x, 2.f, 1e-3f);
  }
}

TEST(Gravity, ScaleZeroFloatsAndScaleOnePullsDown) {
  struct Case {
    const char* name;
    float scaleFirst;  // for the first second
    float scaleThen;   // for the next second
    float dropAfterFirst;
    float dropAfterThen;
  };
  // Box2D integrates velocity first: after n steps of dt the drop is g dt² n (n + 1) / 2.
  const float g = 9.81f;
  // 9.81 × 0.0004 × 1275 is about 5.003; the smooth g t² / 2 gives 4.905, which the tolerance
  // would reject.
  const float oneSecond = g * kStep * kStep * 50 * 51 / 2;
  // In the last case the speed after 50 steps is g × dt × 50; kept for 50 more steps of dt, it
  // adds g dt² × 50 × 50, about 9.81.
  const Case cases[] = {
      {"scale 0", 0, 0, 0, 0},
      {"scale 1", 1, 1, oneSecond, g * kStep * kStep * 100 * 101 / 2},
      // A body that came to rest (and fell asleep) must still fall once gravity is back.
      {"scale 0 then 1", 0, 1, 0, oneSecond},
      {"scale 1 then 0 keeps the speed", 1, 0, oneSecond, oneSecond + g * kStep * kStep * 50 * 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    Object& ball = Place(rig.world.CreateObject("ball"), {0, 10});
    ball.AddComponent<CircleCollider2D>();
    auto& body = ball.AddComponent<Rigidbody2D>();
    body.SetGravityScale(c.scaleFirst);
    rig.world.RunFrames(50);
    EXPECT_NEAR(10 - ball.transform().position().y, c.dropAfterFirst, 1e-3f + c.dropAfterFirst * 1e-4f);
    body.SetGravityScale(c.scaleThen);
    rig.world.RunFrames(50);
    EXPECT_NEAR(10 - ball.transform().position().y, c.dropAfterThen, 1e-3f + c.dropAfterThen * 1e-4f);
  }
}

TEST(Forces, ForceImpulseAndMassSetTheVelocity) {
  struct Case {
    const char* name;
    float mass;
    engine::ForceMode2D mode;
    int frames;  // the force is added in each of these fixed steps
    float speed;
  };
  // A force changes the speed by F × dt / m in each step: 10 × 0.02 / 2 × 50 = 5. An impulse acts
  // once, without dt: 10 / 0.5 = 20.
  const Case cases[] = {
      {"force 10 N for 1 s on 1 kg", 1, engine::ForceMode2D::Force, 50, 10},
      {"force 10 N for 1 s on 2 kg", 2, engine::ForceMode2D::Force, 50, 5},
      {"impulse 10 on 2 kg", 2, engine::ForceMode2D::Impulse, 1, 5},
      {"impulse 10 on 0.5 kg", 0.5f, engine::ForceMode2D::Impulse, 1, 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    Object& cart = Walker(rig, "cart", {0, 0}, {}, {2, 1});  // the mass is set, not taken from the size
    BodyOf(cart).SetMass(c.mass);
    // A force lasts for one step only, so it is added again before each one.
    for (int i = 0; i < c.frames; ++i) {
      BodyOf(cart).AddForce({10, 0}, c.mode);
      rig.world.Step();
    }
    EXPECT_NEAR(BodyOf(cart).velocity().x, c.speed, 1e-3f);
    EXPECT_NEAR(BodyOf(cart).velocity().y, 0, 1e-6f);
  }
}

TEST(Forces, LinearDragSlowsTheBody) {
  Rig rig;
  Object& a = Walker(rig, "a", {0, 0}, {4, 0});
  Object& b = Walker(rig, "b", {0, 5}, {4, 0});
  BodyOf(b).SetLinearDrag(2);
  rig.world.RunFor(1.f);
  EXPECT_NEAR(BodyOf(a).velocity().x, 4, 1e-5f);
  // Box2D's drag: v / (1 + dt × drag) per step.
  EXPECT_NEAR(BodyOf(b).velocity().x, 4 * std::pow(1 / (1 + kStep * 2), 50.f), 1e-3f);
}

TEST(Sleep, SleepingBodyStaysUntilWoken) {
  Rig rig;
  Object& ant = Place(rig.world.CreateObject("ant"), {0, 0});
  ant.AddComponent<BoxCollider2D>();
  // Made without Walker, so gravity acts on it, and staying put can only come from sleep.
  auto& body = ant.AddComponent<Rigidbody2D>();
  rig.world.Step();
  body.Sleep();
  EXPECT_TRUE(body.IsSleeping());
  const float y = ant.transform().position().y;
  rig.world.RunFor(0.5f);
  EXPECT_EQ(ant.transform().position().y, y);
  body.WakeUp();
  EXPECT_TRUE(body.IsAwake());
  rig.world.RunFor(0.5f);
  // From rest, 25 steps of fall cover 9.81 × 0.0004 × 25 × 26 / 2, about 1.28, so 1 is a loose
  // lower bound.
  EXPECT_LT(ant.transform().position().y, y - 1);
}

TEST(Sleep, MovePositionWakesASleepingBody) {
  Rig rig;
  Object& ant = Walker(rig, "ant", {0, 0});
  rig.world.Step();
  BodyOf(ant).Sleep();
  // The step skips sleeping bodies, so without being woken this one would stay at 0.
  BodyOf(ant).MovePosition({1, 0});
  rig.world.Step();
  EXPECT_NEAR(ant.transform().position().x, 1, 1e-5f);
}

TEST(BodyType, KinematicIgnoresGravityAndFallsOnceDynamicAgain) {
  Rig rig;
  Object& sheep = Place(rig.world.CreateObject("sheep"), {0, 0});
  sheep.AddComponent<BoxCollider2D>();
  auto& body = sheep.AddComponent<Rigidbody2D>();
  body.SetIsKinematic(true);
  rig.world.RunFor(0.5f);
  EXPECT_EQ(sheep.transform().position().y, 0);
  EXPECT_TRUE(body.isKinematic());
  body.SetIsKinematic(false);
  EXPECT_EQ(body.bodyType(), engine::RigidbodyType2D::Dynamic);
  rig.world.RunFor(0.5f);
  EXPECT_LT(sheep.transform().position().y, -1);
}

TEST(Pose, BodyAndTransformFollowEachOther) {
  Rig rig;
  Object& box = Walker(rig, "box", {0, 0}, {1, 0});
  box.transform().SetLocalEulerAngles({0, 0, -360});
  // Angular drag would slow the turn and leave it short of the 90 degrees expected after one
  // second.
  BodyOf(box).SetAngularDrag(0);
  BodyOf(box).SetAngularVelocity(90);
  rig.world.RunFor(1.f);
  // The body's pose reaches the transform, the angle counted on from the one set.
  EXPECT_NEAR(box.transform().position().x, 1, 1e-4f);
  // -360 + 90 = -270: the full turn is kept, where an angle wrapped to 0..360 would read 90.
  EXPECT_NEAR(box.transform().localEulerAngles().z, -270, 0.5f);
  EXPECT_NEAR(box.transform().position().z, 0, 0);

  // Code that moves the transform teleports the body; its velocity goes on.
  box.transform().SetPosition({10, 5, 3});
  rig.world.Step();
  EXPECT_NEAR(BodyOf(box).position().x, 10 + kStep, 1e-4f);
  EXPECT_NEAR(BodyOf(box).position().y, 5, 1e-4f);
  // The body knows only x and y, so writing its pose back must leave the z set above alone.
  EXPECT_NEAR(box.transform().position().z, 3, 0);
}

TEST(Pose, FreezeRotationKeepsABodyUpright) {
  for (bool freeze : {false, true}) {
    SCOPED_TRACE(freeze);
    Rig rig;
    Box(rig, "ledge", {-1, 0}, {2, 1}, false);
    // Dropped half over the ledge's edge, the box tips over unless its rotation is frozen.
    Object& box = Place(rig.world.CreateObject("box"), {0.3f, 1});
    box.AddComponent<BoxCollider2D>();
    box.AddComponent<Rigidbody2D>().SetFreezeRotation(freeze);
    rig.world.RunFor(1.f);
    // The ledge ends at x = 0 and the box's centre is at 0.3, past its support; abs accepts a turn
    // either way.
    const float angle = std::abs(BodyOf(box).rotation());
    if (freeze) {
      EXPECT_EQ(angle, 0);
      EXPECT_EQ(box.transform().localEulerAngles().z, 0);
    } else {
      EXPECT_GT(angle, 5);
      EXPECT_GT(std::abs(engine::DeltaAngle(0, box.transform().eulerAngles().z)), 5);
    }
  }
}

TEST(Pose, ColliderOnAChildRidesWithTheBody) {
  Rig rig;
  Box(rig, "ground", {0, -0.5f}, {20, 1}, false);
  Object& cart = Place(rig.world.CreateObject("cart"), {0, 3});
  cart.AddComponent<Rigidbody2D>();
  auto& wheel = cart.AddChild("wheel");
  wheel.transform().SetLocalPosition({0, -1, 0});
  wheel.AddComponent<CircleCollider2D>().radius = 0.5f;
  // The wheel has no body of its own, so its collider joins the cart's. It falls 1.5 units in
  // about 0.55 s, which leaves time to settle.
  rig.world.RunFor(2.f);
  // The wheel rests on the ground, so the cart stands its offset above it.
  EXPECT_NEAR(wheel.transform().position().y, 0.5f, 0.03f);
  EXPECT_NEAR(cart.transform().position().y, 1.5f, 0.03f);
}

TEST(Pose, DisabledBodyStopsSimulatingItsCollidersAndResumesWithItsVelocity) {
  Rig rig;
  Object& sheep = Walker(rig, "sheep", {0, 0}, {1, 0});
  Object& area = Box(rig, "area", {3, 0}, {1, 1}, true);
  rig.world.RunFor(0.5f);
  BodyOf(sheep).SetEnabled(false);
  EXPECT_EQ(BodyOf(sheep).velocity(), (Vec2{1, 0}));
  sheep.transform().SetPosition({3, 0, 0});
  rig.world.RunFrames(3);
  EXPECT_EQ(LogOf(area).heard, std::vector<std::string>{});
  // The sheep is older and would come first, so finding the area shows the sheep's collider is out
  // of the world.
  EXPECT_EQ(rig.physics().OverlapPoint({3, 0}), area.GetComponent<Collider2D>());
  BodyOf(sheep).SetEnabled(true);
  rig.world.Step();
  EXPECT_EQ(LogOf(area).heard, std::vector<std::string>{"TriggerEnter sheep"});
  EXPECT_NEAR(sheep.transform().position().x, 3 + kStep, 1e-4f);
}

TEST(Instantiate, CopiesOfPhysicsObjectsSimulateOnTheirOwn) {
  Rig rig;
  Object& original = Walker(rig, "crate", {0, 0}, {1, 0});
  original.GetComponent<BoxCollider2D>()->isTrigger = true;
  rig.world.Step();
  Object& copy = rig.world->Instantiate(original);
  EXPECT_TRUE(copy.GetComponent<BoxCollider2D>()->isTrigger);
  EXPECT_EQ(copy.GetComponent<BoxCollider2D>()->size, (Vec2{1, 1}));
  EXPECT_EQ(BodyOf(copy).gravityScale(), 0);
  copy.transform().SetPosition({0, 5, 0});
  rig.world->Destroy(original);
  rig.world.RunFor(1.f);
  EXPECT_NEAR(copy.transform().position().y, 5, 1e-5f);
  // The copy may have drifted along x, so the query asks at its present position.
  EXPECT_EQ(rig.physics().OverlapPoint(copy.transform().position().xy()), copy.GetComponent<Collider2D>());
}

TEST(BadInput, NonNumbersAreIgnoredRatherThanAbortingInsideBox2D) {
  const float nan = std::nanf("");
  Rig rig;
  Object& sheep = Walker(rig, "sheep", {0, 0}, {1, 0});
  Object& wall = Box(rig, "wall", {5, 0}, {1, 1}, false);
  auto& body = BodyOf(sheep);
  body.SetVelocity({nan, 0});
  body.AddForce({0, nan});
  body.SetGravityScale(nan);
  body.MovePosition({nan, nan});
  wall.transform().SetLocalScale({nan, 1, 1});
  rig.world.Step();
  // NaN equals nothing, itself included, so a value that slipped through would fail here and in
  // the position check below.
  EXPECT_EQ(body.velocity(), (Vec2{1, 0}));
  EXPECT_NEAR(sheep.transform().position().x, kStep, 1e-5f);
  EXPECT_FALSE(wall.GetComponent<Collider2D>()->OverlapPoint({5, 0}));

  sheep.transform().SetPosition({nan, 0, 0});
  rig.world.Step();
  sheep.transform().SetPosition({2, 0, 0});
  wall.transform().SetLocalScale({1, 1, 1});
  rig.world.Step();
  // Good values after bad ones bring both back: the sheep goes on from 2 at its old velocity, and
  // the wall spans 4.5..5.5 again.
  EXPECT_NEAR(body.position().x, 2 + kStep, 1e-5f);
  EXPECT_TRUE(wall.GetComponent<Collider2D>()->OverlapPoint({5, 0}));
}

// The follower: still until the pointer first moves, smoothed after the finger inside its area, held
// at the area's edge or sent back to its centre outside it, see-through over marked objects.

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_widget.h"
#include "framework/logic/follower.h"
#include "framework/logic/follower_collider.h"
#include "tests/engine/ui/ui_scene.h"

namespace {

using Common::Logic::Follower;
using Common::Logic::FollowerCollider;
using engine::Object;
using engine::Vec2;
using engine::Vec3;

// The area: 200 × 100 units centred on (300, 0), so it does not hold the world origin.
class FollowerTest : public ui_test::UIScene {
 protected:
  // Everything is off by default, so a test names just the behaviour it switches on.
  struct Options {
    bool startsCentered = false;
    bool followOnExit = false;
    bool centerOnExit = false;
  };

  // The follower's fields are filled in after AddComponent, so one build scope spans the whole
  // set-up. The area reaches from x 200 to 400 and from y -50 to 50, and these are the limits the
  // tests probe.
  Follower& Build(Options options) {
    engine::World::BuildScope scope(world());
    Object& areaObject = root_->AddChild("Area");
    areaObject.transform().SetLocalPosition({300, 0, 0});
    auto& area = areaObject.AddComponent<engine::UIWidget>();
    area.SetDimensions(200, 100);
    Object& o = root_->AddChild("Follower");
    o.transform().SetLocalPosition({start.x, start.y, 0});
    panel = &o.AddComponent<engine::UIPanel>();
    follower = &o.AddComponent<Follower>();
    follower->rect = &area;
    follower->inertia.SetTime(0.05f);
    follower->startsCentered = options.startsCentered;
    follower->followOnExit = options.followOnExit;
    follower->centerOnExit = options.centerOnExit;
    return *follower;
  }

  Vec3 At() const { return follower->transform().position(); }

  // Inside the area but away from its centre at (300, 0), so staying put, following the pointer
  // and being centred all end in different places.
  Vec2 start{250, 20};
  engine::UIPanel* panel = nullptr;
  Follower* follower = nullptr;
};

// The points lie one unit either side of the edges, such as 201 inside and 199 outside. (100, 0)
// and the origin catch a box stretched to include the world origin.
TEST_F(FollowerTest, TheAreaIsTheBoxOfTheRectanglesCorners) {
  Build({});
  Step();
  EXPECT_EQ(follower->Center(), (Vec3{300, 0, 0}));
  struct Case {
    Vec2 pointer;
    bool inside;
  };
  for (const Case& c :
       {Case{{300, 0}, true}, Case{{201, -49}, true}, Case{{399, 49}, true}, Case{{199, 0}, false},
        Case{{100, 0}, false}, Case{{0, 0}, false}, Case{{300, 51}, false}}) {
    SCOPED_TRACE(std::to_string(c.pointer.x) + "," + std::to_string(c.pointer.y));
    // Each case is a complete press and release, so none starts with the pointer still held down
    // from the one before. IsInside must keep its answer after the release.
    Press(c.pointer);
    Release(c.pointer);
    EXPECT_EQ(follower->IsInside(), c.inside);
  }
}

TEST_F(FollowerTest, StillUntilThePointerFirstMoves) {
  Build({.centerOnExit = false});
  world_->RunFor(1);
  EXPECT_EQ(At(), (Vec3{start.x, start.y, 0})) << "the pointer's start lies outside, yet nothing moves";
}

TEST_F(FollowerTest, EnteringStartsFromWhereTheTargetStandsThenFollows) {
  Build({});
  Step();
  Press({350, 30});
  EXPECT_NEAR(At().x, start.x, 1e-3f) << "no jump on entering";
  EXPECT_NEAR(At().y, start.y, 1e-3f);
  world_->RunFor(0.1f);
  EXPECT_GT(At().x, start.x);
  // The smoothing time is 0.05 s, so a second is twenty times that and leaves the follower within
  // half a unit of the pointer.
  world_->RunFor(1);
  EXPECT_NEAR(At().x, 350, 0.5f);
  EXPECT_NEAR(At().y, 30, 0.5f);
}

TEST_F(FollowerTest, APointerBetweenTheOriginAndTheAreaIsOutside) {
  Build({});
  Step();
  Press({100, 0});
  world_->RunFor(1);
  EXPECT_FALSE(follower->IsInside());
  EXPECT_EQ(At(), (Vec3{start.x, start.y, 0}));
}

TEST_F(FollowerTest, OutsideWithFollowOnExitItRunsAlongTheNearestEdge) {
  Build({.followOnExit = true});
  Step();
  Press({300, 0});
  Move({350, 200});  // above the area
  world_->RunFor(1);
  EXPECT_NEAR(At().x, 350, 0.5f);
  EXPECT_NEAR(At().y, 50, 0.5f) << "held at the top edge";
  // Beyond both edges at once: x is cut from 600 to 400 and y from -300 to -50, so the follower
  // ends in the corner. Above, just y was cut.
  Move({600, -300});
  world_->RunFor(1);
  EXPECT_NEAR(At().x, 400, 0.5f);
  EXPECT_NEAR(At().y, -50, 0.5f);
}

TEST_F(FollowerTest, OutsideWithoutFollowOnExitItStaysPut) {
  Build({});
  Step();
  Press({350, 0});
  world_->RunFor(1);
  Move({350, 200});
  // Taken after the pointer has left, so the comparison is with the place where the follower was
  // let go, near (350, 0), and neither the centre nor the edge would pass.
  const Vec3 left = At();
  world_->RunFor(1);
  EXPECT_NEAR(At().x, left.x, 1e-3f);
  EXPECT_NEAR(At().y, left.y, 1e-3f);
}

TEST_F(FollowerTest, LeavingWithCenterOnExitGlidesBackAndEnteringStopsIt) {
  Build({.centerOnExit = true});
  Step();
  Press({380, 40});
  world_->RunFor(1);
  Move({380, 300});
  EXPECT_FALSE(follower->IsInside());
  // The glide has to be over within this time, as the position is then compared with the centre
  // almost exactly.
  world_->RunFor(0.55f);
  EXPECT_NEAR(At().x, 300, 1e-3f);
  EXPECT_NEAR(At().y, 0, 1e-3f);
  EXPECT_FLOAT_EQ(panel->alpha(), 1.f);

  Move({210, -40});
  Move({210, 300});  // out again: a new glide
  world_->RunFor(0.1f);
  Move({390, 0});  // back in before it ends
  EXPECT_FALSE(engine::Tween::IsTweening(follower->transform())) << "entering stops the glide";
  // A glide that was still running would go on pulling towards x = 300, so settling at 390
  // confirms that following has taken over again.
  world_->RunFor(1);
  EXPECT_NEAR(At().x, 390, 0.5f);
}

TEST_F(FollowerTest, StartsCenteredPutsTheTargetInTheMiddle) {
  Build({.startsCentered = true});
  Step();
  EXPECT_EQ(At(), (Vec3{300, 0, 0}));
  // Pressing exactly on the centre gives no distance to cover, so any drift in the half second
  // would come from a stale starting position.
  Press({300, 0});
  world_->RunFor(0.5f);
  EXPECT_NEAR(At().x, 300, 1e-3f);
}

TEST_F(FollowerTest, SeeThroughOverMarkedObjects) {
  {
    // Encloses the scope that Build opens, so that the two boxes belong to the same build as the
    // follower.
    engine::World::BuildScope scope(world());
    Build({});
    Object& marked = Box("Marked", *root_, {250, 0}, 40, 40, 5);
    marked.AddComponent<FollowerCollider>();
    Box("Plain", *root_, {350, 0}, 40, 40, 5);
  }
  Step();
  Press({250, 0});
  world_->RunFor(0.15f);
  EXPECT_GT(panel->alpha(), 0.2f);
  EXPECT_LT(panel->alpha(), 1.f);
  // Together with the 0.15 s above this makes 0.35 s, just past the 0.3 s fade. A fade started
  // afresh on each frame would not have arrived by now.
  world_->RunFor(0.2f);
  EXPECT_FLOAT_EQ(panel->alpha(), 0.2f) << "in 0.3 s, though asked every frame";
  Move({350, 0});
  world_->RunFor(0.35f);
  EXPECT_FLOAT_EQ(panel->alpha(), 1.f) << "an unmarked object";
  // Goes back over the marked object to fade out again. Without this the panel would already be
  // opaque from the plain box, and the last check would prove nothing.
  Move({250, 0});
  world_->RunFor(0.35f);
  Move({300, 30});
  world_->RunFor(0.35f);
  EXPECT_FLOAT_EQ(panel->alpha(), 1.f) << "nothing under the finger";
}

}  // namespace

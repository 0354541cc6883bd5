/*
 * Taps points of a small UI scene and checks which object gets the tap, by depth, visibility,
 * clipping, collider shape, layer and camera order. Recorders on the tapped objects write the
 * messages they get into one shared log; FirstPressed empties it, presses, releases, and reads the
 * name at the front. Most tests arrange panels and colliders, tap, and compare that name; two
 * others question UICamera's static calls directly. The last test sets up its own display and
 * world, to see a UI camera made inside a build scope come out working.
 */
#include "engine/ui/ui_camera.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/ui/ui_event_listener.h"
#include "tests/engine/ui/ui_scene.h"

namespace {

using engine::Object;
using engine::UICamera;
using engine::Vec2;
using ui_test::Recorder;

class UICameraTest : public ui_test::UIScene {
 protected:
  // What a press at a world point reaches, as the first message it sends.
  std::string FirstPressed(Vec2 at) {
    // Entries left from an earlier tap would otherwise be read as this tap's first message.
    log_.clear();
    Press(at);
    Release(at);
    // An entry looks like "Box:OnPress(true)", so the part before the colon is the object's name,
    // here Box. The empty check has to come first, since front() on an empty log is undefined.
    return log_.empty() ? std::string("nothing") : log_.front().substr(0, log_.front().find(':'));
  }
};

TEST_F(UICameraTest, TopmostVisibleEnabledColliderTakesTheTap) {
  struct Case {
    const char* what;
    int panelA, panelB, depthA, depthB;
    float alphaB;
    bool colliderB, activeB;
    const char* expected;
  };
  const Case cases[] = {
      {"the higher widget depth wins", 0, 0, 1, 2, 1, true, true, "B"},
      {"whatever the hierarchy order", 0, 0, 2, 1, 1, true, true, "A"},
      {"equal depths: the later in hierarchy, drawn on top", 0, 0, 0, 0, 1, true, true, "B"},
      {"panel depth before widget depth", 1, 0, 0, 100, 1, true, true, "A"},
      {"a widget at alpha 0 takes no tap", 0, 0, 0, 1, 0, true, true, "A"},
      {"a nearly clear widget still does", 0, 0, 0, 1, 0.01f, true, true, "B"},
      {"a disabled collider takes no tap", 0, 0, 0, 1, 1, false, true, "A"},
      {"an inactive object takes no tap", 0, 0, 0, 1, 1, true, false, "A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Object& panelA = Panel("PA", *root_, c.panelA);
    Object& panelB = Panel("PB", *root_, c.panelB);
    Box("A", panelA, {0, 0}, 100, 100, c.depthA);
    Object& b = Box("B", panelB, {10, 0}, 100, 100, c.depthB);
    b.GetComponent<engine::UIWidget>()->SetAlpha(c.alphaB);
    b.GetComponent<engine::BoxCollider2D>()->SetEnabled(c.colliderB);
    b.SetActive(c.activeB);
    // A spans x from -50 to 50 and B from -40 to 60, so the point lies in both and the case's
    // settings decide, not the geometry.
    EXPECT_EQ(FirstPressed({20, 0}), c.expected);
    // Boxes left standing would compete in the next case: the second case's A, at depth 2, would
    // win the third, where both new boxes are at 0 and B is expected.
    world().DestroyImmediate(panelA);
    world().DestroyImmediate(panelB);
  }
}

TEST_F(UICameraTest, WhatHidesAWidgetAboveTheColliderAlsoBlocksTaps) {
  struct Case {
    const char* what;
    float parentWidgetAlpha, panelAlpha;
    bool panelEnabled;
    const char* expected;
  };
  const Case cases[] = {
      {"all opaque", 1, 1, true, "Box"},
      {"a parent widget at alpha 0", 0, 1, true, "nothing"},
      {"its panel at alpha 0", 1, 0, true, "nothing"},
      {"both half clear", 0.5f, 0.5f, true, "Box"},
      {"its panel switched off", 1, 1, false, "nothing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Object& panel = Panel("Panel", *root_, 0);
    panel.GetComponent<engine::UIPanel>()->SetAlpha(c.panelAlpha);
    panel.GetComponent<engine::UIPanel>()->SetEnabled(c.panelEnabled);
    Object& parent = panel.AddChild("Parent");
    parent.AddComponent<engine::UIWidget>().SetAlpha(c.parentWidgetAlpha);
    // The box keeps its own alpha and an enabled collider throughout, so a "nothing" can only come
    // from the parent widget or the panel.
    Box("Box", parent, {0, 0}, 100, 100);
    EXPECT_EQ(FirstPressed({0, 0}), c.expected);
    world().DestroyImmediate(panel);
  }
}

TEST_F(UICameraTest, ColliderWithoutWidgetFollowsTheWidgetsBelowIt) {
  // A button whose picture is a child: the collider's object has no widget of its own.
  Object& panel = Panel("Panel", *root_, 0);
  Object& button = panel.AddChild("Button");
  button.AddComponent<engine::BoxCollider2D>().size = {100, 100};
  button.AddComponent<Recorder>().log = &log_;
  auto& picture = button.AddChild("Picture").AddComponent<engine::UIWidget>();
  picture.SetDepth(3);
  Box("Below", panel, {0, 0}, 100, 100, 2);

  // The button is ranked by its picture's depth, 3, and so beats the box at 2. With the picture at
  // alpha 0 the button can't be hit, though its collider is still enabled, and the tap falls
  // through.
  EXPECT_EQ(FirstPressed({0, 0}), "Button");
  picture.SetAlpha(0);
  EXPECT_EQ(FirstPressed({0, 0}), "Below");
}

TEST_F(UICameraTest, ClippedPartsOfAPanelTakeNoTap) {
  Object& panelObject = Panel("Clip", *root_, 0);
  auto& panel = *panelObject.GetComponent<engine::UIPanel>();
  panel.clipping = engine::UIPanel::Clipping::Clip;
  // The region is a centre and a size, here x from -50 to 50, while the box reaches from -150 to
  // 150. So 120 is on the box but clipped away; an offset of 100 moves the region to 50..150,
  // which lets 120 in and shuts -40 out.
  panel.baseClipRegion = {0, 0, 100, 100};
  Box("Wide", panelObject, {0, 0}, 300, 100);
  EXPECT_EQ(FirstPressed({40, 0}), "Wide");
  EXPECT_EQ(FirstPressed({120, 0}), "nothing");
  // The clip region moves with its offset.
  panel.clipOffset = {100, 0};
  EXPECT_EQ(FirstPressed({120, 0}), "Wide");
  EXPECT_EQ(FirstPressed({-40, 0}), "nothing");
}

TEST_F(UICameraTest, ShapesAreHitInTheirObjectsSpace) {
  Object& panel = Panel("Panel", *root_, 0);
  Object& turned = Box("Turned", panel, {0, 0}, 200, 20);
  turned.transform().SetLocalEulerAngles({0, 0, 90});  // now 20 wide, 200 tall
  Object& round = panel.AddChild("Round");
  round.transform().SetLocalPosition({300, 0, 0});
  round.AddComponent<engine::CircleCollider2D>().radius = 50;
  round.AddComponent<Recorder>().log = &log_;
  Object& box3d = panel.AddChild("Box3D");
  box3d.transform().SetLocalPosition({-300, 0, 0});
  box3d.AddComponent<engine::BoxCollider>().size = {100, 100, 1};
  box3d.AddComponent<Recorder>().log = &log_;

  EXPECT_EQ(FirstPressed({0, 90}), "Turned");
  EXPECT_EQ(FirstPressed({50, 0}), "nothing");
  // (330, 30) is about 42 from the circle's centre, inside the radius of 50. (345, 45) is about 64
  // away: a miss, although it lies within the square around the circle.
  EXPECT_EQ(FirstPressed({330, 30}), "Round");
  EXPECT_EQ(FirstPressed({345, 45}), "nothing");
  EXPECT_EQ(FirstPressed({-340, 40}), "Box3D");
  // With no width the box has no area to hit, and its transform has no inverse to bring the point
  // into its space, so even its centre must miss.
  turned.transform().SetLocalScale({0, 1, 1});
  EXPECT_EQ(FirstPressed({0, 0}), "nothing");
}

TEST_F(UICameraTest, OnlyTheLayersTheCameraSeesTakeTaps) {
  Object& panel = Panel("Panel", *root_, 0);
  Object& box = Box("Box", panel, {0, 0}, 100, 100);
  box.layer = 3;
  // LayerMask(0) is the mask of layer 0, not an empty mask; the box on layer 3 is outside it.
  camera().cullingMask = engine::LayerMask(0);
  EXPECT_EQ(FirstPressed({0, 0}), "nothing");
  camera().cullingMask |= engine::LayerMask(3);
  EXPECT_EQ(FirstPressed({0, 0}), "Box");
  // The camera still sees layer 3 here. Being seen isn't enough: the receiver mask has to include
  // the layer too.
  uiCamera_->eventReceiverMask = engine::LayerMask(0);
  EXPECT_EQ(FirstPressed({0, 0}), "nothing");
}

TEST_F(UICameraTest, RaycastTellsTheObjectAndColliderUnderAPoint) {
  Object& panel = Panel("Panel", *root_, 0);
  Object& box = Box("Box", panel, {0, 0}, 100, 100);
  Step();
  ASSERT_TRUE(UICamera::Raycast(Screen({10, 10})));
  EXPECT_EQ(UICamera::hoveredObject(), &box);
  EXPECT_EQ(UICamera::lastHit().collider2D(), box.GetComponent<engine::BoxCollider2D>());
  // A miss also clears what the hit before it left, so the statics never name a stale object.
  EXPECT_FALSE(UICamera::Raycast(Screen({200, 0})));
  EXPECT_EQ(UICamera::hoveredObject(), nullptr);
  EXPECT_EQ(UICamera::lastHit().collider2D(), nullptr);
  EXPECT_TRUE(log_.empty()) << "a raycast sends nothing";
}

TEST_F(UICameraTest, CurrentCameraIsNoneWithoutAnEnabledUICamera) {
  EXPECT_EQ(UICamera::current(), uiCamera_);
  EXPECT_EQ(UICamera::currentCamera(), &camera());
  uiCamera_->SetEnabled(false);
  EXPECT_EQ(UICamera::current(), nullptr);
  EXPECT_EQ(UICamera::currentCamera(), nullptr);
}

TEST_F(UICameraTest, TheCameraDrawnLastTakesTheTouchFirst) {
  // A second UI with its own root and camera, over the first one.
  Object& overlay = world().CreateObject("Overlay Root");
  // Nothing below gives the Over box a layer, so it has to get layer 1 from this root for the
  // overlay camera, which sees that layer alone.
  overlay.layer = 1;
  overlay.AddComponent<engine::UIRoot>().manualHeight = kHeight;
  Object& overlayCamera = overlay.AddChild("Camera");
  overlayCamera.AddComponent<UICamera>();
  // No Camera was added by hand: adding the UICamera brings one.
  overlayCamera.GetComponent<engine::Camera>()->depth = 5;
  overlayCamera.GetComponent<engine::Camera>()->cullingMask = engine::LayerMask(1);
  camera().cullingMask = engine::LayerMask(0);
  // Panel and widget depth are both 50 against Over's 0, which shows that depths don't count
  // across cameras; the camera's own depth decides first.
  Box("Under", Panel("P", *root_, 50), {0, 0}, 100, 100, 50);
  Box("Over", Panel("P", overlay, 0), {0, 0}, 100, 100, 0);
  EXPECT_EQ(FirstPressed({0, 0}), "Over");
  overlayCamera.GetComponent<engine::Camera>()->depth = -5;
  EXPECT_EQ(FirstPressed({0, 0}), "Under");
}

}  // namespace

namespace {

TEST(UICameraBuild, AUICameraBuiltInASceneGetsItsCamera) {
  engine::NullDisplay display(800, 600);
  engine::Display::SetCurrent(&display);
  {
    engine::testing::World world;
    std::vector<std::string> log;
    {
      engine::World::BuildScope scope(world.world());
      Object& root = world.CreateObject("UI Root");
      root.AddComponent<engine::UIRoot>().manualHeight = 600;
      root.AddChild("Camera").AddComponent<UICamera>();
      Object& box = root.AddChild("Box");
      box.AddComponent<engine::UIWidget>();
      box.AddComponent<engine::BoxCollider2D>().size = {100, 100};
      box.AddComponent<Recorder>().log = &log;
    }
    ASSERT_NE(UICamera::currentCamera(), nullptr);
    EXPECT_EQ(UICamera::currentCamera()->kind, engine::CameraKind::UI);
    // Half of the root's manualHeight of 600, so one unit is one pixel on this display.
    EXPECT_FLOAT_EQ(UICamera::currentCamera()->orthographicSize, 300);
    auto& input = world->Service<engine::Input>();
    input.InjectTouch(0, engine::TouchPhase::Began, {400, 300});
    // Both phases arrive before a single step, at the middle of the 800 x 600 screen where the box
    // is. A tap this short must still give press, release and click, in that order.
    input.InjectTouch(0, engine::TouchPhase::Ended, {400, 300});
    world.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"Box:OnPress(true)", "Box:OnPress(false)", "Box:OnClick"}));
  }
  // The world is gone by now; the pointer is cleared before the display it points to goes out of
  // scope.
  engine::Display::SetCurrent(nullptr);
}

}  // namespace

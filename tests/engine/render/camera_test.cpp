/*
 * Checks how a camera maps points between world, viewport, screen and draw pixels, and which
 * camera counts as the main one. The fixture supplies a display of fixed size and a world, and
 * each test places its own cameras in it. The expected numbers follow from the orthographic size,
 * which is half the visible height, and from the pixel rectangle that the viewport cuts out of the
 * screen or render target. Each conversion is also tried in reverse, so the third coordinate, the
 * distance in front of the camera, has to survive the trip.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/display/null_display.h"
#include "engine/render/render_system.h"
#include "engine/testing/world.h"
#include "render_rig.h"

namespace {

using engine::Camera;
using engine::Rect;
using engine::Vec3;

void ExpectNear(Vec3 got, Vec3 want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
  EXPECT_NEAR(got.z, want.z, 1e-3f) << what;
}

// An 800x600 screen; the camera sees the right half, from 100 px up: 400x500 pixels.
class CameraConversions : public ::testing::Test {
 protected:
  CameraConversions() : display_(800, 600), scope_(display_) {}

  Camera& MakeCamera(Vec3 position, float size, Rect viewport, float angle = 0) {
    auto& object = world_.CreateObject("Camera");
    object.transform().SetPosition(position);
    object.transform().SetLocalEulerAngles({0, 0, angle});
    auto& camera = object.AddComponent<Camera>();
    camera.orthographicSize = size;
    camera.rect = viewport;
    return camera;
  }

  // Built in this order and destroyed in reverse: the display exists before scope_ is built from
  // it, and the world goes before both.
  engine::NullDisplay display_;
  render_test::DisplayScope scope_;
  engine::testing::World world_;
};

TEST_F(CameraConversions, WorldViewportAndScreenAgree) {
  Camera& camera = MakeCamera({10, 20, -10}, 5, {0.5f, 1.f / 6, 0.5f, 5.f / 6});
  EXPECT_EQ(camera.pixelRect(), (Rect{400, 100, 400, 500}));
  EXPECT_EQ(camera.pixelWidth(), 400);
  EXPECT_EQ(camera.pixelHeight(), 500);
  EXPECT_FLOAT_EQ(camera.aspect(), 0.8f);
  EXPECT_FLOAT_EQ(camera.WorldUnitsPerPixel(), 10.f / 500);

  // 10 world units tall over 500 px: 50 px a unit; 8 units wide.
  struct Case {
    const char* what;
    Vec3 world;
    Vec3 viewport;
    Vec3 screen;
  };
  const Case cases[] = {
      {"the camera's position is the middle", {10, 20, 0}, {0.5f, 0.5f, 10}, {600, 350, 10}},
      {"top-right corner", {14, 25, 0}, {1, 1, 10}, {800, 600, 10}},
      {"bottom-left corner", {6, 15, 0}, {0, 0, 10}, {400, 100, 10}},
      {"outside the view", {4, 26, 5}, {-0.25f, 1.1f, 15}, {300, 650, 15}},
      {"behind the camera", {11, 19, -12}, {0.625f, 0.4f, -2}, {650, 300, -2}},
  };
  // For the point outside the view: 6 units left of the middle is 0.5 - 6 / 8 = -0.25, and 400 -
  // 0.25 x 400 = 300 on screen. Nothing is clamped, and depth is counted from the camera's z of
  // -10, so a point behind it gets a negative one.
  for (const auto& c : cases) {
    ExpectNear(camera.WorldToViewportPoint(c.world), c.viewport, c.what);
    ExpectNear(camera.WorldToScreenPoint(c.world), c.screen, c.what);
    ExpectNear(camera.ViewportToWorldPoint(c.viewport), c.world, c.what);
    ExpectNear(camera.ScreenToWorldPoint(c.screen), c.world, c.what);
    ExpectNear(camera.ScreenToViewportPoint(c.screen), c.viewport, c.what);
    ExpectNear(camera.ViewportToScreenPoint(c.viewport), c.screen, c.what);
    // Draw pixels are the screen's with y from the top.
    const engine::Vec2 draw = camera.DrawTransform()(c.world);
    EXPECT_NEAR(draw.x, c.screen.x, 1e-3f) << c.what;
    // The flip uses the full screen height of 600, not the height of the camera's own rectangle.
    EXPECT_NEAR(draw.y, 600 - c.screen.y, 1e-3f) << c.what;
  }
}

TEST_F(CameraConversions, ARotatedCameraTurnsTheView) {
  // Turned a quarter anticlockwise, the camera's right is the world's up.
  Camera& camera = MakeCamera({0, 0, -10}, 3, {0, 0, 1, 1}, 90);
  // A size of 3 shows 6 units by 8, at 100 px a unit, so 2 units to the right is 2 / 8 of the
  // width.
  ExpectNear(camera.WorldToViewportPoint({0, 2, 0}), {0.5f + 2.f / 8, 0.5f, 10}, "world up is to the right");
  ExpectNear(camera.ScreenToWorldPoint({400, 400, 10}), {-1, 0, 0}, "screen up is world left");
  const engine::Vec2 draw = camera.DrawTransform()({0, 2, 0});
  EXPECT_NEAR(draw.x, 600, 1e-3f);
  EXPECT_NEAR(draw.y, 300, 1e-3f);
}

TEST_F(CameraConversions, ViewportsPastTheScreenAreClampedAndTargetsHaveTheirOwnSize) {
  Camera& camera = MakeCamera({0, 0, 0}, 1, {0.75f, -0.5f, 0.5f, 1});
  // Unclamped, the rectangle would run from 600 to 1000 across and from -300 to 300 up; the parts
  // past the screen are cut off, not shifted back.
  EXPECT_EQ(camera.pixelRect(), (Rect{600, 0, 200, 300}));
  camera.targetTexture = engine::Texture::CreateRenderTarget(64, 32, "target");
  EXPECT_EQ(camera.targetWidth(), 64);
  camera.rect = {0, 0, 1, 1};
  EXPECT_EQ(camera.pixelRect(), (Rect{0, 0, 64, 32}));
  // The target is twice as wide as tall, so a size of 1 shows 4 by 2 units and (2, 1) is the
  // top-right corner.
  ExpectNear(camera.WorldToScreenPoint({2, 1, 0}), {64, 32, 0}, "target pixels");
  // A render target of size 0 takes the screen's.
  auto screenSized = engine::Texture::CreateRenderTarget(0, 0);
  EXPECT_EQ(screenSized->width(), 800);
  EXPECT_EQ(screenSized->height(), 600);
}

TEST_F(CameraConversions, MainIsTheFirstTaggedCameraInDrawingOrder) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera& ui = MakeCamera({}, 1, {0, 0, 1, 1});
  ui.depth = 5;
  Camera& second = MakeCamera({}, 1, {0, 0, 1, 1});
  second.depth = 2;
  second.object().tag = "MainCamera";
  Camera& first = MakeCamera({}, 1, {0, 0, 1, 1});
  first.depth = 1;
  first.object().tag = "MainCamera";
  EXPECT_EQ(Camera::main(), &first);
  EXPECT_EQ(Camera::allCamerasCount(), 3);
  // Sorted by depth, lowest first, although the cameras were created in the opposite order.
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&first, &second, &ui}));

  // A disabled component and an inactive object both take a camera out of the list, so main falls
  // to the next tagged one and never to the untagged one.
  first.SetEnabled(false);
  EXPECT_EQ(Camera::main(), &second);
  second.object().SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&ui}));
  world_->Destroy(ui.object());
  world_.Step();
  EXPECT_EQ(Camera::allCamerasCount(), 0);
}

}  // namespace

/*
 * Checks when a frame reaches the renderer at all, and which of its draws are left out because
 * something opaque covers them. A step records the frame; the draw policy, a change since the last
 * picture or a pending capture then decides whether it is drawn. The recording renderer stands in
 * for the real one and keeps the calls it receives, so the tests read its lists of events, draws
 * and reads. Those lists grow until cleared, so they must be emptied before the step that is
 * examined.
 */
#include "engine/render/frame_record.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/world.h"
#include "render_rig.h"

namespace {

using engine::Camera;
using engine::CameraView;
using engine::Color;
using engine::DrawPolicy;
using engine::Rect;
using engine::RenderSystem;
using engine::SpriteRenderer;
using engine::Vertex;
using render_test::RecordingRenderer;

// A 100x80 screen drawn by a recording renderer: one camera of 10 px a unit and one sprite.
class FrameSkipTest : public ::testing::Test {
 protected:
  // The world is declared after recorder_, so it is destroyed first and the render system does not
  // outlive the renderer it points to.
  FrameSkipTest() : display_(100, 80), scope_(display_), recorder_(100, 80) {
    system().SetRenderer(&recorder_);
    camera_ = &MakeCamera("camera", 0);
    picture_ = render_test::SolidTexture({255, 255, 255, 255}, "picture", 4, 4);
    auto& object = world_.CreateObject("sprite");
    sprite_ = &object.AddComponent<SpriteRenderer>();
    sprite_->SetTexture(picture_);
  }

  RenderSystem& system() { return world_->Service<RenderSystem>(); }

  Camera& MakeCamera(std::string name, float depth) {
    auto& object = world_.CreateObject(std::move(name));
    object.transform().SetPosition({0, 0, -10});
    auto& camera = object.AddComponent<Camera>();
    // Half the visible height: 8 units over 80 px give the 10 px a unit.
    camera.orthographicSize = 4;
    camera.depth = depth;
    return camera;
  }

  // Steps one frame and tells whether it reached the renderer.
  bool StepDrew() {
    recorder_.events.clear();
    recorder_.draws.clear();
    world_.Step();
    const bool began = !recorder_.events.empty() && recorder_.events.front() == "begin";
    // Ties the system's own answer to what the renderer saw, in each frame stepped through here.
    EXPECT_EQ(began, system().frameDrawn());
    return began;
  }

  engine::NullDisplay display_;
  render_test::DisplayScope scope_;
  RecordingRenderer recorder_;
  engine::testing::World world_;
  Camera* camera_ = nullptr;
  engine::TexturePtr picture_;
  SpriteRenderer* sprite_ = nullptr;
};

// The cases share one world and build on each other, so each must differ from the state the
// previous one left. The second step after a change shows that the new state has become the one
// compared against, and that a requested redraw or capture counts for one frame only.
TEST_F(FrameSkipTest, AFrameThatChangesNothingIsNotDrawnAgain) {
  ASSERT_TRUE(StepDrew()) << "the first frame";
  EXPECT_FALSE(StepDrew());
  EXPECT_FALSE(StepDrew());

  auto other = render_test::SolidTexture({255, 255, 255, 255}, "picture", 4, 4);
  struct Case {
    const char* change;
    std::function<void()> make;
  };
  const Case cases[] = {
      {"the sprite moves",
       [&] {
         sprite_->transform().SetPosition({0.5f, 0, 0});
       }},
      {"the texture's pixels change",
       [&] {
         picture_->MutableImage().SetPixel(0, 0, {1, 2, 3, 255});
       }},
      {"the sprite shows another texture alike", [&] { sprite_->SetTexture(other); }},
      {"the sprite's tint",
       [&] {
         sprite_->color = {1, 0, 0, 1};
       }},
      {"the screen's clear colour",
       [&] {
         system().screenClearColor = {0, 0, 1, 1};
       }},
      {"the camera's background",
       [&] {
         camera_->backgroundColor = {0, 1, 0, 1};
       }},
      {"the camera's rectangle",
       [&] {
         camera_->rect = {0, 0, 0.5f, 1};
       }},
      {"another camera", [&] { MakeCamera("second", 1).clearFlags = engine::CameraClearFlags::Nothing; }},
      {"a redraw is asked for (the window was exposed)", [&] { system().RequestRedraw(); }},
      {"a capture is asked for", [&] { system().RequestScreenCapture(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    c.make();
    EXPECT_TRUE(StepDrew());
    EXPECT_FALSE(StepDrew()) << "and then it stands still again";
  }
}

TEST_F(FrameSkipTest, EveryFrameAndWhenReadPoliciesDrawAlwaysOrOnlyPicturesThatAreRead) {
  system().drawPolicy = DrawPolicy::EveryFrame;
  EXPECT_TRUE(StepDrew());
  EXPECT_TRUE(StepDrew());

  system().drawPolicy = DrawPolicy::WhenRead;
  // The sprite moves but nobody asks for the picture; the capture on the next step is what gets it
  // drawn.
  sprite_->transform().SetPosition({1, 0, 0});
  EXPECT_FALSE(StepDrew()) << "a change nobody reads";
  auto capture = system().RequestScreenCapture();
  EXPECT_TRUE(StepDrew());
  EXPECT_TRUE(capture->done());
  ASSERT_FALSE(recorder_.draws.empty());
  EXPECT_EQ(recorder_.draws.back(), (std::vector<std::string>{"picture"}));
  EXPECT_FALSE(StepDrew());
}

class LateCapturer : public engine::Behaviour {
 public:
  std::shared_ptr<engine::ScreenCapture> capture;
  engine::Routine CaptureAtEndOfFrame() {
    // Resumes when the frame is already recorded and, under WhenRead, has been passed over for
    // drawing. The request therefore comes too late for the usual decision, which is the case the
    // next test needs.
    co_await engine::WaitEndOfFrame();
    capture = world().Service<RenderSystem>().RequestCapture(engine::ScreenRect{0, 0, 10, 10});
  }
};

TEST_F(FrameSkipTest, ACaptureAskedForAfterAnUndrawnFrameWasRecordedDrawsItFirst) {
  system().drawPolicy = DrawPolicy::WhenRead;
  EXPECT_FALSE(StepDrew());
  auto& capturer = world_.CreateObject("capturer").AddComponent<LateCapturer>();
  capturer.StartCoroutine("capture", capturer.CaptureAtEndOfFrame());
  // Cleared by hand because this test steps the world directly; otherwise events of earlier frames
  // could stand at the front.
  recorder_.events.clear();
  recorder_.reads.clear();
  world_.Step();
  // Still null if the coroutine never got past its wait.
  ASSERT_NE(capturer.capture, nullptr);
  EXPECT_TRUE(capturer.capture->done());
  ASSERT_EQ(recorder_.reads.size(), 1u);
  EXPECT_EQ(recorder_.events.front(), "begin");
  EXPECT_EQ(recorder_.events.back(), "end") << "the frame was drawn before it was read";
  EXPECT_TRUE(system().frameDrawn()) << "so it is presented too";
}

// A quad given in draw pixels.
void AddQuad(engine::DrawList& list, const engine::Texture* texture, Rect r, Rect uv = {0, 0, 1, 1},
             float alpha = 1, std::optional<Rect> clip = std::nullopt) {
  const Color c{1, 1, 1, alpha};
  // Corners go round the quad from its top left, as y grows downwards in draw pixels, each paired
  // with the matching corner of the uv rectangle.
  const Vertex corners[4] = {{{r.x, r.y}, {uv.x, uv.y}, c},
                             {{r.x + r.width, r.y}, {uv.x + uv.width, uv.y}, c},
                             {{r.x + r.width, r.y + r.height}, {uv.x + uv.width, uv.y + uv.height}, c},
                             {{r.x, r.y + r.height}, {uv.x, uv.y + uv.height}, c}};
  list.AddQuad(texture, corners, clip);
}

TEST_F(FrameSkipTest, WhatAnOpaqueQuadOverTheWholeScreenHidesIsNotDrawn) {
  // A 10x10 picture, opaque but for its top-left texel.
  engine::Image holed = render_test::Solid(10, 10, {9, 9, 9, 255});
  holed.SetPixel(0, 0, {0, 0, 0, 0});
  auto backdrop = engine::Texture::Create(std::move(holed), "backdrop");
  auto under = render_test::SolidTexture({1, 1, 1, 255}, "under");
  auto above = render_test::SolidTexture({1, 1, 1, 128}, "above");
  struct Case {
    const char* name;
    const engine::Texture* texture;
    Rect quad;
    Rect uv;
    float alpha;
    std::optional<Rect> clip;
    bool hides;
  };
  const Rect screen{0, 0, 100, 80};
  // A quad hides what lies behind only if each screen pixel gets an opaque colour. In the case
  // with the clear texel off the screen, the 140 x 120 quad makes a texel 14 x 12 px, so that one
  // covers -20 to -6 across and -20 to -8 down, and the visible part is opaque.
  const Case cases[] = {
      {"an opaque part of a picture", backdrop.get(), screen, {0.5f, 0.5f, 0.5f, 0.5f}, 1, {}, true},
      {"flat colour", nullptr, screen, {0, 0, 1, 1}, 1, {}, true},
      {"a picture with a clear texel where it is drawn", backdrop.get(), screen, {0, 0, 1, 1}, 1, {}, false},
      {"the clear texel off the screen", backdrop.get(), {-20, -20, 140, 120}, {0, 0, 1, 1}, 1, {}, true},
      {"a tint that is not quite opaque", nullptr, screen, {0, 0, 1, 1}, 0.99f, {}, false},
      {"a pixel short of the right edge", nullptr, {0, 0, 99, 80}, {0, 0, 1, 1}, 1, {}, false},
      {"clipped to part of the screen", nullptr, screen, {0, 0, 1, 1}, 1, Rect{0, 0, 50, 80}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& front = MakeCamera("front", 1);
    // Without a clear of its own, this camera leaves the picture behind it standing, so only the
    // quad can hide it.
    front.clearFlags = engine::CameraClearFlags::Nothing;
    front.cullingMask = 0;  // the drawer's quads only
    const auto drawer = system().AddCameraDrawer(0, [&](CameraView& view) {
      // The drawer is called for the fixture's camera too, which must keep showing just its
      // sprite.
      if (&view.camera != &front) return;
      AddQuad(view.drawList, under.get(), {10, 10, 5, 5});
      AddQuad(view.drawList, c.texture, c.quad, c.uv, c.alpha, c.clip);
      AddQuad(view.drawList, above.get(), {20, 20, 5, 5});
    });
    ASSERT_TRUE(StepDrew());
    // A quad of flat colour has no texture and is expected under an empty name.
    const std::string cover = c.texture != nullptr ? c.texture->name() : "";
    if (c.hides) {
      // One inner list per camera that drew. The fixture's camera has none left, and in the front
      // one "under" is gone while "above", added after the cover, stays.
      EXPECT_EQ(recorder_.draws, (std::vector<std::vector<std::string>>{{cover, "above"}}))
          << "neither the camera behind nor what comes before the cover";
    } else {
      EXPECT_EQ(recorder_.draws,
                (std::vector<std::vector<std::string>>{{"picture"}, {"under", cover, "above"}}));
    }
    // The drawer holds references to this round's camera and case, so it is removed before both
    // go; the extra step then runs a frame without them, and the next case starts from the plain
    // scene.
    system().RemoveCameraDrawer(drawer);
    world_->Destroy(front.object());
    world_.Step();
  }
}

}  // namespace

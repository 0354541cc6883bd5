/*
 * Steps a simulated world and checks what its render system passes to the renderer. Most tests
 * share a fixture whose recording renderer logs frame events, texture names per draw and copies of
 * the draw lists, which are compared with values worked out by hand. These recordings pile up from
 * frame to frame, so a test that needs a single frame clears them first or looks at the last
 * entry. The remaining tests check the rounding of capture rectangles by itself, read real pixels
 * back from SDL's software renderer, and exercise the renderer that draws nothing.
 */
#include "engine/render/render_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/atlas/atlas.h"
#include "engine/log/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_atlas.h"
#include "engine/testing/world.h"
#include "render_rig.h"

namespace {

using engine::Camera;
using engine::CameraView;
using engine::Rect;
using engine::RenderSystem;
using engine::ScreenRect;
using engine::SpriteRenderer;
using engine::Vec2;
using engine::Vec3;
using render_test::RecordingRenderer;

// A 1000x800 screen drawn by a recording renderer; cameras of size 4 see 100 px per world unit.
class RenderSystemTest : public ::testing::Test {
 protected:
  RenderSystemTest() : display_(1000, 800), scope_(display_), recorder_(1000, 800) {
    system().SetRenderer(&recorder_);
  }

  RenderSystem& system() { return world_->Service<RenderSystem>(); }

  // The camera stands at z = -10 and larger z is farther away, so objects left at z = 0 are in
  // view.
  Camera& MakeCamera(std::string name, float depth = 0) {
    auto& object = world_.CreateObject(std::move(name));
    object.transform().SetPosition({0, 0, -10});
    auto& camera = object.AddComponent<Camera>();
    // Half the height of the view in world units: 800 px / (2 * 4) = 100 px per unit.
    camera.orthographicSize = 4;
    camera.depth = depth;
    return camera;
  }

  // The sprite does not keep its texture alive, so the caller must hold the pointer for as long as
  // the sprite should draw.
  SpriteRenderer& MakeSprite(const engine::TexturePtr& texture, Vec3 position = {}) {
    auto& object = world_.CreateObject(texture->name());
    object.transform().SetPosition(position);
    auto& sprite = object.AddComponent<SpriteRenderer>();
    sprite.SetTexture(texture);
    return sprite;
  }

  // The texture names of the batches drawn, over every draw of the last frame.
  std::vector<std::string> Drawn() const {
    // The recorder's BeginFrame does not empty draws, so this joins the Draw calls since the last
    // clear. Clear recorder_.draws between steps to see one frame.
    std::vector<std::string> all;
    for (const auto& names : recorder_.draws) all.insert(all.end(), names.begin(), names.end());
    return all;
  }

  // Members are built in this order and destroyed in reverse: the display is current before the
  // world is made, and the world goes first, while the recorder it draws with still exists.
  engine::NullDisplay display_;
  render_test::DisplayScope scope_;
  RecordingRenderer recorder_;
  engine::testing::World world_;
};

// Cameras with a target texture come first, then the rest by rising depth. The mirror has the
// highest depth, 9, and still leads.
TEST_F(RenderSystemTest, CamerasDrawByDepthWithTargetsFirst) {
  std::vector<std::string> seen;
  system().AddCameraDrawer(0, [&](CameraView& view) { seen.push_back(view.camera.object().name()); });
  MakeCamera("front", 5);
  MakeCamera("back", -1);
  Camera& mirror = MakeCamera("mirror", 9);
  mirror.targetTexture = engine::Texture::CreateRenderTarget(64, 64, "mirror texture");
  Camera& off = MakeCamera("off", 0);
  off.SetEnabled(false);
  MakeCamera("middle", 0);
  world_.Step();
  EXPECT_EQ(seen, (std::vector<std::string>{"mirror", "back", "middle", "front"}));
  // Five cameras exist, but the disabled one is neither drawn nor counted.
  EXPECT_EQ(system().lastFrame().cameras, 4);
  EXPECT_EQ(recorder_.events, (std::vector<std::string>{"begin", "target mirror texture", "clear all",
                                                        "target screen", "clear all", "target screen",
                                                        "clear all", "target screen", "clear all", "end"}));

  // A depth changed at run time reorders the next frame.
  seen.clear();
  // cameras() is in drawing order, not creation order: were front() the first camera made, "front"
  // would get depth 100 and be drawn after "back" at 50.
  system().cameras().front()->depth = 100;  // the mirror still draws first: it has a target
  world_->Find("back")->GetComponent<Camera>()->depth = 50;
  world_.Step();
  EXPECT_EQ(seen, (std::vector<std::string>{"mirror", "middle", "front", "back"}));
}

// Drawers with a negative order run before the sprites, those from 0 up run after them, by rising
// order.
TEST_F(RenderSystemTest, DrawersRunAroundTheSpritesInOrderAndCanBeRemoved) {
  MakeCamera("camera");
  auto marker = [](const char* name) { return render_test::SolidTexture({1, 1, 1, 255}, name); };
  auto before = marker("before"), after = marker("after"), last = marker("last"), late = marker("late");
  auto sprite = marker("sprite");
  MakeSprite(sprite);
  // Builds a drawer that holds its own shared pointer, so the marker texture lives as long as the
  // drawer. The quad's place does not matter here.
  const auto quad = [](const engine::TexturePtr& t) {
    return [t](CameraView& view) {
      const engine::Vertex v[4] = {
          {{0, 0}, {0, 0}, {}}, {{1, 0}, {1, 0}, {}}, {{1, 1}, {1, 1}, {}}, {{0, 1}, {0, 1}, {}}};
      view.drawList.AddQuad(t.get(), v);
    };
  };
  RenderSystem::DrawerId addsLate = 0;
  system().AddCameraDrawer(10, quad(last));
  const auto afterId = system().AddCameraDrawer(0, quad(after));
  // Adds a drawer while the drawers are being run. Its order of 5 would still lie ahead in this
  // pass, yet the first frame must not show it: the set of drawers is fixed for the frame.
  system().AddCameraDrawer(-1, [&, q = quad(before)](CameraView& view) {
    q(view);
    if (addsLate == 0) addsLate = system().AddCameraDrawer(5, quad(late));  // waits for the next frame
  });
  world_.Step();
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"before", "sprite", "after", "last"}));

  recorder_.draws.clear();
  system().RemoveCameraDrawer(afterId);
  world_.Step();
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"before", "sprite", "late", "last"}));
}

TEST_F(RenderSystemTest, SpritesSortByLayerThenOrderThenDistance) {
  system().SetSortingLayers({"Background", "Default", "Front"});
  MakeCamera("camera");
  struct Spec {
    const char* name;
    const char* layer;
    int order;
    float z;
  };
  // Listed in the order they are enabled, which breaks the last ties.
  const Spec specs[] = {
      {"front", "Front", -5, 0},          {"default far", "Default", 0, 3},
      {"default near", "Default", 0, -3}, {"default tie a", "Default", 0, 0},
      {"default tie b", "Default", 0, 0}, {"default high", "Default", 2, 9},
      {"background", "Background", 7, 0}, {"unknown layer", "Nowhere", 1, 0},
  };
  std::vector<engine::TexturePtr> textures;
  for (const auto& spec : specs) {
    textures.push_back(render_test::SolidTexture({255, 255, 255, 255}, spec.name));
    auto& sprite = MakeSprite(textures.back(), {0, 0, spec.z});
    sprite.sortingLayerName = spec.layer;
    sprite.sortingOrder = spec.order;
  }
  world_.Step();
  // Background leads despite its order 7 and front ends despite -5, as the layer outranks the
  // order. With the camera at z = -10, z = 3 is 13 units away and z = -3 is 7, so far comes before
  // near. An unknown layer counts as Default: its order 1 falls between the zeros and the 2 of
  // "default high", whose distance does not matter.
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"background", "default far", "default tie a", "default tie b",
                                               "default near", "unknown layer", "default high", "front"}));
  EXPECT_EQ(world_.log().Count(engine::log::Level::Warning), 1);
  EXPECT_TRUE(world_.log().ContainsText("Unknown sorting layer 'Nowhere'"));
  world_.Step();
  EXPECT_EQ(world_.log().Count(engine::log::Level::Warning), 1) << "warned once per name";
}

TEST_F(RenderSystemTest, CullingMasksChooseTheLayersACameraDraws) {
  Camera& world = MakeCamera("world");
  world.cullingMask = engine::kEverything & ~engine::LayerMask(5);
  Camera& ui = MakeCamera("ui", 1);
  ui.cullingMask = engine::LayerMask(5);
  // Keeps the colours already on the screen; a full clear here would wipe the world drawn at the
  // lower depth.
  ui.clearFlags = engine::CameraClearFlags::DepthOnly;
  auto sheep = render_test::SolidTexture({255, 255, 255, 255}, "sheep");
  auto button = render_test::SolidTexture({255, 255, 255, 255}, "button");
  MakeSprite(sheep);
  MakeSprite(button).object().layer = 5;
  world_.Step();
  ASSERT_EQ(recorder_.draws.size(), 2u);
  EXPECT_EQ(recorder_.draws[0], (std::vector<std::string>{"sheep"}));
  EXPECT_EQ(recorder_.draws[1], (std::vector<std::string>{"button"}));
  EXPECT_EQ(std::count(recorder_.events.begin(), recorder_.events.end(), "clear all"), 1)
      << "the world camera clears; the UI camera draws over it";
}

// Camera rectangles are fractions of the screen measured from the bottom left, while draw pixels
// count down from the top. Height 0.75 of 800 is 600 px and the bottom edge is at 200, so the top
// lies at 800 - 200 - 600 = 0.
TEST_F(RenderSystemTest, ViewportsClearAndClipTheirOwnRectangle) {
  Camera& left = MakeCamera("left");
  left.rect = {0, 0.25f, 0.5f, 0.75f};  // 500x600 px from 200 px up: draw pixels y 0..600
  std::optional<Rect> viewport;
  system().AddCameraDrawer(0, [&](CameraView& view) {
    viewport = view.viewport;
    const engine::Vertex v[4] = {
        {{0, 0}, {0, 0}, {}}, {{900, 0}, {1, 0}, {}}, {{900, 9}, {1, 1}, {}}, {{0, 9}, {0, 1}, {}}};
    view.drawList.AddQuad(nullptr, v);
    // Reaches x = 700, past the viewport's edge at 500: the intersection is 500 - 400 = 100 px
    // wide and keeps its height of 300.
    view.drawList.AddQuad(nullptr, v, Rect{400, 100, 300, 300});
  });
  world_.Step();
  ASSERT_TRUE(viewport);
  EXPECT_EQ(*viewport, (Rect{0, 0, 500, 600}));
  EXPECT_NE(std::find(recorder_.events.begin(), recorder_.events.end(), "clear 0,0 500x600"),
            recorder_.events.end());
  ASSERT_EQ(recorder_.lists.size(), 1u);
  const auto& batches = recorder_.lists[0].batches;
  ASSERT_EQ(batches.size(), 2u);
  EXPECT_EQ(batches[0].clip, (Rect{0, 0, 500, 600}));
  EXPECT_EQ(batches[1].clip, (Rect{400, 100, 100, 300})) << "a drawer's clip stays inside the viewport";

  // The world maps onto the viewport: its centre is the camera's position.
  EXPECT_EQ(left.pixelRect(), (Rect{0, 200, 500, 600}));
  const Vec2 centre = left.DrawTransform()({0, 0, 0});
  EXPECT_FLOAT_EQ(centre.x, 250);
  EXPECT_FLOAT_EQ(centre.y, 300);
}

TEST_F(RenderSystemTest, SpritesArePlacedSizedTurnedAndMirrored) {
  MakeCamera("camera");  // 100 px per unit, the origin at draw pixel (500, 400)
  auto picture = render_test::SolidTexture({255, 255, 255, 255}, "picture", 200, 100);
  struct Case {
    const char* what;
    Vec3 position;
    float angle;
    Vec3 scale;
    bool flipX, flipY;
    float pixelsPerUnit;
    Vec2 topLeft, topRight, bottomRight;  // draw pixels of the picture's corners
    Vec2 uvTopLeft;
  };
  // A sprite is centred on its position, and world y points up while draw y points down. 200x100
  // texels at 100 per unit are 2x1 units, so at the origin x spans 400 to 600 and y 350 to 450.
  // Moved to (1, -1) the centre is (600, 500), and scale 2 makes it 400 px wide. The quarter turn
  // takes the top-left offset (-1, 0.5) to (-0.5, -1), which is pixel (450, 500). Mirroring leaves
  // the corners alone and swaps the texture coordinates.
  const Case cases[] = {
      {"at the origin",
       {0, 0, 0},
       0,
       {1, 1, 1},
       false,
       false,
       100,
       {400, 350},
       {600, 350},
       {600, 450},
       {0, 0}},
      {"moved and scaled",
       {1, -1, 0},
       0,
       {2, 1, 1},
       false,
       false,
       100,
       {400, 450},
       {800, 450},
       {800, 550},
       {0, 0}},
      {"fewer pixels per unit",
       {0, 0, 0},
       0,
       {1, 1, 1},
       false,
       false,
       50,
       {300, 300},
       {700, 300},
       {700, 500},
       {0, 0}},
      {"a quarter anticlockwise",
       {0, 0, 0},
       90,
       {1, 1, 1},
       false,
       false,
       100,
       {450, 500},
       {450, 300},
       {550, 300},
       {0, 0}},
      {"mirrored both ways",
       {0, 0, 0},
       0,
       {1, 1, 1},
       true,
       true,
       100,
       {400, 350},
       {600, 350},
       {600, 450},
       {1, 1}},
  };
  // One sprite serves all the cases, so each case must set every property that another case
  // changes.
  SpriteRenderer& sprite = MakeSprite(picture);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    sprite.transform().SetPosition(c.position);
    sprite.transform().SetLocalEulerAngles({0, 0, c.angle});
    sprite.transform().SetLocalScale(c.scale);
    sprite.flipX = c.flipX;
    sprite.flipY = c.flipY;
    sprite.pixelsPerUnit = c.pixelsPerUnit;
    recorder_.lists.clear();
    world_.Step();
    ASSERT_EQ(recorder_.lists.size(), 1u);
    const auto& v = recorder_.lists[0].vertices;
    ASSERT_EQ(v.size(), 4u);
    const auto near = [](Vec2 got, Vec2 want) {
      return std::abs(got.x - want.x) < 1e-2f && std::abs(got.y - want.y) < 1e-2f;
    };
    EXPECT_TRUE(near(v[0].position, c.topLeft)) << v[0].position.x << "," << v[0].position.y;
    EXPECT_TRUE(near(v[1].position, c.topRight)) << v[1].position.x << "," << v[1].position.y;
    EXPECT_TRUE(near(v[2].position, c.bottomRight)) << v[2].position.x << "," << v[2].position.y;
    EXPECT_EQ(v[0].uv, c.uvTopLeft);
  }
  sprite.pixelsPerUnit = 50;
  EXPECT_EQ(sprite.size(), (Vec2{4, 2}));
}

// Each way of hiding the sprite is undone before the next is tried, so a count of 0 has one cause
// at a time.
TEST_F(RenderSystemTest, SpritesStopDrawingWhenTheirTextureGoesOrTheyAreDisabled) {
  MakeCamera("camera");
  auto picture = render_test::SolidTexture({255, 255, 255, 255}, "picture", 4, 4);
  SpriteRenderer& sprite = MakeSprite(picture);
  sprite.color = {1, 0, 0, 0.5f};
  world_.Step();
  EXPECT_EQ(system().lastFrame().sprites, 1);
  EXPECT_EQ(recorder_.lists.back().vertices[0].color, (engine::Color{1, 0, 0, 0.5f}));

  sprite.color.a = 0;
  world_.Step();
  EXPECT_EQ(system().lastFrame().sprites, 0) << "an invisible sprite adds nothing";
  sprite.color.a = 1;
  sprite.SetEnabled(false);
  world_.Step();
  EXPECT_EQ(system().lastFrame().sprites, 0);
  sprite.SetEnabled(true);
  // Releases the last owner of the texture. The sprite then reports null instead of a dangling
  // pointer, so it follows the texture without owning it.
  picture.reset();
  world_.Step();
  EXPECT_EQ(system().lastFrame().sprites, 0);
  EXPECT_EQ(sprite.texture(), nullptr);
}

TEST_F(RenderSystemTest, AtlasSpritesDrawTheirPartOfThePageAtNaturalSize) {
  std::vector<engine::AtlasSource> sources;
  sources.push_back({"selector/level/1", render_test::Solid(30, 20, {255, 0, 0, 255}), std::nullopt});
  sources.push_back({"header/2", render_test::Solid(10, 40, {0, 255, 0, 255}), std::nullopt});
  auto atlas = engine::TextureAtlas::Create(engine::Atlas::Pack(std::move(sources), "ui"));
  ASSERT_EQ(atlas->Size(), 2u);
  EXPECT_EQ(atlas->Names(), (std::vector<std::string>{"header/2", "selector/level/1"}));
  const auto frame = atlas->Find("selector/level/1");
  ASSERT_TRUE(frame);
  // frame->rect is in texels of the page, so it can index the page's image directly.
  const engine::Pixel topLeft = frame->texture->image().GetPixel(frame->rect.x, frame->rect.y);
  EXPECT_EQ(topLeft, (engine::Pixel{255, 0, 0, 255}));
  EXPECT_FLOAT_EQ(frame->uv.width * static_cast<float>(frame->texture->width()), 30);

  MakeCamera("camera");
  auto& object = world_.CreateObject("level");
  auto& sprite = object.AddComponent<SpriteRenderer>();
  sprite.SetSprite(atlas, "selector/level/1");
  EXPECT_EQ(sprite.pixelSize(), (Vec2{30, 20}));
  EXPECT_EQ(sprite.size(), (Vec2{0.3f, 0.2f}));
  world_.Step();
  const auto& v = recorder_.lists.back().vertices;
  ASSERT_EQ(v.size(), 4u);
  EXPECT_EQ(v[0].uv, (Vec2{frame->uv.x, frame->uv.y}));
  EXPECT_FLOAT_EQ(v[1].position.x - v[0].position.x, 30);

  // A missing name draws nothing, not the sprite set before. Setting it again and stepping must
  // not repeat the warning.
  sprite.SetSprite(atlas, "selector/level/9");
  world_.Step();
  sprite.SetSprite(atlas, "selector/level/9");
  world_.Step();
  EXPECT_EQ(system().lastFrame().sprites, 0);
  EXPECT_EQ(world_.log().Count(engine::log::Level::Warning), 1);
  EXPECT_TRUE(world_.log().ContainsText("Atlas 'ui' has no sprite 'selector/level/9'"));
}

// The corners count y upwards, so the top-left one has the larger y. The result starts at the left
// and bottom edges: x comes from topLeft, y from bottomRight, and the size from the differences.
TEST(CaptureRect, RoundsSizesHalfToEvenAndTrimsTheCorrection) {
  struct Case {
    Vec2 topLeft, bottomRight;
    int correction;
    ScreenRect expected;
  };
  // The correction moves the start in and shortens the size by the same amount, so the far edges
  // stay: 13 + 97 = 110. A negative size, as 10 - 50 = -40 in the last case, becomes 0.
  const Case cases[] = {
      {{10, 110}, {110, 10}, 0, {10, 10, 100, 100}},
      {{0, 100.5f}, {50.5f, 0}, 0, {0, 0, 50, 100}},  // halves go to the even size
      {{0, 101.5f}, {51.5f, 0}, 0, {0, 0, 52, 102}},
      {{0.5f, 20}, {10, 2.5f}, 0, {0, 2, 10, 18}},  // 9.5 -> 10, 17.5 -> 18, corners 0.5 -> 0, 2.5 -> 2
      {{1.5f, 20}, {10, 3.5f}, 0, {2, 4, 8, 16}},   // 8.5 -> 8, 16.5 -> 16, corners 1.5 -> 2, 3.5 -> 4
      {{10, 110}, {110, 10}, 3, {13, 13, 97, 97}},  // the correction trims the left and bottom
      {{50, 10}, {10, 50}, 0, {50, 50, 0, 0}},      // corners the wrong way round: nothing
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::CaptureRect(c.topLeft, c.bottomRight, c.correction), c.expected)
        << c.topLeft.x << "," << c.topLeft.y << " " << c.bottomRight.x << "," << c.bottomRight.y;
  }
}

// Asks for a capture from a coroutine that has already waited for the end of the frame, to test so
// late a request.
class Capturer : public engine::Behaviour {
 public:
  std::shared_ptr<engine::ScreenCapture> capture;
  // Starts as true so that a coroutine that never gets past its wait fails the test.
  bool doneRightAfterRequest = true;
  engine::Routine AtEndOfFrame() {
    co_await engine::WaitEndOfFrame();
    capture = world().Service<RenderSystem>().RequestCapture(ScreenRect{0, 0, 10, 10});
    doneRightAfterRequest = capture->done();
  }
};

TEST_F(RenderSystemTest, CapturesAreReadAtTheEndOfTheFrameAfterRendering) {
  MakeCamera("camera");
  int calls = 0;
  auto capture = system().RequestCapture(ScreenRect{100, 50, 30, 20}, [&](engine::ScreenCapture& c) {
    ++calls;
    EXPECT_TRUE(c.done());
    EXPECT_EQ(recorder_.events.back(), "end") << "read after the frame was drawn";
  });
  EXPECT_FALSE(capture->done());
  world_.Step();
  EXPECT_TRUE(capture->done());
  EXPECT_EQ(calls, 1);
  ASSERT_EQ(recorder_.reads.size(), 1u);
  // Captures count y from the bottom and ReadPixels from the top: 800 - 50 - 20 = 730.
  EXPECT_EQ(recorder_.reads[0], (engine::PixelRect{100, 730, 30, 20})) << "bottom-left origin, read top-down";
  EXPECT_EQ(capture->image().Width(), 30);
  EXPECT_EQ(capture->image().Format(), engine::PixelFormat::RGB24);
  world_.Step();
  EXPECT_EQ(calls, 1) << "served once";

  // Asked for from an end-of-frame step, it is still served in that frame.
  auto& capturer = world_.CreateObject("capturer").AddComponent<Capturer>();
  // One step must both take the coroutine to the end of the frame, where it asks, and serve the
  // request before returning.
  capturer.StartCoroutine("capture", capturer.AtEndOfFrame());
  world_.Step();
  ASSERT_NE(capturer.capture, nullptr);
  EXPECT_FALSE(capturer.doneRightAfterRequest);
  EXPECT_TRUE(capturer.capture->done());

  // Through a camera: world corners to screen pixels (100 px a unit, the origin at 500, 400).
  Camera& camera = *system().cameras().front();
  // The corners fall at (400, 500.5) and (650, 350), counted from the bottom, so the size before
  // rounding is 250 x 150.5.
  auto corners = system().RequestCapture(camera, {-1, 1.005f, 0}, {1.5f, -0.5f, 0});
  world_.Step();
  EXPECT_EQ(corners->rect(), (ScreenRect{400, 350, 250, 150}));  // 150.5 rounds to the even 150

  // An empty request is finished too, with an empty image and a log message, so code that waits
  // for done() is not left waiting.
  auto empty = system().RequestCapture(ScreenRect{0, 0, 0, 5});
  world_.Step();
  EXPECT_TRUE(empty->done());
  EXPECT_TRUE(empty->image().Empty());
  EXPECT_TRUE(world_.log().ContainsText("Screen capture of an empty rectangle (0x5)"));
}

TEST(RenderSystemPixels, CapturesWhatTheSoftwareRendererDrew) {
  render_test::SdlRig rig(40, 30);
  REQUIRE_SDL(rig);
  // Declared after the rig, so the world is destroyed first, while the renderer it was given still
  // exists.
  engine::testing::World world;
  auto& system = world->Service<RenderSystem>();
  system.SetRenderer(rig.renderer.get());
  auto& cameraObject = world.CreateObject("camera");
  cameraObject.transform().SetPosition({0, 0, -10});
  auto& camera = cameraObject.AddComponent<Camera>();
  camera.orthographicSize = 0.15f;  // 30 px tall: 100 px a unit
  camera.backgroundColor = {0, 0, 1, 1};
  // Two overlapping 10x10 sprites; the higher order is on top wherever they overlap.
  auto red = render_test::SolidTexture({255, 0, 0, 255}, "red", 10, 10);
  auto green = render_test::SolidTexture({0, 255, 0, 255}, "green", 10, 10);
  // Created before the green sprite, so creation order alone would put it underneath; its order of
  // 1 is what lifts it.
  auto& top = world.CreateObject("top").AddComponent<SpriteRenderer>();
  top.SetTexture(red);
  top.sortingOrder = 1;
  top.transform().SetPosition({0.03f, 0, 0});
  auto& under = world.CreateObject("under").AddComponent<SpriteRenderer>();
  under.SetTexture(green);
  under.transform().SetPosition({-0.02f, 0, 0});
  // Screen: 40x30, the origin at (20, 15); green covers x 13..23, red x 18..28, both y 10..20.
  auto capture = system.RequestCapture(ScreenRect{8, 9, 20, 2});
  world.Step();
  ASSERT_TRUE(capture->done());
  const engine::Image& image = capture->image();
  ASSERT_EQ(image.Width(), 20);
  ASSERT_EQ(image.Height(), 2);
  std::string row;
  // The capture starts at x = 8, so columns 0-4 are background (8-12), 5-9 green (13-17) and 10-19
  // red (18-27).
  for (int x = 0; x < 20; ++x) {
    const engine::Pixel p = image.GetPixel(x, 0);  // screen row y = 10, the sprites' bottom row
    row += p.r == 255 ? 'R' : p.g == 255 ? 'G' : p.b == 255 ? 'B' : '?';
  }
  EXPECT_EQ(row, "BBBBBGGGGGRRRRRRRRRR");
  const engine::Pixel below = image.GetPixel(5, 1);  // screen row y = 9, under the sprites
  EXPECT_EQ(below, (engine::Pixel{0, 0, 255, 255}));
}

TEST(NullRenderer, CountsWhatItIsAskedToDrawAndReadsBlack) {
  engine::NullDisplay display(320, 200);
  render_test::DisplayScope scope(display);
  // Without a size of its own it takes that of the current display, so the scope above must come
  // first.
  engine::NullRenderer follows;
  EXPECT_EQ(follows.OutputWidth(), 320);
  engine::NullRenderer fixed(64, 32);
  EXPECT_EQ(fixed.OutputHeight(), 32);
  fixed.BeginFrame(engine::Color::Black());
  engine::DrawList list;
  const engine::Vertex v[4] = {
      {{0, 0}, {0, 0}, {}}, {{1, 0}, {1, 0}, {}}, {{1, 1}, {1, 1}, {}}, {{0, 1}, {0, 1}, {}}};
  list.AddQuad(nullptr, v);
  list.AddQuad(nullptr, v, Rect{0, 0, 0, 0});  // clipped away
  auto texture = render_test::SolidTexture({1, 2, 3, 255}, "t");
  list.AddQuad(texture.get(), v);
  list.AddQuad(texture.get(), v);
  fixed.Draw(list);
  // The flat quad is one batch and the two quads with the same texture join into another. Three
  // quads of 2 triangles make 6; the clipped one is not counted.
  EXPECT_EQ(fixed.stats().batches, 2);
  EXPECT_EQ(fixed.stats().triangles, 6);
  EXPECT_FALSE(fixed.SetTarget(texture.get())) << "not a render target";
  fixed.EndFrame();
  const engine::Image black = fixed.ReadPixels({0, 0, 7, 3}, engine::PixelFormat::RGBA32);
  EXPECT_EQ(black.Width(), 7);
  EXPECT_EQ(black.GetPixel(6, 2), (engine::Pixel{0, 0, 0, 255}));

  engine::log::Capture capture;
  EXPECT_TRUE(fixed.ReadPixels({0, 0, 20000, 10}).Empty()) << "a hostile size allocates nothing";
  EXPECT_TRUE(capture.ContainsText("Refused to read 20000x10 pixels"));
}

}  // namespace

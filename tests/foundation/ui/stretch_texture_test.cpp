/*
 * Tests a component that sizes a texture or sprite widget to a box each frame by stretching,
 * fitting or cropping the picture. The box comes from the fitter's own width and height, from
 * another widget, or from the screen measured in UI units. Most tests build a widget with a
 * fitter, set its fields, step the world and read back the widget's size and texture rectangle.
 * Several then run more frames, because a result that fed back into the next fit would drift. The
 * picture's native size matters for the aspect ratio and for the limit on enlargement.
 */
#include "foundation/ui/stretch_texture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/atlas/atlas.h"
#include "engine/display/display.h"
#include "engine/display/null_display.h"
#include "engine/image/image.h"
#include "engine/render/texture.h"
#include "engine/render/texture_atlas.h"
#include "engine/testing/world.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_texture.h"

namespace {

using Mode = StretchTexture::ScaleMode;
using Pivot = StretchTexture::CropPivots;

// The image has a size but no drawn content, as the tests look at sizes and rectangles and not at
// pixels.
engine::TexturePtr Picture(int width, int height) {
  return engine::Texture::Create(engine::Image(width, height), "picture");
}

// A 1280x720 screen under a root 720 units tall, unless a test changes the root's height.
class StretchTextureTest : public ::testing::Test {
 protected:
  StretchTextureTest() {
    // The current display is global state, so it is set before the UI root is created and cleared
    // again in the destructor, before the display member it points to is destroyed.
    engine::Display::SetCurrent(&display);
    root = &world.CreateObject("UI Root");
    uiRoot = &root->AddComponent<engine::UIRoot>();
    // Equal to the screen's height in pixels, which makes one unit one pixel unless a test changes
    // it.
    uiRoot->manualHeight = 720;
  }
  ~StretchTextureTest() override { engine::Display::SetCurrent(nullptr); }

  // A texture widget showing `picture` with a fitter whose box is (boxWidth, boxHeight).
  StretchTexture& Fitter(engine::TexturePtr shown, float boxWidth, float boxHeight) {
    engine::Object& o = root->AddChild("Picture");
    // The member follows the newest widget. A second call to this helper makes texture refer to
    // the new one.
    texture = &o.AddComponent<engine::UITexture>();
    texture->SetMainTexture(shown);
    // The move comes after SetMainTexture, which still needs the pointer. A null picture is stored
    // here as well and does no harm.
    pictures.push_back(std::move(shown));  // widgets hold their pictures weakly
    auto& fitter = o.AddComponent<StretchTexture>();
    fitter.width = boxWidth;
    fitter.height = boxHeight;
    return fitter;
  }

  engine::NullDisplay display{1280, 720};
  engine::testing::World world;
  engine::Object* root = nullptr;
  engine::UIRoot* uiRoot = nullptr;
  engine::UITexture* texture = nullptr;
  std::vector<engine::TexturePtr> pictures;
};

// Compares field by field with float tolerance, so a mismatch names the field that is off.
void ExpectRect(const engine::Rect& actual, const engine::Rect& expected) {
  EXPECT_FLOAT_EQ(actual.x, expected.x);
  EXPECT_FLOAT_EQ(actual.y, expected.y);
  EXPECT_FLOAT_EQ(actual.width, expected.width);
  EXPECT_FLOAT_EQ(actual.height, expected.height);
}

TEST_F(StretchTextureTest, FitsAPictureByEachModeAndPivot) {
  struct Case {
    std::string name;
    int pictureWidth, pictureHeight;
    float boxWidth, boxHeight;
    Mode mode;
    Pivot pivot;
    // The expected widget size. Fitting 200x100 into 400x400 scales by min(400 / 200, 400 / 100) =
    // 2 and gives 400x200. A box 401 wide gives a height of 200.5, which becomes 200, and 403
    // gives 201.5, which becomes 202.
    int width, height;
    // The part of the picture that stays visible. To cover 400x400, a 200x100 picture is scaled by
    // 4 to 800x400, so 400 / 800 = 0.5 of its width shows. The start is 0 at the left, (1 - 0.5) /
    // 2 = 0.25 in the middle and 0.5 at the right.
    engine::Rect uv;
  };
  const Case cases[] = {
      {"stretch distorts to the box",
       200,
       100,
       400,
       300,
       Mode::StretchToFill,
       Pivot::Center,
       400,
       300,
       {0, 0, 1, 1}},
      {"fit a wide picture", 200, 100, 400, 400, Mode::ScaleToFit, Pivot::Center, 400, 200, {0, 0, 1, 1}},
      {"fit a tall picture", 100, 200, 400, 400, Mode::ScaleToFit, Pivot::Center, 200, 400, {0, 0, 1, 1}},
      {"fit rounds a half down to even",
       200,
       100,
       401,
       400,
       Mode::ScaleToFit,
       Pivot::Center,
       401,
       200,
       {0, 0, 1, 1}},
      {"fit rounds a half up to even",
       200,
       100,
       403,
       400,
       Mode::ScaleToFit,
       Pivot::Center,
       403,
       202,
       {0, 0, 1, 1}},
      // A wide picture in a square box: the columns choose which half of its width stays.
      {"crop wide TopLeft",
       200,
       100,
       400,
       400,
       Mode::ScaleAndCrop,
       Pivot::TopLeft,
       400,
       400,
       {0, 0, 0.5f, 1}},
      {"crop wide Top", 200, 100, 400, 400, Mode::ScaleAndCrop, Pivot::Top, 400, 400, {0.25f, 0, 0.5f, 1}},
      {"crop wide TopRight",
       200,
       100,
       400,
       400,
       Mode::ScaleAndCrop,
       Pivot::TopRight,
       400,
       400,
       {0.5f, 0, 0.5f, 1}},
      {"crop wide Left", 200, 100, 400, 400, Mode::ScaleAndCrop, Pivot::Left, 400, 400, {0, 0, 0.5f, 1}},
      {"crop wide Center",
       200,
       100,
       400,
       400,
       Mode::ScaleAndCrop,
       Pivot::Center,
       400,
       400,
       {0.25f, 0, 0.5f, 1}},
      {"crop wide Right", 200, 100, 400, 400, Mode::ScaleAndCrop, Pivot::Right, 400, 400, {0.5f, 0, 0.5f, 1}},
      {"crop wide BottomLeft",
       200,
       100,
       400,
       400,
       Mode::ScaleAndCrop,
       Pivot::BottomLeft,
       400,
       400,
       {0, 0, 0.5f, 1}},
      {"crop wide Bottom",
       200,
       100,
       400,
       400,
       Mode::ScaleAndCrop,
       Pivot::Bottom,
       400,
       400,
       {0.25f, 0, 0.5f, 1}},
      {"crop wide BottomRight",
       200,
       100,
       400,
       400,
       Mode::ScaleAndCrop,
       Pivot::BottomRight,
       400,
       400,
       {0.5f, 0, 0.5f, 1}},
      // A tall picture in a square box: the rows choose which half of its height stays (v from the bottom).
      {"crop tall TopLeft",
       100,
       200,
       400,
       400,
       Mode::ScaleAndCrop,
       Pivot::TopLeft,
       400,
       400,
       {0, 0.5f, 1, 0.5f}},
      {"crop tall Top", 100, 200, 400, 400, Mode::ScaleAndCrop, Pivot::Top, 400, 400, {0, 0.5f, 1, 0.5f}},
      {"crop tall TopRight",
       100,
       200,
       400,
       400,
       Mode::ScaleAndCrop,
       Pivot::TopRight,
       400,
       400,
       {0, 0.5f, 1, 0.5f}},
      {"crop tall Left", 100, 200, 400, 400, Mode::ScaleAndCrop, Pivot::Left, 400, 400, {0, 0.25f, 1, 0.5f}},
      {"crop tall Center",
       100,
       200,
       400,
       400,
       Mode::ScaleAndCrop,
       Pivot::Center,
       400,
       400,
       {0, 0.25f, 1, 0.5f}},
      {"crop tall Right",
       100,
       200,
       400,
       400,
       Mode::ScaleAndCrop,
       Pivot::Right,
       400,
       400,
       {0, 0.25f, 1, 0.5f}},
      {"crop tall BottomLeft",
       100,
       200,
       400,
       400,
       Mode::ScaleAndCrop,
       Pivot::BottomLeft,
       400,
       400,
       {0, 0, 1, 0.5f}},
      {"crop tall Bottom", 100, 200, 400, 400, Mode::ScaleAndCrop, Pivot::Bottom, 400, 400, {0, 0, 1, 0.5f}},
      {"crop tall BottomRight",
       100,
       200,
       400,
       400,
       Mode::ScaleAndCrop,
       Pivot::BottomRight,
       400,
       400,
       {0, 0, 1, 0.5f}},
      {"crop a picture of the box's shape keeps all",
       200,
       100,
       400,
       200,
       Mode::ScaleAndCrop,
       Pivot::Center,
       400,
       200,
       {0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StretchTexture& fitter = Fitter(Picture(c.pictureWidth, c.pictureHeight), c.boxWidth, c.boxHeight);
    fitter.scaleMode = c.mode;
    fitter.cropPivot = c.pivot;
    // The modes that do not crop must put the full rectangle back, or the widget would go on
    // showing a slice.
    texture->uvRect = {0.1f, 0.2f, 0.3f, 0.4f};  // a rectangle left from another picture
    world.Step();
    EXPECT_EQ(texture->width(), c.width);
    EXPECT_EQ(texture->height(), c.height);
    ExpectRect(texture->uvRect, c.uv);
    // The same box and picture give the same result every frame.
    world.RunFrames(3);
    EXPECT_EQ(texture->width(), c.width);
    EXPECT_EQ(texture->height(), c.height);
    ExpectRect(texture->uvRect, c.uv);
    // Removes the widget at once, so that fitters of earlier cases do not run in later steps. The
    // texture pointer is stale until the next Fitter call.
    world->DestroyImmediate(fitter.object());
  }
}

TEST_F(StretchTextureTest, TheCropRectangleIsMovedByTheOffset) {
  StretchTexture& fitter = Fitter(Picture(200, 100), 400, 400);
  fitter.scaleMode = Mode::ScaleAndCrop;
  fitter.cropPivot = Pivot::Left;
  // The offset is added to the corner that the pivot chose, and the size stays as it was. The
  // result is not clamped: from 0.05 with height 1 the rectangle ends at 1.05, beyond the
  // picture's edge.
  fitter.uvOffset = {0.125f, 0.05f};
  world.Step();
  ExpectRect(texture->uvRect, {0.125f, 0.05f, 0.5f, 1});
}

TEST_F(StretchTextureTest, TheBoxIsTheWidgetsPresentSizeOrTheScreenInUnits) {
  // A root 1080 units tall on a 720-pixel screen: 1.5 units a pixel, so 1280 pixels are 1920 units.
  uiRoot->manualHeight = 1080;
  // Zero and a negative number both mean that the side is taken from the screen. The picture's
  // size plays no part in this mode.
  StretchTexture& fitter = Fitter(Picture(10, 10), 0, -5);
  fitter.scaleMode = Mode::StretchToFill;
  world.Step();
  EXPECT_FLOAT_EQ(fitter.ScaleFactor(), 1.5f);
  EXPECT_EQ(texture->width(), 1920);
  EXPECT_EQ(texture->height(), 1080);

  fitter.width = 300;
  world.Step();
  EXPECT_EQ(texture->width(), 300) << "only the side of 0 or less takes the screen's";
  EXPECT_EQ(texture->height(), 1080);

  engine::Object& boxObject = root->AddChild("Box");
  auto& box = boxObject.AddComponent<engine::UIWidget>();
  box.SetDimensions(250, 120);
  // Once a widget is set, its size replaces the fitter's own fields: the width becomes 250
  // although fitter.width still holds 300.
  fitter.SetWidget(&box);
  world.Step();
  EXPECT_EQ(fitter.Widget(), &box);
  EXPECT_EQ(texture->width(), 250);
  EXPECT_EQ(texture->height(), 120);
  box.SetDimensions(90, 60);
  world.Step();
  EXPECT_EQ(texture->width(), 90) << "the box follows the widget every frame";
  EXPECT_EQ(texture->height(), 60);
}

TEST_F(StretchTextureTest, EnlargementStaysWithinItsLimit) {
  struct Case {
    std::string name;
    bool allowUpscale;
    // A factor on the native size despite its name: 2 lets a 100-unit picture grow to 200. The
    // values 1 and -1 both leave growth unlimited.
    float maxUpscalePercent;
    int startWidth, startHeight;  // the widget's size as laid out before the first fit
    float box;
    int width, height;
  };
  // With a limit of 2, a box of 400 asks for a factor of 4 and is held at 2, giving 200. A box of
  // 150 asks for 1.5, which is within the limit, and gives 150.
  const Case cases[] = {
      {"no limit", true, -1, 100, 100, 400, 400, 400},
      {"a limit of 1 is no limit", true, 1, 100, 100, 400, 400, 400},
      {"twice the native size at most", true, 2, 100, 100, 400, 200, 200},
      {"within the limit the box wins", true, 2, 100, 100, 150, 150, 150},
      {"the limit leaves shrinking alone", true, 2, 100, 100, 50, 50, 50},
      {"without upscale the native size", false, -1, 100, 100, 400, 100, 100},
      {"without upscale shrinking follows the box", false, -1, 100, 100, 50, 50, 50},
      // Laid out larger than the picture, the widget would stay enlarged if the box were compared
      // with its present size.
      {"without upscale a widget laid out larger", false, -1, 400, 400, 400, 100, 100},
      {"without upscale the native size itself", false, -1, 400, 400, 100, 100, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StretchTexture& fitter = Fitter(Picture(100, 100), c.box, c.box);
    fitter.allowUpscale = c.allowUpscale;
    fitter.maxUpscalePercent = c.maxUpscalePercent;
    // Has to come before the first step, because the rows test whether the size a widget starts
    // with leaks into the fit.
    texture->SetDimensions(c.startWidth, c.startHeight);
    world.Step();
    EXPECT_EQ(texture->width(), c.width);
    EXPECT_EQ(texture->height(), c.height);
    // By now the widget has its fitted size, so these frames show that fitting again from there
    // changes nothing.
    world.RunFrames(2);
    EXPECT_EQ(texture->width(), c.width);
    EXPECT_EQ(texture->height(), c.height);
    world->DestroyImmediate(fitter.object());
  }
}

TEST_F(StretchTextureTest, WithoutUpscaleAGrowingBoxIsFollowedUpToTheNativeSize) {
  StretchTexture& fitter = Fitter(Picture(100, 100), 50, 50);
  fitter.allowUpscale = false;
  world.Step();
  EXPECT_EQ(texture->width(), 50);
  // Compared with the present size (50) the box of 80 would snap the picture to 100 for a frame.
  for (const float box : {80.f, 100.f, 120.f, 70.f}) {
    // The boxes run up past the native size and down again. The last one, 70, shows that reaching
    // the cap at 120 does not hold the widget at 100.
    fitter.width = fitter.height = box;
    world.Step();
    const int expected = box > 100 ? 100 : static_cast<int>(box);
    EXPECT_EQ(texture->width(), expected) << box;
    EXPECT_EQ(texture->height(), expected) << box;
  }
}

TEST_F(StretchTextureTest, AWidgetWithoutItsPictureIsLeftUntilThePictureArrives) {
  // With no picture there is no native size to fit, so both the size and the rectangle must stay.
  // The odd values below are ones that a 400x400 box would not produce.
  StretchTexture& fitter = Fitter(nullptr, 400, 400);
  fitter.scaleMode = Mode::ScaleAndCrop;
  texture->SetDimensions(37, 41);
  texture->uvRect = {0.1f, 0.2f, 0.3f, 0.4f};
  world.RunFrames(3);
  EXPECT_EQ(texture->width(), 37);
  EXPECT_EQ(texture->height(), 41);
  ExpectRect(texture->uvRect, {0.1f, 0.2f, 0.3f, 0.4f});

  // Held in a local variable for the rest of the test, since the widget alone would not keep the
  // picture alive.
  const engine::TexturePtr arrived = Picture(200, 100);
  texture->SetMainTexture(arrived);
  world.Step();
  EXPECT_EQ(texture->width(), 400);
  // The pivot was left at its default, which here keeps the middle half of the width.
  ExpectRect(texture->uvRect, {0.25f, 0, 0.5f, 1});
}

TEST_F(StretchTextureTest, ASpriteIsSizedButNeverCropped) {
  std::vector<engine::AtlasSource> sources;
  // A 50x100 sprite in a box of 400 fits with min(400 / 50, 400 / 100) = 4, giving 200x400.
  // Cropping makes the sprite fill the box, the same size as stretching.
  sources.push_back({"tall", engine::Image(50, 100), std::nullopt});
  const auto atlas = engine::TextureAtlas::Create(engine::Atlas::Pack(std::move(sources), "test"));
  struct Case {
    Mode mode;
    int width, height;
  };
  const Case cases[] = {
      {Mode::ScaleToFit, 200, 400}, {Mode::ScaleAndCrop, 400, 400}, {Mode::StretchToFill, 400, 400}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    engine::Object& o = root->AddChild("Sprite");
    auto& sprite = o.AddComponent<engine::UISprite>();
    sprite.SetAtlas(atlas);
    sprite.SetSpriteName("tall");
    auto& fitter = o.AddComponent<StretchTexture>();
    fitter.width = fitter.height = 400;
    fitter.scaleMode = c.mode;
    world.RunFrames(2);
    // The test did not assign this field, so the fitter found the sprite on its own object.
    EXPECT_EQ(fitter.uiSprite.Get(), &sprite);
    EXPECT_EQ(sprite.width(), c.width);
    EXPECT_EQ(sprite.height(), c.height);
    world->DestroyImmediate(o);
  }
}

TEST_F(StretchTextureTest, NothingToFitIsLeftAlone) {
  // Covers two cases without anything to fit: a plain widget that shows no picture, and below it a
  // picture of 0 by 0, which has no aspect ratio to scale by.
  engine::Object& bare = root->AddChild("Bare");
  auto& widget = bare.AddComponent<engine::UIWidget>();
  widget.SetDimensions(33, 44);
  bare.AddComponent<StretchTexture>();
  StretchTexture& empty = Fitter(Picture(0, 0), 400, 400);
  texture->SetDimensions(77, 88);
  world.RunFrames(2);
  EXPECT_EQ(widget.width(), 33);
  EXPECT_EQ(texture->width(), 77);
  // A texture widget leaves the sprite reference empty.
  EXPECT_EQ(empty.uiSprite.Get(), nullptr);
}

}  // namespace

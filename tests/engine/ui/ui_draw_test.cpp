// What the UI adds to a draw list: order, positions, texture coordinates, alpha and clipping.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/atlas/atlas.h"
#include "engine/render/render_system.h"
#include "engine/render/texture_atlas.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_texture.h"
#include "tests/engine/ui/ui_scene.h"

namespace {

using engine::DrawList;
using engine::Image;
using engine::Object;
using engine::Rect;
using engine::TexturePtr;
using engine::UISprite;
using engine::UITexture;
using engine::Vec2;

// Each call makes a new texture, so two pictures of the same size still count as different ones
// when widgets are batched.
TexturePtr Picture(int width, int height) { return engine::Texture::Create(Image(width, height)); }

class UIDrawTest : public ui_test::UIScene {
 protected:
  // Draws straight into a fresh list, without stepping a frame. Batches hold raw texture pointers,
  // and keepAlive_ holds the references that back them, so a list's textures are sure to be there
  // only until the next Draw clears it.
  DrawList Draw() {
    DrawList list;
    keepAlive_.clear();
    ui().Draw(camera(), list, &keepAlive_);
    return list;
  }
  // Tests may pass a temporary such as Picture(8, 8). Without the reference in held_ it would die
  // at the end of the call's statement and the widget would have nothing to draw.
  UITexture& TextureWidget(const std::string& name, Object& parent, const TexturePtr& texture, Vec2 at = {},
                           int width = 100, int height = 50, int depth = 0) {
    Object& o = parent.AddChild(name);
    o.transform().SetLocalPosition({at.x, at.y, 0});
    auto& w = o.AddComponent<UITexture>();
    w.SetMainTexture(texture);
    held_.push_back(texture);  // widgets hold textures weakly
    w.SetDimensions(width, height);
    w.SetDepth(depth);
    return w;
  }
  // The four vertices of the n-th quad added.
  static const engine::Vertex* Quad(const DrawList& list, int n) {
    // Vertices run clockwise on screen: 0 is the top-left corner, 1 the top-right, 2 the
    // bottom-right. There is no range check, so tests assert the list's size first, and the
    // pointer is good only as long as the list is.
    return &list.vertices[static_cast<std::size_t>(n * 4)];
  }

  std::vector<TexturePtr> keepAlive_;
  std::vector<TexturePtr> held_;
};

TEST_F(UIDrawTest, PanelsByDepthThenWidgetsByDepth) {
  const TexturePtr t1 = Picture(4, 4);
  const TexturePtr t2 = Picture(4, 4);
  const TexturePtr t3 = Picture(4, 4);
  const TexturePtr t4 = Picture(4, 4);
  Object& front = Panel("Front", *root_, 1);
  Object& back = Panel("Back", *root_, 0);
  TextureWidget("T1", front, t1, {}, 100, 50, -10);
  TextureWidget("T2", back, t2, {}, 100, 50, 5);
  TextureWidget("T3", back, t3, {}, 100, 50, 2);
  TextureWidget("T4", back, t4, {}, 100, 50, 2);  // same depth: hierarchy order
  const DrawList list = Draw();
  // Four different textures can't share a batch, so the order of batches is the order of drawing.
  // Back, at 0, comes first with T3 and T4 at 2 and T2 at 5; T1 follows despite its -10, because
  // its panel is at 1.
  ASSERT_EQ(list.batches.size(), 4u);
  EXPECT_EQ(list.batches[0].texture, t3.get());
  EXPECT_EQ(list.batches[1].texture, t4.get());
  EXPECT_EQ(list.batches[2].texture, t2.get());
  EXPECT_EQ(list.batches[3].texture, t1.get());
}

TEST_F(UIDrawTest, QuadLandsOnItsScreenRectangleWithItsUVRectangle) {
  auto& w = TextureWidget("T", Panel("P", *root_, 0), Picture(8, 8), {10, 20});
  struct Case {
    const char* what;
    Rect uvRect;
    engine::UIFlip flip;
    Vec2 topLeftUV, bottomRightUV;
  };
  const Case cases[] = {
      {"whole picture", {0, 0, 1, 1}, engine::UIFlip::Nothing, {0, 0}, {1, 1}},
      {"middle half across", {0.25f, 0, 0.5f, 1}, engine::UIFlip::Nothing, {0.25f, 0}, {0.75f, 1}},
      // uvRect counts from the bottom: its upper half is the picture's top rows.
      {"upper half", {0, 0.5f, 1, 0.5f}, engine::UIFlip::Nothing, {0, 0}, {1, 0.5f}},
      {"mirrored", {0, 0, 1, 1}, engine::UIFlip::Horizontally, {1, 0}, {0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    w.uvRect = c.uvRect;
    w.flip = c.flip;
    const DrawList list = Draw();
    ASSERT_EQ(list.vertices.size(), 4u);
    const engine::Vertex* q = Quad(list, 0);
    // Centre (10, 20) up from the screen's centre; draw pixels have y down.
    EXPECT_EQ(q[0].position, (Vec2{600, 315}));
    // Across, 640 + 10 less or plus 50 gives 600 and 700; down, 360 - 20 less or plus 25 gives 315
    // and 365. The corners are the same in every case: uvRect and flip change what is shown, not
    // where.
    EXPECT_EQ(q[2].position, (Vec2{700, 365}));
    EXPECT_NEAR(q[0].uv.x, c.topLeftUV.x, 1e-6);
    EXPECT_NEAR(q[0].uv.y, c.topLeftUV.y, 1e-6);
    EXPECT_NEAR(q[2].uv.x, c.bottomRightUV.x, 1e-6);
    EXPECT_NEAR(q[2].uv.y, c.bottomRightUV.y, 1e-6);
  }
}

TEST_F(UIDrawTest, RotatedAndScaledWidgetsTurnWithTheirObject) {
  auto& w = TextureWidget("T", Panel("P", *root_, 0), Picture(8, 8), {0, 0}, 100, 50);
  w.transform().SetLocalEulerAngles({0, 0, 90});
  // Scale applies before rotation, whatever the order of these calls. The other way round, the
  // corner would turn to (-25, -50) and then scale to (-50, -50).
  w.transform().SetLocalScale({2, 1, 1});
  const DrawList list = Draw();
  ASSERT_EQ(list.vertices.size(), 4u);
  const engine::Vertex* q = Quad(list, 0);
  // The top-left corner (-50, 25) scales to (-100, 25) and turns a quarter to (-25, -100).
  EXPECT_NEAR(q[0].position.x, 640 - 25, 1e-3);
  EXPECT_NEAR(q[0].position.y, 360 + 100, 1e-3);
}

TEST_F(UIDrawTest, AlphaMultipliesDownTheHierarchy) {
  Object& outer = Panel("Outer", *root_, 0);
  outer.GetComponent<engine::UIPanel>()->SetAlpha(0.5f);
  Object& inner = Panel("Inner", outer, 0);
  inner.GetComponent<engine::UIPanel>()->SetAlpha(0.5f);
  auto& parent = TextureWidget("Parent", inner, Picture(4, 4));
  parent.SetColor({1, 0.5f, 0.25f, 0.8f});
  auto& child = TextureWidget("Child", parent.object(), Picture(4, 4));
  child.SetAlpha(0.5f);

  DrawList list = Draw();
  ASSERT_EQ(list.vertices.size(), 8u);
  // 0.5 x 0.5 from the two panels and 0.8 from the widget make 0.2; the child's own 0.5 then
  // brings it to 0.1.
  EXPECT_FLOAT_EQ(Quad(list, 0)[0].color.a, 0.2f);
  EXPECT_FLOAT_EQ(Quad(list, 0)[0].color.g, 0.5f) << "colour is kept, only alpha multiplies";
  EXPECT_FLOAT_EQ(Quad(list, 1)[0].color.a, 0.1f);
  EXPECT_FLOAT_EQ(child.finalAlpha(), 0.1f);

  // Nothing at alpha 0 is drawn, nor anything below it.
  parent.SetAlpha(0);
  list = Draw();
  EXPECT_TRUE(list.Empty());
}

TEST_F(UIDrawTest, InactiveDisabledAndCulledWidgetsAreNotDrawn) {
  Object& panel = Panel("P", *root_, 0);
  const TexturePtr shared = Picture(4, 4);
  auto& a = TextureWidget("A", panel, shared);
  auto& b = TextureWidget("B", panel, shared);
  auto& c = TextureWidget("C", panel, shared);
  EXPECT_EQ(Draw().batches.size(), 1u) << "widgets of one texture in a row join one batch";
  // Three widgets went into that one batch, so the checks below count widgets rather than batches.
  EXPECT_EQ(ui().lastWidgetCount(), 3);
  a.object().SetActive(false);
  b.SetEnabled(false);
  // One widget for each reason to be left out: A inactive, B disabled, C on a layer the camera
  // doesn't see. Moving C back to layer 0 brings back just that one.
  c.object().layer = 7;
  camera().cullingMask = engine::LayerMask(0);
  Draw();
  EXPECT_EQ(ui().lastWidgetCount(), 0);
  c.object().layer = 0;
  Draw();
  EXPECT_EQ(ui().lastWidgetCount(), 1);
  panel.GetComponent<engine::UIPanel>()->SetEnabled(false);
  Draw();
  EXPECT_EQ(ui().lastWidgetCount(), 0) << "a switched-off panel draws nothing";
}

TEST_F(UIDrawTest, ClippingPanelsClipTheirWidgets) {
  Object& clipObject = Panel("Clip", *root_, 0);
  clipObject.transform().SetLocalPosition({100, 0, 0});
  auto& clip = *clipObject.GetComponent<engine::UIPanel>();
  clip.clipping = engine::UIPanel::Clipping::Clip;
  clip.baseClipRegion = {0, 0, 200, 100};
  // In world units the clip runs from 0 to 200 across. This widget covers 100 to 200 and fits; the
  // next covers 450 to 550 and is dropped.
  TextureWidget("Inside", clipObject, Picture(4, 4), {50, 0});
  TextureWidget("Outside", clipObject, Picture(4, 4), {400, 0});
  Object& nested = Panel("Nested", clipObject, 0);
  auto& nestedPanel = *nested.GetComponent<engine::UIPanel>();
  nestedPanel.clipping = engine::UIPanel::Clipping::Clip;
  nestedPanel.baseClipRegion = {100, 0, 200, 40};
  // Covers 150 to 250, across the outer clip's right edge at 200. It is still added and counted,
  // and its batch's clip rectangle carries the cut.
  TextureWidget("Deep", nested, Picture(4, 4), {100, 0});

  const DrawList list = Draw();
  ASSERT_EQ(list.batches.size(), 2u) << "the widget wholly outside is left out";
  ASSERT_TRUE(list.batches[0].clip.has_value());
  // The region is centred on the panel at x = 100, so it starts at 640 + 100 - 100 = 640 and 360 -
  // 50 = 310.
  EXPECT_EQ(*list.batches[0].clip, (Rect{640, 310, 200, 100}));
  // A nested clip is cut by the one above it.
  EXPECT_EQ(*list.batches[1].clip, (Rect{740, 340, 100, 40}));
  EXPECT_EQ(ui().lastWidgetCount(), 2);
}

TEST_F(UIDrawTest, TextureHeldWeaklyStopsDrawingWhenItsOwnerLetsGo) {
  TexturePtr texture = Picture(8, 8);
  auto& w = TextureWidget("T", Panel("P", *root_, 0), texture);
  // From here the local pointer is the test's own last reference, apart from what Draw puts in
  // keepAlive_.
  held_.clear();
  EXPECT_FALSE(Draw().Empty());
  // The draw just above stored a reference here. Unless it goes too, the reset below wouldn't free
  // the texture.
  keepAlive_.clear();
  texture.reset();
  EXPECT_TRUE(Draw().Empty());
  EXPECT_EQ(w.nativeSize(), (Vec2{0, 0}));
  // Setting none and then a texture again draws the new one.
  TexturePtr other = Picture(30, 20);
  w.SetMainTexture({});
  w.SetMainTexture(other);
  // Replaces the 100 x 50 given at creation with the new picture's 30 x 20.
  w.MakePixelPerfect();
  EXPECT_EQ(w.width(), 30);
  EXPECT_EQ(w.height(), 20);
  EXPECT_EQ(Draw().batches.at(0).texture, other.get());
}

class UISpriteTest : public UIDrawTest {
 protected:
  UISpriteTest() {
    std::vector<engine::AtlasSource> sources;
    sources.push_back({"selector/level/1", Image(40, 20), std::nullopt});
    sources.push_back({"frame", Image(30, 30), engine::SpriteBorder{10, 5, 10, 5}});
    atlas_ = engine::TextureAtlas::Create(engine::Atlas::Pack(std::move(sources), "ui"));
    // The sprite is given no atlas itself, so its names are looked up in this default one.
    ui().defaultAtlas = atlas_;
    sprite_ = &Panel("P", *root_, 0).AddChild("Sprite").AddComponent<UISprite>();
  }
  // The result of Find is dereferenced unchecked, so the name must be one of the two packed above.
  engine::SpriteFrame Frame(const char* name) { return *atlas_->Find(name); }

  std::shared_ptr<const engine::TextureAtlas> atlas_;
  UISprite* sprite_;
};

TEST_F(UISpriteTest, SimpleSpriteFromTheAtlasAtItsNaturalSize) {
  sprite_->SetSpriteName("selector/level/1");
  sprite_->MakePixelPerfect();
  EXPECT_EQ(sprite_->width(), 40);
  EXPECT_EQ(sprite_->height(), 20);
  const engine::SpriteFrame frame = Frame("selector/level/1");
  DrawList list = Draw();
  ASSERT_EQ(list.batches.size(), 1u);
  EXPECT_EQ(list.batches[0].texture, frame.texture.get());
  const engine::Vertex* q = Quad(list, 0);
  // A 40 x 20 sprite centred on (640, 360) starts at 620 and 350. Its texture coordinates are the
  // sprite's part of the atlas page, not 0 to 1.
  EXPECT_EQ(q[0].position, (Vec2{620, 350}));
  EXPECT_FLOAT_EQ(q[0].uv.x, frame.uv.x);
  EXPECT_FLOAT_EQ(q[2].uv.x, frame.uv.x + frame.uv.width);

  // Mirroring swaps the left and right edges of the sprite's own part of the page, so no neighbour
  // in the atlas shows.
  sprite_->flip = engine::UIFlip::Horizontally;
  list = Draw();
  EXPECT_FLOAT_EQ(Quad(list, 0)[0].uv.x, frame.uv.x + frame.uv.width);
  EXPECT_FLOAT_EQ(Quad(list, 0)[2].uv.x, frame.uv.x);
}

TEST_F(UISpriteTest, MissingSpriteDrawsNothingAndLogsOnce) {
  sprite_->SetSpriteName("nope");
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Draw().Empty());
  sprite_->MakePixelPerfect();
  // The width it started with, as the test sets none.
  EXPECT_EQ(sprite_->width(), 100) << "no natural size to take";
  // Three draws and a sizing all asked for the missing name, yet it is reported once.
  EXPECT_EQ(world_->log().Count(engine::log::Level::Warning), 1);
}

TEST_F(UISpriteTest, SlicedSpriteKeepsItsBorders) {
  sprite_->SetSpriteName("frame");
  sprite_->type = UISprite::Type::Sliced;
  sprite_->SetDimensions(200, 100);
  // Taking the natural 30 x 30 here would upset the cell positions checked below.
  sprite_->MakePixelPerfect();
  EXPECT_EQ(sprite_->width(), 200) << "a sliced sprite keeps its size";
  DrawList list = Draw();
  // Four corners, four edges and the middle, a quad each.
  ASSERT_EQ(list.vertices.size(), 9u * 4u);
  // Top-left cell: 10 wide (left border), 5 tall (top border), from the rectangle's corner.
  const engine::Vertex* topLeft = Quad(list, 6);  // rows go bottom, middle, top
  EXPECT_EQ(topLeft[0].position, (Vec2{540, 310}));
  EXPECT_EQ(topLeft[2].position, (Vec2{550, 315}));
  const engine::SpriteFrame frame = Frame("frame");
  // The left border is 10 of the picture's 30 pixels, hence a third of its width in the page.
  EXPECT_FLOAT_EQ(topLeft[2].uv.x, frame.uv.x + frame.uv.width / 3);
  // The middle stretches.
  const engine::Vertex* middle = Quad(list, 4);
  // The widget covers 540 to 740 by 310 to 410; less 10 at the sides and 5 at top and bottom, the
  // middle gets 550 to 730 by 315 to 405.
  EXPECT_EQ(middle[0].position, (Vec2{550, 315}));
  EXPECT_EQ(middle[2].position, (Vec2{730, 405}));

  sprite_->fillCenter = false;
  EXPECT_EQ(Draw().vertices.size(), 8u * 4u);
  // Smaller than its borders: they shrink alike.
  sprite_->SetDimensions(10, 100);
  list = Draw();
  // The side borders want 10 + 10 = 20 units but have 10, so each is halved to 5. The first quad
  // is the bottom-left cell, with or without the centre.
  EXPECT_EQ(Quad(list, 0)[1].position.x - Quad(list, 0)[0].position.x, 5);
}

TEST_F(UISpriteTest, FilledSpriteShowsItsFillAmount) {
  sprite_->SetSpriteName("selector/level/1");
  sprite_->type = UISprite::Type::Filled;
  // The sprite covers 620 to 660 by 350 to 370, so a quarter from the bottom is 5 tall and starts
  // at 365, and a quarter turn is one quadrant from the centre (640, 360).
  sprite_->SetDimensions(40, 20);
  const engine::SpriteFrame frame = Frame("selector/level/1");
  struct Case {
    const char* what;
    UISprite::FillDirection direction;
    bool invert;
    float amount;
    std::size_t vertices;
    Rect bounds;  // draw pixels
  };
  const Case cases[] = {
      {"half from the left", UISprite::FillDirection::Horizontal, false, 0.5f, 4, {620, 350, 20, 20}},
      {"half from the right", UISprite::FillDirection::Horizontal, true, 0.5f, 4, {640, 350, 20, 20}},
      {"a quarter from the bottom", UISprite::FillDirection::Vertical, false, 0.25f, 4, {620, 365, 40, 5}},
      // Clockwise from the top: centre, top middle, top-right corner, right middle.
      {"a quarter turn", UISprite::FillDirection::Radial360, false, 0.25f, 4, {640, 350, 20, 10}},
      {"a quarter turn the other way",
       UISprite::FillDirection::Radial360,
       true,
       0.25f,
       4,
       {620, 350, 20, 10}},
      {"empty", UISprite::FillDirection::Horizontal, false, 0, 0, {}},
      {"full", UISprite::FillDirection::Radial360, false, 1, 4, {620, 350, 40, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sprite_->fillDirection = c.direction;
    sprite_->invert = c.invert;
    sprite_->SetFillAmount(c.amount);
    const DrawList list = Draw();
    ASSERT_EQ(list.vertices.size(), c.vertices);
    // With no vertices the bounds would stay at their starting extremes and mean nothing.
    if (c.vertices == 0) continue;
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    // Bounds are compared instead of single vertices, so the check doesn't depend on the order in
    // which a fill lists its corners. The coordinates show that a fill cuts the picture rather
    // than squeezing it: at half from the left, the edge at 640 must be (640 - 620) / 40 = 0.5 of
    // the way through the sprite.
    for (const auto& v : list.vertices) {
      x0 = std::min(x0, v.position.x);
      y0 = std::min(y0, v.position.y);
      x1 = std::max(x1, v.position.x);
      y1 = std::max(y1, v.position.y);
      // Texture coordinates follow the positions over the sprite's place in its page.
      EXPECT_NEAR(v.uv.x, frame.uv.x + (v.position.x - 620) / 40 * frame.uv.width, 1e-5);
      EXPECT_NEAR(v.uv.y, frame.uv.y + (v.position.y - 350) / 20 * frame.uv.height, 1e-5);
    }
    EXPECT_NEAR(x0, c.bounds.x, 1e-3);
    EXPECT_NEAR(y0, c.bounds.y, 1e-3);
    EXPECT_NEAR(x1 - x0, c.bounds.width, 1e-3);
    EXPECT_NEAR(y1 - y0, c.bounds.height, 1e-3);
  }
}

TEST_F(UISpriteTest, SpritesAreDrawnForUICamerasByTheRenderSystem) {
  sprite_->SetSpriteName("selector/level/1");
  // Goes through a whole frame instead of the fixture's Draw, so the render system has to find the
  // UI camera by itself; the one quad makes two triangles.
  Step();
  auto& render = world().Service<engine::RenderSystem>();
  EXPECT_EQ(render.lastFrame().cameras, 1);
  EXPECT_EQ(render.lastFrame().triangles, 2);
}

}  // namespace

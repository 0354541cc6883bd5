/*
 * Draws small pictures through the SDL renderer, reads the pixels back and compares them with
 * values worked out by hand or looked up in the source picture. Frames run BeginFrame, an optional
 * SetTarget and Clear, Draw, ReadPixels and EndFrame; ReadPixels sees whichever target is set at
 * that moment. The helper that splits a rectangle the other way matters to the tests that count
 * uploads and cached textures, because a plain rectangle may be copied without the renderer
 * keeping an SDL texture. All but the last test skip when SDL cannot start a headless window.
 */
#include "engine/render/sdl_renderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "engine/log/log.h"
#include "engine/render/draw_list.h"
#include "render_rig.h"

// The pictures these tests expect are the ones every SDL driver draws: CTest runs them on the
// software driver, and SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=opengl (or opengles2) runs the
// same tests through OpenGL.

namespace {

using engine::Color;
using engine::DrawList;
using engine::Image;
using engine::Pixel;
using engine::PixelRect;
using engine::Rect;
using engine::Texture;
using engine::TexturePtr;
using engine::Vec2;
using engine::Vertex;
using render_test::SdlRig;

// A picture whose every texel is different: red by column, green by row.
Image Gradient(int width, int height) {
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Red and green fit a byte up to index 4 (240); index 5 gives 290, which wraps to 34, so
      // keep pictures at 5x5 or smaller.
      image.SetPixel(
          x, y, {static_cast<std::uint8_t>(40 + 50 * x), static_cast<std::uint8_t>(40 + 50 * y), 90, 255});
    }
  }
  return image;
}

void AddRect(DrawList& list, const Texture* texture, Rect r, Rect uv = {0, 0, 1, 1}, Color c = Color::White(),
             std::optional<Rect> clip = std::nullopt) {
  // A negative width or height in uv mirrors the picture: {1, 0, -1, 1} gives u0 = 1 and u1 = 0.
  // The corners go clockwise on screen from the top left.
  const float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.width, v1 = uv.y + uv.height;
  const Vertex corners[4] = {{{r.x, r.y}, {u0, v0}, c},
                             {{r.x + r.width, r.y}, {u1, v0}, c},
                             {{r.x + r.width, r.y + r.height}, {u1, v1}, c},
                             {{r.x, r.y + r.height}, {u0, v1}, c}};
  list.AddQuad(texture, corners, clip);
}

// The same rectangle as two triangles split along its other diagonal: never a rectangle copy, so
// every driver draws it from its own copy of the texture.
void AddSplitRect(DrawList& list, const Texture* texture, Rect r) {
  const Color c = Color::White();
  const Vertex corners[4] = {{{r.x, r.y}, {0, 0}, c},
                             {{r.x + r.width, r.y}, {1, 0}, c},
                             {{r.x + r.width, r.y + r.height}, {1, 1}, c},
                             {{r.x, r.y + r.height}, {0, 1}, c}};
  const int otherDiagonal[6] = {0, 1, 3, 1, 2, 3};
  list.AddTriangles(texture, corners, 4, otherDiagonal, 6);
}

std::string Describe(Pixel p) {
  return "(" + std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b) + "," +
         std::to_string(p.a) + ")";
}

// Every pixel of `image` against `expected(x, y)`, each channel within `tolerance`; the first few
// differences are reported by position.
void ExpectPixels(const Image& image, const std::function<Pixel(int, int)>& expected, int tolerance = 0) {
  // Red, green and blue are compared; alpha appears in the message alone. Both loop conditions
  // test the count, which stops the scan after six reports. An empty image passes without a
  // comparison, so check the size of a read that might fail.
  int failures = 0;
  for (int y = 0; y < image.Height() && failures < 6; ++y) {
    for (int x = 0; x < image.Width() && failures < 6; ++x) {
      const Pixel got = image.GetPixel(x, y);
      const Pixel want = expected(x, y);
      if (std::abs(got.r - want.r) > tolerance || std::abs(got.g - want.g) > tolerance ||
          std::abs(got.b - want.b) > tolerance) {
        ADD_FAILURE() << "pixel " << x << "," << y << " is " << Describe(got) << ", expected "
                      << Describe(want);
        ++failures;
      }
    }
  }
}

constexpr Pixel kBlack{0, 0, 0, 255};

TEST(SdlRenderer, MapsUvRectanglesOntoQuadsInARenderTarget) {
  SdlRig rig;
  REQUIRE_SDL(rig);
  auto& r = *rig.renderer;
  const Image picture = Gradient(4, 4);
  auto texture = Texture::Create(picture, "gradient");
  auto target = Texture::CreateRenderTarget(8, 8, "target");

  struct Case {
    const char* name;
    Rect quad;  // draw pixels
    Rect uv;
    std::function<Pixel(int, int)> expected;  // over the 8x8 target
  };
  // Right and bottom edges are outside, so a quad at 2 with width 4 covers pixels 2 to 5.
  const auto inside = [](Rect q, int x, int y) {
    return x >= q.x && y >= q.y && x < q.x + q.width && y < q.y + q.height;
  };
  // Each expected function maps a target pixel back to the texel its centre falls on. For the
  // top-right quarter, 8 px show 2 texels, so x = 5 gives 2 + 5 / 4 = 3. Shrunk to half, the
  // centre of pixel 0 lies at 0.5 * 4 / 2 = 1, the start of texel 1, hence 2 * x + 1. Upside down,
  // rows 4 to 7 read texel rows 3 to 0 through 7 - y.
  const Case cases[] = {
      {"one to one",
       {2, 2, 4, 4},
       {0, 0, 1, 1},
       [&](int x, int y) {
         return inside({2, 2, 4, 4}, x, y) ? picture.GetPixel(x - 2, y - 2) : kBlack;
       }},
      {"top-right quarter, four times the size",
       {0, 0, 8, 8},
       {0.5f, 0, 0.5f, 0.5f},
       [&](int x, int y) { return picture.GetPixel(2 + x / 4, y / 4); }},
      {"whole picture, twice the size",
       {0, 0, 8, 8},
       {0, 0, 1, 1},
       [&](int x, int y) { return picture.GetPixel(x / 2, y / 2); }},
      {"shrunk to half, every other texel",
       {0, 0, 2, 2},
       {0, 0, 1, 1},
       [&](int x, int y) { return x < 2 && y < 2 ? picture.GetPixel(2 * x + 1, 2 * y + 1) : kBlack; }},
      {"mirrored by reversed u",
       {0, 0, 4, 4},
       {1, 0, -1, 1},
       [&](int x, int y) {
         return inside({0, 0, 4, 4}, x, y) ? picture.GetPixel(3 - x, y) : kBlack;
       }},
      {"upside down by reversed v",
       {4, 4, 4, 4},
       {0, 1, 1, -1},
       [&](int x, int y) {
         return inside({4, 4, 4, 4}, x, y) ? picture.GetPixel(x - 4, 7 - y) : kBlack;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    r.BeginFrame(Color::Black());
    ASSERT_TRUE(r.SetTarget(target.get()));
    r.Clear(Color::Black());
    DrawList list;
    AddRect(list, texture.get(), c.quad, c.uv);
    r.Draw(list);
    // Read while the target is still set, so the pixels are the target's and not the screen's.
    const Image read = r.ReadPixels({0, 0, 8, 8});
    r.EndFrame();
    ASSERT_EQ(read.Width(), 8);
    ExpectPixels(read, c.expected);
  }
}

// Rectangles drawn as quads may take a faster road through SDL than other triangles; both must
// give the same picture. (Sizes avoid pixel centres exactly on a texel edge, which GPUs, too, may
// round either way.)
TEST(SdlRenderer, DrawsTheSamePictureWhicheverWayAQuadIsSplit) {
  SdlRig rig;
  REQUIRE_SDL(rig);
  auto& r = *rig.renderer;
  auto texture = Texture::Create(Gradient(4, 4), "gradient");
  struct Case {
    const char* name;
    Rect quad;
    Rect uv;
    Color tint;
    std::optional<Rect> clip;
  };
  const Case cases[] = {
      {"unscaled", {3, 2, 4, 4}, {0, 0, 1, 1}, Color::White(), std::nullopt},
      {"scaled by three and two", {1, 1, 12, 8}, {0, 0, 1, 1}, Color::White(), std::nullopt},
      {"part of the picture, tinted",
       {0, 0, 9, 8},
       {0.25f, 0.25f, 0.75f, 0.5f},
       {0.5f, 1, 1, 0.75f},
       std::nullopt},
      {"scaled inside its clip", {2, 2, 8, 8}, {0, 0, 1, 1}, Color::White(), Rect{0, 0, 20, 20}},
      {"scaled and cut by its clip", {2, 2, 8, 8}, {0, 0, 1, 1}, Color::White(), Rect{5, 3, 4, 6}},
      {"fractional corners", {2.4f, 1.6f, 7.7f, 8.2f}, {0, 0, 1, 1}, Color::White(), std::nullopt},
  };
  // Draws one case in a frame of its own, as a quad or as two triangles with the same corners, and
  // returns the 16x16 pixels that contain all the quads. The grey background shows through the
  // tint of alpha 0.75.
  const auto draw = [&](const Case& c, bool asQuad) {
    r.BeginFrame({0.2f, 0.2f, 0.2f, 1});
    DrawList list;
    const float u0 = c.uv.x, v0 = c.uv.y, u1 = c.uv.x + c.uv.width, v1 = c.uv.y + c.uv.height;
    const Rect q = c.quad;
    const Vertex corners[4] = {{{q.x, q.y}, {u0, v0}, c.tint},
                               {{q.x + q.width, q.y}, {u1, v0}, c.tint},
                               {{q.x + q.width, q.y + q.height}, {u1, v1}, c.tint},
                               {{q.x, q.y + q.height}, {u0, v1}, c.tint}};
    if (asQuad) {
      list.AddQuad(texture.get(), corners, c.clip);
    } else {
      const int otherDiagonal[6] = {0, 1, 3, 1, 2, 3};
      list.AddTriangles(texture.get(), corners, 4, otherDiagonal, 6, c.clip);
    }
    r.Draw(list);
    Image read = r.ReadPixels({0, 0, 16, 16});
    r.EndFrame();
    return read;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Image quad = draw(c, true);
    const Image triangles = draw(c, false);
    // The quad's picture is the reference, so this proves that both ways agree, not that either is
    // right; other tests check absolute values. One step per channel is left for rounding.
    ExpectPixels(
        triangles, [&](int x, int y) { return quad.GetPixel(x, y); }, 1);
  }
}

TEST(SdlRenderer, TintsTexturesAndBlendsByAlpha) {
  SdlRig rig;
  REQUIRE_SDL(rig);
  auto& r = *rig.renderer;
  auto grey = render_test::SolidTexture({200, 200, 200, 255}, "grey", 2, 2);
  auto halfClear = render_test::SolidTexture({255, 255, 255, 128}, "half clear", 2, 2);
  struct Case {
    const char* name;
    const Texture* texture;
    Color tint;
    Color background;
    Pixel expected;
  };
  // Each value is source * alpha + background * (1 - alpha), the source being texture times tint.
  // Grey at alpha 0.5 on blue: 200 * 0.5 = 100 for red and green, 100 + 255 * 0.5 = 227 for blue.
  // White with alpha 128 over black gives 128.
  const Case cases[] = {
      {"colour multiplies the texture", grey.get(), {1, 0.5f, 0, 1}, Color::Black(), {200, 100, 0, 255}},
      {"alpha of the tint blends", grey.get(), {1, 1, 1, 0.5f}, {0, 0, 1, 1}, {100, 100, 227, 255}},
      {"alpha of the texture blends", halfClear.get(), Color::White(), {0, 0, 0, 1}, {128, 128, 128, 255}},
      {"flat colour with alpha", nullptr, {1, 0, 0, 0.5f}, {0, 0, 1, 1}, {128, 0, 127, 255}},
      {"flat colour, opaque", nullptr, {0, 1, 0, 1}, {1, 0, 0, 1}, {0, 255, 0, 255}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    r.BeginFrame(c.background);
    DrawList list;
    AddRect(list, c.texture, {4, 4, 8, 8}, {0, 0, 1, 1}, c.tint);
    r.Draw(list);
    const Image read = r.ReadPixels({4, 4, 8, 8});
    r.EndFrame();
    // Halves such as 127.5 may round either way, so two units of difference are allowed.
    ExpectPixels(
        read, [&](int, int) { return c.expected; }, 2);
  }
}

TEST(SdlRenderer, DrawsRotatedAndScaledQuads) {
  SdlRig rig;
  REQUIRE_SDL(rig);
  auto& r = *rig.renderer;
  const Image picture = Gradient(2, 2);
  auto texture = Texture::Create(picture, "2x2");
  // The 2x2 picture scaled to 8x8 and turned a quarter clockwise on screen: its top-left texel
  // ends at the top right, its bottom-left texel at the top left.
  r.BeginFrame(Color::Black());
  DrawList list;
  const Color w = Color::White();
  // The first vertex, with uv (0, 0), is at the top right of the screen: the corners keep the
  // order of the picture, and their positions carry the turn.
  const Vertex corners[4] = {
      {{12, 4}, {0, 0}, w}, {{12, 12}, {1, 0}, w}, {{4, 12}, {1, 1}, w}, {{4, 4}, {0, 1}, w}};
  list.AddQuad(texture.get(), corners);
  r.Draw(list);
  const Image read = r.ReadPixels({4, 4, 8, 8});
  r.EndFrame();
  // Read pixel (7, 0) gives tx = 0 and ty = 1 - 1 = 0, the picture's top-left texel; (0, 0) gives
  // ty = 1, the bottom-left one.
  ExpectPixels(read, [&](int x, int y) {
    const int tx = y / 4;      // down the screen is along u
    const int ty = 1 - x / 4;  // right on the screen is up the picture
    return picture.GetPixel(tx, ty);
  });
}

TEST(SdlRenderer, ClipsBatchesToTheirRectangle) {
  SdlRig rig;
  REQUIRE_SDL(rig);
  auto& r = *rig.renderer;
  auto white = render_test::SolidTexture({255, 255, 255, 255}, "white");
  struct Case {
    const char* name;
    std::optional<Rect> clip;
    PixelRect expected;  // the pixels drawn, inside the 16x16 quad at 0,0
  };
  // The edges are rounded, not position and size: 2.4 goes to 2 and 2.4 + 3.2 = 5.6 to 6, so the
  // width is 4, where rounding 3.2 would give 3. The third case ends with the quad at 16, leaving
  // 6x4. An empty clip and no clip are opposites: nothing drawn, or everything.
  const Case cases[] = {
      {"whole pixels", Rect{2, 1, 3, 2}, {2, 1, 3, 2}},
      {"edges round to the nearest pixel boundary", Rect{2.4f, 0.6f, 3.2f, 2.0f}, {2, 1, 4, 2}},
      {"reaching off the screen", Rect{10, 12, 100, 100}, {10, 12, 6, 4}},
      {"an empty rectangle draws nothing", Rect{5, 5, 0, 3}, {0, 0, 0, 0}},
      {"no rectangle draws everything", std::nullopt, {0, 0, 16, 16}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    r.BeginFrame(Color::Black());
    DrawList list;
    AddRect(list, white.get(), {0, 0, 16, 16}, {0, 0, 1, 1}, Color::White(), c.clip);
    r.Draw(list);
    const Image read = r.ReadPixels({0, 0, 16, 16});
    r.EndFrame();
    ExpectPixels(read, [&](int x, int y) {
      const PixelRect e = c.expected;
      const bool in = x >= e.x && y >= e.y && x < e.x + e.width && y < e.y + e.height;
      return in ? Pixel{255, 255, 255, 255} : kBlack;
    });
  }
}

TEST(SdlRenderer, ClearsAnAreaWithoutBlending) {
  SdlRig rig;
  REQUIRE_SDL(rig);
  auto& r = *rig.renderer;
  r.BeginFrame({1, 0, 0, 1});
  // Blending a quarter of blue over red would give about (191, 0, 64); the pure blue expected
  // below shows that the clear replaces the colour.
  r.Clear({0, 0, 1, 0.25f}, PixelRect{1, 1, 2, 2});
  const Image read = r.ReadPixels({0, 0, 4, 4}, engine::PixelFormat::RGBA32);
  r.EndFrame();
  ExpectPixels(read, [](int x, int y) {
    const bool in = x >= 1 && y >= 1 && x < 3 && y < 3;
    return in ? Pixel{0, 0, 255, 64} : Pixel{255, 0, 0, 255};
  });
}

TEST(SdlRenderer, ReadsOutsideTheScreenAsBlack) {
  SdlRig rig(32, 24);
  REQUIRE_SDL(rig);
  auto& r = *rig.renderer;
  EXPECT_EQ(r.OutputWidth(), 32);
  EXPECT_EQ(r.OutputHeight(), 24);
  r.BeginFrame({1, 1, 1, 1});
  for (auto format : {engine::PixelFormat::RGB24, engine::PixelFormat::RGBA32}) {
    // The rectangle spans 28-36 by 20-28 on a 32x24 screen, so its first 4x4 pixels are real. The
    // image keeps the full size asked for, and the rest is opaque black.
    const Image read = r.ReadPixels({28, 20, 8, 8}, format);
    ASSERT_EQ(read.Width(), 8);
    ASSERT_EQ(read.Height(), 8);
    EXPECT_EQ(read.Format(), format);
    ExpectPixels(read, [](int x, int y) { return x < 4 && y < 4 ? Pixel{255, 255, 255, 255} : kBlack; });
    EXPECT_EQ(read.GetPixel(7, 7).a, 255);
  }
  EXPECT_TRUE(r.ReadPixels({40, 40, 4, 4}).GetPixel(0, 0) == kBlack);
  EXPECT_TRUE(r.ReadPixels({0, 0, 0, 4}).Empty());
  r.EndFrame();
}

TEST(SdlRenderer, UploadsAgainOnlyWhenThePixelsChange) {
  SdlRig rig;
  REQUIRE_SDL(rig);
  auto& r = *rig.renderer;
  auto texture = render_test::SolidTexture({255, 0, 0, 255}, "changing", 2, 2);
  // Draws the texture at twice its size and returns pixel (1, 1), which lies in texel (0, 0), the
  // one changed below. The split rectangle makes the renderer use its own copy; a plain quad might
  // need no upload to count.
  const auto frame = [&] {
    r.BeginFrame(Color::Black());
    DrawList list;
    AddSplitRect(list, texture.get(), {0, 0, 4, 4});
    r.Draw(list);
    const Pixel p = r.ReadPixels({1, 1, 1, 1}).GetPixel(0, 0);
    r.EndFrame();
    return p;
  };
  const auto uploads = r.uploadCount();
  EXPECT_EQ(frame(), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(frame(), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(r.uploadCount(), uploads + 1) << "an unchanged texture is uploaded once";

  // Editing through MutableImage is enough for the next draw to notice; the test makes no extra
  // call to the renderer.
  texture->MutableImage().SetPixel(0, 0, {0, 255, 0, 255});
  EXPECT_EQ(frame(), (Pixel{0, 255, 0, 255}));
  EXPECT_EQ(r.uploadCount(), uploads + 2);

  texture->Replace(render_test::Solid(3, 5, {0, 0, 255, 255}));  // another size: a new SDL texture
  EXPECT_EQ(frame(), (Pixel{0, 0, 255, 255}));
  EXPECT_EQ(r.uploadCount(), uploads + 3);
  // The copy of the old size was replaced, not kept beside the new one.
  EXPECT_EQ(r.cachedTextureCount(), 1u);
}

TEST(SdlRenderer, FreesTheCopiesOfTexturesThatAreGone) {
  SdlRig rig;
  REQUIRE_SDL(rig);
  auto& r = *rig.renderer;
  auto kept = render_test::SolidTexture({255, 0, 0, 255}, "kept");
  auto dropped = render_test::SolidTexture({0, 255, 0, 255}, "dropped");
  // A stack object has no shared_ptr through which the renderer could learn of its end, so its
  // copy must not outlive the frame.
  Texture unowned(render_test::Solid(1, 1, {0, 0, 255, 255}), "unowned");
  auto target = Texture::CreateRenderTarget(4, 4, "target");

  r.BeginFrame(Color::Black());
  // Selecting the target is enough to create its SDL texture: with the three textures drawn below
  // that makes four cached.
  ASSERT_TRUE(r.SetTarget(target.get()));
  ASSERT_TRUE(r.SetTarget(nullptr));
  DrawList list;
  AddSplitRect(list, kept.get(), {0, 0, 2, 2});
  AddSplitRect(list, dropped.get(), {2, 0, 2, 2});
  AddSplitRect(list, &unowned, {4, 0, 2, 2});
  r.Draw(list);
  EXPECT_EQ(r.cachedTextureCount(), 4u);
  EXPECT_EQ(r.ReadPixels({4, 0, 1, 1}).GetPixel(0, 0), (Pixel{0, 0, 255, 255}));
  r.EndFrame();
  EXPECT_EQ(r.cachedTextureCount(), 3u) << "a texture no shared_ptr owns lasts one frame";

  dropped.reset();
  target.reset();
  // A frame without draws is enough to free the copies of textures released since the last one,
  // which leaves the copy of kept.
  r.BeginFrame(Color::Black());
  r.EndFrame();
  EXPECT_EQ(r.cachedTextureCount(), 1u);
}

TEST(SdlRenderer, DrawsARenderTargetOnTheScreen) {
  SdlRig rig;
  REQUIRE_SDL(rig);
  auto& r = *rig.renderer;
  auto target = Texture::CreateRenderTarget(4, 4, "picture");
  auto white = render_test::SolidTexture({255, 255, 255, 255}, "white");
  r.BeginFrame(Color::Black());
  ASSERT_TRUE(r.SetTarget(target.get()));
  r.Clear({0, 0, 1, 1});
  DrawList inner;
  AddRect(inner, white.get(), {0, 0, 2, 4}, {0, 0, 1, 1}, {1, 1, 0, 1});
  r.Draw(inner);
  // The target must be finished and deselected before it serves as a source for drawing on the
  // screen.
  ASSERT_TRUE(r.SetTarget(nullptr));
  DrawList outer;
  AddRect(outer, target.get(), {8, 8, 8, 8});  // scaled twice
  AddRect(outer, target.get(), {0, 0, 1, 1}, {0, 0, 1, 1});
  r.Draw(outer);
  const Image read = r.ReadPixels({8, 8, 8, 8});
  r.EndFrame();
  // Scaled by 8 / 4 = 2, the target's two yellow columns become four and the blue ones fill the
  // rest.
  ExpectPixels(read, [](int x, int) { return x < 4 ? Pixel{255, 255, 0, 255} : Pixel{0, 0, 255, 255}; });

  Texture plain(render_test::Solid(2, 2, {1, 2, 3, 255}));
  engine::log::Capture capture;
  EXPECT_FALSE(r.SetTarget(&plain));
}

TEST(SdlRenderer, OffscreenRendererNeedsNoWindow) {
  // No rig, window or current display is set up here, so this test has nothing to skip for and
  // fails if the renderer cannot be made.
  auto r = engine::SdlRenderer::CreateOffscreen(16, 8);
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->software());
  EXPECT_EQ(r->OutputWidth(), 16);
  EXPECT_EQ(r->OutputHeight(), 8);
  r->BeginFrame({0, 1, 0, 1});
  DrawList list;
  AddRect(list, nullptr, {0, 0, 8, 8}, {0, 0, 1, 1}, {1, 0, 0, 1});
  r->Draw(list);
  const Image read = r->ReadPixels({0, 0, 16, 8});
  r->EndFrame();
  ExpectPixels(read, [](int x, int) { return x < 8 ? Pixel{255, 0, 0, 255} : Pixel{0, 255, 0, 255}; });
  EXPECT_EQ(r->stats().batches, 1);
  EXPECT_EQ(r->stats().triangles, 2);

  // A rectangle copy to the screen is drawn from the texture's own picture: SDL keeps no copy.
  auto picture = render_test::SolidTexture({0, 0, 255, 255}, "blue", 2, 2);
  r->BeginFrame(Color::Black());
  DrawList copy;
  // Covers -3 to 7 in both directions, so pixel 6 is the last one drawn and 7 stays black.
  AddRect(copy, picture.get(), {-3, -3, 10, 10});  // scaled and overhanging
  r->Draw(copy);
  EXPECT_EQ(r->ReadPixels({6, 6, 1, 1}).GetPixel(0, 0), (Pixel{0, 0, 255, 255}));
  EXPECT_EQ(r->ReadPixels({7, 7, 1, 1}).GetPixel(0, 0), kBlack);
  r->EndFrame();
  // A texture was drawn and still no copy is counted, which is why tests that count copies use
  // AddSplitRect.
  EXPECT_EQ(r->cachedTextureCount(), 0u);
  EXPECT_EQ(r->uploadCount(), 0u);
}

}  // namespace

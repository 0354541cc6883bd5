#pragma once
// Shared pieces of the rendering tests: a headless SDL window with its software renderer and
// display, a renderer that records what it is asked to draw, and small pictures.

#include <SDL_hints.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/display/display.h"
#include "engine/display/null_display.h"
#include "engine/image/image.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl_renderer.h"
#include "engine/render/texture.h"
#include "engine/window/sdl_display.h"
#include "engine/window/window.h"

namespace render_test {

// Headless drivers unless the environment names others (CTest sets the same ones), so the tests
// never open a window on a desktop.
inline void PreferHeadlessSdl() {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
}

// A window on SDL's dummy driver (CTest sets SDL_VIDEODRIVER=dummy and SDL_RENDER_DRIVER=software)
// made the current display, with its renderer. ok() is false when SDL cannot start here.
class SdlRig {
 public:
  explicit SdlRig(int width = 64, int height = 48) {
    PreferHeadlessSdl();
    window = engine::Window::Open({"render test", width, height, false, false});
    if (window == nullptr) return;
    renderer = engine::SdlRenderer::Create(window->sdl(), false);
    if (renderer == nullptr) return;
    display = std::make_unique<engine::SdlDisplay>(*window);
    display->SetQualityLevel(0);  // nearest texels on every driver, so pictures compare exactly
    engine::Display::SetCurrent(display.get());
  }
  ~SdlRig() {
    engine::Display::SetCurrent(nullptr);
    renderer.reset();
    display.reset();
    window.reset();
  }
  bool ok() const { return renderer != nullptr; }

  std::unique_ptr<engine::Window> window;
  std::unique_ptr<engine::SdlRenderer> renderer;
  std::unique_ptr<engine::SdlDisplay> display;
};

#define REQUIRE_SDL(rig) \
  if (!(rig).ok()) GTEST_SKIP() << "SDL video or its software renderer cannot start here"

// Sets the current display for one test.
class DisplayScope {
 public:
  explicit DisplayScope(engine::Display& display) { engine::Display::SetCurrent(&display); }
  ~DisplayScope() { engine::Display::SetCurrent(nullptr); }
  DisplayScope(const DisplayScope&) = delete;
  DisplayScope& operator=(const DisplayScope&) = delete;
};

// Draws nothing and keeps, per Draw call, the name of every batch's texture ("" for flat colour).
class RecordingRenderer final : public engine::Renderer {
 public:
  RecordingRenderer(int width, int height) : width_(width), height_(height) {}
  int OutputWidth() const override { return width_; }
  int OutputHeight() const override { return height_; }
  void BeginFrame(engine::Color) override {
    stats_ = {};
    events.push_back("begin");
  }
  bool SetTarget(const engine::Texture* target) override {
    events.push_back("target " + (target != nullptr ? target->name() : std::string("screen")));
    return true;
  }
  void Clear(engine::Color, std::optional<engine::PixelRect> area) override {
    events.push_back(area ? "clear " + std::to_string(area->x) + "," + std::to_string(area->y) + " " +
                                std::to_string(area->width) + "x" + std::to_string(area->height)
                          : std::string("clear all"));
  }
  void Draw(const engine::DrawList& list) override {
    std::vector<std::string> names;
    for (const auto& b : list.batches) names.push_back(b.texture != nullptr ? b.texture->name() : "");
    draws.push_back(names);
    lists.push_back(list);
  }
  void EndFrame() override { events.push_back("end"); }
  void Present() override {}
  engine::Image ReadPixels(engine::PixelRect rect, engine::PixelFormat format) override {
    reads.push_back(rect);
    return engine::Image(rect.width, rect.height, format);
  }

  std::vector<std::string> events;
  std::vector<std::vector<std::string>> draws;
  std::vector<engine::DrawList> lists;
  std::vector<engine::PixelRect> reads;

 private:
  int width_;
  int height_;
};

inline engine::Image Solid(int width, int height, engine::Pixel p) {
  engine::Image image(width, height);
  image.FillRect({0, 0, width, height}, p);
  return image;
}

inline engine::TexturePtr SolidTexture(engine::Pixel p, std::string name, int width = 1, int height = 1) {
  return engine::Texture::Create(Solid(width, height, p), std::move(name));
}

}  // namespace render_test

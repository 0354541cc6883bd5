// A UI scene of 500 sprites and 100 labels at 1280x720: the CPU time of one frame (World::Step
// with its render phase) on the null renderer and on SDL's software renderer drawing offscreen.
// The UI widgets are not used here: a camera drawer adds the same quads a UI would, 500 sprites
// from one atlas page (a tenth of them turned, so that they go through the triangle filler) and 100
// text pictures rendered once by a TrueType font.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/display.h"
#include "engine/display/null_display.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl_renderer.h"
#include "engine/scene/world.h"
#include "engine/text_render/font.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kSprites = 500;
constexpr int kLabels = 100;
constexpr int kCell = 64;  // sprite size in the page, and on screen

std::string FindFont() {
  std::string any;
  for (const char* root : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
    std::error_code error;
    if (!std::filesystem::exists(root, error)) continue;
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
      if (error) break;
      if (it->path().filename() == "DejaVuSans.ttf") return it->path().string();
      if (any.empty() && it->path().extension() == ".ttf") any = it->path().string();
    }
  }
  return any;
}

struct Scene {
  engine::TexturePtr page;
  std::vector<engine::TexturePtr> labels;
};

Scene MakeScene() {
  Scene scene;
  engine::Image page(1024, 1024);
  for (int y = 0; y < 1024; ++y) {
    for (int x = 0; x < 1024; ++x) {
      // Round, half-transparent-edged sprites, so blending does real work.
      const int cx = x % kCell - kCell / 2, cy = y % kCell - kCell / 2;
      const int d = cx * cx + cy * cy;
      const auto alpha = static_cast<std::uint8_t>(d < 28 * 28 ? 255 : d < 31 * 31 ? 128 : 0);
      page.SetPixel(x, y, {static_cast<std::uint8_t>(x / 4), static_cast<std::uint8_t>(y / 4), 160, alpha});
    }
  }
  scene.page = engine::Texture::Create(std::move(page), "page");
  const std::string fontPath = FindFont();
  std::unique_ptr<engine::Font> font = fontPath.empty() ? nullptr : engine::Font::Open(fontPath, 28);
  for (int i = 0; i < kLabels; ++i) {
    engine::Image text =
        font ? font->Render("Label number " + std::to_string(i), {20, 20, 20, 255}) : engine::Image(220, 34);
    scene.labels.push_back(engine::Texture::Create(std::move(text), "label"));
  }
  return scene;
}

void AddSprites(const Scene& scene, engine::CameraView& view, bool turnSome) {
  const engine::Color white = engine::Color::White();
  for (int i = 0; i < kSprites; ++i) {
    const float x = static_cast<float>((i * 97) % (kWidth - kCell));
    const float y = static_cast<float>((i * 53) % (kHeight - kCell));
    const int cell = i % 256;
    const float u = static_cast<float>(cell % 16) / 16, v = static_cast<float>(cell / 16) / 16, s = 1.f / 16;
    engine::Vertex q[4] = {{{x, y}, {u, v}, white},
                           {{x + kCell, y}, {u + s, v}, white},
                           {{x + kCell, y + kCell}, {u + s, v + s}, white},
                           {{x, y + kCell}, {u, v + s}, white}};
    if (turnSome && i % 10 == 0) {  // turned by a quarter of a right angle about the centre
      const engine::Vec2 c{x + kCell / 2.f, y + kCell / 2.f};
      for (auto& corner : q) {
        const engine::Vec2 d = corner.position - c;
        corner.position = c + engine::Vec2{d.x * 0.924f - d.y * 0.383f, d.x * 0.383f + d.y * 0.924f};
      }
    }
    view.drawList.AddQuad(scene.page.get(), q);
  }
  for (int i = 0; i < kLabels; ++i) {
    const engine::Texture& t = *scene.labels[static_cast<std::size_t>(i)];
    const float x = static_cast<float>((i % 5) * 250 + 10);
    const float y = static_cast<float>((i / 5) * 35 + 5);
    const auto w = static_cast<float>(t.width()), h = static_cast<float>(t.height());
    const engine::Color ink{1, 1, 1, 0.9f};
    const engine::Vertex q[4] = {{{x, y}, {0, 0}, ink},
                                 {{x + w, y}, {1, 0}, ink},
                                 {{x + w, y + h}, {1, 1}, ink},
                                 {{x, y + h}, {0, 1}, ink}};
    view.drawList.AddQuad(&t, q);
  }
}

// Arguments: renderer (0 = null, 1 = SDL software), and whether a tenth of the sprites are turned
// (1, the scene measured) or all stay upright (0, to show what turned quads cost in software).
void BM_UiSceneFrame(benchmark::State& state) {
  const bool turnSome = state.range(1) != 0;
  engine::NullDisplay display(kWidth, kHeight);
  engine::Display::SetCurrent(&display);
  std::unique_ptr<engine::SdlRenderer> software;
  if (state.range(0) == 1) {
    software = engine::SdlRenderer::CreateOffscreen(kWidth, kHeight);
    if (software == nullptr) {
      state.SkipWithError("no SDL software renderer");
      engine::Display::SetCurrent(nullptr);
      return;
    }
  }
  {
    const Scene scene = MakeScene();
    engine::World world;
    auto& system = world.Service<engine::RenderSystem>();
    if (software) system.SetRenderer(software.get());
    auto& camera = world.CreateObject("UI Camera").AddComponent<engine::Camera>();
    camera.kind = engine::CameraKind::UI;
    system.AddCameraDrawer(0, [&](engine::CameraView& view) { AddSprites(scene, view, turnSome); });
    world.Step(1.f / 60);  // uploads the textures once
    for (auto _ : state) {
      world.Step(1.f / 60);
    }
    state.counters["triangles"] = static_cast<double>(system.lastFrame().triangles);
    state.SetLabel(std::string(software ? "software" : "null") + (turnSome ? "" : ", all upright"));
  }
  engine::Display::SetCurrent(nullptr);
}
BENCHMARK(BM_UiSceneFrame)->Args({0, 1})->Args({1, 1})->Args({1, 0})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

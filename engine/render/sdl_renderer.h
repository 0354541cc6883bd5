#pragma once
// The renderer over SDL_Renderer: every batch drawn with SDL_RenderGeometry, so textured, tinted,
// UV-mapped, rotated and scaled triangles look the same on every SDL driver, software included.

#include <SDL_render.h>
#include <SDL_video.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/software_blit.h"

namespace engine {

// Supports: textures (RGBA32 with alpha blending, RGB24 opaque), per-vertex tint, clip rectangles,
// render targets, reading pixels back. One SDL texture is kept per engine texture, uploaded again
// when its image's version changes and freed at the end of the first frame after the engine
// texture is gone. Textures not held by a shared_ptr are uploaded for the frame and freed at its end.
// Filtering: linear when the display's quality level is above 0 on hardware drivers; the software
// driver always samples the nearest texel (its triangle filler has no other mode).
// Does not: repeat wrapping (UVs are clamped to 0..1), mipmaps.
//
// The software driver of SDL 2.26 needs help to draw what the hardware drivers draw, at pixel
// centres: it takes two triangles that make an axis-aligned rectangle for a rectangle copy, which
// loses UV mappings turned a quarter and misplaces scaled copies under a clip rectangle; and its
// triangle filler truncates vertices to whole pixels and spreads the UVs over one texel less than
// asked. So on that driver every triangle goes alone (never paired into a copy), vertices are
// rounded to the nearest pixel, textures are uploaded with one extra column and row, and the
// texel coordinates at each triangle's far edges are moved out by one texel to make up for the
// texel it takes off. With whole-pixel vertices and whole-texel UVs the result is the same
// nearest-texel picture a hardware driver draws.
class SdlRenderer final : public Renderer {
 public:
  // Over a window. The driver is SDL's choice, which the SDL_RENDER_DRIVER variable overrides
  // ("software" for headless runs). None, with an error logged, when no renderer can be made.
  static std::unique_ptr<SdlRenderer> Create(SDL_Window* window, bool vsync = true);
  // The software driver drawing into memory: no window, no video driver needed.
  static std::unique_ptr<SdlRenderer> CreateOffscreen(int width, int height);
  ~SdlRenderer() override;

  int OutputWidth() const override;
  int OutputHeight() const override;
  void BeginFrame(Color clear) override;
  bool SetTarget(const Texture* target) override;
  void Clear(Color color, std::optional<PixelRect> area = std::nullopt) override;
  void Draw(const DrawList& list) override;
  void EndFrame() override;
  void Present() override;
  void ReleaseUnused() override { Sweep(); }
  bool PresentWaitsForDisplay() const override { return vsync_; }
  Image ReadPixels(PixelRect rect, PixelFormat format = PixelFormat::RGB24) override;

  const std::string& driverName() const { return driverName_; }
  bool software() const { return software_; }
  bool vsync() const { return vsync_; }
  SDL_Renderer* sdl() const { return renderer_; }

  // The SDL textures held now, and how many uploads of pixels were made since creation.
  std::size_t cachedTextureCount() const { return cache_.size(); }
  std::uint64_t uploadCount() const { return uploads_; }

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    std::weak_ptr<const Texture> owner;
    bool tracked = false;  // owned by a shared_ptr: freed when that expires; else after the frame
    std::uint64_t version = 0;
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::RGBA32;
    bool target = false;
    int pad = 0;  // extra columns and rows on the software driver
    SDL_ScaleMode scaleMode = SDL_ScaleModeNearest;
  };

  SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface);
  SDL_Texture* Prepare(const Texture& texture);
  const Entry* Find(const Texture& texture) const;
  bool Upload(Entry& entry, const Image& image);
  void DrawSoftware(const DrawList& list, const DrawBatch& batch);
  // The screen's pixels, when the screen is the target and SDL draws it into memory we can reach.
  bool ScreenBuffer(BlitTarget& out);
  void ApplyClip(const std::optional<PixelRect>& clip);
  void Sweep();
  void RefreshOutputSize();

  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // offscreen only
  SDL_Window* window_ = nullptr;    // over a window only
  std::string driverName_;
  bool software_ = false;
  bool vsync_ = false;
  SDL_ScaleMode scaleMode_ = SDL_ScaleModeNearest;
  const Texture* target_ = nullptr;
  int outputWidth_ = 0;
  int outputHeight_ = 0;
  PixelRect clip_;
  bool clipSet_ = false;
  bool warnedGeometry_ = false;
  std::unordered_map<std::uint64_t, Entry> cache_;
  std::vector<SDL_Color> colors_;
  std::vector<float> uvs_;  // clamped UVs, when a list has some outside 0..1
  std::vector<float> swXy_;
  std::vector<float> swUv_;
  std::vector<SDL_Color> swColors_;
  std::vector<int> swIndices_;
  Image padded_;
  SoftwareBlitter blitter_;
  std::vector<std::uint64_t> doomed_;
  std::uint64_t uploads_ = 0;
};

}  // namespace engine

#pragma once
// The drawing device: a frame is begun, draw lists are drawn into the screen or a render-target
// texture, and the frame is ended and presented. Works in draw pixels (top-left origin, screen.h).

#include <optional>

#include "engine/image/image.h"
#include "engine/math/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace engine {

// What the renderer was asked to draw since BeginFrame; kept until the next BeginFrame.
struct RenderStats {
  int drawLists = 0;
  int batches = 0;  // batches drawn (an empty or wholly clipped batch does not count)
  int triangles = 0;
  int clears = 0;
  int targetChanges = 0;
};

class Renderer {
 public:
  Renderer() = default;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  virtual ~Renderer() = default;

  // The screen (back buffer) in pixels.
  virtual int OutputWidth() const = 0;
  virtual int OutputHeight() const = 0;

  // Starts a frame: the target is the screen, cleared to `clear`.
  virtual void BeginFrame(Color clear) = 0;
  // Later clears, draws and reads go to `target`, a texture made by Texture::CreateRenderTarget, or
  // to the screen for nullptr. False (target unchanged) when it is not a render target or cannot
  // be made. The texture must stay alive while it is the target.
  virtual bool SetTarget(const Texture* target) = 0;
  // Sets every pixel of `area` of the current target (all of it when none) to `color`, alpha
  // included, without blending.
  virtual void Clear(Color color, std::optional<PixelRect> area = std::nullopt) = 0;
  // Draws the batches in order, blending by alpha. Its textures must stay alive for the call.
  virtual void Draw(const DrawList& list) = 0;
  // Ends the drawing of the frame: the target goes back to the screen, which can still be read.
  virtual void EndFrame() = 0;
  // Shows the frame; the screen's pixels are undefined until the next BeginFrame.
  virtual void Present() = 0;
  // Called instead of a frame that is not drawn: lets go of what the renderer holds for textures
  // that are gone, which a drawn frame does when it ends.
  virtual void ReleaseUnused() {}
  // True when Present waits for the display's refresh, so a frame loop need not pace itself.
  virtual bool PresentWaitsForDisplay() const { return false; }

  // Pixels of `rect` of the current target in draw pixels. Parts outside the target read as black
  // (alpha 255); a rectangle of no area, or wider or taller than Image::kMaxDecodedSide (an error),
  // gives an empty image.
  virtual Image ReadPixels(PixelRect rect, PixelFormat format = PixelFormat::RGB24) = 0;

  const RenderStats& stats() const { return stats_; }

 protected:
  RenderStats stats_;
};

// Whole pixels of a draw-pixel clip rectangle: each edge rounded to the nearest pixel boundary,
// so a rectangle drawn from the same float edges fills exactly the pixels it clips to.
PixelRect ClipPixels(const Rect& clip);
std::optional<PixelRect> Intersect(const PixelRect& a, const PixelRect& b);
// Whether ReadPixels makes a picture of this size; logs the error for one too large.
bool ReadableSize(const PixelRect& rect);

}  // namespace engine

#pragma once
// A renderer that draws nothing: it counts what it is asked to draw, and reads back black pixels
// of the right size, for tests and headless runs without SDL.

#include <optional>

#include "engine/render/renderer.h"

namespace engine {

// Supports: every call, counted in stats(); render targets are accepted (and read black).
// Does not: keep any pixel.
class NullRenderer final : public Renderer {
 public:
  // Follows the display's size (Display::Current()).
  NullRenderer() = default;
  // A fixed size.
  NullRenderer(int width, int height) : size_(Size{width, height}) {}

  int OutputWidth() const override;
  int OutputHeight() const override;
  void BeginFrame(Color clear) override;
  bool SetTarget(const Texture* target) override;
  void Clear(Color color, std::optional<PixelRect> area = std::nullopt) override;
  void Draw(const DrawList& list) override;
  void EndFrame() override {}
  void Present() override { ++presents_; }
  Image ReadPixels(PixelRect rect, PixelFormat format = PixelFormat::RGB24) override;

  int frames() const { return frames_; }
  int presents() const { return presents_; }

 private:
  struct Size {
    int width;
    int height;
  };
  std::optional<Size> size_;
  int frames_ = 0;
  int presents_ = 0;
};

}  // namespace engine

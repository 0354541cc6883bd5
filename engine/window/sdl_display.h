#pragma once
// The display settings applied to the SDL window: cursor, full screen, resolution (the window's
// size) and the quality level, which the SDL renderer reads for its texture filtering.

#include "engine/display/display.h"

namespace engine {

class Window;

// Supports: cursor visibility, desktop full screen, window size, a stored quality level.
// Does not: change the monitor's video mode (full screen keeps the desktop's resolution; a
// resolution set meanwhile is the window's size when full screen ends).
class SdlDisplay final : public Display {
 public:
  // Level 0 draws textures with the nearest texel; above 0, filtered where the driver can.
  static constexpr int kDefaultQualityLevel = 1;

  // The window must outlive the display.
  explicit SdlDisplay(Window& window);
  // Stops being the current display, if it is.
  ~SdlDisplay() override;

  void SetCursorVisible(bool visible) override;
  bool CursorVisible() const override;
  void SetFullScreen(bool fullScreen) override;
  bool FullScreen() const override;
  void SetQualityLevel(int level) override { quality_ = level; }
  int QualityLevel() const override { return quality_; }
  int Width() const override;
  int Height() const override;

 protected:
  void ApplyResolution(int width, int height) override;

 private:
  Window& window_;
  int quality_ = kDefaultQualityLevel;
};

}  // namespace engine

#pragma once
// A display without a window: it keeps the settings it is given and records every request in order,
// for tests and headless runs.

#include <string>
#include <vector>

#include "engine/display/display.h"

namespace engine {

// Supports: every setting, kept as given (no clamping of the quality level). Draws nothing.
class NullDisplay final : public Display {
 public:
  explicit NullDisplay(int width = 1024, int height = 768) : width_(width), height_(height) {}

  void SetCursorVisible(bool visible) override;
  bool CursorVisible() const override { return cursorVisible_; }
  void SetFullScreen(bool fullScreen) override;
  bool FullScreen() const override { return fullScreen_; }
  void SetQualityLevel(int level) override;
  int QualityLevel() const override { return quality_; }
  int Width() const override { return width_; }
  int Height() const override { return height_; }

  // One line per request, in order: "cursor true", "fullscreen false", "resolution 1024x768",
  // "quality 3". A refused resolution is not recorded.
  const std::vector<std::string>& Requests() const { return requests_; }
  void ClearRequests() { requests_.clear(); }

 protected:
  void ApplyResolution(int width, int height) override;

 private:
  bool cursorVisible_ = true;
  bool fullScreen_ = false;
  int quality_ = 0;
  int width_;
  int height_;
  std::vector<std::string> requests_;
};

}  // namespace engine

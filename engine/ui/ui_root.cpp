/*
 * Derives the screen's height in UI units from the scaling style, and the other measures from that
 * height: units per pixel is activeHeight over the pixel height, and the screen's size and centred
 * rectangle are pixel sizes times that ratio. A root adds itself to the UI system when enabled and
 * takes itself out when disabled.
 */
#include "engine/ui/ui_root.h"

#include <algorithm>
#include <cmath>

#include "engine/render/screen.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_system.h"

namespace engine {

int UIRoot::screenHeight() { return Screen::height(); }
int UIRoot::screenWidth() { return Screen::width(); }

int UIRoot::activeHeight() const {
  switch (scalingStyle) {
    case Scaling::PixelPerfect:
      return std::max(1, screenHeight());
    case Scaling::FixedSize:
      return std::max(1, manualHeight);
    case Scaling::Constrained:
      break;
  }
  const int width = screenWidth();
  const int height = screenHeight();
  // Without a positive screen and content size there is no usable aspect, so the manual height
  // stands in, raised to at least 1.
  if (width <= 0 || height <= 0 || manualWidth <= 0 || manualHeight <= 0) return std::max(1, manualHeight);
  const double screenAspect = static_cast<double>(width) / height;
  const double contentAspect = static_cast<double>(manualWidth) / manualHeight;
  // Fitting the width means the height follows the screen's shape; fitting both, the tighter side
  // wins, so the content area is never cut.
  const bool byWidth = fitWidth && (!fitHeight || screenAspect < contentAspect);
  if (!byWidth) return manualHeight;
  // For 1280 x 720 content on a 1024 x 768 screen with both fits on, 1.333 is below 1.778, so the
  // width decides: 1280 / 1.333 gives 960 units.
  return std::max(1, static_cast<int>(std::lround(manualWidth / screenAspect)));
}

float UIRoot::GetPixelSizeAdjustment(int height) const {
  if (height <= 0) return 1;
  return static_cast<float>(activeHeight()) / static_cast<float>(height);
}

Vec2 UIRoot::screenSizeInUnits() const {
  const float adjustment = pixelSizeAdjustment();
  return {static_cast<float>(screenWidth()) * adjustment, static_cast<float>(screenHeight()) * adjustment};
}

Rect UIRoot::screenRectInUnits() const {
  const Vec2 size = screenSizeInUnits();
  return {-size.x / 2, -size.y / 2, size.x, size.y};
}

UIRoot* UIRoot::Find(const Object& object) { return object.GetComponentInParent<UIRoot>(); }

void UIRoot::OnEnable() { world().Service<UISystem>().AddRoot(*this); }

void UIRoot::OnDisable() {
  // Disabling may happen when the world has no UI system, in which case there is no list to leave.
  if (auto* system = world().FindService<UISystem>()) system->RemoveRoot(*this);
}

}  // namespace engine

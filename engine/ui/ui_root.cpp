#include "engine/ui/ui_root.h"

#include <algorithm>

#include "engine/render/screen.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_system.h"

namespace engine {

int UIRoot::screenHeight() { return Screen::height(); }
int UIRoot::screenWidth() { return Screen::width(); }

int UIRoot::activeHeight() const {
  if (scalingStyle == Scaling::PixelPerfect) return std::max(1, screenHeight());
  return std::max(1, manualHeight);
}

float UIRoot::GetPixelSizeAdjustment(int height) const {
  if (height <= 0) return 1;
  return static_cast<float>(activeHeight()) / static_cast<float>(height);
}

Vec2 UIRoot::screenSizeInUnits() const {
  const float adjustment = pixelSizeAdjustment();
  return {static_cast<float>(screenWidth()) * adjustment, static_cast<float>(screenHeight()) * adjustment};
}

UIRoot* UIRoot::Find(const Object& object) { return object.GetComponentInParent<UIRoot>(); }

void UIRoot::OnEnable() { world().Service<UISystem>().AddRoot(*this); }

void UIRoot::OnDisable() {
  if (auto* system = world().FindService<UISystem>()) system->RemoveRoot(*this);
}

}  // namespace engine

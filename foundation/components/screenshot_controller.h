#pragma once
// A component with no behaviour, kept so that scenes that carry it still build.

#include <string_view>

#include "engine/scene/component.h"

class ScreenshotController : public engine::Cloneable<ScreenshotController, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "ScreenshotController";
  std::string_view TypeName() const override { return kTypeName; }
};

/*
 * Draws a band by picking its sprite, width and tint from small tables, and turns plain numbers
 * into sizes and colours. Awake draws the values stored on the component, and either Init can
 * redraw it later and mark it initialized. A missing sprite or collider handle is skipped rather
 * than treated as an error.
 */
#include "activities/puzzles/a_4_1_3/logic/rubber.h"

#include <algorithm>

namespace a_4_1_3::Logic {

namespace {

constexpr engine::Color Byte(int r, int g, int b) {
  return {static_cast<float>(r) / 255.f, static_cast<float>(g) / 255.f, static_cast<float>(b) / 255.f, 1.f};
}

// Indexed by RubberColor, so the order must follow the enum: Red is 2 and finds Byte(207, 33, 40).
constexpr std::array<engine::Color, Rubber::kColorCount> kColors = {
    Byte(255, 255, 255), Byte(251, 183, 47), Byte(207, 33, 40), Byte(45, 169, 224),
    Byte(77, 155, 68),   Byte(136, 40, 139), Byte(243, 128, 48)};

}  // namespace

void Rubber::Awake() { Init(size, color); }

bool Rubber::IsEnabled() const {
  const engine::Collider2D* collider = rubberCollider.Get();
  return collider != nullptr && collider->enabled();
}

void Rubber::SetIsEnabled(bool enabled) {
  if (engine::Collider2D* collider = rubberCollider.Get()) collider->SetEnabled(enabled);
}

std::optional<Rubber::RubberSize> Rubber::SizeOf(int value) {
  if (value < 0 || value > 1) return std::nullopt;
  return static_cast<RubberSize>(value);
}

std::optional<Rubber::RubberColor> Rubber::ColorOf(int value) {
  if (value < 0 || value >= kColorCount) return std::nullopt;
  return static_cast<RubberColor>(value);
}

void Rubber::Init(RubberSize bandSize, RubberColor bandColor) {
  if (engine::UISprite* shown = sprite.Get()) {
    shown->SetSpriteName(kSprites[static_cast<std::size_t>(bandSize)]);
    shown->MakePixelPerfect();
    // Set after MakePixelPerfect, which sizes the sprite to its picture and would otherwise
    // replace the table's width.
    shown->SetWidth(Sizes[static_cast<std::size_t>(bandSize)]);
    shown->SetColor(GetColor(bandColor));
  }
  initialized = true;
}

void Rubber::Init(RubberColor bandColor) {
  color = bandColor;
  if (engine::UISprite* shown = sprite.Get()) shown->SetColor(GetColor(bandColor));
  initialized = true;
}

engine::Color Rubber::GetColor(RubberColor bandColor) { return kColors[static_cast<std::size_t>(bandColor)]; }

// A negative start counts as 0. With White and Yellow excluded and a start of 0, Red (2) is
// returned; the search does not wrap round to colours below the start.
std::optional<Rubber::RubberColor> Rubber::GetColor(const std::vector<RubberColor>& excludedColors,
                                                    int startIndex) {
  for (int value = std::max(startIndex, 0); value < kColorCount; ++value) {
    const auto candidate = static_cast<RubberColor>(value);
    if (std::find(excludedColors.begin(), excludedColors.end(), candidate) == excludedColors.end())
      return candidate;
  }
  return std::nullopt;
}

}  // namespace a_4_1_3::Logic

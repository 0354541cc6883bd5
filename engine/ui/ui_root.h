#pragma once
// The top of a UI: it fixes how many UI units the screen is tall, so a layout made for one size
// scales to every screen, and it converts between screen pixels and its own units.

#include <memory>
#include <string_view>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

class TextureAtlas;

class UIRoot : public Cloneable<UIRoot, Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "engine.UIRoot";
  std::string_view TypeName() const override { return kTypeName; }

  // FixedSize: the screen is always manualHeight units tall, and a narrower screen crops the sides.
  // PixelPerfect: one unit is one pixel.
  // Constrained: the content area of manualWidth x manualHeight units keeps the scale at which it
  // fits the screen (with fitWidth and fitHeight both, it always fits whole); the screen's other
  // side shows more units. Anchored widgets reach into that extra room.
  enum class Scaling { FixedSize, PixelPerfect, Constrained };

  Scaling scalingStyle = Scaling::FixedSize;
  int manualWidth = 1280;
  int manualHeight = 720;
  bool fitWidth = true;
  bool fitHeight = true;
  // Sprites under this root without an atlas of their own find their names here first, then in the
  // UI's default atlas (UISystem::defaultAtlas). Held while the root lives, so it goes with its scene.
  std::shared_ptr<const TextureAtlas> atlas;

  // The screen's height in UI units.
  int activeHeight() const;
  // UI units per screen pixel (1920 units on a 1280-pixel-tall screen: 1.5).
  float pixelSizeAdjustment() const { return GetPixelSizeAdjustment(screenHeight()); }
  float GetPixelSizeAdjustment(int screenHeight) const;
  // The screen's size in UI units.
  Vec2 screenSizeInUnits() const;
  // The screen as the root's cameras see it, in the root's own space: centred on its origin.
  Rect screenRectInUnits() const;

  // The root among `object` and its ancestors, or none.
  static UIRoot* Find(const Object& object);

  static int screenHeight();
  static int screenWidth();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine

#pragma once
// Panels group the widgets below them: their alpha multiplies the widgets', their depth orders
// whole groups (all panels are drawn by depth, then each one's widgets by theirs), and they may clip.

#include <array>
#include <optional>
#include <string_view>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tweenable.h"

namespace engine {

struct WorldToDraw;

class UIPanel : public Cloneable<UIPanel, Behaviour>, public Tweenable {
 public:
  static constexpr std::string_view kTypeName = "engine.UIPanel";
  std::string_view TypeName() const override { return kTypeName; }

  // Clip draws the widgets only inside the clip region (hard edges: softness is not drawn) and
  // lets no touch through outside it.
  enum class Clipping { None, Clip };

  Clipping clipping = Clipping::None;
  // The clip region in the panel's local space: centre x, y and size x, y (z, w).
  Vec4 baseClipRegion{0, 0, 300, 200};
  // Moves the clip region; scroll views move the panel and shift this back, so the region stays
  // where it is on screen while the content moves.
  Vec2 clipOffset;
  Vec2 clipSoftness;  // kept for scene data; edges are drawn hard

  float alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }
  // This panel's alpha times that of every widget and panel above it.
  float finalAlpha() const;

  int depth() const { return depth_; }
  void SetDepth(int depth) { depth_ = depth; }

  bool hasClipping() const { return clipping != Clipping::None; }
  // The clip region with the offset applied (centre x, y, size x, y), local space.
  Vec4 finalClipRegion() const;
  // Whether a world point is inside the clip regions of this panel and of every clipping panel
  // above it; always true without clipping.
  bool IsVisible(Vec3 worldPoint) const;
  // Corners of the clip region (bottom-left, top-left, top-right, bottom-right) in world space.
  std::array<Vec3, 4> worldCorners() const;

  // Widgets are drawn from the live hierarchy every frame, so there is nothing to rebuild; this
  // stays for callers that ask for a refresh after moving things.
  void Refresh() {}

  // The nearest panel on `object` or above it.
  static UIPanel* Find(const Object& object);

  bool ReadTweenProp(Prop prop, Vec4& value) const override;
  void WriteTweenProp(Prop prop, const Vec4& value) override;

 private:
  float alpha_ = 1;
  int depth_ = 0;
};

}  // namespace engine

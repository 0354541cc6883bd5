#pragma once
// Scroll views move the content of a clipping panel under its fixed clip region, by drags or by a
// normalised amount, and keep it from being dragged beyond its edges.

#include <optional>
#include <string_view>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

class UIPanel;

// Sits on the object of a UIPanel whose clipping is on. Moving the content moves the panel's
// transform and shifts its clip offset back by as much, so the region stays put on screen.
// No momentum, no spring-back animation and no scroll bars: a drag ends where it is, kept
// inside the content's bounds at once.
class UIScrollView : public Cloneable<UIScrollView, Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "engine.UIScrollView";
  std::string_view TypeName() const override { return kTypeName; }

  enum class Movement { Horizontal, Vertical, Unrestricted };

  Movement movement = Movement::Horizontal;
  // Keep the content from leaving the clip region (a content smaller than the region sits at its
  // top-left).
  bool restrictWithinPanel = true;

  UIPanel* panel() const;
  // The content (every visible widget below the view) in the panel's local space: x, y its
  // bottom-left corner. None when there is no content.
  std::optional<Rect> bounds() const;
  // The clip region in the panel's local space.
  Rect clipRect() const;

  // Moves the content by a drag of `screenDelta` pixels (along the allowed axes), in UI units of the
  // root above.
  void Drag(Vec2 screenDelta);
  // Moves the content by `delta` panel-local units, keeping the region where it is.
  void MoveRelative(Vec2 delta);
  // Puts the content where a drag amount of 0 (its left or top edge at the region's) to 1 (its
  // right or bottom edge at the region's) says, on each axis that can move. Without scroll bars
  // `updateScrollbars` changes nothing.
  void SetDragAmount(float x, float y, bool updateScrollbars);
  // Back to the start: the content's top-left at the region's.
  void ResetPosition();
  // Brings the content back inside the region after the content or the region changed.
  void UpdatePosition();
  // Moves the content back inside the region; true when it had to move.
  bool RestrictWithinBounds();

 private:
  bool CanMoveHorizontally() const { return movement != Movement::Vertical; }
  bool CanMoveVertically() const { return movement != Movement::Horizontal; }
};

}  // namespace engine

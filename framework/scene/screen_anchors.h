#pragma once
// Holding a scene's parts at the screen's sides and corners: a UI root keeps its content area whole on
// every screen shape (engine::UIRoot::Scaling::Constrained), and what belongs at an edge or in a corner
// is anchored there (engine::UIAnchors), so it stays on screen and takes taps from 4:3 to 21:9.

#include <string>

#include "engine/math/math.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_widget.h"

namespace Common::Kit {

// Points of the screen (or of another rectangle) to hold a group at.
namespace at {
inline constexpr engine::Vec2 kTopLeft{0, 1};
inline constexpr engine::Vec2 kTop{0.5f, 1};
inline constexpr engine::Vec2 kTopRight{1, 1};
inline constexpr engine::Vec2 kLeft{0, 0.5f};
inline constexpr engine::Vec2 kRight{1, 0.5f};
inline constexpr engine::Vec2 kBottomLeft{0, 0};
inline constexpr engine::Vec2 kBottom{0.5f, 0};
inline constexpr engine::Vec2 kBottomRight{1, 0};
}  // namespace at

// Makes `root` keep a `width` x `height` content area whole on every screen: a narrower screen shows
// more units above and below it, a wider one more on its sides.
void KeepContentArea(engine::UIRoot& root, int width, int height);

struct AnchorDef {
  // The object whose rectangle the group hangs from: the UI root's object for the screen.
  engine::Object* target = nullptr;
  engine::Vec2 point;   // at::...
  engine::Vec2 offset;  // units from that point
};
// A group held at a point of the target; its children are placed from that point. The group itself
// is a widget of no size and draws nothing, so what is under it may move and grow freely.
engine::Object& AnchoredNode(engine::Object& parent, std::string name, const AnchorDef& def);

// Ties every side of `widget` to `target`'s edges (the screen, for the UI root's object), `outset`
// units past them: a backdrop. With a locked aspect ratio it covers instead, keeping its shape. A
// box collider on it follows its rectangle.
void CoverTarget(engine::UIWidget& widget, engine::Object& target, int outset = 0);

}  // namespace Common::Kit

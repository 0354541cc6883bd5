/*
 * Small helpers that fit a root to a content area and anchor widgets to a point or the edges of a
 * target object.
 */
#include "framework/scene/screen_anchors.h"

#include "framework/scene/activity_kit.h"

namespace Common::Kit {

void KeepContentArea(engine::UIRoot& root, int width, int height) {
  root.scalingStyle = engine::UIRoot::Scaling::Constrained;
  root.manualWidth = width;
  root.manualHeight = height;
  root.fitWidth = true;
  root.fitHeight = true;
}

engine::Object& AnchoredNode(engine::Object& parent, std::string name, const AnchorDef& def) {
  engine::Object& node = Node(parent, std::move(name));
  auto& widget = node.AddComponent<engine::UIWidget>();
  widget.SetDimensions(0, 0);
  // Without a target the node stays a plain child of the parent, and point and offset have no
  // effect.
  if (def.target != nullptr) widget.SetAnchors(engine::UIAnchors::Point(*def.target, def.point, def.offset));
  return node;
}

void CoverTarget(engine::UIWidget& widget, engine::Object& target, int outset) {
  widget.autoResizeBoxCollider = true;
  // Stretch takes insets, so an outset of 20 goes in as -20.
  widget.SetAnchors(engine::UIAnchors::Stretch(target, -outset));
}

}  // namespace Common::Kit

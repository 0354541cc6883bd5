#pragma once
// Put beside a collider, it turns drags on that collider into drags of a scroll view, so the
// content of the view can be dragged wherever the collider is.

#include <string_view>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {

class UIScrollView;

class UIDragScrollView : public Cloneable<UIDragScrollView, Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "engine.UIDragScrollView";
  std::string_view TypeName() const override { return kTypeName; }

  // The view to drag; when none, the nearest one above is taken at the first press or drag.
  Handle<UIScrollView> scrollView;

  const MessageTable& Messages() const override;
  void VisitReferences(ReferenceVisitor& visitor) override;

 private:
  UIScrollView* View();
  void OnPress(bool pressed);
  void OnDrag(Vec2 delta);
};

}  // namespace engine

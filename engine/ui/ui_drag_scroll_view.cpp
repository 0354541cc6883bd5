/*
 * Passes drags on its object to a scroll view, and on release has a view that restricts its
 * content bring it back within bounds.
 */
#include "engine/ui/ui_drag_scroll_view.h"

#include "engine/scene/object.h"
#include "engine/ui/ui_scroll_view.h"

namespace engine {

const MessageTable& UIDragScrollView::Messages() const {
  static const MessageTable table = MessageTable::For<UIDragScrollView>(
      Behaviour::Messages(),
      {{"OnPress", &UIDragScrollView::OnPress}, {"OnDrag", &UIDragScrollView::OnDrag}});
  return table;
}

void UIDragScrollView::VisitReferences(ReferenceVisitor& visitor) { visitor(scrollView); }

UIScrollView* UIDragScrollView::View() {
  // A view once found is kept; a search that finds nothing is repeated at the next message.
  if (!scrollView) scrollView = object().GetComponentInParent<UIScrollView>();
  return scrollView.Get();
}

void UIDragScrollView::OnPress(bool pressed) {
  if (!enabled()) return;
  // View() runs on a press too, so the view is already looked up when the first drag comes.
  if (UIScrollView* view = View(); view != nullptr && !pressed && view->restrictWithinPanel) {
    view->RestrictWithinBounds();
  }
}

void UIDragScrollView::OnDrag(Vec2 delta) {
  if (!enabled()) return;
  if (UIScrollView* view = View()) view->Drag(delta);
}

}  // namespace engine

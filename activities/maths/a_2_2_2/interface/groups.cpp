/*
 * Finds the places of the rows when they are created and fades whole boards through the alpha of
 * their widget. Both row types look at direct children only, and a child that is inactive at that
 * moment is left out for good.
 */
#include "activities/maths/a_2_2_2/interface/groups.h"

#include "engine/scene/object.h"
#include "foundation/ui/ui_extensions.h"

namespace a_2_2_2::Interface {

void RowGroup1::Awake() {
  // Emptied first, so that running this again does not list a place twice.
  dropItems.clear();
  for (int i = 0; i < object().childCount(); ++i) {
    engine::Object& child = object().child(i);
    if (!child.activeSelf()) continue;
    if (auto* place = child.GetComponent<DropItem>()) dropItems.emplace_back(place);
  }
}

void RowGroup2::Awake() {
  for (int i = 0; i < object().childCount(); ++i) {
    engine::Object& child = object().child(i);
    if (!child.activeSelf()) continue;
    if (auto* place = child.GetComponent<DropItem>()) {
      dropItem = place;
      return;
    }
  }
}

void Group::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(rows);
  visitor(dragItems);
  visitor(widget);
}

void Group::Awake() {
  widget = object().GetComponent<engine::UIWidget>();
  // Starting at 0 gives Show something to fade from.
  if (auto* own = widget.Get()) own->SetAlpha(0);
}

void Group::Show() {
  if (auto* own = widget.Get()) UIExtensions::Animate(*own, kFadeTime, engine::Prop::Alpha, 1.f);
}

void Group::Hide() {
  if (auto* own = widget.Get()) UIExtensions::Animate(*own, kFadeTime, engine::Prop::Alpha, 0.f);
}

void Group1::Hide() {
  if (auto* own = widget.Get()) UIExtensions::Animate(*own, Group::kFadeTime, engine::Prop::Alpha, 0.f);
}

}  // namespace a_2_2_2::Interface

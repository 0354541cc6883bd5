/*
 * Gives the activity its switches for one slot: the collider opens or closes it to drops, the
 * label and alpha set what is seen. A part absent from the object is skipped.
 */
#include "activities/nature/a_8_2_3/interface/drop_item.h"

#include "engine/physics/collider2d.h"
#include "foundation/ui/ui_extensions.h"

namespace a_8_2_3::Interface {

void DropItem::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(number);
  visitor(tutorialItem);
  visitor(widget);
}

void DropItem::Awake() {
  widget = object().GetComponent<engine::UIWidget>();
  // The hint starts hidden; the activity shows it when it deals a cycle while the tutorial is
  // still pending.
  if (auto* hint = tutorialItem.Get()) hint->object().SetActive(false);
}

void DropItem::EnableCollider(bool enabled) {
  if (auto* collider = object().GetComponent<engine::Collider2D>()) collider->SetEnabled(enabled);
}

bool DropItem::ColliderEnabled() const {
  const auto* collider = object().GetComponent<engine::Collider2D>();
  return collider != nullptr && collider->enabled();
}

void DropItem::EnableLabel(bool shown) {
  if (auto* label = number.Get()) label->SetEnabled(shown);
}

void DropItem::Show() {
  if (auto* own = widget.Get()) UIExtensions::Animate(*own, kFadeTime, engine::Prop::Alpha, 1.f);
}

void DropItem::Hide() {
  if (auto* own = widget.Get()) UIExtensions::Animate(*own, kFadeTime, engine::Prop::Alpha, 0.f);
}

}  // namespace a_8_2_3::Interface

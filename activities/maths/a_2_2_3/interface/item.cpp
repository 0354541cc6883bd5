/*
 * Fades one picture of the row in and out and passes its taps on through OnSelected. Alpha and
 * collider are separate states: Hide changes only the alpha, so whoever hides an item has to
 * switch its taps off with SetIsEnabled. Show can join the two by turning the collider on once the
 * fade ends.
 */
#include "activities/maths/a_2_2_3/interface/item.h"

#include <string>

#include "activities/maths/a_2_2_3/logic/activity_2_2_3.h"
#include "foundation/ui/ui_extensions.h"

namespace a_2_2_3::Interface {

const engine::MessageTable& Item::Messages() const {
  static const engine::MessageTable table =
      engine::MessageTable::For<Item>(Behaviour::Messages(), {{"OnClick", &Item::OnClick}});
  return table;
}

void Item::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(root);
  visitor(texture);
  visitor(itemCollider);
  visitor(tutorialItem);
}

void Item::Awake() {
  if (auto* widget = root.Get()) widget->SetAlpha(0);
}

void Item::Start() {
  if (auto* hint = tutorialItem.Get()) hint->Hide();
}

// An item without a collider counts as disabled.
bool Item::IsEnabled() const {
  const engine::Collider2D* collider = itemCollider.Get();
  return collider != nullptr && collider->enabled();
}

void Item::SetIsEnabled(bool enabled) {
  if (auto* collider = itemCollider.Get()) collider->SetEnabled(enabled);
}

void Item::Show(Logic::Activity_2_2_3& activity, int pictureId, bool enableOnFinish) {
  id = pictureId;
  // Named by what it shows, so the odd one is found by its picture ("Item_19").
  object().SetName("Item_" + std::to_string(id));
  if (auto* picture = texture.Get()) picture->SetMainTexture(activity.Texture(std::to_string(pictureId)));
  if (!activity.TutorialInitialized() && pictureId == activity.CurrentGroupCorrectId()) {
    if (auto* hint = tutorialItem.Get()) hint->Show();
  }
  engine::UIWidget* widget = root.Get();
  // Without a root there is no fade, and so the collider is not switched on either.
  if (widget == nullptr) return;
  // The fade ends 0.5 s later, when the item may be gone; the handle then gives null and the
  // callback does nothing.
  const engine::Handle<Item> self(this);
  UIExtensions::Animate(*widget, animTime, engine::Prop::Alpha, 1.f, [self, enableOnFinish] {
    if (auto* item = self.Get(); item != nullptr && enableOnFinish) item->SetIsEnabled(true);
  });
}

void Item::Hide() {
  if (auto* widget = root.Get()) UIExtensions::Animate(*widget, animTime, engine::Prop::Alpha, 0.f);
}

void Item::OnClick() { OnSelected.Raise(*this); }

}  // namespace a_2_2_3::Interface

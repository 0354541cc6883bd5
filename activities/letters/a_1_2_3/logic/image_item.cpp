/*
 * Runs one picture of a round, from fade-in through tap to mark. Show takes the texture id, clears
 * the old marks and starts the fade; when asked to, it turns the collider on once the fade ends. A
 * tap arrives as the message OnClick and goes out as OnSelected; the item doesn't judge the
 * answer, so SetOk and SetWrong are left to its caller. Both marks are wiped through their fill
 * amount, and a new wipe first kills the mark's running tweens.
 */
#include "activities/letters/a_1_2_3/logic/image_item.h"

#include <string>

#include "activities/letters/a_1_2_3/logic/activity_1_2_3.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "foundation/ui/ui_extensions.h"

namespace a_1_2_3::Logic {

const engine::MessageTable& ImageItem::Messages() const {
  static const engine::MessageTable table =
      engine::MessageTable::For<ImageItem>(Behaviour::Messages(), {{"OnClick", &ImageItem::OnClick}});
  return table;
}

void ImageItem::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(root);
  visitor(texture);
  visitor(ok);
  visitor(wrong);
  visitor(itemCollider);
  visitor(tutorialItem);
}

void ImageItem::Awake() {
  SetIsEnabled(false);
  if (auto* widget = root.Get()) widget->SetAlpha(0);
}

void ImageItem::Start() {
  if (auto* hint = tutorialItem.Get()) hint->Hide();
}

bool ImageItem::IsEnabled() const {
  const engine::Collider2D* collider = itemCollider.Get();
  return collider != nullptr && collider->enabled();
}

void ImageItem::SetIsEnabled(bool enabled) {
  if (auto* collider = itemCollider.Get()) collider->SetEnabled(enabled);
}

void ImageItem::Show(Activity_1_2_3& activity, int textureId, bool enableOnFinish) {
  id = textureId;
  // Named by what it shows, so the right one is found by its picture ("Item_5").
  object().SetName("Item_" + std::to_string(id));
  // The comparison reads the activity's current round, so its correct id has to be set before this
  // call.
  if (!activity.TutorialInitialized() && id == activity.CurrentGroupCorrectId()) {
    if (auto* first = activity.tutorialItem.Get()) first->SetNext(tutorialItem.Get());
  }
  if (auto* picture = texture.Get()) picture->SetMainTexture(activity.Texture(std::to_string(id)));
  DoReset();
  engine::UIWidget* widget = root.Get();
  if (widget == nullptr) return;
  // The item may be gone before the fade ends, so the callback holds a handle and checks it.
  const engine::Handle<ImageItem> self(this);
  UIExtensions::Animate(*widget, kFadeTime, engine::Prop::Alpha, 1.f, [self, enableOnFinish] {
    if (auto* item = self.Get(); item != nullptr && enableOnFinish) item->SetIsEnabled(true);
  });
}

void ImageItem::Hide() {
  if (auto* widget = root.Get()) UIExtensions::Animate(*widget, kFadeTime, engine::Prop::Alpha, 0.f);
}

void ImageItem::DoReset() {
  for (engine::UISprite* mark : {ok.Get(), wrong.Get()}) {
    if (mark == nullptr) continue;
    // Killed before the fill is zeroed: a wipe still running would write its own value over it.
    engine::Tween::KillAll(*mark);
    mark->SetFillAmount(0);
    mark->SetEnabled(false);
  }
}

void ImageItem::Wipe(engine::UISprite& mark, float fill) {
  engine::Tween::KillAll(mark);
  UIExtensions::Animate(mark, kWipeTime, engine::Prop::FillAmount, fill);
}

void ImageItem::SetOk() {
  if (auto* mark = wrong.Get()) mark->SetEnabled(false);
  if (auto* mark = ok.Get()) {
    mark->SetEnabled(true);
    mark->SetFillAmount(0);
    Wipe(*mark, 1);
  }
}

void ImageItem::SetWrong() {
  if (auto* mark = ok.Get()) mark->SetEnabled(false);
  if (auto* mark = wrong.Get()) {
    mark->SetEnabled(true);
    mark->SetFillAmount(0);
    Wipe(*mark, 1);
  }
}

void ImageItem::HideState() {
  // The sprite stays enabled at fill 0; SetOk or DoReset switches it off.
  if (auto* mark = wrong.Get()) Wipe(*mark, 0);
}

void ImageItem::OnClick() { OnSelected.Raise(*this); }

}  // namespace a_1_2_3::Logic

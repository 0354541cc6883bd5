/*
 * Deals a random set of pictures one at a time. Awake() draws the ids, Init() checks their
 * pictures and makes the first offer, and Offer() slides the current one in. Create() hides that
 * widget while a draggable item carries the same texture; a miss shows it again through DoReset(),
 * and a placed item moves the deal on through Advance().
 */
#include "activities/creative/a_7_3_1/logic/items_creator.h"

#include <string>

#include "activities/creative/a_7_3_1/logic/item_draggable.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "foundation/ui/ui_extensions.h"

namespace a_7_3_1::Logic {

void ItemsCreator::VisitReferences(engine::ReferenceVisitor& visitor) {
  UIDraggableCreator::VisitReferences(visitor);
  visitor(activity);
  visitor(animatedText);
  visitor(uiTexture);
  visitor(sheepIdle);
  visitor(sheepHappy);
  visitor(tutorialItemPress);
  visitor(tutorialItemDrop);
}

// Draws count different ids from 1 to 2 * count: for 5, five out of 1 to 10. Each pick is erased,
// so none comes twice, and a count of 0 gives an empty list.
std::vector<int> ItemsCreator::GetRandomIds(int count) {
  std::vector<int> remaining;
  for (int id = 1; id <= 2 * count; ++id) remaining.push_back(id);
  std::vector<int> out;
  for (int i = 0; i < count && !remaining.empty(); ++i) {
    // This relies on Range() leaving out its upper bound, as an index equal to the size would lie
    // past the end.
    const int pick = engine::random::Range(0, static_cast<int>(remaining.size()));
    out.push_back(remaining[static_cast<std::size_t>(pick)]);
    remaining.erase(remaining.begin() + pick);
  }
  return out;
}

void ItemsCreator::Awake() {
  UIDraggableCreator::Awake();
  randomIds = GetRandomIds(itemMaxCount);
}

engine::TexturePtr ItemsCreator::PictureAt(int index) const {
  const Common::Logic::Activity* owner = activity.Get();
  if (owner == nullptr || index < 0 || index >= static_cast<int>(randomIds.size())) return nullptr;
  return owner->Texture(std::to_string(randomIds[static_cast<std::size_t>(index)]));
}

bool ItemsCreator::Init() {
  currentItemIndex = 0;
  for (int i = 0; i < static_cast<int>(randomIds.size()); ++i) {
    // The whole set is checked before the first offer, so a missing picture stops the activity at
    // the start and not halfway through.
    if (PictureAt(i) == nullptr) {
      engine::log::Error("a_7_3_1: config.xml has no picture \"" +
                         std::to_string(randomIds[static_cast<std::size_t>(i)]) + "\"");
      return false;
    }
  }
  Offer();
  if (auto* hint = tutorialItemPress.Get()) hint->Show();
  return true;
}

void ItemsCreator::Offer() {
  currentTexture = PictureAt(currentItemIndex);
  if (engine::UITexture* widget = uiTexture.Get()) {
    engine::Vec3 at = widget->transform().localPosition();
    // Only the height is reset, to the start of the slide; Show() then animates it to 0.
    at.y = startPosY;
    widget->transform().SetLocalPosition(at);
    widget->SetMainTexture(currentTexture);
    widget->MakePixelPerfect();
    widget->object().SetActive(true);
  }
  Show();
}

void ItemsCreator::Show() {
  engine::UITexture* widget = uiTexture.Get();
  if (widget == nullptr) return;
  slide_.Kill();
  slide_ = UIExtensions::Animate(*widget, kShowTime, engine::Prop::LocalPositionY, 0.f);
}

engine::Transform* ItemsCreator::Create() {
  // Once the last picture is placed the texture is null, and no further item can be dragged out.
  if (currentTexture == nullptr) return nullptr;
  engine::Transform* item = UIDraggableCreator::Create();
  if (item == nullptr) return nullptr;
  if (engine::UITexture* widget = uiTexture.Get()) widget->object().SetActive(false);
  if (auto* picture = item->object().GetComponent<ItemDraggable>()) picture->SetTexture(currentTexture);
  return item;
}

void ItemsCreator::DoReset() {
  if (engine::UITexture* widget = uiTexture.Get()) widget->object().SetActive(true);
}

void ItemsCreator::Advance() {
  ++currentItemIndex;
  if (!tutorialItemShown) {
    tutorialItemShown = true;
    if (auto* hint = tutorialItemPress.Get()) hint->Hide();
    if (auto* hint = tutorialItemDrop.Get()) hint->Hide();
  }
  // Raised for the last picture too, and before the next offer or the completion below.
  OnDropped.Raise(*this);
  // With five ids the fifth drop brings the index to 5, the test fails, and the closing steps
  // below run.
  if (currentItemIndex < static_cast<int>(randomIds.size())) {
    Offer();
    return;
  }
  currentTexture = nullptr;
  if (engine::UITexture* widget = uiTexture.Get()) {
    widget->SetMainTexture({});
    widget->object().SetActive(true);
  }
  if (engine::Object* idle = sheepIdle.Get()) idle->SetActive(false);
  if (engine::Object* happy = sheepHappy.Get()) happy->SetActive(true);
  if (auto* text = animatedText.Get()) text->Show(kTextAnimTime);
  if (auto* owner = activity.Get()) owner->MarkAsCompleted();
}

}  // namespace a_7_3_1::Logic

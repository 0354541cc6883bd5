/*
 * Fills a strip with one pooled thumbnail per photo and shows the tapped photo in the large frame.
 * Init takes the photo count and textures from the activity, subscribes to each thumbnail's tap
 * and leaves the layout to a coroutine that runs a frame later. A tap comes back through
 * OnItemSelected, while scrolling is passed on to the arrows controller. Scene handles are tested
 * before use, so a part that is not wired is skipped.
 */
#include "activities/nature/a_8_3_1/logic/photo_gallery.h"

#include "engine/scene/object.h"

namespace a_8_3_1::Logic {

void PhotoGalleryItem::VisitReferences(engine::ReferenceVisitor& visitor) {
  UIButton::VisitReferences(visitor);
  visitor(uiTexture);
  visitor(stretch);
}

void PhotoGalleryItem::Awake() {
  UIButton::Awake();
  // The fitter is looked up on the texture widget's own object, so uiTexture has to be set before
  // Awake runs.
  if (const auto* widget = uiTexture.Get()) stretch = widget->object().GetComponent<StretchTexture>();
}

void PhotoGalleryItem::Init(const engine::TexturePtr& picture) {
  texture = picture;
  if (auto* widget = uiTexture.Get()) widget->SetMainTexture(picture);
  // Stretching comes after the new picture is set, because the fit depends on that picture's
  // proportions.
  if (auto* fit = stretch.Get()) fit->DoStretch();
}

void PhotoGallery::VisitReferences(engine::ReferenceVisitor& visitor) {
  PooleableTypedBehaviour<PhotoGalleryItem>::VisitReferences(visitor);
  visitor(activity);
  visitor(prevButton);
  visitor(nextButton);
  visitor(grid);
  visitor(scrollView);
  visitor(arrows);
  visitor(frame);
  visitor(tutorialItem);
}

void PhotoGallery::Awake() {
  PooleableTypedBehaviour<PhotoGalleryItem>::Awake();
  for (auto* arrow : {prevButton.Get(), nextButton.Get()}) {
    if (arrow != nullptr) arrow->SetIsEnabled(false);
  }
}

float PhotoGallery::CurrentScrollAmount() const {
  const auto* controller = arrows.Get();
  return controller != nullptr ? controller->currentScrollAmount : 0.f;
}

std::string PhotoGallery::ItemName(int number) {
  // The leading zero keeps alphabetical order equal to photo order up to 99: "02" sorts before
  // "10", whereas "2" would sort after it.
  return (number < 10 ? "0" : "") + std::to_string(number) + std::string(kNameSuffix);
}

void PhotoGallery::Init() {
  const Common::Logic::Activity* owner = activity.Get();
  const int count = owner != nullptr ? owner->Var(kCountVar).AsInt() : 0;
  selections_.clear();
  const engine::Handle<PhotoGallery> self(this);
  for (int i = 1; i <= count; ++i) {
    // A missing activity gives a count of 0, so the loop body never runs with a null owner.
    const engine::TexturePtr picture = owner->Texture(std::to_string(i));
    PhotoGalleryItem* item = Get();
    if (item == nullptr) break;  // the pool has logged it
    item->object().SetName(ItemName(i));
    item->Init(picture);
    selections_.emplace_back(item->OnSelected.Connect([self](Common::Interface::UIButton& sender) {
      auto* gallery = self.Get();
      auto* selected = dynamic_cast<PhotoGalleryItem*>(&sender);
      if (gallery != nullptr && selected != nullptr) gallery->OnItemSelected(*selected);
    }));
    if (i == 1) {
      if (auto* shown = frame.Get()) shown->SetTexture(picture);
    }
  }
  StartCoroutine("DelayReposition", DelayReposition());
}

engine::Routine PhotoGallery::DelayReposition() {
  co_await engine::NextFrame();
  // The thumbnails are placed first, so that the scroll view and then the arrows start from the
  // finished layout.
  if (auto* layout = grid.Get()) layout->Reposition();
  if (auto* view = scrollView.Get()) view->ResetPosition();
  if (auto* controller = arrows.Get()) controller->DoReset();
  if (auto* hint = tutorialItem.Get()) hint->Show();
}

void PhotoGallery::OnItemSelected(PhotoGalleryItem& item) {
  // The first tap on any thumbnail is enough to complete the activity; later taps just mark it
  // again.
  if (auto* owner = activity.Get()) owner->MarkAsCompleted();
  if (auto* hint = tutorialItem.Get(); hint != nullptr && hint->object().activeSelf()) hint->Hide();
  if (auto* shown = frame.Get()) shown->SetTexture(item.Texture());
}

void PhotoGallery::OnButtonPrev(engine::Object& sender, bool pressed) {
  if (auto* controller = arrows.Get()) controller->OnButtonPrev(sender, pressed);
}

void PhotoGallery::OnButtonNext(engine::Object& sender, bool pressed) {
  if (auto* controller = arrows.Get()) controller->OnButtonNext(sender, pressed);
}

void PhotoGallery::Rewind() {
  if (auto* controller = arrows.Get()) controller->Rewind();
}

void PhotoGallery::Forward() {
  if (auto* controller = arrows.Get()) controller->Forward();
}

}  // namespace a_8_3_1::Logic

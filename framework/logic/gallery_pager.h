#pragma once
// The paging half of the gallery: the page index, the previous and next arrows and the page-changed
// event, with the same members as the shared pager of the activity widgets.

#include <string_view>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace Common::Logic {

// Stands in for the shared pager until that widget exists; its names are the pager's, so the gallery
// can derive from the pager instead without other changes.
class GalleryPager : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "Common.Logic.GalleryPager";
  std::string_view TypeName() const override { return kTypeName; }

  using PageHandler = std::function<void(GalleryPager& sender)>;

  // Scene values.
  bool loop = false;
  engine::Handle<engine::Object> previousButton;
  engine::Handle<engine::Object> nextButton;

  // After every page change.
  engine::Event<GalleryPager&> OnPageChanged;

  virtual int PageCount() const = 0;

  int CurrentPageIndex() const { return currentPageIndex; }
  // Clamped to 0 … PageCount − 1; with no pages the index is 0.
  void SetCurrentPageIndex(int index);
  engine::Object* PreviousButton() const { return previousButton.Get(); }
  engine::Object* NextButton() const { return nextButton.Get(); }

  // The index (clamped), then the page change without a step.
  void SetPage(int index);
  void SetPage() { UpdatePage(0); }
  void OnPreviousClick() { UpdatePage(-1); }
  void OnNextClick() { UpdatePage(1); }

  // The previous arrow shows when there is a page before, the next one when there is one after; at an
  // end an arrow hides unless the pager loops (then it is left as it is).
  void UpdateButtons();
  virtual void ShowButton(engine::Object* button);
  virtual void HideButton(engine::Object* button);

 protected:
  GalleryPager() = default;

  // Shows the arrows that fit and listens to their clicks.
  void Awake() override;
  // Steps the index by `increment` (wrapping round when looping), then UpdateButtons, PageChanged and
  // OnPageChanged.
  void UpdatePage(int increment);
  virtual void PageChanged() = 0;

  int currentPageIndex = 0;

 private:
  engine::ScopedConnection previousClick_;
  engine::ScopedConnection nextClick_;
};

}  // namespace Common::Logic

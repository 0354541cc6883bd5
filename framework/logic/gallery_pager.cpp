#include "framework/logic/gallery_pager.h"

#include <algorithm>

#include "engine/ui/ui_event_listener.h"

namespace Common::Logic {

void GalleryPager::SetCurrentPageIndex(int index) {
  // No pages means no page: never clamp with an upper bound below the lower one.
  const int last = PageCount() - 1;
  currentPageIndex = last < 0 ? 0 : std::clamp(index, 0, last);
}

void GalleryPager::SetPage(int index) {
  SetCurrentPageIndex(index);
  UpdatePage(0);
}

void GalleryPager::UpdatePage(int increment) {
  currentPageIndex += increment;
  if (loop) {
    if (currentPageIndex >= PageCount()) currentPageIndex = 0;
    if (currentPageIndex < 0) currentPageIndex = std::max(0, PageCount() - 1);
  }
  UpdateButtons();
  PageChanged();
  OnPageChanged.Raise(*this);
}

void GalleryPager::UpdateButtons() {
  if (currentPageIndex > 0) {
    ShowButton(previousButton.Get());
  } else if (!loop) {
    HideButton(previousButton.Get());
  }
  if (currentPageIndex < PageCount() - 1) {
    ShowButton(nextButton.Get());
  } else if (!loop) {
    HideButton(nextButton.Get());
  }
}

void GalleryPager::ShowButton(engine::Object* button) {
  if (button != nullptr) button->SetActive(true);
}

void GalleryPager::HideButton(engine::Object* button) {
  if (button != nullptr) button->SetActive(false);
}

void GalleryPager::Awake() {
  UpdateButtons();
  engine::Handle<GalleryPager> self(this);
  if (auto* button = previousButton.Get()) {
    previousClick_ = engine::UIEventListener::Get(*button).onClick.Connect([self](engine::Object&) {
      if (auto* pager = self.Get()) pager->OnPreviousClick();
    });
  }
  if (auto* button = nextButton.Get()) {
    nextClick_ = engine::UIEventListener::Get(*button).onClick.Connect([self](engine::Object&) {
      if (auto* pager = self.Get()) pager->OnNextClick();
    });
  }
}

}  // namespace Common::Logic

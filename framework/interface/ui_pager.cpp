/*
 * Steps a page index from arrow clicks and reports each change. Awake connects the arrows to the
 * click methods, which meet in UpdatePage; SetPage clamps first and then goes the same way with a
 * step of 0. A derived pager supplies PageCount and PageChanged.
 */
#include "framework/interface/ui_pager.h"

#include <algorithm>

#include "engine/ui/ui_event_listener.h"

namespace Common::Interface {

// The click connections are not in this list and start empty; the copy makes its own in Awake.
UIPager::UIPager(const UIPager& other)
    : engine::Behaviour(other),
      loop(other.loop),
      previousButton(other.previousButton),
      nextButton(other.nextButton),
      OnPageChanged(other.OnPageChanged),
      currentPageIndex(other.currentPageIndex) {}

void UIPager::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(previousButton);
  visitor(nextButton);
}

void UIPager::SetCurrentPageIndex(int index) {
  // std::clamp with an upper bound below the lower one is undefined.
  const int last = PageCount() - 1;
  currentPageIndex = last < 0 ? 0 : std::clamp(index, 0, last);
}

void UIPager::SetPage(int index) {
  SetCurrentPageIndex(index);
  UpdatePage(0);
}

// Looping with 5 pages, a step from 4 gives 5 and wraps to 0, and a step back from 0 gives -1 and
// wraps to 4. The event comes last, so its listeners run after PageChanged.
void UIPager::UpdatePage(int increment) {
  currentPageIndex += increment;
  if (loop) {
    if (currentPageIndex >= PageCount()) currentPageIndex = 0;
    if (currentPageIndex < 0) currentPageIndex = std::max(0, PageCount() - 1);
  }
  UpdateButtons();
  PageChanged();
  OnPageChanged.Raise(*this);
}

void UIPager::UpdateButtons() {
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

void UIPager::ShowButton(engine::Object* button) {
  if (button != nullptr) button->SetActive(true);
}

void UIPager::HideButton(engine::Object* button) {
  if (button != nullptr) button->SetActive(false);
}

// PageCount is already asked here, so a derived pager must be able to answer it at creation.
void UIPager::Awake() {
  UpdateButtons();
  const engine::Handle<UIPager> self(this);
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

}  // namespace Common::Interface

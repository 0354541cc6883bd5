#pragma once
// The base of every pager: a page index stepped by a previous and a next arrow, which hide at the ends
// (unless the pager loops round), and an event after each page change.

#include <functional>
#include <string_view>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace Common::Interface {

// With no pages there is no page: the index stays 0 and both arrows hide (unless looping).
class UIPager : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UIPager";
  std::string_view TypeName() const override { return kTypeName; }

  using PageHandler = std::function<void(UIPager& sender)>;

  // Scene values.
  bool loop = false;
  engine::Handle<engine::Object> previousButton;
  engine::Handle<engine::Object> nextButton;

  // After every page change.
  engine::Event<UIPager&> OnPageChanged;

  virtual int PageCount() const = 0;

  int CurrentPageIndex() const { return currentPageIndex; }
  // Clamped to 0 … PageCount − 1.
  void SetCurrentPageIndex(int index);
  engine::Object* PreviousButton() const { return previousButton.Get(); }
  engine::Object* NextButton() const { return nextButton.Get(); }

  // The index (clamped), then the page change without a step.
  void SetPage(int index);
  void SetPage() { UpdatePage(0); }
  // The arrows' clicks.
  void OnPreviousClick() { UpdatePage(-1); }
  void OnNextClick() { UpdatePage(1); }

  // The previous arrow shows above page 0 and the next one below the last page; at an end an arrow
  // hides, unless the pager loops (it is then left as it is).
  void UpdateButtons();
  virtual void ShowButton(engine::Object* button);
  virtual void HideButton(engine::Object* button);

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  UIPager() = default;
  // A copy keeps the scene values and the index, never the listeners.
  UIPager(const UIPager& other);

  // Shows the arrows that fit and adds the page steps to their click listeners.
  void Awake() override;
  // Steps the index by `increment` (round the ends when looping; otherwise the hidden arrows keep it
  // in range), then UpdateButtons, PageChanged and OnPageChanged.
  void UpdatePage(int increment);
  virtual void PageChanged() = 0;

  int currentPageIndex = 0;

 private:
  engine::ScopedConnection previousClick_;
  engine::ScopedConnection nextClick_;
};

}  // namespace Common::Interface

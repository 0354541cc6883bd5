#pragma once
// The base of the pooled tile lists of the menus (activity tiles, report page, settings page): one
// tile per data item, each shown a little after the one before, and taken away last first.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/physics/collider2d.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/time/clock.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_scroll_view.h"
#include "foundation/pools/pooleable_typed_behaviour.h"

namespace Common::Interface {

// T is the tile component the pool hands out, U the data item one tile shows (held shared, as the
// activity controller owns the items).
template <class T, class U>
class UIBaseViewer : public PooleableTypedBehaviour<T> {
 public:
  using DataPtr = std::shared_ptr<U>;

  static constexpr float InitialDelay = 0.05f;
  static constexpr float DelayBetween = 0.05f;

  // Scene values. The grid lays the tiles out; the scroll view and its drag collider are optional.
  engine::Handle<engine::UIGrid> grid;
  engine::Handle<engine::UIScrollView> scrollView;
  engine::Handle<engine::Collider2D> scrollCollider;

  // Seconds a full show takes.
  virtual float TotalTime() const = 0;
  virtual void OnItemShow(T& item, const DataPtr& data, float delay) = 0;
  // A time of 0 asks the tile to vanish at once, -1 for its own duration.
  virtual void OnItemHide(T& item, float delay, float time) = 0;

  // Every tile back to the pool, then one tile per item, in list order, 0.05 s, 0.10 s... apart;
  // the grid is laid out once they are all in (the scroll view held at its start meanwhile).
  void Show(const std::vector<DataPtr>& data) {
    this->Clear();
    for (std::size_t i = 0; i < data.size(); ++i) {
      T* item = this->Get();
      if (item == nullptr) continue;
      OnItemShow(*item, data[i], InitialDelay + DelayBetween * static_cast<float>(i));
    }
    this->StopCoroutine(kSettleName);
    this->StartCoroutine(std::string(kSettleName), Settle());
  }

  // Takes every tile away, the last first, 0.05 s apart; `fast` empties the viewer at once.
  void Hide(bool fast) {
    if (engine::Collider2D* collider = scrollCollider.Get()) collider->SetEnabled(false);
    std::vector<T*> used = this->GetUsedItems();
    float delay = 0;
    for (auto it = used.rbegin(); it != used.rend(); ++it) {
      OnItemHide(**it, delay, fast ? 0.f : -1.f);
      delay += DelayBetween;
    }
  }

  void VisitReferences(engine::ReferenceVisitor& visitor) override {
    PooleableTypedBehaviour<T>::VisitReferences(visitor);
    visitor(grid);
    visitor(scrollView);
    visitor(scrollCollider);
  }

 protected:
  static constexpr std::string_view kSettleName = "Settle";

  UIBaseViewer() = default;
  UIBaseViewer(const UIBaseViewer& other)
      : PooleableTypedBehaviour<T>(other),
        grid(other.grid),
        scrollView(other.scrollView),
        scrollCollider(other.scrollCollider) {}

  void Awake() override {
    PooleableTypedBehaviour<T>::Awake();
    if (engine::Collider2D* collider = scrollCollider.Get()) collider->SetEnabled(false);
  }

 private:
  engine::Routine Settle() {
    co_await engine::NextFrame();
    if (scrollView.Get() == nullptr) {
      if (engine::UIGrid* g = grid.Get()) g->Reposition();
      co_return;
    }
    co_await engine::NextFrame();
    if (engine::UIScrollView* view = scrollView.Get()) view->transform().SetLocalPosition({0, 0, 0});
    float elapsed = 0;
    while (elapsed < TotalTime()) {
      elapsed += engine::Time::deltaTime();
      if (engine::Collider2D* collider = scrollCollider.Get()) collider->SetEnabled(false);
      if (engine::UIScrollView* view = scrollView.Get()) view->ResetPosition();
      co_await engine::NextFrame();
    }
    if (engine::UIScrollView* view = scrollView.Get()) view->UpdatePosition();
    if (engine::UIGrid* g = grid.Get()) g->Reposition();
  }
};

}  // namespace Common::Interface

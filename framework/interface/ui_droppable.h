#pragma once
// A drop target that holds at most one piece of type T (a UIDraggable type), hiding its placeholder
// while it holds one.

#include <string_view>
#include <type_traits>

#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "framework/interface/ui_draggable.h"
#include "framework/interface/ui_droppable_base.h"

namespace Common::Interface {

template <class T>
class UIDroppable : public UIDroppableBase {
  static_assert(std::is_base_of_v<UIDraggable, T>, "a droppable holds draggable pieces");

 public:
  // Scene value: shown while empty, hidden while a piece is held; optional.
  engine::Handle<engine::Object> root;

  T* Target() const { return target.Get(); }
  // Stores the piece, shows the placeholder exactly when there is none, and for a piece calls
  // OnItemDrop.
  void SetTarget(T* piece) {
    target = piece;
    if (auto* placeholder = root.Get()) placeholder->SetActive(piece == nullptr);
    if (piece != nullptr) OnItemDrop();
  }

  bool IsEmpty() const override { return target.IsNone(); }

  // With a piece held: the piece's Return (by default home to its creator's pool), OnItemClear, then
  // no piece. Nothing when empty.
  virtual void Clear() {
    T* piece = target.Get();
    if (piece == nullptr) return;
    piece->Return();
    OnItemClear();
    SetTarget(nullptr);
  }

  void VisitReferences(engine::ReferenceVisitor& visitor) override {
    UIDroppableBase::VisitReferences(visitor);
    visitor(root);
    visitor(target);
  }

 protected:
  UIDroppable() = default;
  UIDroppable(const UIDroppable&) = default;

  virtual void OnItemDrop() = 0;
  virtual void OnItemClear() = 0;

  engine::Handle<T> target;
};

}  // namespace Common::Interface

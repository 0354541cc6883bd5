#pragma once
// The gallery's two picture items, taken from the pool on the gallery's object when it is made.

#include <string_view>

#include "engine/scene/handle.h"
#include "foundation/pools/pooleable_typed_behaviour.h"
#include "framework/logic/gallery_item.h"

namespace Common::Logic {

class GalleryPooleable : public PooleableTypedBehaviour<GalleryItem> {
 public:
  static constexpr std::string_view kTypeName = "Common.Logic.GalleryPooleable";
  std::string_view TypeName() const override { return kTypeName; }

  GalleryItem* FirstItem() const { return firstItem.Get(); }
  GalleryItem* SecondItem() const { return secondItem.Get(); }

  void VisitReferences(engine::ReferenceVisitor& visitor) override {
    PooleableTypedBehaviour<GalleryItem>::VisitReferences(visitor);
    visitor(firstItem);
    visitor(secondItem);
  }

 protected:
  // Makes the pool, then takes the two items.
  void Awake() override;

  engine::Handle<GalleryItem> firstItem;
  engine::Handle<GalleryItem> secondItem;
};

}  // namespace Common::Logic

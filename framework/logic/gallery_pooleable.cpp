#include "framework/logic/gallery_pooleable.h"

namespace Common::Logic {

void GalleryPooleable::Awake() {
  PooleableTypedBehaviour<GalleryItem>::Awake();
  firstItem = Get();
  secondItem = Get();
}

}  // namespace Common::Logic

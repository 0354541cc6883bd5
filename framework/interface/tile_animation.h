#pragma once
// The pop-in and pop-out shared by the menu tiles: a scale from a larger size with a fade, and the way
// back, or a plain fade out, ending in the tile's callback.

#include <functional>
#include <optional>
#include <utility>

#include "engine/math/math.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/ui/ui_widget.h"

namespace Common::Interface::TileAnimation {

// Ends every tween on the widget and on its object.
void Stop(engine::UIWidget& root);

// From `from` to full size and to `alpha` over `time`, starting now.
void PopIn(engine::UIWidget& root, engine::Vec3 from, float time, float alpha);

// After `delay`, over `time`: back to `size` (when given) and faded to 0, then `onComplete`.
void PopOut(engine::UIWidget& root, std::optional<engine::Vec3> size, float delay, float time,
            std::function<void()> onComplete);

// A tile's hide. `time` 0 or no widget: at once at `size` (when given) and alpha 0, `callback` at once;
// otherwise a pop-out after `delay` over `time` (`defaultTime` when not above 0), then `callback`, only
// while the tile still lives.
template <class Item>
void Hide(Item& item, engine::UIWidget* root, std::optional<engine::Vec3> size, float delay, float time,
          float defaultTime, std::function<void(Item&)> callback) {
  if (time == 0 || root == nullptr) {
    if (root != nullptr) {
      if (size) root->transform().SetLocalScale(*size);
      root->SetAlpha(0);
    }
    if (callback) callback(item);
    return;
  }
  engine::Handle<Item> self(&item);
  PopOut(*root, size, delay, time > 0 ? time : defaultTime, [self, callback = std::move(callback)] {
    if (auto* tile = self.Get(); tile != nullptr && callback) callback(*tile);
  });
}

}  // namespace Common::Interface::TileAnimation

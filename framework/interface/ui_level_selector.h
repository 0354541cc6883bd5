#pragma once
// The level selector: three level buttons; a choice sets the current level and hands over to the
// activity selector, the back key returns to the intro.

#include <string_view>
#include <vector>

#include "engine/events/event.h"
#include "engine/scene/handle.h"
#include "framework/interface/ui_base_screen.h"
#include "framework/interface/ui_level_selector_item.h"

namespace Common::Interface {

class UILevelSelector : public UIBaseScreen {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UILevelSelector";
  std::string_view TypeName() const override { return kTypeName; }

  // Every level button under the screen, inactive ones included, found at creation.
  std::vector<UILevelSelectorItem*> Items() const;

  // No level current, the header hidden, then the base show.
  void Show() override;
  void OnReturn() override;
  void OnItemSelected(UILevelSelectorItem& sender);
  // When the hide has finished: the activity selector for a chosen level, else the intro (unless the
  // settings screen is on its way in).
  void OnHide(UIWindow& sender) override;

 protected:
  void Awake() override;

 private:
  std::vector<engine::Handle<UILevelSelectorItem>> items;
  std::vector<engine::ScopedConnection> itemSelected_;
};

}  // namespace Common::Interface

#pragma once
// The settings page's select-all toggle: on selects every activity of the level, off deselects them;
// each page shows whether its whole level is selected.

#include <string_view>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_toggle.h"

namespace Common::Interface {

class UISettings;

// Sits on the object of its toggle.
class UISettingsSelectionButton : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UISettingsSelectionButton";
  std::string_view TypeName() const override { return kTypeName; }

  // Taken at creation: the toggle on this object and the screen above.
  engine::Handle<engine::UIToggle> toggle;
  engine::Handle<UISettings> settings;
  // Until the first enabling, which does not listen yet.
  bool first = true;

  // Sets the toggle, which tells this button of the change while it listens: the whole level follows.
  void Toggle(bool selected);
  // A new page: the toggle shows whether the level is wholly selected. Set without a notification, so
  // that a partial selection of the level is never taken for a choice and wiped.
  void UpdateState();
  // The toggle changed: every tile of the page shows it, and every activity of the level follows.
  void OnToggle(bool selected);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::ScopedConnection toggleDelegate;
  engine::ScopedConnection pageChanged_;
};

}  // namespace Common::Interface

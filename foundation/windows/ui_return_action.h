#pragma once
// The back-key action of an animated window: Escape released while the window is shown and still
// hides it, and then shows another window when one is set.

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

class UIAnimatedWindow;

class UIReturnAction : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "UIReturnAction";
  std::string_view TypeName() const override { return kTypeName; }

  // The window on the action's own object, found at creation.
  engine::Handle<UIAnimatedWindow> window;
  // Scene values: the window shown after the own one hides (may be empty), and whether at once.
  engine::Handle<UIAnimatedWindow> windowToShow;
  bool immediate = false;

  void SetWindowToShow(UIAnimatedWindow* value);

  // Hides the own window (always animated), then shows windowToShow.
  virtual void DoHide();

  const engine::MessageTable& Messages() const override;

 protected:
  void Awake() override;
  void Update() override;
};

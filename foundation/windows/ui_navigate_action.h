#pragma once
// A click action that goes from one animated window to another: hides one, then shows the other,
// animated or at once; the Return key may trigger it too.

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

class UIAnimatedWindow;

class UINavigateAction : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "UINavigateAction";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values; either window may be empty.
  engine::Handle<UIAnimatedWindow> windowToShow;
  engine::Handle<UIAnimatedWindow> windowToHide;
  bool immediate = false;         // show and hide at once instead of animated
  bool enabledReturnKey = false;  // the Return key also triggers the action

  // The click of the action's object: hides windowToHide, then shows windowToShow.
  virtual void OnClick();

  const engine::MessageTable& Messages() const override;

 protected:
  // Return released this frame acts only while both windows are visible and neither is animating.
  void Update() override;
};

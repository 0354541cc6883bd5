#pragma once
// The shell's side of the teacher's hold-to-open gesture: the press area on the settings controller's
// object, open only while the message dialog shows the settings hint, and the indicator that runs its
// animation while the press is held.

#include <string_view>

#include "engine/physics/collider2d.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "foundation/windows/ui_loading_settings.h"
#include "framework/logic/shell_menus.h"

namespace Common::Interface {

class UIMessageDialog;

// Sits on the settings controller's object, whose press notifications the controller takes. The
// area lies over the dialog's body, below a band at its top that is left to the dialog's title and
// close button, and is refitted each time it opens (the body's height follows the text).
class UISettingsHold : public engine::Behaviour, public Common::Logic::ILoadingSettings {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UISettingsHold";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values.
  engine::Handle<UILoadingSettings> indicator;
  engine::Handle<UIMessageDialog> dialog;
  engine::Handle<engine::BoxCollider2D> pressArea;
  float topMargin = 0;  // UI units

  // The press area takes touches.
  bool IsOpen() const;

  // The indicator, for the settings controller.
  void Show() override;
  void Hide() override;
  float AnimationTime() const override;

 protected:
  void Awake() override;
  // After the frame's touches and screen changes: open exactly while the hint is up.
  void LateUpdate() override;

 private:
  void Fit(engine::BoxCollider2D& area) const;
};

}  // namespace Common::Interface

#pragma once
// The menu close button: opens the exit confirmation, and quits at once when that is already open or
// when no shell runs. Enabled in the menus and the placeholder scene, dimmed in activity scenes.

#include <string_view>

#include "engine/messages/message.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_widget.h"
#include "foundation/scenes/scene_loader.h"

namespace Common::Interface {

class UICloseButton : public engine::Cloneable<UICloseButton, engine::Behaviour>, public ICloseButton {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UICloseButton";
  std::string_view TypeName() const override { return kTypeName; }

  // Found at creation: the button's own box collider, and the widget on it or its nearest ancestor.
  engine::Handle<engine::BoxCollider2D> bCollider;
  engine::Handle<engine::UIWidget> widget;

  bool IsEnabled() const { return isEnabled; }
  // The collider follows the flag; the widget shows alpha 1 or 0.5 at once.
  void SetIsEnabled(bool enabled) override;

  void OnClick();
  // Quits the application.
  static void Close();

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override {
    visitor(bCollider);
    visitor(widget);
  }

 protected:
  void Awake() override;

 private:
  bool isEnabled = true;
};

}  // namespace Common::Interface

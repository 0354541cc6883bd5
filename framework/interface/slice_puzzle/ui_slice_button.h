#pragma once
// A piece-count button of the slice-puzzle menu: shows its count, and is off until a picture is chosen.

#include <string_view>

#include "engine/messages/message.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_widget.h"
#include "foundation/windows/ui_animated_window.h"

namespace a_4_2_3::Interface {

// Carries a 2D collider and an audio source with its click sound. Each change of its state is recorded
// with the window it is in, so the window's own switching of colliders keeps it.
class UISliceButton : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "a_4_2_3.Interface.UISliceButton";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kFadeTime = 0.5f;
  static constexpr float kDisabledAlpha = 0.5f;

  // Scene values.
  engine::Handle<engine::UIWidget> root;
  int sliceCount = 0;
  engine::Handle<engine::UILabel> label;
  bool isEnabled = false;  // the state it starts in

  int SliceCount() const { return sliceCount; }
  bool IsEnabled() const { return isEnabled; }
  // The collider to match, recorded with the window, and root faded to 1 or 0.5 over 0.5 s.
  void SetIsEnabled(bool enabled);

  void OnClick();
  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;

 private:
  engine::Handle<UIAnimatedWindow> window;
};

}  // namespace a_4_2_3::Interface

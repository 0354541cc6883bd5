/*
 * Shows a piece count and switches itself between a clickable and a dimmed state. Awake finds the
 * window and writes the label, then sends the scene's starting state through SetIsEnabled, the
 * same path later changes take.
 */
#include "framework/interface/slice_puzzle/ui_slice_button.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "foundation/ui/ui_extensions.h"

namespace a_4_2_3::Interface {

const engine::MessageTable& UISliceButton::Messages() const {
  static const engine::MessageTable table =
      engine::MessageTable::For<UISliceButton>(Behaviour::Messages(), {{"OnClick", &UISliceButton::OnClick}});
  return table;
}

void UISliceButton::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(root);
  visitor(label);
  visitor(window);
}

void UISliceButton::Awake() {
  // Found before SetIsEnabled runs, since that call records the collider's state with this window.
  window = object().GetComponentInParent<UIAnimatedWindow>();
  if (engine::UILabel* text = label.Get()) text->SetText(std::to_string(sliceCount));
  SetIsEnabled(isEnabled);
}

void UISliceButton::SetIsEnabled(bool enabled) {
  // There is no early return for an unchanged state: Awake passes isEnabled itself and relies on
  // the collider and the alpha being set anyway.
  isEnabled = enabled;
  if (auto* collider = object().GetComponent<engine::Collider2D>()) {
    collider->SetEnabled(enabled);
    if (UIAnimatedWindow* owner = window.Get()) owner->UpdateCollider2D(*collider, true);
  }
  if (engine::UIWidget* look = root.Get()) {
    UIExtensions::Animate(*look, kFadeTime, engine::Prop::Alpha, enabled ? 1.f : kDisabledAlpha);
  }
}

void UISliceButton::OnClick() {
  if (auto* source = object().GetComponent<engine::AudioSource>()) source->Play();
}

}  // namespace a_4_2_3::Interface

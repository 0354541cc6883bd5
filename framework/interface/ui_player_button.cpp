/*
 * Turns a click into one operation of the audio player found among its ancestors, and keeps the
 * icon's alpha in step with the enabled state. Awake sets that alpha at once, while SetIsEnabled
 * animates it.
 */
#include "framework/interface/ui_player_button.h"

#include "engine/scene/object.h"
#include "foundation/ui/ui_extensions.h"

namespace Common::Interface {

void UIPlayerButton::VisitReferences(engine::ReferenceVisitor& visitor) {
  UIButton::VisitReferences(visitor);
  visitor(icon);
  visitor(player);
}

void UIPlayerButton::Awake() {
  UIButton::Awake();
  player = object().GetComponentInParent<Common::Logic::AudioPlayer>();
  if (auto* sprite = icon.Get()) sprite->SetAlpha(IsEnabled() ? 1.f : kIconDisabledAlpha);
}

void UIPlayerButton::SetIsEnabled(bool enabled) {
  UIButton::SetIsEnabled(enabled);
  if (auto* sprite = icon.Get()) {
    UIExtensions::Animate(*sprite, kFadeTime, engine::Prop::Alpha, enabled ? 1.f : kIconDisabledAlpha);
  }
}

// The base click runs before the player is checked, so it happens even when no player was found;
// only the operation is then skipped.
void UIPlayerButton::OnClick() {
  UIButton::OnClick();
  Common::Logic::AudioPlayer* deck = player.Get();
  if (deck == nullptr) return;
  switch (type) {
    case ControlType::Play:
      deck->Play();
      break;
    case ControlType::Pause:
      deck->Pause();
      break;
    case ControlType::Stop:
      deck->Stop();
      break;
    case ControlType::Rewind:
      deck->Rewind();
      break;
    case ControlType::Forward:
      deck->Forward();
      break;
  }
}

}  // namespace Common::Interface

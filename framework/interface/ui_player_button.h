#pragma once
// A button of the audio player's deck (play, pause, stop, rewind, forward): its click sounds and then
// calls the player operation of its type; enabling it also fades its icon.

#include <string_view>

#include "engine/scene/handle.h"
#include "engine/ui/ui_sprite.h"
#include "framework/interface/ui_button.h"
#include "framework/logic/audio_player.h"
#include "framework/logic/i_player_button.h"

namespace Common::Interface {

class UIPlayerButton : public engine::Cloneable<UIPlayerButton, UIButton>,
                       public Common::Logic::IPlayerButton {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UIPlayerButton";
  std::string_view TypeName() const override { return kTypeName; }

  using ControlType = Common::Logic::IPlayerButton::ControlType;

  static constexpr float kIconDisabledAlpha = 0.5f;

  // Scene values.
  ControlType type = ControlType::Play;
  engine::Handle<engine::UISprite> icon;

  ControlType Type() const override { return type; }
  // The AudioPlayer on the nearest ancestor, found at creation.
  Common::Logic::AudioPlayer* Player() const { return player.Get(); }

  // The base switch and fade, and the icon faded to 1 or 0.5 over 0.5 s.
  void SetIsEnabled(bool enabled) override;
  void Blink(float size, int loops) override { UIButton::Blink(size, loops); }
  void StopBlink(bool resetTransform) override { UIButton::StopBlink(resetTransform); }

  // The click sound and OnSelected, then the player's operation of the button's type. The sound is
  // played once: by the base click.
  void OnClick() override;

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  // The base creation hook, the player, and the icon at 1 or 0.5 at once by the collider's state.
  void Awake() override;

  engine::Handle<Common::Logic::AudioPlayer> player;
};

}  // namespace Common::Interface

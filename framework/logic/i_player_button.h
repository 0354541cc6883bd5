#pragma once
// What the audio player needs of the buttons of its deck. The player buttons of the shared widgets
// implement it, so the player's logic does not depend on how a button looks or sounds.

namespace Common::Logic {

class IPlayerButton {
 public:
  // The operation of the player that the button's click calls.
  enum class ControlType { Play = 0, Pause = 1, Stop = 2, Rewind = 3, Forward = 4 };

  virtual ~IPlayerButton() = default;

  virtual ControlType Type() const = 0;
  // Enabled: tappable and fully visible. Disabled: its collider off and its look dimmed.
  virtual void SetIsEnabled(bool enabled) = 0;
  // An inviting pulse of the button's scale up to `size`; loops -1 pulses until stopped.
  virtual void Blink(float size, int loops) = 0;
  virtual void StopBlink(bool resetTransform) = 0;

 protected:
  IPlayerButton() = default;
  IPlayerButton(const IPlayerButton&) = default;
  IPlayerButton& operator=(const IPlayerButton&) = default;
};

}  // namespace Common::Logic

#pragma once
// The shell's sound on/off toggle, kept in the preferences under "volume_status" (1 while the sound is
// on) and applied to the master volume; the toggle is on while the sound is off.

#include <string_view>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tween/tweenable.h"
#include "engine/ui/ui_toggle.h"

namespace Common::Interface {

// Sits on the object of its toggle.
class UISoundButton : public engine::Behaviour, public engine::Tweenable {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UISoundButton";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr std::string_view VolumeKey = "volume_status";
  static constexpr float kFadeTime = 0.5f;

  // Taken at creation: the toggle on this object.
  engine::Handle<engine::UIToggle> toggle;
  // The master volume being faded to; tweened as "volume".
  float volume = 1;

  // The stored preference says the sound is on.
  static bool IsEnabled();

  // The toggle changed: the preference is saved at once and the master volume fades to the new state.
  void OnToggle(bool soundOff);

  bool ReadTweenProp(engine::Prop prop, engine::Vec4& value) const override;
  void WriteTweenProp(engine::Prop prop, const engine::Vec4& value) override;

 protected:
  // Writes "volume_status" as 1 when it is missing (the first start), sets the master volume from it
  // and shows it on the toggle.
  void Awake() override;

 private:
  engine::ScopedConnection toggleDelegate;
};

}  // namespace Common::Interface

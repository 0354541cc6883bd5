#include "framework/interface/ui_sound_button.h"

#include <string>

#include "engine/audio/audio_listener.h"
#include "engine/files/preferences.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace Common::Interface {

bool UISoundButton::IsEnabled() { return engine::Preferences::GetInt(VolumeKey, 1) == 1; }

void UISoundButton::OnToggle(bool soundOff) {
  engine::Preferences::SetInt(VolumeKey, soundOff ? 0 : 1);
  engine::Preferences::Save();
  engine::Tween::KillAll(*this);
  // Real time: the fade must end even while an activity has stopped the clock.
  engine::Tween::To(*this, engine::Prop::Volume, soundOff ? 0.f : 1.f, kFadeTime)
      .Unscaled()
      .OnUpdate([self = engine::Handle<UISoundButton>(this)] {
        if (auto* button = self.Get()) engine::AudioListener::SetVolume(button->volume);
      });
}

bool UISoundButton::ReadTweenProp(engine::Prop prop, engine::Vec4& value) const {
  if (prop != engine::Prop::Volume) return false;
  value.x = volume;
  return true;
}

void UISoundButton::WriteTweenProp(engine::Prop prop, const engine::Vec4& value) {
  if (prop == engine::Prop::Volume) volume = value.x;
}

void UISoundButton::Awake() {
  if (!engine::Preferences::HasKey(VolumeKey)) {
    engine::Preferences::SetInt(VolumeKey, 1);
    engine::Preferences::Save();
  }
  const bool on = IsEnabled();
  volume = on ? 1.f : 0.f;
  engine::AudioListener::SetVolume(volume);
  toggle = object().GetComponent<engine::UIToggle>();
  engine::UIToggle* t = toggle.Get();
  if (t == nullptr) return;
  engine::Handle<UISoundButton> self(this);
  toggleDelegate = t->onChange.Connect([self](bool value) {
    if (auto* button = self.Get()) button->OnToggle(value);
  });
  // What the toggle shows, not a new choice: no notification. Its start value too, should the toggle
  // be created after this button.
  t->startsActive = !on;
  t->SetValue(!on, engine::Notify::No);
}

}  // namespace Common::Interface

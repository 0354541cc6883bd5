#pragma once
// The menus' own sounds, from the clips config.xml names: a click for every button, tile and toggle
// the child taps, a star when the child comes back from an activity completed this time, and the
// theme, which plays while the menus show, dips under an open message dialog (the help) and gives way
// to the activity scenes. The sound setting silences all of it with the listener's volume.

#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/messages/message.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "framework/datamodel/activity_data.h"

class Config;

namespace Common::Interface {

class UIMessageDialog;

class UIMenuSounds : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UIMenuSounds";
  std::string_view TypeName() const override { return kTypeName; }

  // The configuration vars that name the clips (paths under the data folder, without ".mp3").
  static constexpr std::string_view kClickVar = "sound_click";
  static constexpr std::string_view kStarVar = "sound_star";
  static constexpr std::string_view kThemeVar = "music_theme";
  // The theme's volume in the menus and under the help, as an activity's music (Activity::LOOP_VOLUME,
  // Activity::MinVolume); it moves between them, and to silence, over kFadeTime seconds.
  static constexpr float kThemeVolume = 0.15f;
  static constexpr float kHelpVolume = 0.03f;
  static constexpr float kFadeTime = 0.5f;

  // Scene values: the source of the click and the star, the theme's source, the configuration whose
  // vars name the clips, and the dialog the theme dips under.
  engine::Handle<engine::AudioSource> effects;
  engine::Handle<engine::AudioSource> music;
  engine::Handle<Config> config;
  engine::Handle<UIMessageDialog> dialog;

  // The shell's sounds, or none (an activity run on its own, a test without the shell).
  static UIMenuSounds* Current();
  // The click of a tapped button; nothing before the clips are read.
  void PlayClick();
  void PlayStar();

  bool ClipsRead() const { return clipsRead; }
  // The volume the theme is moving to now.
  float ThemeTarget() const;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void ReadClips();
  // The star once the menus show again after an activity that was completed while it ran.
  void FollowActivities();

  std::shared_ptr<engine::AudioClip> click, star, theme;
  bool clipsRead = false;
  bool inActivity = false;
  bool completedBefore = false;
  Common::DataModel::ActivityDataPtr activity;
};

// On every button, tile and toggle of the menus: its tap clicks.
class UIClickSound : public engine::Cloneable<UIClickSound, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UIClickSound";
  std::string_view TypeName() const override { return kTypeName; }

  void OnClick();
  const engine::MessageTable& Messages() const override;
};

}  // namespace Common::Interface

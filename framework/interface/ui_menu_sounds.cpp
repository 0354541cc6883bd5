/*
 * One registered instance plays the click and star on one source and the theme on another. Its
 * Update first waits for the configuration and reads the clips, then watches the activity
 * controller's phase, and last moves the theme's volume a step towards its target. UIClickSound
 * components reach the instance through Current, so a click without one is silent.
 */
#include "framework/interface/ui_menu_sounds.h"

#include <algorithm>
#include <string>

#include "engine/files/files.h"
#include "engine/files/paths.h"
#include "engine/log/log.h"
#include "engine/time/clock.h"
#include "foundation/config/config.h"
#include "foundation/windows/ui_animated_window.h"
#include "framework/interface/ui_message_dialog.h"
#include "framework/logic/activity_controller.h"

namespace Common::Interface {

namespace {

// A handle and not a raw pointer, so Current gives null once the component is gone.
engine::Handle<UIMenuSounds>& Instance() {
  static engine::Handle<UIMenuSounds> instance;
  return instance;
}

// The clip a var names, or none, logged with the file it missed.
std::shared_ptr<engine::AudioClip> ReadClip(std::string_view var) {
  const std::string name = Config::Var(var).AsString();
  // An empty var means no sound is wanted and is not logged; a file that cannot be read or decoded
  // is.
  if (name.empty()) return nullptr;
  const std::string file = engine::Paths::Join(engine::Paths::ShippedDataFolder(), name + ".mp3");
  const auto bytes = engine::Files::ReadBytes(file);
  auto clip = bytes ? engine::AudioClip::FromMp3(*bytes, name) : nullptr;
  if (clip == nullptr)
    engine::log::Error("UIMenuSounds: no sound in \"" + file + "\" (" + std::string(var) + ")");
  return clip;
}

}  // namespace

UIMenuSounds* UIMenuSounds::Current() { return Instance().Get(); }

void UIMenuSounds::Awake() { Instance() = engine::Handle<UIMenuSounds>(this); }

void UIMenuSounds::OnDestroy() {
  // Only the registered instance clears the entry, so destroying an older one leaves its successor
  // in place.
  if (Instance().Get() == this) Instance() = {};
}

void UIMenuSounds::PlayClick() {
  if (engine::AudioSource* source = effects.Get(); source != nullptr && click != nullptr)
    source->PlayOneShot(click);
}

void UIMenuSounds::PlayStar() {
  if (engine::AudioSource* source = effects.Get(); source != nullptr && star != nullptr)
    source->PlayOneShot(star);
}

float UIMenuSounds::ThemeTarget() const {
  // A running activity outranks the dialog: the theme goes silent even with the help open.
  if (inActivity) return 0;
  const UIMessageDialog* shown = dialog.Get();
  const UIAnimatedWindow* window = shown != nullptr ? shown->Window() : nullptr;
  return window != nullptr && window->IsVisible() ? kHelpVolume : kThemeVolume;
}

void UIMenuSounds::ReadClips() {
  click = ReadClip(kClickVar);
  star = ReadClip(kStarVar);
  theme = ReadClip(kThemeVar);
  // Set even when a clip failed, or the files would be read and the error logged again on every
  // frame.
  clipsRead = true;
  if (engine::AudioSource* source = music.Get(); source != nullptr && theme != nullptr) {
    source->SetClip(theme);
    source->SetLoop(true);
    // Starting from silence lets Update fade the theme in.
    source->SetVolume(0);
  }
}

void UIMenuSounds::FollowActivities() {
  const Common::Logic::ActivityController* controller = Common::Logic::ActivityController::Instance();
  if (controller == nullptr) return;
  const bool now = controller->GetPhase() != Common::Logic::ActivityController::Phase::Idle;
  // Only a change of phase goes further, so the steps below run once on entering an activity and
  // once on leaving it.
  if (now == inActivity) return;
  inActivity = now;
  if (now) {
    activity = controller->CurrentActivityData();
    // Remembered on entry, so replaying an activity that was already completed earns no star.
    completedBefore = activity != nullptr && activity->Completed();
    return;
  }
  if (activity != nullptr && activity->Completed() && !completedBefore) PlayStar();
  activity = nullptr;
}

void UIMenuSounds::Update() {
  if (!clipsRead) {
    const Config* configuration = config.Get();
    if (configuration == nullptr || !configuration->Loaded()) return;
    ReadClips();
  }
  FollowActivities();
  engine::AudioSource* source = music.Get();
  if (source == nullptr || theme == nullptr) return;
  // Real time: the menus' music keeps its pace while an activity has stopped the clock.
  const float target = ThemeTarget();
  // The rate is 0.15 / 0.5 = 0.3 a second: a full fade takes 0.5 seconds, the dip from 0.15 to
  // 0.03 takes 0.4.
  const float step = kThemeVolume / kFadeTime * engine::Time::unscaledDeltaTime();
  const float volume = source->volume();
  // The clamp to the target keeps a long frame from overshooting and the volume from swinging
  // around it.
  const float next = volume < target ? std::min(target, volume + step) : std::max(target, volume - step);
  if (next != volume) source->SetVolume(next);
  // Play goes on from where a pause left it.
  if (next > 0 && !source->isPlaying()) {
    source->Play();
  } else if (next == 0 && target == 0 && source->isPlaying()) {
    // Paused only when silence is also the target, so the fade out is heard to its end first.
    source->Pause();
  }
}

void UIClickSound::OnClick() {
  if (UIMenuSounds* sounds = UIMenuSounds::Current()) sounds->PlayClick();
}

const engine::MessageTable& UIClickSound::Messages() const {
  static const engine::MessageTable table =
      engine::MessageTable::For<UIClickSound>(Behaviour::Messages(), {{"OnClick", &UIClickSound::OnClick}});
  return table;
}

}  // namespace Common::Interface

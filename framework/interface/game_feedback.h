#pragma once
// What the picture-choosing games share around their answers: a feedback sound on the activity's own
// source, the end of a game (applause, the pop-up text, completion, the way back), and the way out of
// data that cannot be played. It shows the pop-up text, so it lives with the widgets.

#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"

namespace Common::Interface {
class UIAnimatedText;
}

namespace Common::Logic {

class Activity;

// The applause plays at half volume.
inline constexpr float kApplauseVolume = 0.5f;
// The pop-up's growth and shrinking at the end of a game, seconds.
inline constexpr float kEndTextTime = 1;

// Replaces the source's clip and plays it at `volume`; nothing without a source.
void PlayFeedback(engine::AudioSource* source, std::shared_ptr<engine::AudioClip> clip, float volume = 1);

// The end of a game: the applause on `source` at half volume, the pop-up text, completion recorded,
// then the activity's return to the menus (after its return delay).
void EndGame(Activity& activity, engine::AudioSource* source, std::shared_ptr<engine::AudioClip> applause,
             Common::Interface::UIAnimatedText* text);

// Data the activity cannot play: logs `error` and, in the shell, leads the child back to the activity
// selector rather than leaving a dead screen.
void LeaveUnplayable(std::string_view error);

}  // namespace Common::Logic

#pragma once
// The play button: it starts the song and the choir, pauses them (fading the sound and the dance out
// over half a second) and resumes them; half a second before the song ends the activity is done.

#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_sprite.h"
#include "framework/interface/ui_animated_text.h"

namespace a_5_1_1::Logic {
class Activity_5_1_1;
class SheepsController;
}  // namespace a_5_1_1::Logic

namespace a_5_1_1::Interface {

class UINumberButton;

// On an object with a 2D collider.
class UIPlayButton : public engine::Cloneable<UIPlayButton, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_5_1_1.Interface.UIPlayButton";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr std::string_view playSpriteName = "controls/play";
  static constexpr std::string_view pauseSpriteName = "controls/pause";
  static constexpr float kFadeTime = 0.5f;
  // The activity is done this long before the song ends.
  static constexpr float kEndLead = 0.5f;
  static constexpr float kTextTime = 1.f;

  // Scene values.
  engine::Handle<Logic::SheepsController> sheepsController;
  engine::Handle<engine::AudioSource> audioSource;
  engine::Handle<engine::UISprite> controlSprite;
  engine::Handle<UINumberButton> numberOneButton;
  engine::Handle<UINumberButton> numberTwoButton;
  engine::Handle<UINumberButton> numberThreeButton;
  engine::Handle<Logic::Activity_5_1_1> activity;
  engine::Handle<Common::Interface::UIAnimatedText> aimatedText;

  bool IsPlaying() const { return isPlaying; }
  void SetIsPlaying(bool playing);
  bool IsFinished() const { return isFinished; }

  void OnClick();
  // The song's volume to `volume` in `time` seconds, then paused.
  void SetAudioSource(float volume, float time);
  // Every animator's speed to `speed` in `time` seconds.
  void SetSheepsSpeed(float speed, float time);
  void AnimateSheeps();

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 private:
  engine::Routine EndOfSong();
  void EnableNumbers(bool enabled);

  bool isPlaying = false;
  engine::RoutineRef endOfSong;
  bool isPause = false;
  bool isFirstTime = true;
  bool isFinished = false;
  engine::TweenRef fade;
};

}  // namespace a_5_1_1::Interface

/*
 * Plays answer sounds and runs the two ways out of a game: a finished one is marked complete
 * before it returns, an unplayable one goes back through the controller.
 */
#include "framework/interface/game_feedback.h"

#include <string>
#include <utility>

#include "engine/log/log.h"
#include "framework/interface/ui_animated_text.h"
#include "framework/logic/activity.h"
#include "framework/logic/activity_controller.h"

namespace Common::Logic {

void PlayFeedback(engine::AudioSource* source, std::shared_ptr<engine::AudioClip> clip, float volume) {
  if (source == nullptr) return;
  source->SetClip(std::move(clip));
  source->SetVolume(volume);
  source->Play();
}

void EndGame(Activity& activity, engine::AudioSource* source, std::shared_ptr<engine::AudioClip> applause,
             Common::Interface::UIAnimatedText* text) {
  // Without a source the applause is skipped, yet the steps below still run, so a silent scene can
  // finish too.
  PlayFeedback(source, std::move(applause), kApplauseVolume);
  if (text != nullptr) text->Show(kEndTextTime);
  activity.MarkAsCompleted();
  activity.Return();
}

void LeaveUnplayable(std::string_view error) {
  engine::log::Error(std::string(error));
  // With no controller initialized, the logged error is the whole effect.
  if (!ActivityController::Initialized()) return;
  if (ActivityController* controller = ActivityController::Instance()) {
    controller->UnloadActivity(ActivityController::ReturnMode::ActivitySelector);
  }
}

}  // namespace Common::Logic

/*
 * Keeps a list of audio sources running in step and picks the one to be heard by volume alone, so
 * changing instrument restarts nothing. The first source serves as the clock and gives the length.
 * SetVolume starts the sources while isPlaying is false, and StopAll clears that flag again.
 */
#include "activities/music/a_3_2_2/logic/audio_sources_controller.h"

namespace a_3_2_2::Logic {

float AudioSourcesController::Time() const {
  const auto* first = aSourceList.empty() ? nullptr : aSourceList.front().Get();
  return first != nullptr ? first->time() : 0.f;
}

float AudioSourcesController::Length() const {
  const auto* first = aSourceList.empty() ? nullptr : aSourceList.front().Get();
  return first != nullptr && first->clip() != nullptr ? first->clip()->Length() : 0.f;
}

void AudioSourcesController::PlayAll() {
  for (const auto& handle : aSourceList) {
    if (auto* source = handle.Get()) source->Play();
  }
}

// isPlaying is left as it was, so a later SetVolume does not restart sources that were already
// started.
void AudioSourcesController::PauseAll() {
  for (const auto& handle : aSourceList) {
    if (auto* source = handle.Get()) source->Pause();
  }
}

void AudioSourcesController::StopAll() {
  for (const auto& handle : aSourceList) {
    if (auto* source = handle.Get()) source->Stop();
  }
  isPlaying = false;
}

void AudioSourcesController::SetVolume(int index) {
  if (!isPlaying) {
    PlayAll();
    isPlaying = true;
  }
  // An index outside the list, such as -1, silences every source.
  for (std::size_t i = 0; i < aSourceList.size(); ++i) {
    if (auto* source = aSourceList[i].Get()) source->SetVolume(static_cast<int>(i) == index ? 1.f : 0.f);
  }
}

void AudioSourcesController::ToggleLoop(bool enabled) {
  for (const auto& handle : aSourceList) {
    if (auto* source = handle.Get()) source->SetLoop(enabled);
  }
}

}  // namespace a_3_2_2::Logic

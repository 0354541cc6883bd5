#pragma once
// The band's track player: one source per instrument, every track of the same length, started together
// so that they stay in step; a slot lets one of them be heard by setting the others' volume to 0.

#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace a_3_2_2::Logic {

class AudioSourcesController : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "a_3_2_2.Logic.AudioSourcesController";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values: source i - 1 plays the whole track of instrument i.
  std::vector<engine::Handle<engine::AudioSource>> aSourceList;

  const std::vector<engine::Handle<engine::AudioSource>>& ASourceList() const { return aSourceList; }
  bool IsPlaying() const { return isPlaying; }
  // The play position of the first track, in seconds; 0 without one.
  float Time() const;
  // The length of the first track's clip; 0 without one.
  float Length() const;

  void PlayAll();
  void PauseAll();
  void StopAll();
  // Starts the tracks when they are not yet running, then leaves only track `index` audible. Every
  // change meets the mixer at the end of the frame, so tracks started here share their first sample.
  void SetVolume(int index);
  void ToggleLoop(bool enabled);

  void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(aSourceList); }

 private:
  bool isPlaying = false;
};

}  // namespace a_3_2_2::Logic

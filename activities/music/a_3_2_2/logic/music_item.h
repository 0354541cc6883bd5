#pragma once
// The tile placed in a slot of a bar: the instrument's picture, fading in, and the clip of its window on
// its own audio source. What is heard comes from the track player: the slot's window of the running
// tracks, with only its instrument audible.

#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_texture.h"
#include "foundation/ui/stretch_texture.h"

namespace a_3_2_2::Logic {

class Activity_3_2_2;
class AudioSourcesController;

enum class InstrumentType { Flaute = 1, Guitar = 2, Oboe = 3, Tuba = 4, Violin = 5 };

class MusicItem : public engine::Cloneable<MusicItem, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_3_2_2.Logic.MusicItem";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kFadeDelay = 0.1f;
  static constexpr float kFadeTime = 0.5f;

  // Scene values.
  engine::Handle<engine::UITexture> uiTexture;
  engine::Handle<StretchTexture> stretch;

  // Appends the item to the activity's list, whose place gives its window in the bar.
  void Init(int instrumentId, engine::TexturePtr texture, std::shared_ptr<engine::AudioClip> audioClip,
            AudioSourcesController* controller, InstrumentType instrumentType, Activity_3_2_2& owner);

  int Id() const { return id; }
  InstrumentType Instrument() const { return instrument; }
  int Index() const { return index; }
  const std::shared_ptr<engine::AudioClip>& AudioClip() const { return audioClip; }

  // One window's length, set at each play.
  float Length() const { return length; }
  void SetLength(float value) { length = value; }
  // How far the tracks are through this item's window, 0 to 1.
  float NormalizedTime() const;
  // The window is over, or the tracks wrapped to their start since the last check.
  bool HasEnded() const;

  // Makes its instrument the one heard, and takes the tracks' position.
  void Play();
  void Refresh();
  void Stop() {}

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 private:
  float Time() const;

  int id = 0;
  InstrumentType instrument = InstrumentType::Flaute;
  std::shared_ptr<engine::AudioClip> audioClip;
  engine::Handle<AudioSourcesController> aSourceController;
  int index = 0;
  float length = 0;
  float previousTime = 0;
};

}  // namespace a_3_2_2::Logic

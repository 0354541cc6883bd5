#pragma once
// Activity 3.1.1, the robot's piano: taps on thirteen keys send a robot arm to press them and write
// their notes on a stave; play plays the notes back in order, clear wipes the stave. Free play: every
// press of play marks the activity completed, and the child leaves with the header's back button.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "framework/interface/ui_button.h"
#include "framework/logic/activity.h"

namespace a_3_1_1::Interface {
class UIPianoKey;
}

namespace a_3_1_1::Logic {

class Stave;

struct KeyData {
  int Id = 0;
};

// config.xml lists the clips "1" to "13": key k sounds clip k.
//
// A playback owns the keys and both buttons from its start to its end: a key's timed reset still
// turns the key white but leaves it and the buttons off, play and clear take no tap, and the end of
// the playback gives them back.
class Activity_3_1_1 : public Common::Logic::Activity {
 public:
  static constexpr std::string_view kTypeName = "a_3_1_1.Logic.Activity_3_1_1";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr int kKeyCount = 13;

  // Scene values.
  engine::Handle<engine::Object> keysContainer;
  engine::Handle<engine::AudioSource> pianoAudio;
  engine::Handle<Stave> stave;
  engine::Handle<Common::Interface::UIButton> playButton;
  engine::Handle<Common::Interface::UIButton> clearButton;
  float waitFactorBetweenKeys = 1;

  const std::vector<engine::Handle<Interface::UIPianoKey>>& Keys() const { return keys; }
  const std::vector<KeyData>& Data() const { return data; }
  bool Playing() const { return playing; }

  // The clip of key `id`; none for a key without one.
  std::shared_ptr<engine::AudioClip> GetClip(int keyId) const;
  // Writes the key's note, unless the stave is full or clearing.
  void AddKey(int keyId);
  // Marks the activity completed and plays the notes back. Nothing while a playback runs.
  void PlaySequence();
  // Empties the sequence and clears the stave.
  void ClearSequence();
  // Play and clear on, unless a playback holds them.
  void EnableButtons();
  void ToggleKeys(bool enabled);

  void DoReset() override {}
  void Validate() override {}
  void OnActivityLoaded() override;

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  // The keys under the container, inactive ones included.
  void Awake() override;

 private:
  void SetButtons(bool enabled);
  engine::Routine DoPlay();

  std::vector<engine::Handle<Interface::UIPianoKey>> keys;
  std::vector<std::shared_ptr<engine::AudioClip>> clips;
  std::vector<KeyData> data;
  bool playing = false;
};

}  // namespace a_3_1_1::Logic

#pragma once
// One sheep of the choir: its voice runs with the others from the first tap, heard only once it has
// been tapped; a tap on a heard sheep mutes it over half a second, another brings it back. While heard,
// its mouth follows its voice's timing table.

#include <string_view>

#include "activities/music/a_3_2_3/datamodel/songs_data.h"
#include "engine/audio/audio_source.h"
#include "engine/messages/message.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "framework/interface/sheep_animation_controller.h"

namespace a_3_2_3::Logic {

class Activity_3_2_3;

class Singer : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "a_3_2_3.Logic.Singer";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr int kMouthClosed = 0;
  static constexpr int kSinging = 1;
  static constexpr float kVolumeTime = 0.5f;

  // Scene values.
  int id = 0;
  engine::Handle<Activity_3_2_3> activity;
  engine::Handle<engine::AudioSource> song;
  engine::Handle<Common::Logic::SheepAnimationController> sheepAnims;
  engine::Handle<engine::Collider2D> singerCollider;

  engine::AudioSource* Song() const { return song.Get(); }
  Common::Logic::SheepAnimationController* SheepAnims() const { return sheepAnims.Get(); }
  bool Clicked() const { return clicked; }
  bool Paused() const { return paused; }
  bool IsFinished() const { return isFinished; }
  void SetFinished(bool finished) { isFinished = finished; }
  bool IsPlaying() const;

  // Its timing table, and its voice from the activity's clips.
  void Init(const DataModel::SongData& data);
  void OnClick();
  void Play(float volume);
  void Toggle();
  void AnimateVolume(float volume);
  void EnableCollider(bool state);
  void Pause() { AnimateVolume(0); }
  void Resume() { AnimateVolume(1); }

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  // The mouth.
  void Update() override;

 private:
  DataModel::SongData songData;
  bool clicked = false;
  bool paused = true;
  bool isFinished = false;
};

}  // namespace a_3_2_3::Logic

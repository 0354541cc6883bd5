#pragma once
// Activity 5.3.3, dance speeds: a dial chooses the speed (1 slow, 2 middle, 3 fast) and the play
// panel starts and stops the music of that speed, which the dancer dances to and two musician sheep
// play along with. The music starts over at its end until it is stopped. Every play marks the
// activity completed; it never returns by itself.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"
#include "framework/interface/sheep_animation_controller.h"
#include "framework/logic/activity.h"

namespace a_5_3_3::Logic {

class Collision;

// Data: the clips "music_1" to "music_3"; the vars "pitch1" to "pitch3" (the click's pitch, only
// "pitch2" asked for) and "vel1" to "vel3".
class Activity_5_3_3 : public Common::Logic::Activity {
 public:
  static constexpr std::string_view kTypeName = "a_5_3_3.Logic.Activity_5_3_3";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr int kPlaying = 1;  // the musicians' animations
  static constexpr int kIdle = 2;

  // Scene values.
  engine::Handle<Common::Logic::SheepAnimationController> sheepGuitar;
  engine::Handle<Common::Logic::SheepAnimationController> sheepDrums;
  engine::Handle<Collision> panelCollider;
  std::shared_ptr<engine::AudioClip> selectorClick;
  std::shared_ptr<engine::AudioClip> applause;
  engine::Handle<engine::Animator> anim;            // the dancer, with the triggers "dance" and "idle"
  engine::Handle<engine::AudioSource> audioSource;  // the music and the clicks

  int Velocity() const { return velocity; }
  bool FirstTime() const { return firstTime; }
  bool Idle() const { return idle; }

  void OnActivityLoaded() override;
  void DoReset() override {}
  void Validate() override {}
  void OnUnloadStarted(Common::Logic::ActivityController& sender) override;

  void Play();
  void Pause(bool isEnd);
  void SetVelocity(int position) { velocity = position; }
  void SetClickSound();
  float SetMusicPitch(int speed) const;

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Start() override;

 private:
  engine::Routine MusicEnds();
  engine::Routine ApplausesEnd();
  // Not called by the activity: kept for what the scene may wire to them.
  void PlayApplauses();
  float SetSeconds(int speed) const;
  void PlaySheep(int stop, int play);

  std::vector<std::shared_ptr<engine::AudioClip>> rockMusicList;
  const int danceHash = engine::Animator::StringToHash("dance");
  const int idleHash = engine::Animator::StringToHash("idle");
  bool firstTime = true;
  bool idle = false;
  int velocity = 1;
};

}  // namespace a_5_3_3::Logic

#pragma once
// Activity 6.1.3, inviting sheep to the dance: the child opens the stage's curtains by a tap or by
// rubbing, taps the sheep behind them and the song and the dance start. A while later a newcomer
// peeks in from a side; a tap on a dancer stops the song, the dancer whistles and the newcomer walks
// in, and the dance starts again with one more. After the last has joined and danced: applause, the
// end text, the curtains close, completion and the way back.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"
#include "framework/interface/ui_animated_text.h"
#include "framework/logic/activity.h"

namespace a_6_1_3::Interface {
class Curtain;
class Sheep;
}  // namespace a_6_1_3::Interface

namespace a_6_1_3::Logic {

// It reads no data of its own: everything is the scene's.
class Activity_6_1_3 : public Common::Logic::Activity {
 public:
  static constexpr std::string_view kTypeName = "a_6_1_3.Logic.Activity_6_1_3";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kApplauseVolume = 0.5f;

  // Scene values. Sheep 0 is the one behind the curtains; the others join in their order.
  engine::Handle<Interface::Curtain> curtain;
  std::vector<engine::Handle<Interface::Sheep>> sheeps;
  engine::Handle<Common::Interface::UIAnimatedText> animatedText;
  engine::Handle<engine::AudioSource> audioSource;  // the song, then the applause
  std::shared_ptr<engine::AudioClip> songClip;
  std::shared_ptr<engine::AudioClip> applauseClip;
  float newSheepTime = 5;
  float applauseTime = 5;
  float closeTime = 3;

  int CurrentSheep() const { return currentSheep; }
  bool IsDancing() const { return dancing; }
  bool TutorialInitialized() const { return tutorialInitialized; }

  void SheepOnClick(Interface::Sheep& sender);
  // The colliders of sheeps 0 to currentSheep.
  void EnableSheeps(bool enabled);
  void Dancing();
  void LoadScene();

  void DoReset() override {}
  void Validate() override {}
  void OnActivityLoaded() override;

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 private:
  Interface::Sheep* SheepAt(int index) const;
  engine::Routine NewSheep();
  engine::Routine Applause();

  int currentSheep = 0;
  bool dancing = false;
  bool tutorialInitialized = false;
  std::vector<engine::ScopedConnection> connections_;
};

}  // namespace a_6_1_3::Logic

#pragma once
// One flock: as many of its sheep as the round's number walk in from the left side of the screen to
// their place, cheer one after another after a right sum, turn round and walk out again.

#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_camera.h"

namespace a_2_3_2::Logic {

class Activity_2_3_2;
class Arrow;
class Sheep;

class SheepGroup : public engine::Cloneable<SheepGroup, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_2_3_2.Logic.SheepGroup";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kWalkTime = 3.f;
  // From the place off the left side to the flock's place, in scene units.
  static constexpr float kWalkDistance = 1700.f;
  static constexpr float kCheerGap = 0.05f;

  SheepGroup() = default;
  // A copy keeps the scene values, never the listeners nor the round.
  SheepGroup(const SheepGroup& other);

  // Scene values.
  engine::Handle<Activity_2_3_2> activity;
  std::vector<engine::Handle<Arrow>> buttons;    // on once the flock stands, off while it moves or cheers
  engine::Handle<engine::Object> sheepMovement;  // carries the sheep; its place is local x 0
  engine::Handle<engine::AudioSource> fxSound;   // the footsteps
  engine::Handle<engine::UICamera> uiCamera;
  engine::Handle<engine::Object> point;  // the front of the flock: the steps sound while it is in view
  std::vector<engine::Handle<Sheep>> sheepList;  // put in any order, ordered by id at creation

  engine::Event<> OnInit;
  engine::Event<> OnFinishedIn;
  engine::Event<> OnFinishedOut;

  bool GroupFinishIn = false;
  bool GroupFinishOut = false;

  bool Initialized() const { return initialized; }
  int SheepCount() const { return static_cast<int>(sheepList.size()); }
  int NumberSheeps() const { return numberSheeps; }

  // Shows the first `n` sheep walking and brings them in.
  void Activate(int n);
  void PlayCorrect();
  // 1: in to the flock's place; 0: out to the left side.
  void MoveSheepGroup(int direction);
  void ToggleButtons(bool enabled);
  void ResetInOutFlags();

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;

 private:
  Sheep* At(int index) const;
  bool PointInView() const;
  void FinishIn();
  void FinishOut();
  void AnimationHappyOnCompleted();
  void HappyAnimationEventUnsubscribe();
  void PlayGoOut();
  engine::Routine PlayHappyAndWait(int count);

  int numberSheeps = 0;
  int finishedAnimations = 0;
  bool initialized = false;
  bool playing = false;
  std::vector<engine::ScopedConnection> happyConnections;
};

}  // namespace a_2_3_2::Logic

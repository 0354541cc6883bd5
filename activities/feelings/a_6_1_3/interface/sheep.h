#pragma once
// A sheep of the dance, driven by an animator with the triggers "Dance", "Idle", "Whistle" and
// "Walk". A tap raises OnClickHandler. A newcomer waits off the stage, peeks in, and once whistled
// for walks in to its stop point, where it starts the next dance.

#include <memory>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/events/event.h"
#include "engine/math/math.h"
#include "engine/messages/message.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "framework/interface/ui_tutorial_item.h"

namespace a_6_1_3::Logic {
class Activity_6_1_3;
}

namespace a_6_1_3::Interface {

// On the sheep's object, with its 2D collider, its animator and an audio source. `group` is the
// child that carries the picture: it is turned to face one way or the other.
class Sheep : public engine::Cloneable<Sheep, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_6_1_3.Interface.Sheep";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kMoveTime = 0.5f;
  static constexpr float kTurnTime = 1;
  static constexpr float kWalkWait = 3;

  // Scene values.
  engine::Handle<Logic::Activity_6_1_3> activity;
  engine::Handle<engine::Object> group;
  std::shared_ptr<engine::AudioClip> whistleClip;
  std::shared_ptr<engine::AudioClip> walkClip;
  bool fromLeftSide = false;
  float StopPoint = 0;  // the local x where a walking newcomer stops
  float velocity = 0.25f;
  float peekDistance = 0.3f;  // how far in toward the stage it peeks
  engine::Handle<Common::Interface::UITutorialItem> tutorialItem;

  engine::Event<Sheep&> OnClickHandler;

  bool FromLeftSide() const { return fromLeftSide; }
  Common::Interface::UITutorialItem* TutorialItem() const { return tutorialItem.Get(); }
  bool Walking() const { return walking; }
  engine::Vec3 ShowPosition() const { return showPosition; }
  engine::Vec3 HidePosition() const { return hidePosition; }

  void EnableCollider(bool enabled);
  void Show();
  void Hide();
  void HideFinish();
  void Stop();
  void ToIdle(bool startDancing);
  void ToDance();
  void ToRotate();
  // Timed steps: the tapped dancer whistles for `other`, and the newcomer walks in for `whistler`.
  void StartWhistle(Sheep& other);
  void StartWalk(Sheep& whistler);

  void OnClick();

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Routine ToWhistle(engine::Handle<Sheep> other);
  engine::Routine ToWalk(engine::Handle<Sheep> whistler);
  void Trigger(std::string_view name);
  void Face(float yRotation, float z);

  engine::Handle<engine::Animator> animator;
  engine::Vec3 hidePosition;
  engine::Vec3 showPosition;
  float factor = -1;
  bool walking = false;
  bool walkStop = false;
  engine::Handle<Sheep> sheepWhoWhistled;
};

}  // namespace a_6_1_3::Interface

/*
 * Plays one sheep's part in the dance, while the activity decides whose turn it is. A tap only
 * raises OnClickHandler; the activity answers with StartWhistle on the tapped sheep, which in turn
 * calls StartWalk on the newcomer. Update moves the newcomer while `walking` is set, and Stop ends
 * the walk and goes through ToIdle back to the activity's Dancing.
 */
#include "activities/feelings/a_6_1_3/interface/sheep.h"

#include "activities/feelings/a_6_1_3/logic/activity_6_1_3.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider2d.h"
#include "engine/time/clock.h"
#include "engine/tween/tween.h"

namespace a_6_1_3::Interface {

namespace {
constexpr float kFacingAway = -180;
}  // namespace

const engine::MessageTable& Sheep::Messages() const {
  static const engine::MessageTable table =
      engine::MessageTable::For<Sheep>(Behaviour::Messages(), {{"OnClick", &Sheep::OnClick}});
  return table;
}

void Sheep::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(activity);
  visitor(group);
  visitor(tutorialItem);
  visitor(animator);
  visitor(sheepWhoWhistled);
}

void Sheep::Awake() {
  animator = object().GetComponent<engine::Animator>();
  EnableCollider(false);
  hidePosition = transform().localPosition();
  // The sign of the way in, for peeking and walking alike. With the scene's values a sheep waiting
  // at 1400 peeks in by 560 to 840, and one waiting at -1400 to -840.
  factor = fromLeftSide ? 1.f : -1.f;
  showPosition = hidePosition;
  showPosition.x += factor * peekDistance;
  walking = false;
  walkStop = false;
  if (auto* hint = tutorialItem.Get()) hint->object().SetActive(false);
}

void Sheep::OnClick() { OnClickHandler.Raise(*this); }

void Sheep::EnableCollider(bool enabled) {
  if (auto* collider = object().GetComponent<engine::Collider2D>()) collider->SetEnabled(enabled);
}

void Sheep::Trigger(std::string_view name) {
  if (auto* own = animator.Get()) own->SetTrigger(name);
}

void Sheep::Face(float yRotation, float z) {
  auto* turned = group.Get();
  if (turned == nullptr) return;
  engine::Vec3 at = turned->transform().localPosition();
  at.z = z;
  turned->transform().SetLocalPosition(at);
  turned->transform().SetLocalEulerAngles({0, yRotation, 0});
}

void Sheep::Show() { engine::Tween::To(transform(), engine::Prop::LocalPosition, showPosition, kMoveTime); }

void Sheep::Hide() {
  const engine::Handle<Sheep> self(this);
  engine::Tween::To(transform(), engine::Prop::LocalPosition, hidePosition, kMoveTime).OnComplete([self] {
    if (auto* sheep = self.Get()) sheep->HideFinish();
  });
}

void Sheep::HideFinish() {
  if (fromLeftSide) transform().SetLocalEulerAngles({0, 0, 0});
}

void Sheep::ToDance() { Trigger("Dance"); }

void Sheep::ToRotate() { Face(kFacingAway, 0); }

void Sheep::ToIdle(bool startDancing) {
  Trigger("Idle");
  // The frames face right, so a sheep from the left walks in unturned; here it is turned to face
  // left like the others.
  if (fromLeftSide) {
    if (auto* turned = group.Get()) turned->transform().SetLocalEulerAngles({0, kFacingAway, 0});
  }
  if (walkStop) {
    walkStop = false;
    if (auto* game = activity.Get()) game->EnableSheeps(true);
  }
  // Dancing comes last: its Dance trigger has to follow the Idle one above, and it switches the
  // colliders off until the next newcomer peeks in.
  if (startDancing) {
    if (auto* game = activity.Get()) game->Dancing();
  }
}

void Sheep::StartWhistle(Sheep& other) {
  StartCoroutine("ToWhistle", ToWhistle(engine::Handle<Sheep>(&other)));
}

void Sheep::StartWalk(Sheep& whistler) { StartCoroutine("ToWalk", ToWalk(engine::Handle<Sheep>(&whistler))); }

engine::Routine Sheep::ToWhistle(engine::Handle<Sheep> other) {
  const Sheep* newcomer = other.Get();
  if (newcomer != nullptr && !newcomer->FromLeftSide()) {
    // It turns toward the newcomer coming from the right.
    Face(0, -1);
    co_await engine::WaitSeconds(kTurnTime);
  } else {
    co_await engine::WaitSeconds(0);
  }
  Trigger("Whistle");
  if (auto* source = object().GetComponent<engine::AudioSource>();
      source != nullptr && whistleClip != nullptr)
    source->PlayOneShot(whistleClip);
  // Looked up again, because the newcomer may have gone during the wait.
  if (Sheep* next = other.Get()) next->StartWalk(*this);
}

engine::Routine Sheep::ToWalk(engine::Handle<Sheep> whistler) {
  co_await engine::WaitSeconds(kWalkWait);
  sheepWhoWhistled = whistler;
  if (auto* source = object().GetComponent<engine::AudioSource>()) {
    source->SetClip(walkClip);
    source->Play();
  }
  Trigger("Walk");
  walking = true;
}

void Sheep::Update() {
  if (!walking) return;
  engine::Vec3 at = transform().localPosition();
  at.x += velocity * factor * engine::Time::deltaTime();
  // The position is held at the stop point so that a long frame can't carry the sheep past it: at
  // 300 a second, a frame of 0.05 seconds takes it from 140 to 125, which is set back to 130.
  const bool arrived = fromLeftSide ? at.x >= StopPoint : at.x <= StopPoint;
  if (arrived) at.x = StopPoint;
  transform().SetLocalPosition(at);
  if (arrived) Stop();
}

void Sheep::Stop() {
  if (auto* source = object().GetComponent<engine::AudioSource>()) source->Stop();
  walking = false;
  walkStop = true;
  ToIdle(true);
  // Only a newcomer from the right made the whistler turn in ToWhistle, so only then is it turned
  // back.
  if (!fromLeftSide) {
    if (Sheep* whistler = sheepWhoWhistled.Get()) whistler->ToRotate();
  }
}

}  // namespace a_6_1_3::Interface

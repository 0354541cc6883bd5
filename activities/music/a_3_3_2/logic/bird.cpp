/*
 * Drives one bird through singing, idling and flying by switching animations, tweening its object
 * and playing its call. Init has to run first: it records the resting place that Jump, Scape and
 * Return work from, gives the source its clip and hooks the end of the singing animation. A tap
 * goes to the activity, and an accepted one starts Sing; when that animation ends,
 * SingAnimationCompleted puts the bird back to idle and may open the colliders for the next tap.
 */
#include "activities/music/a_3_3_2/logic/bird.h"

#include "activities/music/a_3_3_2/logic/activity_3_3_2.h"
#include "activities/music/a_3_3_2/logic/birds_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace a_3_3_2::Logic {

const engine::MessageTable& Bird::Messages() const {
  static const engine::MessageTable table =
      engine::MessageTable::For<Bird>(Behaviour::Messages(), {{"OnClick", &Bird::OnClick}});
  return table;
}

void Bird::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(activity);
  visitor(birdCollider);
  visitor(birdController);
  visitor(birdsController);
}

void Bird::Init() {
  const engine::Vec3 position = object().transform().localPosition();
  orig_x = position.x;
  orig_y = position.y;
  if (auto* source = object().GetComponent<engine::AudioSource>()) {
    // The clip is looked up by the bird's number as text: bird 2 asks for "2".
    if (auto* owner = activity.Get()) source->SetClip(owner->Audio(std::to_string(id)));
  }
  auto* controller = birdController.Get();
  auto* sing = controller != nullptr ? controller->Get(kSinging) : nullptr;
  if (sing == nullptr) return;
  engine::Handle<Bird> self(this);
  // Dropping the former connection first keeps a second Init from running SingAnimationCompleted
  // twice per song.
  singConnection_.Disconnect();
  singConnection_ = sing->OnCompleted.Connect([self](Common::Interface::UITextureAnimation&) {
    if (auto* bird = self.Get()) bird->SingAnimationCompleted();
  });
}

void Bird::OnClick() {
  auto* owner = activity.Get();
  if (owner == nullptr) return;
  if (auto* birds = birdsController.Get()) birds->StopBlink();
  owner->EnableTutorialItems(false);
  // Closed before the check, so that a second tap cannot land while the accepted bird is still
  // singing.
  owner->BirdColliders(false);
  if (owner->CheckBird(id)) {
    clickSing = true;
    Sing();
  }
}

void Bird::Sing() {
  if (auto* controller = birdController.Get()) {
    // One picture at a time: the song takes the widget from the idle loop until it ends.
    controller->Stop(kIdle, false);
    controller->Play(kSinging, true, true);
  }
  Jump();
  if (auto* source = object().GetComponent<engine::AudioSource>()) {
    source->Stop();
    source->Play();
  }
}

void Bird::Jump() {
  // Six yoyo legs of 0.1 s make three hops in 0.6 s, and the even count ends on the way down. The
  // target counts from orig_y, so repeated hops do not climb.
  engine::Tween::To(object(), engine::Prop::LocalPositionY, orig_y + kJumpHeight, kJumpTime)
      .Ease(engine::Ease::Linear)
      .Loops(kJumpLoops, engine::LoopType::Yoyo);
}

void Bird::Idle() {
  if (auto* controller = birdController.Get()) {
    // A song or a flight under way keeps the widget; SingAnimationCompleted and StopFlyanim start
    // the idle loop themselves.
    if (controller->IsPlaying(kSinging) || controller->IsPlaying(kFlying)) return;
    controller->Play(kIdle, true, true);
  }
}

void Bird::SingAnimationCompleted() {
  if (auto* controller = birdController.Get()) controller->Play(kIdle, true, true);
  auto* owner = activity.Get();
  // clickSing marks a song begun by a tap; while it is false the activity is not asked and the
  // colliders stay as they are.
  if (clickSing && owner != nullptr && !owner->CorrectSequence()) {
    owner->BirdColliders(true);
    clickSing = false;
  }
}

void Bird::Scape() {
  if (auto* controller = birdController.Get()) {
    controller->Stop(kIdle, false);
    controller->Stop(kSinging, false);
    controller->Play(kFlying, true, true);
  }
  if (auto* source = object().GetComponent<engine::AudioSource>()) {
    source->Stop();
    source->Play();
  }
  // Birds 0 and 3 leave to the left, the others to the right: from x = -540 bird 0 heads for -940,
  // from -180 bird 1 heads for 220.
  const float dx = id == 0 || id == 3 ? -kFlight.x : kFlight.x;
  // Ends a hop still running, which would pull on the same position; it has to come before the
  // flight is created.
  engine::Tween::KillAll(object());
  engine::Tween::To(object(), engine::Prop::LocalPosition, engine::Vec3{orig_x + dx, orig_y + kFlight.y, 0},
                    kFlightTime)
      .Ease(engine::Ease::Linear);
}

void Bird::Return() {
  // The flight lasts 2 s, so the callback holds a handle and does nothing if the bird has gone by
  // then.
  engine::Handle<Bird> self(this);
  engine::Tween::To(object(), engine::Prop::LocalPosition, engine::Vec3{orig_x, orig_y, 0}, kFlightTime)
      .Ease(engine::Ease::Linear)
      .OnComplete([self] {
        if (auto* bird = self.Get()) bird->StopFlyanim();
      });
}

void Bird::StopFlyanim() {
  if (auto* controller = birdController.Get()) {
    controller->Stop(kFlying, true);
    controller->Play(kIdle, true, true);
  }
}

void Bird::EnableCollider(bool state) {
  if (auto* collider = birdCollider.Get()) collider->SetEnabled(state);
}

}  // namespace a_3_3_2::Logic

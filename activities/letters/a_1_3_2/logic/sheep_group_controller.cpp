/*
 * Moves the flock and the steered sheep through a cycle of chained tweens. The flock walks from
 * point 0 to point 1, the steered sheep leaves it for its start point and control is handed over;
 * on a complete word the sheep returns and the flock runs to point 2. There the caller's callback
 * runs, and unless the game is finished the walk starts again from point 0. Each stage starts the
 * next from its completion callback, so a stage that returns early ends the chain. Callbacks hold
 * handles and look the group up again, since it may be gone when a tween ends.
 */
#include "activities/letters/a_1_3_2/logic/sheep_group_controller.h"

#include "activities/letters/a_1_3_2/logic/game_logic.h"
#include "activities/letters/a_1_3_2/logic/sheep_controller.h"
#include "engine/tween/tween.h"

namespace a_1_3_2::Logic {

void SimpleSheepController::Awake() {
  // The resting height is read once here, before any jump, and Jump measures from it.
  defaultPosY = object().transform().localPosition().y;
  if (anim.Get() == nullptr) anim = object().GetComponent<Common::Logic::SheepAnimationController>();
}

void SimpleSheepController::Run() {
  running = true;
  if (auto* a = anim.Get()) {
    a->Stop(kStop, false);
    a->Play(kRunLeftRight, true, true);
  }
}

void SimpleSheepController::Stop() {
  running = false;
  if (auto* a = anim.Get()) {
    a->Stop(kRunLeftRight, false);
    a->Play(kStop, true, true);
  }
}

// Goes back to the resting height before each jump. Starting from the current height, a jump begun
// in mid-air would lift the sheep for good: with rest 0 and offset 30, one begun at 20 would
// return to 20.
void SimpleSheepController::Jump() {
  engine::Transform& t = object().transform();
  engine::Tween::KillAll(t);
  const engine::Vec3 at = t.localPosition();
  t.SetLocalPosition({at.x, defaultPosY, at.z});
  engine::Tween::To(t, engine::Prop::LocalPositionY, defaultPosY + offset, jumpTime)
      .Delay(jumpDelay)
      .Ease(engine::Ease::Linear)
      .Loops(loops, engine::LoopType::Yoyo);
}

void SheepGroupController::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(sheepContainer);
  visitor(sheepStartPoint);
  visitor(sheepController);
  visitor(boundary);
  visitor(target);
  visitor(gameLogic);
  visitor(joystick);
  visitor(tutorialItem);
  visitor(points);
  visitor(simpleSheepControllerList);
}

// Gives a world position; an index past the list or an empty handle gives the zero vector.
engine::Vec3 SheepGroupController::Point(std::size_t i) const {
  const auto* point = i < points.size() ? points[i].Get() : nullptr;
  return point != nullptr ? point->transform().position() : engine::Vec3{};
}

void SheepGroupController::Start() { StartCoroutine(Begin()); }

engine::Routine SheepGroupController::Begin() {
  // Rebuilt from the children, so entries already in the list are not doubled.
  simpleSheepControllerList.clear();
  for (SimpleSheepController* sheep : object().GetComponentsInChildren<SimpleSheepController>(true)) {
    simpleSheepControllerList.emplace_back(sheep);
  }
  // Steering stays off until MoveMainSheepToInitPoint has finished, or input would move the sheep
  // while the flock walks in.
  if (auto* sheep = sheepController.Get()) sheep->SetCanMove(false);
  if (auto* container = sheepContainer.Get()) container->transform().SetPosition(Point(0));
  co_await engine::WaitSeconds(kFirstDelay);
  const engine::Handle<SheepGroupController> self(this);
  MoveToFirstPoint([self] {
    if (auto* group = self.Get()) group->MoveMainSheepToInitPoint();
  });
}

void SheepGroupController::Run() {
  for (const auto& sheep : simpleSheepControllerList) {
    if (auto* s = sheep.Get()) s->Run();
  }
}

void SheepGroupController::Stop() {
  for (const auto& sheep : simpleSheepControllerList) {
    if (auto* s = sheep.Get()) s->Stop();
  }
}

void SheepGroupController::Jump() {
  for (const auto& sheep : simpleSheepControllerList) {
    if (auto* s = sheep.Get()) s->Jump();
  }
}

// The speed is in units a second, not a duration: 600 units at speed 300 take two seconds. The
// steered sheep is set running along with the flock.
void SheepGroupController::MoveToFirstPoint(Callback callback) {
  auto* container = sheepContainer.Get();
  if (container == nullptr) return;
  Run();
  if (auto* sheep = sheepController.Get()) sheep->Run();
  const engine::Handle<SheepGroupController> self(this);
  engine::Tween::To(container->transform(), engine::Prop::Position, Point(1), speed)
      .SpeedBased()
      .Ease(engine::Ease::Linear)
      .OnComplete([self, callback = std::move(callback)] {
        auto* group = self.Get();
        if (group == nullptr) return;
        // Stops only the flock; the steered sheep keeps running into the next stage.
        group->Stop();
        if (callback) callback();
      });
}

void SheepGroupController::MoveMainSheepToInitPoint() {
  auto* sheep = sheepController.Get();
  auto* start = sheepStartPoint.Get();
  if (sheep == nullptr || start == nullptr) return;
  engine::Transform& t = sheep->object().transform();
  // From here the sheep's local position is relative to the boundary, the space in which its
  // limits are checked.
  sheep->object().SetParent(boundary.Get());
  sheep->SetSheepDoSound(true);
  sheep->Run();
  // Faces left for the walk out; the completion turns it back.
  t.SetLocalScale({-1, 1, 1});
  const engine::Handle<SheepGroupController> self(this);
  engine::Tween::To(t, engine::Prop::Position, start->transform().position(), speed)
      .SpeedBased()
      .Ease(engine::Ease::Linear)
      .OnComplete([self] {
        auto* group = self.Get();
        if (group == nullptr) return;
        auto* steered = group->sheepController.Get();
        if (steered == nullptr) return;
        steered->object().transform().SetLocalScale({1, 1, 1});
        steered->Stop();
        // Control comes only after the walk, so Update and the tween do not both set the position.
        steered->SetCanMove(true);
        if (auto* stick = group->joystick.Get()) stick->Show();
        // The hint is shown for the first walk only, not for later words.
        if (group->first) {
          group->first = false;
          if (auto* hint = group->tutorialItem.Get()) hint->Show();
        }
      });
}

// Makes the sheep a child of the target and moves it to local zero, so it ends exactly on the
// target even if that moves meanwhile. Steering, bleating and the joystick are switched off first.
void SheepGroupController::MoveMainSheepToGroup(Callback callback) {
  auto* sheep = sheepController.Get();
  auto* place = target.Get();
  if (sheep == nullptr || place == nullptr) return;
  sheep->object().SetParent(place);
  sheep->SetCanMove(false);
  sheep->Run();
  sheep->SetSheepDoSound(false);
  if (auto* stick = joystick.Get()) stick->Hide();
  engine::Transform& t = sheep->object().transform();
  const engine::Handle<SheepGroupController> self(this);
  engine::Tween::To(t, engine::Prop::LocalPosition, engine::Vec3{}, returnSpeed)
      .SpeedBased()
      .Ease(engine::Ease::Linear)
      .OnUpdate([self] {
        auto* group = self.Get();
        if (group == nullptr) return;
        auto* steered = group->sheepController.Get();
        auto* container = group->sheepContainer.Get();
        if (steered == nullptr || container == nullptr) return;
        // Checked at each tween step, as the sides may change on the way. With the flock at x 200
        // and the sheep at 500, the scale is -1 and the sheep faces left.
        const bool flockLeft =
            container->transform().position().x < steered->object().transform().position().x;
        steered->object().transform().SetLocalScale({flockLeft ? -1.f : 1.f, 1, 1});
      })
      .OnComplete([self, callback = std::move(callback)] {
        auto* group = self.Get();
        if (group == nullptr) return;
        if (auto* steered = group->sheepController.Get())
          steered->object().transform().SetLocalScale({1, 1, 1});
        // Without a callback the sequence ends here and the flock stays.
        if (callback) group->MoveToSecondPoint(callback);
      });
}

// Runs off at the walking speed times kRunFactor, with the steered sheep's animation restarted for
// the trip.
void SheepGroupController::MoveToSecondPoint(Callback callback) {
  auto* container = sheepContainer.Get();
  if (container == nullptr) return;
  Run();
  if (auto* sheep = sheepController.Get()) sheep->Run();
  const engine::Handle<SheepGroupController> self(this);
  engine::Tween::To(container->transform(), engine::Prop::Position, Point(2), speed * kRunFactor)
      .SpeedBased()
      .Ease(engine::Ease::Linear)
      .OnComplete([self, callback = std::move(callback)] {
        auto* group = self.Get();
        if (group == nullptr) return;
        group->Stop();
        // Put back before the callback, so the next walk to point 1 starts from point 0.
        if (auto* c = group->sheepContainer.Get()) c->transform().SetPosition(group->Point(0));
        if (!callback) return;
        callback();
        // Looked up again because the callback can lead out of the activity, after which the group
        // may no longer exist.
        group = self.Get();
        if (group == nullptr) return;
        const auto* logic = group->gameLogic.Get();
        // Read after the callback, since NextWord sets it there; after the last word the flock
        // does not come back in.
        if (logic != nullptr && !logic->GameIsFinished()) {
          group->MoveToFirstPoint([self] {
            if (auto* g = self.Get()) g->MoveMainSheepToInitPoint();
          });
        }
      });
}

}  // namespace a_1_3_2::Logic

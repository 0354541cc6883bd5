/*
 * Takes a flock through one round as a cycle. Activate shows the first sheep and walks them in,
 * and FinishIn stops them and reports the arrival. PlayCorrect makes them cheer one after another,
 * the last cheer to end sends them out, and FinishOut hides them and reports the exit. The walk
 * moves one shared object while each sheep only plays its animation. The number set in Activate
 * governs each step until the next round.
 */
#include "activities/maths/a_2_3_2/logic/sheep_group.h"

#include <algorithm>

#include "activities/maths/a_2_3_2/logic/activity_2_3_2.h"
#include "activities/maths/a_2_3_2/logic/arrow.h"
#include "activities/maths/a_2_3_2/logic/sheep.h"
#include "engine/tween/tween.h"

namespace a_2_3_2::Logic {

// Only the members listed here are carried over. The cheer connections and the count of finished
// cheers are not, so a copy does not share the round its source is in.
SheepGroup::SheepGroup(const SheepGroup& other)
    : engine::Cloneable<SheepGroup, engine::Behaviour>(other),
      activity(other.activity),
      buttons(other.buttons),
      sheepMovement(other.sheepMovement),
      fxSound(other.fxSound),
      uiCamera(other.uiCamera),
      point(other.point),
      sheepList(other.sheepList) {}

void SheepGroup::Awake() {
  // Puts the sheep in order of id, so the first n entries are the n at the front, whatever order
  // the scene listed them in.
  std::stable_sort(sheepList.begin(), sheepList.end(), [](const auto& a, const auto& b) {
    const Sheep* left = a.Get();
    const Sheep* right = b.Get();
    return left != nullptr && right != nullptr && left->Id() < right->Id();
  });
  // Set before the event is raised, so listeners already find the group initialized.
  initialized = true;
  OnInit.Raise();
}

// Gives null for an index out of range as well as for an empty handle, and callers skip such a
// sheep.
Sheep* SheepGroup::At(int index) const {
  if (index < 0 || index >= SheepCount()) return nullptr;
  return sheepList[static_cast<std::size_t>(index)].Get();
}

void SheepGroup::ResetInOutFlags() {
  GroupFinishIn = false;
  GroupFinishOut = false;
}

void SheepGroup::ToggleButtons(bool enabled) {
  for (const auto& handle : buttons) {
    if (Arrow* arrow = handle.Get()) arrow->SetIsEnabled(enabled);
  }
}

void SheepGroup::Activate(int n) {
  // The activity refuses data whose numbers outgrow the flock; a short flock walks in short.
  numberSheeps = std::clamp(n, 0, SheepCount());
  // Old connections go before new ones are made, or one cheer would be counted twice.
  HappyAnimationEventUnsubscribe();
  // Hides the whole flock first: after a round of 5, a round of 3 must not keep the last two on
  // screen.
  for (const auto& handle : sheepList) {
    if (Sheep* sheep = handle.Get()) sheep->SetIsEnabled(false);
  }
  const engine::Handle<SheepGroup> self(this);
  for (int i = 0; i < numberSheeps; ++i) {
    Sheep* sheep = At(i);
    if (sheep == nullptr) continue;
    sheep->SetIsEnabled(true);
    if (auto* cheer = sheep->Get(Sheep::kCheer)) {
      happyConnections.emplace_back(cheer->OnCompleted.Connect([self](auto&) {
        if (auto* group = self.Get()) group->AnimationHappyOnCompleted();
      }));
    }
    sheep->Play(Sheep::kWalk, true, true);
  }
  MoveSheepGroup(1);
}

// Tests the front point against the left edge of the view, at x = 0. Without a point or camera it
// answers true, so the steps of a walk in start at the first update.
bool SheepGroup::PointInView() const {
  const engine::Object* front = point.Get();
  const engine::UICamera* camera = uiCamera.Get();
  if (front == nullptr || camera == nullptr) return true;
  return camera->WorldToViewportPoint(front->transform().position()).x >= 0;
}

// Direction 1 walks in to x = 0, and another value walks out to −kWalkDistance; the height is
// kept. The arrows are off from the start of the walk.
void SheepGroup::MoveSheepGroup(int direction) {
  ToggleButtons(false);
  engine::Object* movement = sheepMovement.Get();
  if (movement == nullptr) return;
  const bool in = direction == 1;
  const engine::Vec3 here = movement->transform().localPosition();
  const engine::Vec3 to{in ? 0.f : -kWalkDistance, here.y, 0};
  const engine::Handle<SheepGroup> self(this);
  // A walk out starts on screen, so its steps sound at once; those of a walk in wait until the
  // front comes into view.
  if (!in) {
    if (auto* steps = fxSound.Get()) steps->Play();
  }
  // The playing flag lets the sound start or stop once, when the front crosses the edge, and not
  // at each update.
  engine::Tween::To(movement->transform(), engine::Prop::LocalPosition, to, kWalkTime)
      .Ease(engine::Ease::Linear)
      .OnUpdate([self, in] {
        SheepGroup* group = self.Get();
        if (group == nullptr) return;
        auto* steps = group->fxSound.Get();
        if (in && !group->playing && group->PointInView()) {
          group->playing = true;
          if (steps != nullptr) steps->Play();
        } else if (!in && group->playing && !group->PointInView()) {
          group->playing = false;
          if (steps != nullptr) steps->Stop();
        }
      })
      .OnComplete([self, in] {
        if (auto* group = self.Get()) in ? group->FinishIn() : group->FinishOut();
      });
}

void SheepGroup::FinishIn() {
  for (int i = 0; i < numberSheeps; ++i) {
    if (Sheep* sheep = At(i)) sheep->Stop(Sheep::kWalk, true);
  }
  ToggleButtons(true);
  OnFinishedIn.Raise();
  // The playing flag stays set although the sound stops, because the walk out tests it to know
  // that the steps must end when the front leaves the view.
  if (auto* steps = fxSound.Get()) steps->Stop();
}

void SheepGroup::FinishOut() {
  for (int i = 0; i < numberSheeps; ++i) {
    if (Sheep* sheep = At(i)) {
      // Undoes the mirroring of PlayGoOut, or the sheep would walk in backwards next round.
      sheep->transform().SetLocalScale({1, 1, 1});
      sheep->Stop(Sheep::kWalk, true);
      sheep->SetIsEnabled(false);
    }
  }
  // Off the screen the steps are over, whatever the camera made of the front.
  playing = false;
  if (auto* steps = fxSound.Get()) steps->Stop();
  // Raised last, since a listener may start the next round at once through Activate; hiding the
  // sheep after that would undo it.
  OnFinishedOut.Raise();
}

void SheepGroup::PlayCorrect() {
  ToggleButtons(false);
  if (auto* owner = activity.Get()) owner->MarkAsCompleted();
  StartCoroutine(PlayHappyAndWait(numberSheeps));
}

// Starts the cheers kCheerGap apart: the third sheep begins two gaps after the first. The walk is
// paused so that the cheer takes over.
engine::Routine SheepGroup::PlayHappyAndWait(int count) {
  for (int i = 0; i < count; ++i) {
    if (Sheep* sheep = At(i)) {
      sheep->Pause(Sheep::kWalk);
      sheep->Play(Sheep::kCheer, true, true);
    }
    co_await engine::WaitSeconds(kCheerGap);
  }
}

// Called once per cheering sheep: with 4 sheep the first three calls only count, and the fourth
// resets the count and sends the flock out.
void SheepGroup::AnimationHappyOnCompleted() {
  ++finishedAnimations;
  if (finishedAnimations != numberSheeps) return;
  finishedAnimations = 0;
  HappyAnimationEventUnsubscribe();
  PlayGoOut();
}

void SheepGroup::HappyAnimationEventUnsubscribe() { happyConnections.clear(); }

// Mirrors each sheep on x to face the way out, then moves the group off.
void SheepGroup::PlayGoOut() {
  for (int i = 0; i < numberSheeps; ++i) {
    if (Sheep* sheep = At(i)) {
      sheep->transform().SetLocalScale({-1, 1, 1});
      sheep->Play(Sheep::kWalk, true, true);
    }
  }
  MoveSheepGroup(0);
}

// Covers the same members that the copy constructor carries over, so the two lists go together.
void SheepGroup::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(activity);
  visitor(buttons);
  visitor(sheepMovement);
  visitor(fxSound);
  visitor(uiCamera);
  visitor(point);
  visitor(sheepList);
}

}  // namespace a_2_3_2::Logic

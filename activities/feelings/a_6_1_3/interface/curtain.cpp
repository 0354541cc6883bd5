/*
 * Moves the two curtain halves between a closed and an open position and hands the stage over to
 * the sheep behind them. Awake takes the built positions as the closed ones and leaves the
 * collider off; the activity turns it on once it is loaded. From then on a tap or repeated rubbing
 * ends in Open, which passes the touch from the curtain's collider to the sheep's. At the end the
 * activity calls Close, which leads through CloseFinish to the sheep's collider going off.
 */
#include "activities/feelings/a_6_1_3/interface/curtain.h"

#include "activities/feelings/a_6_1_3/interface/sheep.h"
#include "activities/feelings/a_6_1_3/logic/activity_6_1_3.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider2d.h"

namespace a_6_1_3::Interface {

const engine::MessageTable& Curtain::Messages() const {
  static const engine::MessageTable table = engine::MessageTable::For<Curtain>(
      Behaviour::Messages(), {{"OnClick", &Curtain::OnClick}, {"OnHover", &Curtain::OnHover}});
  return table;
}

void Curtain::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(leftCurtain);
  visitor(rightCurtain);
  visitor(sheep);
  visitor(activity);
  visitor(tutorialItem);
}

// The scene values have to be set before this runs: both end positions are worked out here once,
// and a later change of leftLimit or rightLimit has no effect.
void Curtain::Awake() {
  if (auto* half = leftCurtain.Get()) {
    leftFirst = half->transform().localPosition();
    leftFinal = {leftLimit, leftFirst.y, leftFirst.z};
  }
  if (auto* half = rightCurtain.Get()) {
    rightFirst = half->transform().localPosition();
    rightFinal = {rightLimit, rightFirst.y, rightFirst.z};
  }
  EnableCollider(false);
  tutorialInitialized = false;
  count = 0;
}

void Curtain::EnableCollider(bool enabled) {
  if (auto* collider = object().GetComponent<engine::Collider2D>()) collider->SetEnabled(enabled);
}

void Curtain::PlaySwish() {
  if (auto* source = object().GetComponent<engine::AudioSource>()) source->Play();
}

void Curtain::HideHint() {
  tutorialInitialized = true;
  if (auto* hint = tutorialItem.Get(); hint != nullptr && hint->object().activeSelf()) hint->Hide();
}

void Curtain::OnClick() {
  PlaySwish();
  if (!tutorialInitialized) HideHint();
  auto* left = leftCurtain.Get();
  auto* right = rightCurtain.Get();
  if (left == nullptr || right == nullptr) return;
  // A rub's step still under way gives way to the whole opening.
  leftMove.Kill();
  rightMove.Kill();
  // The callback runs a second later, when the curtain may be gone, so it holds a handle and looks
  // the curtain up again. Only the left half carries it, so one opening calls Open once, not once
  // per half.
  const engine::Handle<Curtain> self(this);
  leftMove = engine::Tween::To(left->transform(), engine::Prop::LocalPosition, leftFinal, kMoveTime)
                 .OnComplete([self] {
                   if (auto* curtain = self.Get()) curtain->Open();
                 });
  rightMove = engine::Tween::To(right->transform(), engine::Prop::LocalPosition, rightFinal, kMoveTime);
}

void Curtain::OnHover(bool isOver) {
  if (!isOver) return;
  auto* left = leftCurtain.Get();
  auto* right = rightCurtain.Get();
  if (left == nullptr || right == nullptr) return;
  ++count;
  if (count == 2 && !tutorialInitialized) HideHint();
  engine::Vec3 leftNext = left->transform().localPosition();
  engine::Vec3 rightNext = right->transform().localPosition();
  // The check uses the position before this step. With the scene's values the right half starts at
  // 300 and moves 130 a rub: four finished rubs bring it to 430, 560, 690 and 820, and the fifth
  // finds 820 past the limit of 760 and opens the stage.
  const bool leftInside = leftNext.x > hoverLeftLimit;
  const bool rightInside = rightNext.x < hoverRightLimit;
  leftNext.x -= hoverStep;
  rightNext.x += hoverStep;
  // One rub's step at a time: the next starts from wherever the last has brought the half.
  if (leftInside) {
    leftMove.Kill();
    leftMove = engine::Tween::To(left->transform(), engine::Prop::LocalPosition, leftNext, kMoveTime);
  }
  if (rightInside) {
    rightMove.Kill();
    rightMove = engine::Tween::To(right->transform(), engine::Prop::LocalPosition, rightNext, kMoveTime);
  }
  if (leftInside && rightInside) {
    PlaySwish();
  } else {
    Open();
  }
}

void Curtain::Open() {
  EnableCollider(false);
  if (auto* first = sheep.Get()) {
    first->EnableCollider(true);
    const auto* game = activity.Get();
    if (game != nullptr && !game->TutorialInitialized()) {
      if (auto* hint = first->TutorialItem()) hint->Show();
    }
  }
}

void Curtain::Close() {
  PlaySwish();
  auto* left = leftCurtain.Get();
  auto* right = rightCurtain.Get();
  if (left == nullptr || right == nullptr) return;
  leftMove.Kill();
  rightMove.Kill();
  const engine::Handle<Curtain> self(this);
  leftMove = engine::Tween::To(left->transform(), engine::Prop::LocalPosition, leftFirst, kMoveTime)
                 .OnComplete([self] {
                   if (auto* curtain = self.Get()) curtain->CloseFinish();
                 });
  rightMove = engine::Tween::To(right->transform(), engine::Prop::LocalPosition, rightFirst, kMoveTime);
}

void Curtain::CloseFinish() {
  if (auto* first = sheep.Get()) first->EnableCollider(false);
}

}  // namespace a_6_1_3::Interface

/*
 * Plays the bubble's part in a round: Init starts the drift, and OnClick compares the bubble's id
 * with the activity's CorrectId, then answers with colour, sound, the sheep and a timed lock on
 * input. The bubble keeps no round state of its own; it reads the word asked from the activity and
 * reports a right answer through SetNextBubbleGroup. Drift tweens run on the transform and colour
 * tweens on backBubble, so killing one set leaves the other running.
 */
#include "activities/letters/a_1_1_1/interface/bubble.h"

#include <utility>

#include "activities/letters/a_1_1_1/interface/middle_bubble.h"
#include "activities/letters/a_1_1_1/logic/activity_1_1_1.h"
#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace a_1_1_1::Interface {

const engine::MessageTable& Bubble::Messages() const {
  // Built once, on the first call, from the base table plus OnClick, then shared by every Bubble.
  static const engine::MessageTable table =
      engine::MessageTable::For<Bubble>(Behaviour::Messages(), {{"OnClick", &Bubble::OnClick}});
  return table;
}

void Bubble::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(sprite);
  visitor(backBubble);
  visitor(collider2d);
  visitor(tutorialItem);
  visitor(activity);
}

void Bubble::OnEnable() {
  // The hint stays hidden until SetTutorialItem decides whether this bubble is the one to point
  // at.
  if (auto* hint = tutorialItem.Get()) hint->object().SetActive(false);
}

void Bubble::SetId(std::string value) {
  id = std::move(value);
  object().SetName("Bubble_" + id);
}

std::string Bubble::Sprite() const {
  const engine::UISprite* picture = sprite.Get();
  return picture != nullptr ? picture->spriteName() : std::string();
}

void Bubble::SetSprite(std::string_view name) {
  if (auto* picture = sprite.Get()) picture->SetSpriteName(name);
}

bool Bubble::ColliderEnabled() const {
  const engine::Collider2D* collider = collider2d.Get();
  return collider != nullptr && collider->enabled();
}

void Bubble::Init() {
  // Old tweens go first, so a bubble used again for a new group does not run two drifts at once.
  // The pose is read afterwards, so the caller must have placed the bubble already.
  engine::Tween::KillAll(transform());
  ColorChange(colorNeutral);
  initPosition = transform().localPosition();
  initRotation = transform().localEulerAngles().z;
  AnimateBubbleRotation();
  AnimateBubblePosition();
}

void Bubble::AnimateBubbleRotation() {
  // No range, no turn: a move of nothing would end at once and start again without end.
  if (rotationThreshold <= 0) return;
  // Drawn about the rest angle, not the current one, so turns never add up: with rest 0 and
  // threshold 8 the target stays between -8 and 8. A turn of 4 degrees at kTurnSpeed takes 80
  // seconds.
  const float angle = initRotation + engine::random::Range(-rotationThreshold, rotationThreshold);
  const engine::Handle<Bubble> self(this);
  engine::Tween::To(transform(), engine::Prop::LocalRotationZ, angle, BubbleDrift::kTurnSpeed)
      .SpeedBased()
      .Ease(engine::Ease::Linear)
      .OnComplete([self] {
        if (auto* bubble = self.Get()) bubble->AnimateBubbleRotation();
      });
}

void Bubble::AnimateBubblePosition() {
  if (movementThreshold <= 0) return;
  // With rest (100, 50) and threshold 20, x falls between 80 and 120 and y between 30 and 70.
  const engine::Vec3 to{initPosition.x + engine::random::Range(-movementThreshold, movementThreshold),
                        initPosition.y + engine::random::Range(-movementThreshold, movementThreshold), 0};
  const engine::Handle<Bubble> self(this);
  engine::Tween::To(transform(), engine::Prop::LocalPosition, to, BubbleDrift::kMoveSpeed)
      .SpeedBased()
      .Ease(engine::Ease::Linear)
      .OnComplete([self] {
        // Each finished move starts the next one; the handle is checked first, so the chain ends
        // if the bubble is gone.
        if (auto* bubble = self.Get()) bubble->AnimateBubblePosition();
      });
}

void Bubble::ColorChange(engine::Color colour) {
  engine::UISprite* back = backBubble.Get();
  if (back == nullptr) return;
  // A fade still running would go on writing its own colour over the new one.
  engine::Tween::KillAll(*back);
  if (colour == colorWrong || colour == colorOk) {
    engine::Tween::To(*back, engine::Prop::Color, colour, kColourTime).Ease(engine::Ease::Linear);
    // Red fades in during the first second, holds for another, then fades back to neutral from
    // second 2 to second 3.
    if (colour == colorWrong) StartCoroutine("RedBubbleTime", RedBubbleTime());
  } else {
    back->SetColor(colour);
  }
}

engine::Routine Bubble::RedBubbleTime() {
  co_await engine::WaitSeconds(kWrongColourHold);
  if (auto* back = backBubble.Get()) {
    engine::Tween::To(*back, engine::Prop::Color, colorNeutral, kColourTime).Ease(engine::Ease::Linear);
  }
}

void Bubble::SetTutorialItem() {
  Logic::Activity_1_1_1* owner = activity.Get();
  Common::Interface::UITutorialItem* hint = tutorialItem.Get();
  if (owner == nullptr || hint == nullptr) return;
  // Ids are compared as text, so CorrectId 11 matches only the id "11". 0 means that no word is
  // being asked.
  if (owner->CorrectId() != 0 && id == std::to_string(owner->CorrectId())) {
    hint->Show();
    if (auto* first = owner->TutorialItem()) first->SetNext(hint);
  } else {
    hint->Hide();
  }
}

void Bubble::OnClick() {
  Logic::Activity_1_1_1* owner = activity.Get();
  if (owner == nullptr) return;
  // Between a right answer and the next word CorrectId is 0, so a tap then counts neither as right
  // nor as wrong.
  if (owner->CorrectId() == 0) {
    engine::log::Info("Pulsa locution");
    return;
  }
  auto* source = object().GetComponent<engine::AudioSource>();
  const bool right = id == std::to_string(owner->CorrectId());
  if (!right) {
    ColorChange(colorWrong);
    StartCoroutine("DisableColliders", DisableColliders(kWrongWait, false));
    if (source != nullptr) {
      source->SetClip(wrong);
      source->Play();
    }
    if (auto* sheep = owner->SheepController()) sheep->Play(1, true, true);
    return;
  }
  StartCoroutine("DisableColliders", DisableColliders(kRightWait, true));
  ColorChange(colorOk);
  // Resets CorrectId to 0, which is why the comparison above is made beforehand.
  owner->SetNextBubbleGroup(true);
  if (source != nullptr) {
    source->SetClip(ok);
    source->Play();
  }
  if (auto* sheep = owner->SheepController()) sheep->Play(0, true, true);
}

engine::Routine Bubble::DisableColliders(float seconds, bool right) {
  if (auto* owner = activity.Get()) owner->ChangeColliders(false, true);
  co_await engine::WaitSeconds(seconds);
  // Looked up again, because the activity may have gone during the wait.
  Logic::Activity_1_1_1* owner = activity.Get();
  if (owner == nullptr) co_return;
  owner->ChangeLocution(true);
  // After a wrong answer the same word goes on; after a right one the bubbles wait for the next word.
  if (!right) owner->ChangeColliders(true, true);
}

}  // namespace a_1_1_1::Interface

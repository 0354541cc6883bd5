/*
 * Carries one slot of the labyrinth through a round. Init() gives it a letter and enables its
 * collider; Hide() disables the collider and sends the slot flying to currentLetterContainer;
 * ResetLetterPosition() brings it back for the next deal. The flight moves the slot's own
 * transform, while blinking scales blinkTarget.
 */
#include "activities/letters/a_1_2_2/logic/item_letter.h"

#include "engine/tween/tween.h"

namespace a_1_2_2::Logic {

void ItemLetter::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(blinkTarget);
  visitor(textUI);
  visitor(tutorialItem);
  visitor(currentLetterContainer);
  visitor(audioSource);
  visitor(letterCollider);
}

void ItemLetter::Awake() {
  audioSource = object().GetComponentInParent<engine::AudioSource>();
  letterCollider = object().GetComponent<engine::Collider2D>();
  // Remembered before any flight, as ResetLetterPosition() returns the slot here.
  initPosition = object().transform().position();
  if (auto* label = textUI.Get()) label->SetFontSize(kFontSize);
}

bool ItemLetter::Takes() const {
  const auto* collider = letterCollider.Get();
  return collider != nullptr && collider->enabled();
}

void ItemLetter::Init(std::string_view letter) {
  text = std::string(letter);
  if (auto* label = textUI.Get()) label->SetText(text);
  if (auto* collider = letterCollider.Get()) collider->SetEnabled(true);
}

void ItemLetter::Hide() {
  // Disabled at once, so Takes() is false during the flight; GameLogic::CheckLetter() would count
  // the same copy down again if called twice.
  if (auto* collider = letterCollider.Get()) collider->SetEnabled(false);
  if (auto* source = audioSource.Get()) source->Play();
  StopBlink(true);
  StartCoroutine("DelayTween", DelayTween());
}

engine::Routine ItemLetter::DelayTween() {
  co_await engine::NextFrame();
  auto* box = currentLetterContainer.Get();
  if (box == nullptr) co_return;
  const engine::Handle<ItemLetter> self(this);
  // Being speed based, the flight takes longer from farther slots. Its completion empties the
  // label but keeps text.
  engine::Tween::To(object().transform(), engine::Prop::Position, box->transform().position(), kFlySpeed)
      .SpeedBased()
      .OnComplete([self] {
        if (auto* slot = self.Get()) {
          if (auto* label = slot->textUI.Get()) label->SetText("");
        }
      });
}

void ItemLetter::Blink(float size, int loops) {
  auto* target = blinkTarget.Get();
  // A running blink is left alone; starting over would make the scale jump.
  if (target == nullptr || engine::Tween::IsTweening(target->transform())) return;
  target->transform().SetLocalScale({1, 1, 1});
  engine::Tween::To(target->transform(), engine::Prop::LocalScale, engine::Vec3{size, size, 1}, kBlinkTime)
      .Loops(loops, engine::LoopType::Yoyo);
}

bool ItemLetter::IsBlinking() {
  auto* target = blinkTarget.Get();
  return target != nullptr && engine::Tween::IsTweening(target->transform());
}

void ItemLetter::StopBlink(bool resetTransform) {
  auto* target = blinkTarget.Get();
  if (target == nullptr) return;
  engine::Tween::KillAll(target->transform());
  if (resetTransform) target->transform().SetLocalScale({1, 1, 1});
}

void ItemLetter::ResetLetterPosition() {
  // A flight or a pending DelayTween() left over from the last round would pull the slot away
  // again and then blank its new letter.
  engine::Tween::KillAll(object().transform());
  StopCoroutine("DelayTween");
  object().transform().SetPosition(initPosition);
  object().transform().SetLocalScale({1, 1, 1});
}

void ItemLetter::HideTutorialItem() {
  if (auto* hint = tutorialItem.Get()) hint->Hide();
}

}  // namespace a_1_2_2::Logic

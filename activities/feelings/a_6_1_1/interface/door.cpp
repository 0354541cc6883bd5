/*
 * Slides a pair of doors open after a tap on a button. Awake records the closed positions, derives
 * the open ones and leaves the button dimmed with its collider off. ActiveRedButton wakes it, a
 * tap reaches OnRedButton, and the OpenDoors routine then moves the doors and tells the activity
 * when to show its elements. CloseDoors returns to the positions taken in Awake, so the doors must
 * stand closed at that moment.
 */
#include "activities/feelings/a_6_1_1/interface/door.h"

#include "activities/feelings/a_6_1_1/logic/activity_6_1_1.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider2d.h"
#include "engine/tween/tween.h"
#include "framework/interface/click_binding.h"

namespace a_6_1_1::Interface {

void Door::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(activity);
  visitor(tutorialItem);
  visitor(leftDoor);
  visitor(rightDoor);
  visitor(redButton);
  visitor(animController);
  visitor(buttonSprite);
}

void Door::Awake() {
  if (auto* door = leftDoor.Get()) {
    leftClosed = door->transform().localPosition();
    leftOpen = {leftLimit, leftClosed.y, leftClosed.z};
  }
  if (auto* door = rightDoor.Get()) {
    rightClosed = door->transform().localPosition();
    rightOpen = {rightLimit, rightClosed.y, rightClosed.z};
  }
  if (auto* button = redButton.Get()) buttonSprite = button->GetComponentInChildren<engine::UISprite>(true);
  // The slide lasts as long as the door sound; without a clip it keeps the default of 1 second.
  if (doorClip != nullptr) animTime = doorClip->Length();
  Common::Interface::BindClick(redButton.Get(), engine::Handle<Door>(this), &Door::OnRedButton);
  ActiveRedButton(false);
  if (auto* hint = tutorialItem.Get()) hint->object().SetActive(false);
}

bool Door::RedButtonActive() const {
  const engine::Object* button = redButton.Get();
  const auto* collider = button != nullptr ? button->GetComponent<engine::Collider2D>() : nullptr;
  return collider != nullptr && collider->enabled();
}

void Door::ActiveRedButton(bool active) {
  if (auto* sprite = buttonSprite.Get()) sprite->SetAlpha(active ? 1.f : kDisabledAlpha);
  if (auto* button = redButton.Get()) {
    if (auto* collider = button->GetComponent<engine::Collider2D>()) collider->SetEnabled(active);
  }
  if (active && !tutorialShown) {
    tutorialShown = true;
    if (auto* hint = tutorialItem.Get()) hint->Show();
  }
}

void Door::PlayDoorSource(const std::shared_ptr<engine::AudioClip>& clip) {
  auto* source = object().GetComponent<engine::AudioSource>();
  if (source == nullptr) return;
  if (clip != nullptr) source->SetClip(clip);
  source->Play();
}

void Door::OnRedButton() {
  // A second tap while the doors wait to open would open them twice.
  if (opening) return;
  // Nothing clears this flag again, so the button opens the doors once in the life of this object.
  opening = true;
  if (auto* source = object().GetComponent<engine::AudioSource>(); source != nullptr && buttonClip != nullptr)
    source->PlayOneShot(buttonClip);
  if (auto* hint = tutorialItem.Get(); hint != nullptr && hint->object().activeSelf()) hint->Hide();
  StartCoroutine("OpenDoors", OpenDoors());
}

engine::Routine Door::OpenDoors() {
  // The button stays lit during this 0.9 s wait and is switched off only afterwards, which is why
  // OnRedButton needs its own guard.
  co_await engine::WaitSeconds(kSheepDelay);
  if (auto* sheep = animController.Get()) sheep->Play(kOpenAnimation, true, true);
  ActiveRedButton(false);
  PlayDoorSource(doorClip);
  // The tween may finish after the door is gone, so the callback holds a handle and checks it
  // instead of keeping a raw pointer.
  const engine::Handle<Door> self(this);
  // Only the left door carries the callback, so ShowElements runs once for the pair; both slides
  // take the same time.
  if (auto* door = leftDoor.Get()) {
    engine::Tween::To(door->transform(), engine::Prop::LocalPosition, leftOpen, animTime).OnComplete([self] {
      Door* owner = self.Get();
      if (auto* game = owner != nullptr ? owner->activity.Get() : nullptr) game->ShowElements(true);
    });
  }
  if (auto* door = rightDoor.Get())
    engine::Tween::To(door->transform(), engine::Prop::LocalPosition, rightOpen, animTime);
}

void Door::CloseDoors() {
  // A null clip leaves the source's clip as it is, so after an opening this replays the door
  // sound.
  PlayDoorSource(nullptr);
  if (auto* door = leftDoor.Get())
    engine::Tween::To(door->transform(), engine::Prop::LocalPosition, leftClosed, animTime);
  if (auto* door = rightDoor.Get())
    engine::Tween::To(door->transform(), engine::Prop::LocalPosition, rightClosed, animTime);
}

}  // namespace a_6_1_1::Interface

#include "activities/music/a_3_1_1/interface/ui_piano_key.h"

#include "activities/music/a_3_1_1/logic/activity_3_1_1.h"
#include "activities/music/a_3_1_1/logic/arm.h"
#include "engine/audio/audio_source.h"

namespace a_3_1_1::Interface {

namespace {
constexpr const char* kEnableKey = "EnableKey";
constexpr const char* kResetKey = "ResetKey";
}  // namespace

void UIPianoKey::VisitReferences(engine::ReferenceVisitor& visitor) {
  UIButton::VisitReferences(visitor);
  visitor(activity);
  visitor(arm);
  visitor(keyPosition);
  visitor(key);
  visitor(keyCollider);
}

void UIPianoKey::Awake() {
  UIButton::Awake();
  key = object().GetComponentInChildren<engine::UISprite>(true);
  keyCollider = Collider();
  if (auto* sprite = key.Get()) restColor = sprite->color();
}

engine::Vec3 UIPianoKey::KeyPosition() const {
  const engine::Object* point = keyPosition.Get();
  return point != nullptr ? point->transform().localPosition() : engine::Vec3{};
}

void UIPianoKey::Init(engine::Color color) {
  if (const Logic::Activity_3_1_1* owner = activity.Get()) SetClip(owner->GetClip(id));
  pressColor = color;
}

void UIPianoKey::OnClick() {
  if (!isActive) return;
  isActive = false;
  StopCoroutine(kEnableKey);
  StartCoroutine(kEnableKey, EnableKey());
  if (auto* owner = activity.Get()) owner->AddKey(id);
  Logic::Arm* robot = arm.Get();
  if (robot == nullptr) return;
  if (robot->Moving()) {
    robot->PositionsList().emplace_back(this);
    return;
  }
  if (auto* collider = keyCollider.Get()) collider->SetEnabled(false);
  robot->MoveToKey(KeyPosition(), *this);
  // The click's own play of the note is silent: the note sounds when the arm arrives.
  if (auto* source = Source()) source->SetVolume(0);
  UIButton::OnClick();
}

void UIPianoKey::ChangeColor(bool restColorAfter) {
  if (auto* sprite = key.Get()) sprite->SetColor(pressColor);
  if (auto* source = Source()) {
    source->SetVolume(1);
    source->Play();
  }
  if (restColorAfter) {
    StopCoroutine(kResetKey);
    StartCoroutine(kResetKey, ResetKey());
  }
}

engine::Routine UIPianoKey::EnableKey() {
  co_await engine::WaitSeconds(kTapPause);
  isActive = true;
}

engine::Routine UIPianoKey::ResetKey() {
  co_await engine::WaitSeconds(waitTime);
  if (auto* sprite = key.Get()) sprite->SetColor(restColor);
  // A playback holds the keys and buttons: it frees them itself when it ends.
  Logic::Activity_3_1_1* owner = activity.Get();
  if (owner != nullptr && owner->Playing()) co_return;
  if (auto* collider = keyCollider.Get()) collider->SetEnabled(true);
  if (owner != nullptr) owner->EnableButtons();
}

}  // namespace a_3_1_1::Interface

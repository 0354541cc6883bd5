/*
 * Fills the container with copies of two templates and moves them as one group, since the tweens
 * act on the container's own transform and the bubbles are its children. Show brings it from one
 * screen height below up to its origin; MoveBubblesUp takes it one height above and, on arrival,
 * asks the activity for the next group.
 */
#include "activities/letters/a_1_1_1/logic/container.h"

#include "activities/letters/a_1_1_1/interface/bubble.h"
#include "activities/letters/a_1_1_1/interface/middle_bubble.h"
#include "activities/letters/a_1_1_1/logic/activity_1_1_1.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_root.h"

namespace a_1_1_1::Logic {

namespace {
constexpr int kBubbleCount = 6;
constexpr float kMiddleScale = 0.5f;
constexpr float kLittleScale = 0.25f;
}  // namespace

void Container::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(activity);
  visitor(audioSource);
}

float Container::ScreenHeight() const {
  if (const auto* root = engine::UIRoot::Find(object())) return static_cast<float>(root->activeHeight());
  return 1080;
}

void Container::CreateBubbles() {
  Activity_1_1_1* owner = activity.Get();
  if (owner == nullptr) return;
  for (int i = 0; i < kBubbleCount; ++i) {
    engine::Object& copy = world().Instantiate(templateBubble, &object());
    if (auto* bubble = copy.GetComponent<Interface::Bubble>()) {
      // The owner is set before the bubble is handed over, so AddBubble gets one that already
      // knows its activity.
      bubble->activity = owner;
      owner->AddBubble(*bubble);
    }
  }
}

void Container::MiddleCreateBubbles() {
  Activity_1_1_1* owner = activity.Get();
  if (owner == nullptr) return;
  for (int i = 0; i < kBubbleCount; ++i) {
    engine::Object& copy = world().Instantiate(templateMiddleBubble, &object());
    auto* bubble = copy.GetComponent<Interface::MiddleBubble>();
    if (bubble == nullptr) continue;
    bubble->activity = owner;
    // The first three copies take the middle scale and list, the last three the little ones: i = 4
    // gives quarter scale and place 4 - 3 = 1. If the list has no such place, the copy's position
    // is left alone.
    const bool middle = i < kBubbleCount / 2;
    const float scale = middle ? kMiddleScale : kLittleScale;
    copy.transform().SetLocalScale({scale, scale, 1});
    const auto& places = middle ? owner->middlePositionsList : owner->littlePositionsList;
    const std::size_t place = static_cast<std::size_t>(middle ? i : i - kBubbleCount / 2);
    if (place < places.size()) copy.transform().SetLocalPosition(places[place]);
    owner->AddMiddleBubble(*bubble);
    bubble->Init();
  }
}

void Container::Show() {
  const float height = ScreenHeight();
  // An earlier move is stopped first, or it would go on writing the position that is set next.
  engine::Tween::KillAll(transform());
  transform().SetLocalPosition({0, -height, 0});
  engine::Tween::To(transform(), engine::Prop::LocalPosition, engine::Vec3{0, 0, 0}, kRiseTime)
      .Ease(engine::Ease::Linear);
  // Runs beside the rise: with a delay of 0.5 s and a height of 1080, the group has climbed 135
  // units when the sound starts.
  StartCoroutine("WaitAudio", WaitAudio(audioDelay));
}

engine::Routine Container::WaitAudio(float seconds) {
  co_await engine::WaitSeconds(seconds);
  if (auto* source = audioSource.Get()) source->Play();
}

void Container::MoveBubblesUp() {
  // The callback holds a handle, so a container destroyed during the rise is skipped.
  const engine::Handle<Container> self(this);
  engine::Tween::To(transform(), engine::Prop::LocalPosition, engine::Vec3{0, ScreenHeight(), 0}, kRiseTime)
      .Ease(engine::Ease::Linear)
      .OnComplete([self] {
        if (auto* container = self.Get()) container->SelectNextGroup();
      });
}

void Container::SelectNextGroup() {
  if (auto* owner = activity.Get()) owner->SelectBubbleGroup();
}

}  // namespace a_1_1_1::Logic

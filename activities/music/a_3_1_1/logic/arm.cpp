#include "activities/music/a_3_1_1/logic/arm.h"

#include "activities/music/a_3_1_1/interface/ui_piano_key.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace a_3_1_1::Logic {

void Arm::VisitReferences(engine::ReferenceVisitor& visitor) {
  for (auto& key : keysList) visitor(key);
}

void Arm::Awake() { origin = transform().localPosition(); }

void Arm::MoveToKey(engine::Vec3 position, Interface::UIPianoKey& key) {
  moving = true;
  // A way home under way gives way to the new key.
  engine::Tween::KillAll(transform());
  engine::Tween::To(transform(), engine::Prop::LocalPosition, position, animTime)
      .OnComplete([self = engine::Handle<Arm>(this), target = engine::Handle<Interface::UIPianoKey>(&key)] {
        Arm* arm = self.Get();
        Interface::UIPianoKey* pressed = target.Get();
        if (arm != nullptr && pressed != nullptr) arm->FinishMotion(*pressed);
      });
}

Interface::UIPianoKey* Arm::TakeNext() {
  while (!keysList.empty()) {
    Interface::UIPianoKey* next = keysList.front().Get();
    keysList.pop_front();
    if (next != nullptr) return next;
  }
  return nullptr;
}

void Arm::FinishMotion(Interface::UIPianoKey& key) {
  moving = false;
  key.ChangeColor(true);
  // The key tapped again while the arm was on its way to it: this visit answers that tap too.
  if (!keysList.empty() && keysList.front().Get() == &key) keysList.pop_front();
  if (Interface::UIPianoKey* next = TakeNext()) {
    MoveToKey(next->KeyPosition(), *next);
  } else {
    GoToOrigin();
  }
}

void Arm::GoToOrigin() { engine::Tween::To(transform(), engine::Prop::LocalPosition, origin, animTime); }

}  // namespace a_3_1_1::Logic

/*
 * Shows the egg dealt to a nest and hands out draggable eggs of the same number. Init stores the
 * number, and Create later passes it to each egg it gets from the base creator, so Init has to
 * come first.
 */
#include "activities/puzzles/a_4_1_1/logic/egg_creator.h"

#include <string>

#include "activities/puzzles/a_4_1_1/logic/egg.h"
#include "engine/ui/ui_camera.h"
#include "foundation/ui/ui_camera_extensions.h"

namespace a_4_1_1::Logic {

void EggCreator::VisitReferences(engine::ReferenceVisitor& visitor) {
  UIDraggableCreator::VisitReferences(visitor);
  visitor(sprite);
  visitor(eggsContainer);
  visitor(eggCollider);
}

void EggCreator::Awake() {
  eggCollider = object().GetComponent<engine::BoxCollider2D>();
  UIDraggableCreator::Awake();
}

void EggCreator::Init(int eggId) {
  id = eggId;
  if (engine::UISprite* shown = sprite.Get()) {
    shown->SetSpriteName("Eggs/" + std::to_string(eggId));
    shown->MakePixelPerfect();
  }
  occupied = true;
}

void EggCreator::EnableColliders(bool enabled) {
  if (engine::BoxCollider2D* own = eggCollider.Get()) own->SetEnabled(enabled);
  engine::Object* eggs = eggsContainer.Get();
  // Without a container the search for eggs starts at the nest itself.
  if (eggs == nullptr) eggs = &object();
  for (Egg* egg : eggs->GetComponentsInChildren<Egg>(true)) {
    if (engine::Collider2D* collider = egg->Collider2d()) collider->SetEnabled(enabled);
  }
}

engine::Transform* EggCreator::Create() {
  engine::Transform* item = Get();
  if (item == nullptr) return nullptr;
  // Done at every taking, so the egg gets the nest's current number, its resting depth and an
  // enabled sprite and collider.
  if (Egg* egg = item->object().GetComponent<Egg>()) egg->Init(id);
  UICameraExtensions::SetDraggable(engine::UICamera::current(), item->object());
  return item;
}

}  // namespace a_4_1_1::Logic

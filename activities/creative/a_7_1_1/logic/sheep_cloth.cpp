/*
 * Shows one clothes entry and handles the tap that wears it or takes it off. A tap changes three
 * things that must agree: the marker on the slot, the row's `selected` and the picture on the
 * sheep. The sheep's own slots use the same class, but there just SetImage is called, by
 * CurtainSheep.
 */
#include "activities/creative/a_7_1_1/logic/sheep_cloth.h"

#include "activities/creative/a_7_1_1/logic/activity_7_1_1.h"
#include "activities/creative/a_7_1_1/logic/cloths.h"
#include "engine/physics/collider2d.h"

namespace a_7_1_1::Logic {

const engine::MessageTable& SheepCloth::Messages() const {
  static const engine::MessageTable table =
      engine::MessageTable::For<SheepCloth>(Behaviour::Messages(), {{"OnClick", &SheepCloth::OnClick}});
  return table;
}

void SheepCloth::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(activity);
  visitor(sprite);
  visitor(selection);
  visitor(cloths);
  visitor(clothSound);
}

void SheepCloth::Start() { clothSound = object().GetComponent<engine::AudioSource>(); }

bool SheepCloth::Selected() const {
  const engine::Object* marker = selection.Get();
  // The marker's own active flag is the record of being worn in this slot; a slot without a marker
  // never counts as selected.
  return marker != nullptr && marker->activeSelf();
}

void SheepCloth::SetImage(int clothId) {
  engine::UISprite* picture = sprite.Get();
  if (clothId == -1) {
    if (picture != nullptr) picture->SetAlpha(0);
    return;
  }
  const Activity_7_1_1* owner = activity.Get();
  const DataModel::ClothData* cloth = owner != nullptr ? owner->Cloth(clothId) : nullptr;
  if (picture != nullptr && cloth != nullptr) {
    picture->SetSpriteName(cloth->Texture());
    picture->SetAlpha(1);
  }
  // Set even if there is no picture to change, because the row's arrows step from the first slot's
  // id.
  id = clothId;
}

void SheepCloth::SelectionState(bool shown) {
  if (engine::Object* marker = selection.Get()) marker->SetActive(shown);
}

void SheepCloth::SetColliderEnabled(bool enabled) {
  if (auto* collider = object().GetComponent<engine::Collider2D>()) collider->SetEnabled(enabled);
}

void SheepCloth::OnClick() {
  if (auto* source = clothSound.Get()) source->Play();
  Cloths* row = cloths.Get();
  Activity_7_1_1* owner = activity.Get();
  if (row == nullptr || owner == nullptr) return;
  if (Selected()) {
    SelectionState(false);
    row->selected = -1;
    owner->PutSheepCloths(-1, row->id);
  } else {
    // The whole row is cleared first, this slot included; in the other order the new marker would
    // be wiped.
    row->SelectionStatesOff();
    SelectionState(true);
    row->selected = id;
    // Example: piece 5 tapped in row 2 sets `selected` to 5 and reaches PutSheepPants(5).
    owner->PutSheepCloths(id, row->id);
  }
}

}  // namespace a_7_1_1::Logic

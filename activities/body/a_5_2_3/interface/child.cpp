/*
 * The two buttons form a pair that one tap swaps: the tapped one passes its gender to the
 * activity, switches itself off and enables its partner through other. SetState changes alpha and
 * collider together, so look and behaviour stay in step.
 */
#include "activities/body/a_5_2_3/interface/child.h"

#include "activities/body/a_5_2_3/logic/activity_5_2_3.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/object.h"

namespace a_5_2_3::Interface {

const engine::MessageTable& Child::Messages() const {
  static const engine::MessageTable table =
      engine::MessageTable::For<Child>(Behaviour::Messages(), {{"OnClick", &Child::OnClick}});
  return table;
}

void Child::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(activity);
  visitor(other);
  visitor(sprite);
}

void Child::Awake() {
  // The other button is left as the scene built it, so first belongs on one button of the pair.
  if (first) SetState(false);
}

void Child::SetState(bool enabled) {
  if (auto* picture = sprite.Get()) picture->SetAlpha(enabled ? 1.f : kDimmed);
  if (auto* collider = object().GetComponent<engine::Collider2D>()) collider->SetEnabled(enabled);
}

void Child::OnClick() {
  if (auto* source = object().GetComponent<engine::AudioSource>()) source->Play();
  if (auto* owner = activity.Get()) owner->ChooseGender(girl);
  SetState(false);
  if (auto* partner = other.Get()) partner->Enable();
}

void Child::Enable() { SetState(true); }

}  // namespace a_5_2_3::Interface

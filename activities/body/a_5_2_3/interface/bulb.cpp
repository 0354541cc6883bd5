/*
 * Takes the bulb through three states: unlit and untappable, lit and waiting for the first tap,
 * then hidden behind the icon until the second. ResetBulb enters the first state, IncreaseLight
 * the second, and OnClick does the rest, using bulbChanged to tell the two taps apart and calling
 * the activity for each.
 */
#include "activities/body/a_5_2_3/interface/bulb.h"

#include "activities/body/a_5_2_3/logic/activity_5_2_3.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/object.h"

namespace a_5_2_3::Interface {

const engine::MessageTable& Bulb::Messages() const {
  static const engine::MessageTable table =
      engine::MessageTable::For<Bulb>(Behaviour::Messages(), {{"OnClick", &Bulb::OnClick}});
  return table;
}

void Bulb::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(bulb);
  visitor(icon);
  visitor(activity);
}

void Bulb::Awake() { ResetBulb(); }

void Bulb::EnableCollider(bool enabled) {
  if (auto* collider = object().GetComponent<engine::Collider2D>()) collider->SetEnabled(enabled);
}

void Bulb::ShowIcon(bool shown) {
  if (auto* picture = icon.Get()) picture->object().SetActive(shown);
}

void Bulb::ResetBulb() {
  EnableCollider(false);
  ShowIcon(false);
  bulbChanged = false;
  if (auto* picture = bulb.Get()) {
    picture->object().SetActive(true);
    picture->SetColor(low);
  }
}

void Bulb::IncreaseLight() {
  if (auto* picture = bulb.Get()) picture->SetColor(hight);
  EnableCollider(true);
}

void Bulb::OnClick() {
  if (auto* source = object().GetComponent<engine::AudioSource>()) source->Play();
  if (!bulbChanged) {
    if (auto* picture = bulb.Get()) {
      picture->object().SetActive(false);
      // Set to the low colour while hidden, so that the second tap brings the bulb back unlit.
      picture->SetColor(low);
    }
    ShowIcon(true);
    if (auto* owner = activity.Get()) owner->ShowFace();
  } else {
    if (auto* picture = bulb.Get()) picture->object().SetActive(true);
    ShowIcon(false);
    // Stays off until the next IncreaseLight, so a further tap cannot ask for another face.
    EnableCollider(false);
    if (auto* owner = activity.Get()) owner->NewFace();
  }
  bulbChanged = !bulbChanged;
}

}  // namespace a_5_2_3::Interface

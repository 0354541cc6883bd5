/*
 * Turns a tap into a pick: the "OnClick" message, bound in the message table, plays the object's
 * clip if it has one and raises OnSelected. Awake looks up the widget and the collider that the
 * enabling methods work on. The collider's own flag is the enabled state, so there is no second
 * flag to keep in step.
 */
#include "activities/creative/a_7_2_1/logic/pattern_option.h"

#include "engine/audio/audio_source.h"
#include "engine/messages/message.h"
#include "engine/scene/object.h"
#include "foundation/ui/ui_extensions.h"

namespace a_7_2_1::Logic {

void PatternOption::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(sprite);
  visitor(root);
  visitor(collider);
}

const engine::MessageTable& PatternOption::Messages() const {
  static const engine::MessageTable table =
      engine::MessageTable::For<PatternOption>(Behaviour::Messages(), {{"OnClick", &PatternOption::OnClick}});
  return table;
}

void PatternOption::Awake() {
  root = object().GetComponent<engine::UIWidget>();
  collider = object().GetComponent<engine::BoxCollider2D>();
}

void PatternOption::Init(engine::Color colour) {
  hasTexture = false;
  color = colour;
  if (auto* swatch = sprite.Get()) swatch->SetColor(colour);
}

bool PatternOption::IsEnabled() const {
  const engine::BoxCollider2D* box = collider.Get();
  return box != nullptr && box->enabled();
}

void PatternOption::SetColliderEnabled(bool enabled) {
  if (auto* box = collider.Get()) box->SetEnabled(enabled);
}

void PatternOption::SetIsEnabled(bool enabled) {
  SetColliderEnabled(enabled);
  if (auto* widget = root.Get()) {
    UIExtensions::Animate(*widget, kFadeTime, engine::Prop::Alpha, enabled ? 1.f : kDisabledAlpha);
  }
}

void PatternOption::OnClick() {
  // A click that arrives while the collider is off or absent is dropped here, before the sound and
  // before any listener hears of it.
  if (!IsEnabled()) return;
  if (auto* source = object().GetComponent<engine::AudioSource>(); source != nullptr && source->clip()) {
    source->Play();
  }
  OnSelected.Raise(*this);
}

}  // namespace a_7_2_1::Logic

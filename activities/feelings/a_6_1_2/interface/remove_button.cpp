/*
 * Turns a click message into an undo on the board followed by a change of turn, and shows by its
 * alpha whether a click would count.
 */
#include "activities/feelings/a_6_1_2/interface/remove_button.h"

#include "activities/feelings/a_6_1_2/logic/activity_6_1_2.h"
#include "activities/feelings/a_6_1_2/logic/droppables.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

namespace a_6_1_2::Interface {

const engine::MessageTable& RemoveButton::Messages() const {
  static const engine::MessageTable table =
      engine::MessageTable::For<RemoveButton>(Behaviour::Messages(), {{"OnClick", &RemoveButton::OnClick}});
  return table;
}

void RemoveButton::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(activity);
  visitor(droppables);
  visitor(uiSprite);
}

void RemoveButton::Start() {
  uiSprite = object().GetComponent<engine::UISprite>();
  // SetIsEnabled may have run before the sprite was known, when only the flag could change; this
  // brings the look into line with it.
  SetIsEnabled(isEnabled);
}

void RemoveButton::SetIsEnabled(bool enabled) {
  isEnabled = enabled;
  if (auto* sprite = uiSprite.Get()) sprite->SetAlpha(enabled ? 1.f : kDisabledAlpha);
}

void RemoveButton::OnClick() {
  if (!isEnabled) return;
  if (auto* source = object().GetComponent<engine::AudioSource>(); source != nullptr && source->clip()) {
    source->Play();
  }
  // The board is cleared before Advance, so the turn passes with the picture already taken back.
  if (auto* board = droppables.Get()) board->ClearLastCellDropped();
  if (auto* owner = activity.Get()) owner->Advance(false);
}

}  // namespace a_6_1_2::Interface

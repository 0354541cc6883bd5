/*
 * Fills the palette from the data's patterns and passes the turn between palette and letters. Load
 * takes one pooled option per colour pattern and listens to it; a pick reaches OnOptionSelected,
 * which stores the option, closes the palette and opens the letters before it raises OnSelected.
 * Start wires the way back: when the letters' pool reports a selection, the options are enabled
 * again and that pool's letters are switched off.
 */
#include "activities/creative/a_7_2_1/logic/options_pooleable.h"

#include <string>

#include "activities/creative/a_7_2_1/logic/labels_pooleable.h"
#include "engine/log/log.h"
#include "engine/scene/transform.h"

namespace a_7_2_1::Logic {

namespace {

// "07 - Option", "10 - Option".
std::string OptionName(int counter) {
  // The leading zero keeps the names in number order when they are sorted as text: 2 gives "02",
  // which comes before "10", while a bare "2" would come after it. This holds for counters up to
  // 99.
  return (counter <= 9 ? "0" : "") + std::to_string(counter) + " - Option";
}

}  // namespace

void OptionsPooleable::VisitReferences(engine::ReferenceVisitor& visitor) {
  PooleableTypedBehaviour::VisitReferences(visitor);
  visitor(selectorContainer);
  visitor(border);
  visitor(grid);
  visitor(labelsPool);
  visitor(selectedOption);
}

void OptionsPooleable::Start() {
  if (auto* palette = selectorContainer.Get()) {
    engine::Vec3 at = palette->transform().localPosition();
    at.y = mobileOffsetY;
    palette->transform().SetLocalPosition(at);
  }
  if (auto* frame = border.Get()) frame->SetDimensions(frame->width(), mobileBorderHeight);
  if (auto* letters = labelsPool.Get()) {
    const engine::Handle<OptionsPooleable> self(this);
    painted_ = letters->OnSelected.Connect([self](LabelsPooleable& sender) {
      if (auto* owner = self.Get()) {
        owner->ToggleOptions(true);
        sender.ToggleLabels(false);
      }
    });
  }
}

void OptionsPooleable::Load(std::vector<DataModel::PatternData>& patterns) {
  int counter = 0;
  for (DataModel::PatternData& pattern : patterns) {
    if (pattern.IsTexture()) continue;  // painting with a picture is not offered
    if (!pattern.IsColor()) {
      engine::log::Warning("Pattern: unknown type " + std::to_string(pattern.TypeNumber()) + " of \"" +
                           pattern.Value() + "\"; not offered");
      continue;
    }
    PatternOption* option = Get();
    if (option == nullptr) break;
    option->object().SetName(OptionName(counter));
    option->Init(pattern.GetColor());
    const engine::Handle<OptionsPooleable> self(this);
    options_.emplace_back(option->OnSelected.Connect([self](PatternOption& sender) {
      if (auto* owner = self.Get()) owner->OnOptionSelected(sender);
    }));
    // Skipped patterns do not reach this line, so a colour, a picture and a colour give 00 and 01
    // without a gap.
    ++counter;
  }
  StartCoroutine("DelayReposition", DelayReposition());
}

engine::Routine OptionsPooleable::DelayReposition() {
  co_await engine::NextFrame();
  if (auto* layout = grid.Get()) layout->Reposition();
}

void OptionsPooleable::ToggleOptions(bool enabled) {
  for (PatternOption* option : GetUsedItems()) option->SetIsEnabled(enabled);
}

void OptionsPooleable::OnOptionSelected(PatternOption& sender) {
  selectedOption = &sender;
  for (PatternOption* option : GetUsedItems()) {
    if (option != &sender) option->SetIsEnabled(false);
  }
  // Only the collider goes off here, so the picked option does not fade with the others.
  sender.SetColliderEnabled(false);
  if (auto* letters = labelsPool.Get()) letters->ToggleLabels(true);
  OnSelected.Raise(*this);
}

}  // namespace a_7_2_1::Logic

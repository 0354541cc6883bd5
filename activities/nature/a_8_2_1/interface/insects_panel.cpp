/*
 * Shows or hides one place by alpha alone, its panel and its insects' widgets together, working
 * from the insect list gathered in Awake.
 */
#include "activities/nature/a_8_2_1/interface/insects_panel.h"

#include "engine/scene/object.h"

namespace a_8_2_1::Interface {

void InsectsPanel::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(myPanel);
  visitor(insects);
}

void InsectsPanel::Awake() {
  myPanel = object().GetComponent<engine::UIPanel>();
  insects.clear();
  for (Insect* insect : object().GetComponentsInChildren<Insect>(true)) insects.emplace_back(insect);
  if (auto* panel = myPanel.Get()) panel->SetAlpha(0);
}

// Colliders, flips and positions stay as they are, so a place must have its insects reset
// separately before it is played.
void InsectsPanel::Show(bool value) {
  const float alpha = value ? 1.f : 0.f;
  if (auto* panel = myPanel.Get()) panel->SetAlpha(alpha);
  for (const auto& handle : insects) {
    const Insect* insect = handle.Get();
    if (auto* widget = insect != nullptr ? insect->MyWidget() : nullptr) widget->SetAlpha(alpha);
  }
}

}  // namespace a_8_2_1::Interface

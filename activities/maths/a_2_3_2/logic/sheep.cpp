/*
 * Names the sheep by its place and finds the picture that its visibility calls act on.
 */
#include "activities/maths/a_2_3_2/logic/sheep.h"

#include <string>

#include "engine/scene/object.h"

namespace a_2_3_2::Logic {

void Sheep::Awake() {
  SheepAnimationController::Awake();
  object().SetName("Sheep - " + std::to_string(id + 1));
  // Stops at the first direct child with a texture, and does not search at all when the picture is
  // already set.
  for (int i = 0; i < object().childCount() && picture.Get() == nullptr; ++i) {
    if (auto* widget = object().child(i).GetComponent<engine::UITexture>()) picture = widget;
  }
}

// A sheep without a picture counts as hidden.
bool Sheep::IsEnabled() const {
  const engine::UITexture* widget = picture.Get();
  return widget != nullptr && widget->enabled();
}

void Sheep::SetIsEnabled(bool enabled) {
  if (auto* widget = picture.Get()) widget->SetEnabled(enabled);
}

void Sheep::VisitReferences(engine::ReferenceVisitor& visitor) {
  SheepAnimationController::VisitReferences(visitor);
  visitor(picture);
}

}  // namespace a_2_3_2::Logic

/*
 * Switches a press area on and off with the settings state of the message dialog and passes
 * indicator calls on. Awake closes the area; LateUpdate then compares it with the dialog each
 * frame, and on opening calls Fit to lay it over the dialog's background.
 */
#include "framework/interface/ui_settings_hold.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "framework/interface/ui_message_dialog.h"

namespace Common::Interface {

bool UISettingsHold::IsOpen() const {
  const engine::BoxCollider2D* area = pressArea.Get();
  return area != nullptr && area->enabled();
}

void UISettingsHold::Show() {
  if (UILoadingSettings* i = indicator.Get()) i->Show();
}

void UISettingsHold::Hide() {
  if (UILoadingSettings* i = indicator.Get()) i->Hide();
}

float UISettingsHold::AnimationTime() const {
  UILoadingSettings* i = indicator.Get();
  return i != nullptr ? i->AnimationTime() : 0.f;
}

void UISettingsHold::Awake() {
  if (engine::BoxCollider2D* area = pressArea.Get()) area->SetEnabled(false);
}

void UISettingsHold::LateUpdate() {
  engine::BoxCollider2D* area = pressArea.Get();
  if (area == nullptr) return;
  const UIMessageDialog* d = dialog.Get();
  const bool open = d != nullptr && d->IsVisible() && d->IsSetting();
  // Only a change goes further, so Fit runs once per opening and not on each frame the hint is up.
  if (open == area->enabled()) return;
  if (open) Fit(*area);
  area->SetEnabled(open);
}

void UISettingsHold::Fit(engine::BoxCollider2D& area) const {
  const UIMessageDialog* d = dialog.Get();
  const engine::UIWidget* body = d != nullptr ? d->background.Get() : nullptr;
  if (body == nullptr) return;
  const engine::Transform& own = area.transform();
  float left = 0, right = 0, bottom = 0, top = 0;
  bool first = true;
  for (const engine::Vec3& corner : body->worldCorners()) {
    // Offset and size are set in the area's own space, so the world corners are converted first.
    const engine::Vec3 p = own.InverseTransformPoint(corner);
    // The first corner seeds all four bounds; starting from the zeros would stretch the area to
    // its own origin.
    left = first ? p.x : std::min(left, p.x);
    right = first ? p.x : std::max(right, p.x);
    bottom = first ? p.y : std::min(bottom, p.y);
    top = first ? p.y : std::max(top, p.y);
    first = false;
  }
  // With a body from y -100 to 100 and a margin of 30, top becomes 70: height 170, centre -15. A
  // margin taller than the body gives height 0, not a negative one.
  top = std::max(bottom, top - topMargin);
  area.offset = {(left + right) / 2, (bottom + top) / 2};
  area.size = {right - left, top - bottom};
}

}  // namespace Common::Interface

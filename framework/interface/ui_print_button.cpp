/*
 * Deactivates its own object at creation, after the base hook has run, and offers a Print routine
 * that only logs, one frame after it starts.
 */
#include "framework/interface/ui_print_button.h"

#include "engine/log/log.h"
#include "engine/scene/object.h"

namespace Common::Interface {

void UIPrintButton::VisitReferences(engine::ReferenceVisitor& visitor) {
  UIButton::VisitReferences(visitor);
  visitor(printWindow);
}

void UIPrintButton::Awake() {
  UIButton::Awake();
  object().SetActive(false);
}

engine::Routine UIPrintButton::Print() {
  co_await engine::NextFrame();
  engine::log::Info(kNotOffered);
}

}  // namespace Common::Interface

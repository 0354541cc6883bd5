/*
 * Leaves the panel on show for kShowTime, then fades its widget to alpha 0; a panel or widget gone
 * by then is skipped.
 */
#include "activities/feelings/a_6_1_1/interface/instructions_panel.h"

#include "foundation/ui/ui_extensions.h"

namespace a_6_1_1::Interface {

void InstructionsPanel::Start() {
  const engine::Handle<InstructionsPanel> self(this);
  Invoke("Fade", kShowTime, [self] {
    auto* panel = self.Get();
    if (auto* shown = panel != nullptr ? panel->widget.Get() : nullptr)
      UIExtensions::Animate(*shown, kFadeTime, engine::Prop::Alpha, 0.f);
  });
}

}  // namespace a_6_1_1::Interface

/*
 * Schedules a single fade from Start: the widget stays 2.5 s, then takes 0.5 s to vanish, about 3
 * s in all.
 */
#include "activities/body/a_5_1_3/interface/instructions_panel.h"

#include "foundation/ui/ui_extensions.h"

namespace a_5_1_3::Interface {

void InstructionsPanel::Start() {
  const engine::Handle<InstructionsPanel> self(this);
  Invoke("Fade", kShowTime, [self] {
    auto* panel = self.Get();
    if (auto* shown = panel != nullptr ? panel->widget.Get() : nullptr)
      UIExtensions::Animate(*shown, kFadeTime, engine::Prop::Alpha, 0.f);
  });
}

}  // namespace a_5_1_3::Interface

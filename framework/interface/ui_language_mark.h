#pragma once
// Shows which of the language buttons is the current culture: that one in full with its mark, the
// others dimmed, so a teacher sees at a glance which language the game speaks.

#include <string_view>
#include <vector>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "foundation/locale/locale_switch_ui.h"

namespace Common::Interface {

class UILanguageMark : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UILanguageMark";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kDimmedAlpha = 0.55f;

  // Scene values: the language buttons (each with a widget), and the mark shown on each while its
  // culture is current, in the same order.
  std::vector<engine::Handle<LocaleSwitchUI>> buttons;
  std::vector<engine::Handle<engine::Object>> marks;

  // Shows the current culture now; before the texts have loaded there is none, and every button
  // shows in full without a mark.
  void Refresh();

 protected:
  void Awake() override;
  void OnEnable() override;
  // Until the texts have loaded the current culture is not known; it is looked for every frame.
  void Update() override;

 private:
  engine::ScopedConnection cultureChanged;
  bool known = false;
};

}  // namespace Common::Interface

#pragma once
// The print button of the gallery. The app offers no printing, so the button hides itself at
// creation and printing does nothing but say so in the log.

#include <string_view>

#include "engine/scene/handle.h"
#include "engine/time/routine.h"
#include "foundation/windows/ui_window.h"
#include "framework/interface/ui_button.h"

namespace Common::Interface {

class UIPrintButton : public engine::Cloneable<UIPrintButton, UIButton> {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UIPrintButton";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr std::string_view kNotOffered = "UIPrintButton: printing is not offered; nothing printed";

  // Scene value, unused while printing is not offered.
  engine::Handle<UIWindow> printWindow;

  // A timed step: waits one frame, then logs kNotOffered as information. Start it on an active
  // object (the button itself is never active).
  virtual engine::Routine Print();

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  // After the button's own: deactivates the button's object, so it never shows.
  void Awake() override;
};

}  // namespace Common::Interface

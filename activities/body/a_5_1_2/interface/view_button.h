#pragma once
// A view button: it shows the dummy seen from the front or from the side, then waits, dimmed,
// while the other button takes the next tap.

#include <string>
#include <string_view>

#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "framework/interface/ui_button.h"

namespace a_5_1_2::Interface {

class View_Button : public engine::Cloneable<View_Button, Common::Interface::UIButton> {
 public:
  static constexpr std::string_view kTypeName = "a_5_1_2.Interface.View_Button";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values.
  engine::Handle<engine::Object> frontDummy;
  engine::Handle<engine::Object> sideDummy;
  std::string View;  // "front" or "side"; anything else switches nothing
  engine::Handle<View_Button> other;
  bool startsEnabled = false;

  void OnClick() override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
};

}  // namespace a_5_1_2::Interface

#pragma once
// The opening instructions: a face going to a robot, shown for a moment as the activity opens and
// then faded out. The red button waits for it to be fully transparent.

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_widget.h"

namespace a_6_1_1::Interface {

class InstructionsPanel : public engine::Cloneable<InstructionsPanel, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_6_1_1.Interface.InstructionsPanel";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kShowTime = 2.5f;
  static constexpr float kFadeTime = 0.5f;

  // Scene values.
  engine::Handle<engine::UIWidget> widget;

  void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(widget); }

 protected:
  void Start() override;
};

}  // namespace a_6_1_1::Interface

#pragma once
// The opening instructions: a picture of a character going to its shadow, shown for a moment as the
// activity opens and then faded out. Play waits for it to be fully transparent.

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_widget.h"

namespace a_5_1_3::Interface {

class InstructionsPanel : public engine::Cloneable<InstructionsPanel, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_5_1_3.Interface.InstructionsPanel";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kShowTime = 2.5f;
  static constexpr float kFadeTime = 0.5f;

  // Scene values.
  engine::Handle<engine::UIWidget> widget;

  void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(widget); }

 protected:
  void Start() override;
};

}  // namespace a_5_1_3::Interface

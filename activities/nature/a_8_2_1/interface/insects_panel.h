#pragma once
// One place of the search: a picture under a panel of its own and the insects hidden in it.

#include <string_view>
#include <vector>

#include "activities/nature/a_8_2_1/interface/insect.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_panel.h"

namespace a_8_2_1::Interface {

// On the object of the place's panel; the insects are every Insect under it, in hierarchy order. The
// panel starts clear.
class InsectsPanel : public engine::Cloneable<InsectsPanel, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_8_2_1.Interface.InsectsPanel";
  std::string_view TypeName() const override { return kTypeName; }

  const std::vector<engine::Handle<Insect>>& Insects() const { return insects; }
  // At once: the panel's alpha and that of every insect's widget to 1 or 0.
  void Show(bool value);

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;

 private:
  engine::Handle<engine::UIPanel> myPanel;
  std::vector<engine::Handle<Insect>> insects;
};

}  // namespace a_8_2_1::Interface

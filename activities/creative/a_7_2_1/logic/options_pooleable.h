#pragma once
// The palette of the letters screen: one option per colour pattern of the data, in its order. A
// picked colour dims the others and lets the letters take a tap; a painted letter gives the whole
// palette back.

#include <string_view>
#include <vector>

#include "activities/creative/a_7_2_1/datamodel/patterns_data.h"
#include "activities/creative/a_7_2_1/logic/pattern_option.h"
#include "engine/events/event.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/pools/pooleable_typed_behaviour.h"

namespace a_7_2_1::Logic {

class LabelsPooleable;

class OptionsPooleable : public PooleableTypedBehaviour<PatternOption> {
 public:
  static constexpr std::string_view kTypeName = "a_7_2_1.Logic.OptionsPooleable";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values.
  engine::Handle<engine::Object> selectorContainer;
  float mobileOffsetY = 0;
  engine::Handle<engine::UISprite> border;
  int mobileBorderHeight = 0;
  engine::Handle<engine::UIGrid> grid;
  engine::Handle<LabelsPooleable> labelsPool;

  // A colour was picked.
  engine::Event<OptionsPooleable&> OnSelected;

  PatternOption* SelectedOption() const { return selectedOption.Get(); }

  // An option per pattern that is not a picture, named "00 - Option", "01 - Option", ...; a colour
  // pattern's option shows its colour. The grid lays them out a frame later.
  void Load(std::vector<DataModel::PatternData>& patterns);
  // Every option in use enabled or disabled.
  void ToggleOptions(bool enabled);

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  // The palette's height and border, and the letters' painting, which gives the palette back.
  void Start() override;

 private:
  void OnOptionSelected(PatternOption& sender);
  engine::Routine DelayReposition();

  engine::Handle<PatternOption> selectedOption;
  std::vector<engine::ScopedConnection> options_;
  engine::ScopedConnection painted_;
};

}  // namespace a_7_2_1::Logic

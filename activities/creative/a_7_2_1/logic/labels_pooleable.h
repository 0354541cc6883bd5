#pragma once
// The letters of the child's name on the letters screen, in one centred row sized by the name's
// length and case. They take a tap only after a colour has been picked, and pulse meanwhile in
// capitals; the first colour and the first letter each have a hint.

#include <string>
#include <string_view>
#include <vector>

#include "activities/creative/a_7_2_1/logic/name_label.h"
#include "engine/events/event.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_horizontal_layout.h"
#include "foundation/pools/pooleable_typed_behaviour.h"
#include "framework/interface/ui_tutorial_item.h"

namespace a_7_2_1::Logic {

class OptionsPooleable;

// Placed on the letters screen's own object, which is active when the scene loads: it hides it on its
// first frame, until the name is confirmed.
class LabelsPooleable : public PooleableTypedBehaviour<NameLabel> {
 public:
  static constexpr std::string_view kTypeName = "a_7_2_1.Logic.LabelsPooleable";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kBlinkSize = 1.03f;

  // Font size and row height by the name's length and case.
  struct RowLayout {
    int fontSize;
    float rowY;
  };
  static RowLayout LayoutFor(int letters, bool upper);

  // Scene values.
  engine::Handle<Common::Interface::UITutorialItem> tutorialItemPicker;
  engine::Handle<Common::Interface::UITutorialItem> tutorialItemName;
  // The widest the row may be; a wider one is set smaller. 0: no limit.
  float maxWidth = 0;
  float cellWidth = 0;
  engine::Handle<OptionsPooleable> optionsPool;
  engine::Handle<engine::UIHorizontalLayout> horizontalLayout;

  // A letter was painted.
  engine::Event<LabelsPooleable&> OnSelected;

  const std::string& UserName() const { return userName; }
  bool Upper() const { return upper; }
  // Letters (code points) in the name.
  int Length() const;

  // A letter per character of `name`, named "00 - Letter", "01 - Letter", ..., the first one in
  // capitals; none takes taps yet. They show, sized, a frame later.
  void Load(std::string_view name, bool isUpper);
  // Every letter in use takes taps, or none does.
  void ToggleLabels(bool enabled);

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Start() override;

  std::string userName;
  bool upper = false;
  bool tutorialShown = false;

 private:
  void OnOptionsSelected();
  void OnLabelSelected(NameLabel& sender);
  engine::Routine Delay();

  std::vector<engine::ScopedConnection> letters_;
  engine::ScopedConnection picked_;
};

}  // namespace a_7_2_1::Logic

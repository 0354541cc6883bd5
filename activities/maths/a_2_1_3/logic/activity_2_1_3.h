#pragma once
// Activity 2.1.3, ordering four animation clips: the child drags copies of clip pictures into four
// frame slots and plays the sequence, which runs the four clips one after another with music. When
// the fourth has ended the slots empty and the activity is completed; the child may compose again.

#include <string_view>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "framework/interface/ui_tutorial_item.h"
#include "framework/logic/activity.h"

namespace a_2_1_3::Interface {
class UIAnimButton;
}

namespace a_2_1_3::Logic {

// It reads no data file. The clip buttons wake once the tutorial panel has faded to nothing (without
// one, half a second after the start); the sequencer does the rest. It never returns by itself.
class Activity_2_1_3 : public Common::Logic::Activity {
 public:
  static constexpr std::string_view kTypeName = "a_2_1_3.Logic.Activity_2_1_3";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kWaitTime = 0.5f;
  static constexpr float kGoneAlpha = 0.01f;

  // Scene values.
  engine::Handle<engine::UIGrid> leftGrid;
  engine::Handle<engine::UIGrid> rightGrid;
  engine::Handle<engine::UIWidget> tutorialPanel;  // none: no tutorial window to wait for
  engine::Handle<Common::Interface::UITutorialItem> tutorialItem;

  bool CanDrag() const { return canDrag; }

  void OnActivityLoaded() override;
  void Validate() override {}
  void DoReset() override {}

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void SetButtons(bool enabled);
  engine::Routine Wait();

  std::vector<engine::Handle<Interface::UIAnimButton>> leftbuttons;
  std::vector<engine::Handle<Interface::UIAnimButton>> rightbuttons;
  bool canDrag = false;
  bool dataLoaded = false;
};

}  // namespace a_2_1_3::Logic

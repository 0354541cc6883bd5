#pragma once
// Activity 3.1.3, the sound board: nine cells of pictures of things that sound; a tap on a cell shows
// another picture and plays its sound. Free play: every tap marks the activity completed, and the
// child leaves with the header's back button.

#include <string_view>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "framework/interface/ui_texture_animation.h"
#include "framework/interface/ui_tutorial_item.h"
#include "framework/logic/activity.h"

namespace a_3_1_3::Logic {

class Cell;

// config.xml lists the clips "1" to "9": clip k is the sound of picture k - 1 of every cell.
class Activity_3_1_3 : public Common::Logic::Activity {
 public:
  static constexpr std::string_view kTypeName = "a_3_1_3.Logic.Activity_3_1_3";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr int kClipCount = 9;

  // Scene values.
  engine::Handle<engine::Object> cellsContainer;
  engine::Handle<Common::Interface::UITutorialItem> tutorialItem;
  std::vector<engine::Handle<Common::Interface::UITextureAnimation>> animations;

  // Every cell under the container, inactive ones included, in scene order.
  const std::vector<engine::Handle<Cell>>& Cells() const { return cells; }

  void DoReset() override {}
  void Validate() override {}
  // The nine clips go to every cell, which then takes taps.
  void OnActivityLoaded() override;

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  // The base set-up; the cells, each with a click listener that hides the hint and marks the activity
  // completed; the decorative animations from their first frame.
  void Awake() override;

 private:
  void OnCellClick();

  std::vector<engine::Handle<Cell>> cells;
};

}  // namespace a_3_1_3::Logic

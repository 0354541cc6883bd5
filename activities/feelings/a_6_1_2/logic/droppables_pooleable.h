#pragma once
// The board's squares, "Droppable - 00" on, laid out by its grid. A picture placed passes the turn
// after a short delay; the picture that fills the board ends the game.

#include <string_view>
#include <vector>

#include "activities/feelings/a_6_1_2/interface/ui_cell_droppable.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_grid.h"
#include "foundation/pools/pooleable_typed_behaviour.h"
#include "framework/interface/ui_tutorial_item.h"

namespace a_6_1_2::Logic {

class Activity_6_1_2;
class Droppables;

class DroppablesPooleable : public PooleableTypedBehaviour<Interface::UICellDroppable> {
 public:
  static constexpr std::string_view kTypeName = "a_6_1_2.Logic.DroppablesPooleable";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values.
  engine::Handle<Activity_6_1_2> activity;
  engine::Handle<engine::UIGrid> grid;
  float advanceDelay = 1;
  engine::Handle<Common::Interface::UITutorialItem> tutorialItem;
  engine::Handle<Droppables> droppables;

  // Every square taken holds a picture.
  bool Completed() const;
  void ShowTutorialItemDrop();

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  // Takes and names every square, then lays them out.
  void Start() override;

 private:
  void OnDropFinished(Interface::UICellDroppable& sender);
  engine::Routine DelayAdvance();

  std::vector<engine::ScopedConnection> squares_;
};

}  // namespace a_6_1_2::Logic

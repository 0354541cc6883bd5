#pragma once
// Activity 1.2.2, the letter labyrinth: the child steers the sheep through a hedge maze over every copy
// of the round's letter; the last copy opens the door, the sheep walks out and the next round begins.
// After the last round it leads back to the menus.

#include <string_view>

#include "activities/letters/a_1_2_2/datamodel/labyrinth_data.h"
#include "engine/scene/handle.h"
#include "framework/logic/activity.h"

namespace a_1_2_2::Logic {

class GameLogic;

// config.xml holds the element "labyrinth_data" (the alphabet per language) and the Vars of the rounds
// and of the sheep's speed. The rules are GameLogic's, on the same object.
class Activity_1_2_2 : public Common::Logic::Activity {
 public:
  static constexpr std::string_view kTypeName = "a_1_2_2.Logic.Activity_1_2_2";
  std::string_view TypeName() const override { return kTypeName; }

  const DataModel::LabyrinthData& Labyrinth() const { return labyrinthData; }
  GameLogic* Logic() const { return gameLogic.Get(); }

  void OnActivityLoaded() override;
  void Validate() override {}
  void DoReset() override {}

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;

 private:
  DataModel::LabyrinthData labyrinthData;
  engine::Handle<GameLogic> gameLogic;
};

}  // namespace a_1_2_2::Logic

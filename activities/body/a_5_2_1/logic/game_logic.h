#pragma once
// The game of memory pairs: the deck (every picture twice, shuffled), the cards dealt onto the grid,
// the pairs found, the sheep's dance after each and the end after the last.

#include <string_view>
#include <vector>

#include "activities/body/a_5_2_1/datamodel/images_data.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_grid.h"
#include "framework/interface/ui_animated_text.h"

namespace a_5_2_1::Logic {

class Activity_5_2_1;
class CardsController;
class SheepsController;

class GameLogic : public engine::Cloneable<GameLogic, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_5_2_1.Logic.GameLogic";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values.
  engine::Handle<SheepsController> sheepsController;
  engine::Handle<Common::Interface::UIAnimatedText> animatedText;
  engine::Handle<CardsController> cardsController;
  engine::Handle<engine::UIGrid> grid;
  int maxCards = 16;  // the cards the board holds
  float animatedTextDelay = 1.5f;
  float animatedTextTime = 1;

  bool Dancing() const { return dancing; }
  void SetDancing(bool value) { dancing = value; }
  bool IsFinished() const { return isFinished; }
  int MatchToWin() const { return matchToWin; }
  int CurrentMatches() const { return currentMatches; }
  const std::vector<DataModel::ImageData>& Deck() const { return imageDataList; }

  void Init(std::vector<DataModel::ImageData> images, Activity_5_2_1& owner);
  void AddPoint();

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 private:
  void SetGame();
  engine::Routine ShowAnimatedText();

  std::vector<DataModel::ImageData> imageDataList;
  engine::Handle<Activity_5_2_1> activity;
  int matchToWin = 0;
  int currentMatches = 0;
  engine::RoutineRef sheepsAnim;
  bool dancing = false;
  bool isFinished = false;
};

}  // namespace a_5_2_1::Logic

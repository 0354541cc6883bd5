#pragma once
// The flock of the spelling walk: it walks in with the steered sheep, lets it out to its start point,
// jumps at every right letter, takes the sheep back when the word is complete and runs off with it,
// then comes back from the start for the next word.

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "framework/interface/sheep_animation_controller.h"
#include "framework/interface/ui_tutorial_item.h"
#include "framework/interface/ui_virtual_joystick.h"

namespace a_1_3_2::Logic {

class GameLogic;
class SheepController;

// One sheep of the flock: it runs or stands (its animations "Run_Left_Right" and "Stop"), and jumps on
// the spot.
class SimpleSheepController : public engine::Cloneable<SimpleSheepController, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_1_3_2.Logic.SimpleSheepController";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr int kRunLeftRight = 0;
  static constexpr int kStop = 1;

  // Scene values.
  engine::Handle<Common::Logic::SheepAnimationController> anim;
  float jumpTime = 0.25f;
  float jumpDelay = 0;
  float offset = 40;
  int loops = 4;

  void Run();
  void Stop();
  void Jump();
  bool Running() const { return running; }

  void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(anim); }

 protected:
  void Awake() override;

 private:
  float defaultPosY = 0;
  bool running = false;
};

class SheepGroupController : public engine::Cloneable<SheepGroupController, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_1_3_2.Logic.SheepGroupController";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kFirstDelay = 0.5f;
  static constexpr float kRunFactor = 3;

  // Scene values: speeds in UI units a second.
  float speed = 400;
  float returnSpeed = 500;
  engine::Handle<engine::Object> sheepContainer;
  engine::Handle<engine::Object> sheepStartPoint;
  engine::Handle<SheepController> sheepController;
  engine::Handle<engine::Object> boundary;
  engine::Handle<engine::Object> target;
  engine::Handle<GameLogic> gameLogic;
  engine::Handle<Common::Interface::UIVirtualJoystick> joystick;
  engine::Handle<Common::Interface::UITutorialItem> tutorialItem;
  std::vector<engine::Handle<engine::Object>> points;

  using Callback = std::function<void()>;
  void MoveToFirstPoint(Callback callback);
  void MoveMainSheepToInitPoint();
  void MoveMainSheepToGroup(Callback callback);
  void MoveToSecondPoint(Callback callback);
  void Run();
  void Stop();
  void Jump();

  const std::vector<engine::Handle<SimpleSheepController>>& Flock() const {
    return simpleSheepControllerList;
  }

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Start() override;

 private:
  engine::Routine Begin();
  engine::Vec3 Point(std::size_t i) const;

  std::vector<engine::Handle<SimpleSheepController>> simpleSheepControllerList;
  bool first = true;
};

}  // namespace a_1_3_2::Logic

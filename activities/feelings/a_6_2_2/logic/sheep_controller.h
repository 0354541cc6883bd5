#pragma once
// The two sheep of a level: Rundela walks the finished path (one animator state per level,
// "Level_01" upward, while her legs' animator walks), and Drusela waits in the cage until she is
// set free.

#include <string>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace a_6_2_2::Logic {

class SheepController : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "a_6_2_2.Logic.SheepController";
  std::string_view TypeName() const override { return kTypeName; }

  engine::Animator* GetAnimator() const { return animator.Get(); }

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  SheepController() = default;
  SheepController(const SheepController&) = default;
  void Awake() override;

  engine::Handle<engine::Animator> animator;
};

class RundelaController : public engine::Cloneable<RundelaController, SheepController> {
 public:
  static constexpr std::string_view kTypeName = "a_6_2_2.Logic.RundelaController";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene value: the animator of the walking legs.
  engine::Handle<engine::Animator> walkAnimator;

  engine::Event<RundelaController&> OnAnimationCompleted;

  // "Level_" and the number, two digits at least: 1 gives "Level_01", 10 "Level_10".
  static std::string TriggerName(int levelNumber);
  const std::string& CurrentLevelId() const { return currentLevelId; }

  // Walks the path of that level (the level's id + 1), its steps heard.
  void Play(int levelNumber);
  void Stop();
  void SetIdle();

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Update() override;

 private:
  std::string currentLevelId;
  int currentHash = -1;
};

class DruselaController : public engine::Cloneable<DruselaController, SheepController> {
 public:
  static constexpr std::string_view kTypeName = "a_6_2_2.Logic.DruselaController";
  std::string_view TypeName() const override { return kTypeName; }

  void SetFree();
};

}  // namespace a_6_2_2::Logic

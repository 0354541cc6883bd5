#pragma once
// One level of the path: its visible content, its blocks and their gaps, the walking sheep and the
// caged one. Completed when every block lies in a gap; then the sheep walks to the cage, the cage
// opens and both hop.

#include <string_view>
#include <vector>

#include "activities/feelings/a_6_2_2/logic/piece.h"
#include "activities/feelings/a_6_2_2/logic/sheep_controller.h"
#include "engine/animation/animation.h"
#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"

namespace a_6_2_2::Logic {

class Level : public engine::Cloneable<Level, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_6_2_2.Logic.Level";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kHopDelay = 1;
  static constexpr float kHopHeight = 40;
  static constexpr float kHopTime = 0.25f;
  static constexpr int kHopLoops = 8;

  // Scene values.
  int id = 0;
  engine::Handle<RundelaController> sheep;
  engine::Handle<engine::Animation> cageAnimation;  // with an audio source on its object
  engine::Handle<engine::Object> root;
  engine::Handle<engine::Object> dragRoot;
  engine::Handle<engine::Object> dropRoot;

  engine::Event<Level&> OnLoaded;
  engine::Event<Level&> OnAnimationCompleted;

  int Id() const { return id; }
  bool Completed() const { return pieces.size() == completedPieces.size(); }
  const std::vector<engine::Handle<DragPiece>>& Pieces() const { return pieces; }
  const std::vector<engine::Handle<DropArea>>& DropAreas() const { return dropAreas; }
  DruselaController* Cage() const { return sheepCage.Get(); }

  // Every block home and enabled, none placed, the blocks hidden, the content shown.
  void Init();
  void Enable();
  void Disable();
  void Add(DragPiece& piece);
  // The sheep walks this level's path.
  void End();
  void ToggleDragPieces(bool visible);
  void ToggleDropAreas(bool enabled);

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine EndAnimation();
  void AnimateCharacter(engine::Transform& character);

  engine::Handle<DruselaController> sheepCage;
  std::vector<engine::Handle<DragPiece>> pieces;
  std::vector<engine::Handle<DropArea>> dropAreas;
  std::vector<engine::Handle<DragPiece>> completedPieces;
  engine::Connection sheepDone;
};

}  // namespace a_6_2_2::Logic

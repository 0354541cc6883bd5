#pragma once
// A palette slot: it shows a band of its size in the level's colour, and a press gives the finger a new
// band like it.

#include <string_view>

#include "activities/puzzles/a_4_1_3/logic/rubber.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "framework/interface/ui_draggable_creator.h"

namespace a_4_1_3::Logic {

class Activity_4_1_3;
class RubberDraggable;

class RubberCreator : public engine::Cloneable<RubberCreator, Common::Interface::UIDraggableCreator> {
 public:
  static constexpr std::string_view kTypeName = "a_4_1_3.Logic.RubberCreator";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene value.
  engine::Handle<Activity_4_1_3> activity;

  Rubber* GetRubber() const { return rubber.Get(); }
  engine::Transform* Create() override;
  void OnDropped(RubberDraggable& sender);

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;

 private:
  engine::Handle<Rubber> rubber;
};

}  // namespace a_4_1_3::Logic

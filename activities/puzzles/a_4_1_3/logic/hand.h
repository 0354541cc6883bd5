#pragma once
// A hand of pegs: it draws a level's pattern (the model) or takes the child's bands, slides in and out
// of view, and compares its rows with another hand's.

#include <functional>
#include <string_view>
#include <vector>

#include "activities/puzzles/a_4_1_3/datamodel/levels_data.h"
#include "activities/puzzles/a_4_1_3/logic/rubber_row.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace a_4_1_3::Logic {

class RubberRow;

class Hand : public engine::Cloneable<Hand, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_4_1_3.Logic.Hand";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kSlideTime = 0.5f;

  // Scene values.
  bool collidersEnabled = true;  // whether its pegs take bands
  float startPosX = 0;           // its local x out of view

  const std::vector<engine::Handle<RubberRow>>& Rows() const { return rows; }
  // The pattern drawn: every peg emptied, then each band of the data on its row and peg. Bands the
  // data names outside the tables were left out before.
  void Init(const DataModel::LevelsData::LevelData& levelData);
  void Toggle(bool visible, std::function<void()> done);
  void DoReset(bool fast);
  // Every row of this (model) hand against the same row of `hand`.
  bool CheckAnswer(Hand& hand);

  void VisitReferences(engine::ReferenceVisitor& visitor) override {
    visitor(rows);
    visitor(colliders);
  }

 protected:
  void Awake() override;

 private:
  std::vector<engine::Handle<RubberRow>> rows;
  std::vector<engine::Handle<engine::Collider2D>> colliders;
};

}  // namespace a_4_1_3::Logic

#pragma once
// A row of pegs on a hand, in column order; the row test compares the bands counted on two rows.

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace a_4_1_3::Logic {

class RubberDrop;

class RubberRow : public engine::Cloneable<RubberRow, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_4_1_3.Logic.RubberRow";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene value: the row's number on its hand, from 0.
  int index = 0;

  int Index() const { return index; }
  const std::vector<engine::Handle<RubberDrop>>& Drops();
  RubberDrop* Get(int columnIndex);
  // The pegs with a band anchored on them, in column order.
  std::vector<RubberDrop*> GetDrops();
  bool IsLast(const RubberDrop& drop);
  RubberDrop* GetNext(const RubberDrop& drop);
  RubberDrop* GetPrevious(const RubberDrop& drop);
  // This pattern row against the child's: the same bands, one for one.
  bool Check(RubberRow& other);
  void DoReset(bool fast);

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override { Collect(); }

 private:
  void Collect();

  std::vector<engine::Handle<RubberDrop>> drops;
  bool collected = false;
};

}  // namespace a_4_1_3::Logic

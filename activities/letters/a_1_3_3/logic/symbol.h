#pragma once
// The piece the child drags from the key onto the board: a letter in the symbol font.

#include <string>
#include <string_view>

#include "engine/scene/handle.h"
#include "engine/ui/ui_label.h"
#include "framework/interface/ui_draggable.h"

namespace a_1_3_3::Logic {

class ItemLetter;

// Unlike the base, an enabled piece keeps its place: its creator puts it under the finger.
class Symbol : public engine::Cloneable<Symbol, Common::Interface::UIDraggable> {
 public:
  static constexpr std::string_view kTypeName = "a_1_3_3.Logic.Symbol";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kCenterTime = 0.3f;

  engine::Handle<engine::UILabel> label;

  engine::UILabel* Label() const { return label.Get(); }
  const std::string& Letter() const { return letter; }

  void Init(const ItemLetter& key);
  // A board slot, unless it is in its red second.
  bool Hit(Common::Interface::UIDroppableBase* droppable) override;
  // The slot shows the letter in the ordinary font; the piece hides and waits there.
  void OnItemDrop(Common::Interface::UIDroppableBase& target) override;
  void OnItemDropMissed() override {}
  // Shows the piece again and flies it to its key letter in 0.3 s, then back into the pool.
  void Center();

  void VisitReferences(engine::ReferenceVisitor& visitor) override {
    UIDraggable::VisitReferences(visitor);
    visitor(label);
  }

 protected:
  void OnEnable() override {}

 private:
  std::string letter;
};

}  // namespace a_1_3_3::Logic

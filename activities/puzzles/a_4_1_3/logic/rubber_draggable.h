#pragma once
// A band taken from the palette: while it is dragged the empty peg under the finger previews it; on
// a peg that can take it, it lies there (a double band on two pegs), freeing the pegs it held before.

#include <functional>
#include <string_view>

#include "activities/puzzles/a_4_1_3/logic/rubber.h"
#include "engine/events/event.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "framework/interface/ui_draggable.h"

namespace Common::Interface {
class UIDraggableCreator;
}

namespace a_4_1_3::Logic {

class RubberDrop;

// Its own audio source holds the stretch sound it makes when taken, let go and sent back.
class RubberDraggable : public engine::Cloneable<RubberDraggable, Common::Interface::UIDraggable> {
 public:
  static constexpr std::string_view kTypeName = "a_4_1_3.Logic.RubberDraggable";
  std::string_view TypeName() const override { return kTypeName; }

  using DropHandler = std::function<void(RubberDraggable& sender)>;

  // Scene values.
  engine::Handle<engine::Collider2D> rubberCollider;

  engine::Event<RubberDraggable&> OnDropped;

  RubberDraggable() = default;
  // A copy keeps the scene values, never listeners, pegs or what it found.
  RubberDraggable(const RubberDraggable& other) : Cloneable(other), rubberCollider(other.rubberCollider) {}

  Rubber::RubberSize Size() const;
  Rubber::RubberColor Color() const;
  Rubber* GetRubber() const { return rubber.Get(); }
  RubberDrop* CurrentDrop() const;
  RubberDrop* LastRubberDrop() const;

  // Its size and colour for this take; earlier listeners dropped.
  void Init(Rubber::RubberSize bandSize, Rubber::RubberColor bandColor);

  engine::Collider2D* dragCollider() const override { return rubberCollider.Get(); }
  // An empty peg; a double band also needs the peg's neighbour there and empty.
  bool Hit(Common::Interface::UIDroppableBase* droppable) override;
  void OnPress(bool pressed) override;
  void OnDrag(engine::Vec2 delta) override;
  void OnItemDrop(Common::Interface::UIDroppableBase& droppable) override;
  void OnItemDropMissed() override;
  // Frees the pegs it lay on, unless `drop` is the one it lies on.
  void CheckPreviousDrop(RubberDrop* drop);
  // Off every peg it lies on: they hold nothing, the anchor counts nothing, their pictures go.
  void DetachFromPegs();
  // After `delay` seconds, a flight to the creator's position; then `done`.
  void Center(Common::Interface::UIDraggableCreator& home, float delay, std::function<void()> done);
  void PlaySound();

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void HidePreview();

  engine::Handle<Rubber> rubber;
  engine::Handle<RubberDrop> lastRubberDrop;
  engine::Handle<engine::Object> defaultTransform;
  bool initialized = false;
  engine::Handle<RubberDrop> currentDrop;
};

}  // namespace a_4_1_3::Logic

#pragma once
// The robot's arm: it travels to a tapped key and presses it; keys tapped while it travels wait in
// a queue and are visited in tapping order; after the last it goes back home.

#include <deque>
#include <string_view>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace a_3_1_1::Interface {
class UIPianoKey;
}

namespace a_3_1_1::Logic {

// Every arrival is an ordinary visit: the key lights and sounds with its timed reset. An arrival at a
// key that is also the first in the queue (tapped again while the arm was on its way) counts for both:
// that queue entry is dropped and the arm goes on to the next queued key, or home.
class Arm : public engine::Cloneable<Arm, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_3_1_1.Logic.Arm";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float animTime = 0.5f;

  engine::Vec3 Origin() const { return origin; }
  bool Moving() const { return moving; }
  std::deque<engine::Handle<Interface::UIPianoKey>>& PositionsList() { return keysList; }

  // Travels to `position` (in the arm's parent space) over 0.5 s, then FinishMotion(key).
  void MoveToKey(engine::Vec3 position, Interface::UIPianoKey& key);
  void FinishMotion(Interface::UIPianoKey& key);
  void GoToOrigin();

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;

 private:
  // The first queued key, taken off the queue; none when the queue is empty.
  Interface::UIPianoKey* TakeNext();

  engine::Vec3 origin;
  bool moving = false;
  std::deque<engine::Handle<Interface::UIPianoKey>> keysList;
};

}  // namespace a_3_1_1::Logic

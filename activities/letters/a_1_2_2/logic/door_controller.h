#pragma once
// The door before the labyrinth's finish: it slides up to open and down to close, in two seconds, with
// its sound. Its solid collider moves with it, so only an open door lets the sheep through.

#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace a_1_2_2::Logic {

class DoorController : public engine::Cloneable<DoorController, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_1_2_2.Logic.DoorController";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kMoveTime = 2;

  // Scene values: the closed and open heights, and the door's sound.
  engine::Handle<engine::Object> doorPoint_1;
  engine::Handle<engine::Object> doorPoint_2;
  engine::Handle<engine::AudioSource> audioSource;

  void OpenDoor() { MoveTo(doorPoint_2); }
  void CloseDoor() { MoveTo(doorPoint_1); }

  void VisitReferences(engine::ReferenceVisitor& visitor) override {
    visitor(doorPoint_1);
    visitor(doorPoint_2);
    visitor(audioSource);
  }

 private:
  void MoveTo(const engine::Handle<engine::Object>& point);
};

}  // namespace a_1_2_2::Logic

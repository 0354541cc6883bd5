#pragma once
// The sheep at the roadside: at the end it walks off to the right, its own sound the first time, and
// says when it has left the screen.

#include <string_view>

#include "engine/events/event.h"
#include "engine/scene/component.h"

namespace a_1_3_1::Interface {

class Sheep : public engine::Cloneable<Sheep, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_1_3_1.Interface.Sheep";
  std::string_view TypeName() const override { return kTypeName; }

  float velocity = 300;  // UI units a second
  float rightBorder = 1.1f;

  engine::Event<Sheep&> IsSheepInvisible;

  bool Move() const { return move; }
  void SetMove(bool value) { move = value; }

 protected:
  void Update() override;

 private:
  bool move = false;
  bool playing = false;
};

}  // namespace a_1_3_1::Interface

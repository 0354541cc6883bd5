#pragma once
// The sheep beside the jukebox: its closed eyes show and hide every `rate` seconds, so it blinks.

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"

namespace a_3_3_3::Logic {

class Sheep : public engine::Cloneable<Sheep, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_3_3_3.Logic.Sheep";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values.
  engine::Handle<engine::Object> eyes;  // the closed eyes, over the open ones
  float rate = 1;

  void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(eyes); }

 protected:
  void Start() override;

 private:
  engine::Routine RunAnimation();
};

}  // namespace a_3_3_3::Logic

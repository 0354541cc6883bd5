#pragma once
// The play panel: a tap pauses the music while it plays, and plays it otherwise.

#include <string_view>

#include "engine/physics/collider2d.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace a_5_3_3::Logic {

class Activity_5_3_3;

// On an object with a 2D collider.
class Collision : public engine::Cloneable<Collision, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_5_3_3.Logic.Collision";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values.
  engine::Handle<Activity_5_3_3> activity;

  bool IsPlaying = false;
  engine::Collider2D* PanelCollider() const;

  void OnClick();

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;
};

}  // namespace a_5_3_3::Logic

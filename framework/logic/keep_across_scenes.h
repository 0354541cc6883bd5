#pragma once
// Keeps an object alive across scene loads, for things that must outlive the scene that made them.

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace Common::Logic {

// At creation; a target that is not a root keeps its whole root, with a warning from the world.
class KeepAcrossScenes : public engine::Cloneable<KeepAcrossScenes, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "Common.Logic.KeepAcrossScenes";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene value: the component's own object when left empty.
  engine::Handle<engine::Object> target;

  void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(target); }

 protected:
  void Awake() override;
};

}  // namespace Common::Logic

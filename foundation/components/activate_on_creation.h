#pragma once
// Scene helper: at creation, switches a list of objects on (or off), before any of them runs its
// first frame.

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

class ActivateOnCreation : public engine::Cloneable<ActivateOnCreation, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "ActivateOnCreation";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values.
  std::vector<engine::Handle<engine::Object>> targets;
  bool status = true;

  void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(targets); }

 protected:
  void Awake() override {
    for (const auto& target : targets) {
      if (engine::Object* o = target.Get()) o->SetActive(status);
    }
  }
};

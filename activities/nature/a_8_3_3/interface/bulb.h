#pragma once
// A bulb of related pictures: its light, off when created, is switched on for each set solved.

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_sprite.h"

namespace a_8_3_3::Interface {

class Bulb : public engine::Cloneable<Bulb, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_8_3_3.Interface.Bulb";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene value.
  engine::Handle<engine::UISprite> myLight;

  void Enlighten(bool enabled) {
    if (auto* light = myLight.Get()) light->SetEnabled(enabled);
  }
  bool Lit() const {
    const engine::UISprite* light = myLight.Get();
    return light != nullptr && light->enabled();
  }

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override { Enlighten(false); }
};

}  // namespace a_8_3_3::Interface

#pragma once
// Scene helper: plays its object's sound from the start on every 2D trigger contact entering it.

#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/messages/message.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

class Water : public engine::Cloneable<Water, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "Water";
  std::string_view TypeName() const override { return kTypeName; }

  // The source on the same object, taken at creation (and added there when the object has none).
  engine::Handle<engine::AudioSource> source;

  void OnTriggerEnter2D(engine::Collider2D* other);

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(source); }

 protected:
  void Awake() override;
};

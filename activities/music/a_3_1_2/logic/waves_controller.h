#pragma once
// Sound waves beside the cassette: while playing, one wave after another grows from nothing and
// fades out, each `animTime` after the one before.

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_sprite.h"

namespace a_3_1_2::Logic {

// Stopping lets the pulses already under way finish; asked to play while playing, it carries on
// without starting its sequence again.
class WavesController : public engine::Cloneable<WavesController, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_3_1_2.Logic.WavesController";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kHiddenScale = 0.001f;

  // Scene values.
  std::vector<engine::Handle<engine::UISprite>> waves;
  float animTime = 0.5f;

  bool IsPlaying() const { return isPlaying; }
  void Play();
  void Stop();
  // Every wave at scale 0.001 and alpha 1.
  void DoReset();

  void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(waves); }

 protected:
  void Awake() override { DoReset(); }

 private:
  engine::Routine DoPlay();

  bool isPlaying = false;
};

}  // namespace a_3_1_2::Logic

#pragma once
// The sheep beside the dummy: every few seconds it shows its second picture for half a second.

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_sprite.h"

namespace a_5_1_2::Logic {

class SheepController : public engine::Cloneable<SheepController, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_5_1_2.Logic.SheepController";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kBriefTime = 0.5f;

  // Scene values: the two sprites lend their names (the usual picture, the brief one).
  engine::Handle<engine::UISprite> sprite_01;
  engine::Handle<engine::UISprite> sprite_02;
  engine::Handle<engine::UISprite> uiSprite;
  float delayTime = 5;

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Start() override;

 private:
  engine::Routine SheepAimation();
  void Show(const engine::Handle<engine::UISprite>& picture);
};

}  // namespace a_5_1_2::Logic

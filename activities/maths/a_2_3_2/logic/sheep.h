#pragma once
// One sheep of a flock: its cheer (animation 0, once) and its walk (animation 1, looping) on the
// picture widget of its first child, which it shows or hides.

#include <string_view>

#include "engine/scene/handle.h"
#include "engine/ui/ui_texture.h"
#include "framework/interface/sheep_animation_controller.h"

namespace a_2_3_2::Logic {

class Sheep : public engine::Cloneable<Sheep, Common::Logic::SheepAnimationController> {
 public:
  static constexpr std::string_view kTypeName = "a_2_3_2.Logic.Sheep";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr int kCheer = 0;
  static constexpr int kWalk = 1;

  // Scene value: its place in the flock, 0 at the front.
  int id = 0;

  int Id() const { return id; }
  bool IsEnabled() const;
  void SetIsEnabled(bool enabled);

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  // Finds the picture and takes the name "Sheep - " and its place from 1.
  void Awake() override;

 private:
  engine::Handle<engine::UITexture> picture;
};

}  // namespace a_2_3_2::Logic

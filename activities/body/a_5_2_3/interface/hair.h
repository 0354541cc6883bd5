#pragma once
// The hair of a face: each tap shows the next style, 1 to stylesNumber and round again, each at its
// own height, until the first part of the face is placed.

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_sprite.h"

namespace a_5_2_3::Logic {
class Activity_5_2_3;
}

namespace a_5_2_3::Interface {

// On the hair's object, with the 2D collider that takes the taps.
class Hair : public engine::Cloneable<Hair, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_5_2_3.Interface.Hair";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr std::string_view kGirlSprite = "hair/girl/";
  static constexpr std::string_view kBoySprite = "hair/boy/";

  // Scene values.
  engine::Handle<engine::UISprite> myHair;
  int stylesNumber = 9;
  bool girl = true;
  engine::Handle<Logic::Activity_5_2_3> activity;

  int Style() const { return i; }

  void OnClick();
  void EnableCollider(bool enabled);
  // The local height of a style: a girl's 2, 5 and 8 sit 120 up, her others at 0; a boy's 3, 6 and 9
  // at 70, his others at 90.
  static float Height(bool girl, int style);

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 private:
  int i = 1;
};

}  // namespace a_5_2_3::Interface

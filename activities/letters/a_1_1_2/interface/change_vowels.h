#pragma once
// The case button of the projector: it switches the vowels and the word between capitals and small
// letters.

#include <string_view>

#include "engine/messages/message.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_sprite.h"

namespace a_1_1_2::Logic {
class Activity_1_1_2;
}

namespace a_1_1_2::Interface {

class VowelsController;

class ChangeVowels : public engine::Cloneable<ChangeVowels, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_1_1_2.Interface.ChangeVowels";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values.
  engine::Handle<Logic::Activity_1_1_2> activity;
  engine::Handle<VowelsController> vowelsController;
  engine::Handle<engine::UISprite> sprite;
  engine::Handle<engine::Collider2D> collider2d;

  // The button shows the case of Var "vowels" ("abc_may" or "abc_min"); it keeps it afterwards.
  void Init();
  void OnClick();

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;
};

}  // namespace a_1_1_2::Interface

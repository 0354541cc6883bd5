#pragma once
// The undo button: it takes back the picture placed last and passes the turn at once. Dimmed while
// there is nothing to take back.

#include <string_view>

#include "engine/messages/message.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_sprite.h"

namespace a_6_1_2::Logic {
class Activity_6_1_2;
class Droppables;
}  // namespace a_6_1_2::Logic

namespace a_6_1_2::Interface {

class RemoveButton : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "a_6_1_2.Interface.RemoveButton";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kDisabledAlpha = 0.5f;

  // Scene values.
  engine::Handle<Logic::Activity_6_1_2> activity;
  engine::Handle<Logic::Droppables> droppables;

  bool IsEnabled() const { return isEnabled; }
  // The look follows at once: alpha 1, or 0.5.
  void SetIsEnabled(bool enabled);
  // Only while enabled: the last picture back to its source, then the turn passes.
  void OnClick();

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Start() override;

  bool isEnabled = false;
  engine::Handle<engine::UISprite> uiSprite;
};

}  // namespace a_6_1_2::Interface

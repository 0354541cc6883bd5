#pragma once
// The play and pause buttons of the clip sequence. Their look fades on real time, so it also changes
// while the game is paused.

#include <string_view>

#include "engine/messages/message.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_widget.h"

namespace a_2_1_3::Interface {

// On an object with a 2D box collider and a widget; it starts off.
class UIStateButton : public engine::Cloneable<UIStateButton, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_2_1_3.Interface.UIStateButton";
  std::string_view TypeName() const override { return kTypeName; }

  enum class StateType { Play = 0, Pause = 1 };
  static constexpr float kFadeTime = 0.5f;
  static constexpr float kDisabledAlpha = 0.3f;

  // Scene values.
  StateType type = StateType::Play;
  engine::Handle<engine::UIWidget> widget;

  bool IsEnabled() const;
  // The collider, and the widget's alpha to 1 or 0.3 over 0.5 s of real time.
  void SetIsEnabled(bool enabled);

  // The toolkit's click: the sequence plays or pauses.
  void OnClick();

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(widget); }

 protected:
  void Awake() override;
};

}  // namespace a_2_1_3::Interface

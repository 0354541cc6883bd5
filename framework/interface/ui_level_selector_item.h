#pragma once
// One level button of the level selector: raises its selection when enabled, and in teacher mode
// shows how many of the teacher's activities of its level are completed.

#include <string_view>

#include "engine/events/event.h"
#include "engine/messages/message.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_widget.h"

namespace Common::Logic {
class ActivityController;
}

namespace Common::Interface {

class UILevelSelectorItem : public engine::Cloneable<UILevelSelectorItem, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UILevelSelectorItem";
  std::string_view TypeName() const override { return kTypeName; }
  static constexpr float kDimmedAlpha = 0.5f;

  UILevelSelectorItem() = default;
  UILevelSelectorItem(const UILevelSelectorItem& other)
      : Cloneable(other), level(other.level), countLabel(other.countLabel), isEnabled(other.isEnabled) {}

  // Scene values.
  int level = 1;
  engine::Handle<engine::UILabel> countLabel;  // "{0} / {1}" in teacher mode

  // Raised when an enabled button is clicked.
  engine::Event<UILevelSelectorItem&> OnSelected;

  int Level() const { return level; }
  bool IsEnabled() const { return isEnabled; }
  // The press-scale of the button follows the flag; the widget shows alpha 1 or 0.5 at once.
  void SetIsEnabled(bool enabled);
  engine::UIWidget* Widget() const { return widget.Get(); }

  void OnClick();
  // Done / selected of the level, drawn only in teacher mode with a selection; the button is
  // enabled when the level has a selected activity, or when teacher mode is off.
  void UpdateCount();
  void OnActivityControllerLoaded(Common::Logic::ActivityController& sender);

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(countLabel); }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  void ListenToController(Common::Logic::ActivityController& controller);

  bool isEnabled = true;
  engine::Handle<engine::UIWidget> widget;
  // Started while no shell ran: it counts once a controller appears and its list has loaded.
  bool waitingForController_ = false;
  engine::ScopedConnection listLoaded_;
};

}  // namespace Common::Interface

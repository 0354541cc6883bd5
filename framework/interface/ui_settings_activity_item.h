#pragma once
// One activity tile of the teacher's settings: the icon in a border of its category's colour, and the
// title plate with the selected mark while the teacher has chosen it; a tap flips the choice.

#include <functional>
#include <string_view>

#include "engine/math/math.h"
#include "engine/messages/message.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_widget.h"
#include "framework/datamodel/activity_data.h"

namespace Common::Interface {

class UISettingsActivityItem : public engine::Cloneable<UISettingsActivityItem, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UISettingsActivityItem";
  std::string_view TypeName() const override { return kTypeName; }

  using StatusHandler = std::function<void(UISettingsActivityItem& sender, bool selected)>;
  using HideCallback = std::function<void(UISettingsActivityItem&)>;

  // The scale a pop-in starts from and a pop-out ends at.
  static constexpr engine::Vec3 initialSize{1.3f, 1.3f, 1.3f};
  static constexpr float AnimTime = 0.1f;

  UISettingsActivityItem() = default;
  UISettingsActivityItem(const UISettingsActivityItem& other);

  // Scene values (on the tile template).
  engine::Handle<engine::UIWidget> root;  // scaled and faded
  engine::Handle<engine::UIWidget> background;
  engine::Handle<engine::UIWidget> border;
  engine::Handle<engine::UISprite> icon;
  engine::Handle<engine::Object> statusContainer;  // the selected mark
  engine::Handle<engine::UIWidget> statusBackground;
  engine::Handle<engine::Object> labelContainer;  // the title plate
  engine::Handle<engine::UIWidget> labelBackground;
  engine::Handle<engine::UILabel> label;

  // The icon's local position at creation.
  engine::Vec2 defaultIconPos;
  // What the tile shows; the activity's flag is the viewer's to change.
  bool selected = false;
  // One handler, assigned by the viewer while the tile is shown.
  StatusHandler OnStatusChanged;

  const Common::DataModel::ActivityDataPtr& Data() const { return data; }
  // Stores the activity and fills the tile with it.
  void SetData(Common::DataModel::ActivityDataPtr activity);

  // The pop-in after `delay` ("StartAnimations").
  void Show(float delay);
  void StartAnimations();
  // `time` 0: gone at once and `callback` at once; otherwise a pop-out after `delay` over `time` (0.1 s
  // when negative), then `callback`.
  void Hide(float delay, float time, HideCallback callback);
  // Shown selected or not; no event, nothing saved.
  void Select();
  void Unselect();
  // Flips what the tile shows and reports it through OnStatusChanged; nothing without a handler.
  void OnClick();

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Refresh();
  void StopAnimations();

  Common::DataModel::ActivityDataPtr data;
};

}  // namespace Common::Interface

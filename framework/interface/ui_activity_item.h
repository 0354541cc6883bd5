#pragma once
// One activity tile of the activity selector: the icon in a border of its category's colour, the title
// plate shown while it is selected, the completed mark; it pops in and out, and a second tap opens it.

#include <functional>
#include <string_view>
#include <vector>

#include "engine/events/event.h"
#include "engine/math/math.h"
#include "engine/messages/message.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_widget.h"
#include "framework/datamodel/activity_data.h"

namespace Common::Interface {

class UIActivityItem : public engine::Cloneable<UIActivityItem, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UIActivityItem";
  std::string_view TypeName() const override { return kTypeName; }

  using HideCallback = std::function<void(UIActivityItem&)>;

  // The scale a pop-in starts from and a pop-out ends at.
  static constexpr engine::Vec3 initialSize{1.3f, 1.3f, 1.3f};
  static constexpr float kAnimTime = 0.1f;
  static constexpr float kInteractableAlpha = 1.f;
  static constexpr float kNotInteractableAlpha = 0.5f;

  UIActivityItem() = default;
  UIActivityItem(const UIActivityItem& other);

  // Scene values (on the tile template).
  engine::Handle<engine::UIWidget> root;  // scaled and faded
  engine::Handle<engine::UIWidget> border;
  engine::Handle<engine::UISprite> icon;
  engine::Handle<engine::Object> statusContainer;  // the completed mark
  engine::Handle<engine::Object> labelContainer;   // the title plate, while selected
  engine::Handle<engine::UIWidget> labelBackground;
  engine::Handle<engine::UILabel> label;

  // The icon's local position at creation.
  engine::Vec2 defaultIconPos;
  bool selected = false;

  // Raised by the second tap.
  engine::Event<UIActivityItem&> OnSelected;

  // Every tile enabled at the moment.
  static std::vector<UIActivityItem*> Items();

  const Common::DataModel::ActivityDataPtr& Data() const { return data; }
  // Stores the activity and fills the tile with it.
  void SetData(Common::DataModel::ActivityDataPtr activity);
  void SetData();
  // The collider on when the activity may be played; the pop-in after `delay` ("StartAnimations").
  void Show(float delay);
  void StartAnimations();
  // `time` 0: gone at once (the delay ignored) and `callback` at once; otherwise a pop-out after
  // `delay` over `time` (0.1 s when not above 0), then `callback`.
  void Hide(float delay, float time, HideCallback callback);
  void Select();
  void Unselect();
  void OnClick();

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Stops a pop-in or pop-out in progress.
  void StopAnimations();

  Common::DataModel::ActivityDataPtr data;
  engine::Handle<engine::Collider2D> collider;
  static inline std::vector<engine::Handle<UIActivityItem>> items;
};

}  // namespace Common::Interface

#pragma once
// A tutorial hint: a small bouncing arrow, hand or drop icon beside something the child should touch.
// The first press or click on that thing hides it (and the hints listed with it) and shows the next.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_sprite.h"

namespace Common::Interface {

// While active the hint bobs along its axis from its rest position by moveOffset and back, 1 s each
// way. The link to `next` is used once: a chain advances one step per dismissal.
class UITutorialItem : public engine::Cloneable<UITutorialItem, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UITutorialItem";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float animTime = 1.0f;

  enum class Icon { Arrow = 0, Drag = 1, Drop = 2 };
  enum class Trigger { OnPress = 0, OnClick = 1, None = 2 };
  enum class Axis { X = 0, Y = 1 };

  // The picture the icon is drawn with: a sprite, or none when the hint uses another UI graphic.
  struct DisplayObject {
    engine::Handle<engine::UISprite> sprite;
    // The icon's sprite name and mirroring, then the natural size; only the size for an icon outside
    // the table; nothing without a sprite.
    void Change(Icon shown) const;
  };

  // Sprite names of the icons in the UI atlas.
  static constexpr std::string_view kArrowSprite = "menu/arrow_white";
  static constexpr std::string_view kDragSprite = "misc/icono_drag";
  static constexpr std::string_view kDropSprite = "misc/icono_release";

  // Scene values.
  Icon icon = Icon::Arrow;
  std::optional<DisplayObject> displayObject;  // found at creation when not set
  Trigger trigger = Trigger::OnClick;
  engine::Handle<engine::Object> target;
  float moveOffset = 50;
  std::vector<engine::Handle<engine::Object>> additionalTargets;
  Axis moveAxis = Axis::X;
  std::vector<engine::Handle<UITutorialItem>> disableOnClick;
  engine::Handle<UITutorialItem> next;  // shown after this one, once

  engine::Event<UITutorialItem&> OnShow;
  engine::Event<UITutorialItem&> OnHide;

  UITutorialItem() = default;
  // A copy keeps the scene values, never the listeners it attached.
  UITutorialItem(const UITutorialItem& other);

  UITutorialItem* Next() const { return next.Get(); }
  void SetNext(UITutorialItem* item) { next = item; }
  float DefaultPos() const { return defaultPos; }

  // Activates the hint's object, then OnShow. Hide deactivates it, then OnHide.
  void Show();
  void Hide();
  // What a touch on the target would do, unless the trigger is None.
  void Execute();
  // The object to wait on, for a builder; no listener is attached.
  void SetTarget(engine::Object* object) { target = object; }
  // One more object whose gesture dismisses the hint, listened to at once.
  void AddTarget(engine::Object& object);
  void RemoveTarget(engine::Object& object);
  // The trigger becomes None; listeners already attached stay attached.
  void ClearTrigger() { trigger = Trigger::None; }
  // Adds (or removes) the dismissal among the object's click or press listeners, by the trigger.
  void AddTrigger(engine::Object& object);
  void RemoveTrigger(engine::Object& object);

  void OnItemPress(engine::Object& object, bool pressed);
  void OnItemClick(engine::Object& object);

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  // Finds the picture, shows the icon, takes the rest position and listens to the targets. Without a
  // sprite or UI graphic below it, or without a target while it has a trigger, it logs an error and
  // stops there.
  void Awake() override;
  // Back to the rest position and bouncing.
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  float defaultPos = 0;

 private:
  // The dismissal: listeners off, this hint and its companions hidden, the next one shown once.
  void Process();

  struct Listener {
    engine::Handle<engine::Object> object;
    Trigger kind;
    engine::Connection connection;
  };
  std::vector<Listener> listeners_;
};

}  // namespace Common::Interface

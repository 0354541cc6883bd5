#pragma once
// Windows: components that show and hide one scene object (their target) and tell listeners, and
// the scene's triggers, when a show or a hide starts and when it has finished.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/event.h"
#include "engine/messages/message.h"
#include "engine/random/guid.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_widget.h"

// The plain window switches its target on and off at once and raises OnShow and OnHide alone (it
// has no start events; UIAnimatedWindow raises those). Only the window shown last is recorded as
// current: nothing stops several windows from being visible together.
class UIWindow : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "UIWindow";
  std::string_view TypeName() const override { return kTypeName; }

  using WindowHandler = std::function<void(UIWindow& sender)>;
  using ShowHandler = std::function<void(UIWindow& sender)>;
  using HideHandler = std::function<void(UIWindow& sender)>;

  // A scene-set reaction: `functionName` sent by name to the components of `target` on one change.
  struct WindowTrigger {
    enum class TriggerType { ShowStarted = 0, HideStarted = 1, ShowCompleted = 2, HideCompleted = 3 };

    engine::Handle<engine::Object> target;
    std::string functionName;
    TriggerType trigger = TriggerType::ShowCompleted;
    engine::SendMessageOptions options = engine::SendMessageOptions::RequireReceiver;
  };
  using TriggerType = WindowTrigger::TriggerType;

  // Scene values. An empty target is filled with the window's own object at creation.
  engine::Handle<engine::Object> target;
  bool startsVisible = false;
  bool disableOnHidden = true;
  std::vector<WindowTrigger> triggers;

  engine::Event<UIWindow&> OnInit;
  engine::Event<UIWindow&> OnShowStarted;
  engine::Event<UIWindow&> OnShow;
  engine::Event<UIWindow&> OnHideStarted;
  engine::Event<UIWindow&> OnHide;

  // The window whose show began last; none after any hide.
  static UIWindow* CurrentWindow() { return currentWindow_.Get(); }

  const engine::random::Guid& Id() const { return id_; }
  bool Initialized() const { return initialized_; }
  // The target, or the own object while the creation hook has not filled it yet.
  engine::Object* Target() const;
  bool IsVisible() const { return isVisible_; }
  // The UI rectangle of the target, found at creation (plain windows only).
  engine::UIWidget* Rect() const { return rect_.Get(); }

  virtual void Show();
  virtual void Hide();

  void CallInitHandler();
  void CallShowStartedHandler();
  void CallShowHandler();
  void CallHideStartedHandler();
  void CallHideHandler();
  // Sends the function of every trigger of that type, in list order.
  void CallTriggers(TriggerType type);
  // Drops every listener of the four state events; OnInit keeps its own.
  void DisposeEvents();

  // Scene triggers may send "Show" and "Hide" to a window's object.
  const engine::MessageTable& Messages() const override;

 protected:
  void Awake() override;
  void Start() override;

  // A new id, and the own object as target when the scene left it empty.
  void InitIdentity();
  // Activates the target when it is inactive.
  void ActivateTarget();
  void DeactivateTarget();

  static engine::Handle<UIWindow> currentWindow_;
  engine::random::Guid id_;
  bool initialized_ = false;
  bool isVisible_ = false;
  engine::Handle<engine::UIWidget> rect_;
};

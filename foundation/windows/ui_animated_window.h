#pragma once
// The animated window: plays every window effect on its object together, with one delay, duration
// and ease, and keeps the colliders under its target off while it is hidden or on its way.

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "engine/events/event.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/handle.h"
#include "engine/tween/ease.h"
#include "engine/ui/ui_widget.h"
#include "foundation/windows/handle_key.h"
#include "foundation/windows/ui_window.h"

class UIWindowEffect;

// "Under the target" means on the target and all its descendants, inactive ones included.
//
// States: hidden, showing, shown, hiding. Show and Hide lead from any state to showing or hiding
// (straight to shown or hidden without effects or with a duration of 0). A show or hide asked for
// while animating restarts every effect toward the new state; the interrupted change is not
// reported, and the new one ends in its own state and raises its own finished event once. An effect
// stopped, disabled or destroyed during a change counts as finished for that change.
class UIAnimatedWindow : public UIWindow {
 public:
  static constexpr std::string_view kTypeName = "UIAnimatedWindow";
  std::string_view TypeName() const override { return kTypeName; }

  enum class StartType { Fast = 0, Animated = 1 };

  using WidgetList = std::vector<engine::Handle<engine::UIWidget>>;
  using ColliderList = std::vector<engine::Handle<engine::Collider>>;
  using Collider2DList = std::vector<engine::Handle<engine::Collider2D>>;
  using DataUpdateHandler =
      std::function<void(UIAnimatedWindow& sender, const WidgetList& widgets, bool forceUpdate)>;

  // Scene values.
  StartType startMode = StartType::Fast;  // how a window that starts visible comes into view
  float delay = 0;                        // seconds before every effect tween starts
  float animTime = 1;                     // seconds of every effect tween; 0 is at once
  engine::Ease ease = engine::Ease::Linear;
  bool realTime = false;  // effect tweens run on unscaled time
  // Switching colliders on gives each its recorded state instead of plain on.
  bool preserveColliders = true;

  // Raised when the widget list is (re)announced; fade effects listen to it.
  engine::Event<UIAnimatedWindow&, const WidgetList&, bool> OnWidgetListUpdated;

  // Animated show and hide with the window's own time and delay.
  void Show() override;
  void Hide() override;
  virtual bool IsAnimating() const { return isAnimating_; }
  // The same with the given time and delay for this one change; (0, 0) is at once, so the whole
  // change, its finished event included, is over when the call returns.
  virtual void Show(float time, float delaySeconds);
  virtual void Hide(float time, float delaySeconds);

  float Delay() const { return delay; }
  float AnimTime() const { return animTime; }
  engine::Ease Ease() const { return ease; }
  bool RealTime() const { return realTime; }

  // The effects played, fixed at creation: those enabled then, in component order.
  std::vector<UIWindowEffect*> Effects() const;
  int FinishedEffects() const { return finishedEffects_; }

  const WidgetList& Widgets() const { return widgets_; }
  void SetWidgets(WidgetList widgets) { widgets_ = std::move(widgets); }
  const ColliderList& Colliders() const { return colliders_; }
  void SetColliders(ColliderList colliders) { colliders_ = std::move(colliders); }
  const Collider2DList& Colliders2D() const { return colliders2D_; }
  void SetColliders2D(Collider2DList colliders) { colliders2D_ = std::move(colliders); }

  // Rescans the widgets under the target and announces them.
  void UpdateWidgetList(bool forceUpdate);
  // Announce the given widgets; the window's own list is left as it is.
  void UpdateWidgetList(const WidgetList& widgets, bool forceUpdate);
  void NotifyWidgetListUpdated(const WidgetList& widgets, bool forceUpdate);
  void UpdateWidget(engine::UIWidget& widget, bool forceUpdate);

  // Rescan the colliders under the target into the list and record their states.
  void UpdateColliderList(bool forceUpdate);
  void UpdateCollider2DList(bool forceUpdate);
  // Record the present states of the given colliders, the lists left as they are. A collider
  // without a record gets one; with `forceUpdate` an existing record is overwritten. A component
  // that switches one of its colliders while in a window records it with `forceUpdate` true, so
  // the window gives that state back from then on.
  void UpdateColliderList(const ColliderList& colliders, bool forceUpdate);
  void UpdateCollider2DList(const Collider2DList& colliders, bool forceUpdate);
  void UpdateCollider(engine::Collider& collider, bool forceUpdate);
  void UpdateCollider2D(engine::Collider2D& collider, bool forceUpdate);

  // Off switches every listed collider off; on gives each its recorded state (plain on without
  // preserveColliders, or for a collider that has no record). Destroyed ones leave the list.
  void ToggleColliders(bool enabled);
  void ToggleColliders2D(bool enabled);

  // The recorded state of a collider, when it has one.
  const std::map<engine::Handle<engine::Collider>, bool, HandleLess>& DefaultColliderStates() const {
    return defaultColliderStates_;
  }
  const std::map<engine::Handle<engine::Collider2D>, bool, HandleLess>& DefaultCollider2DStates() const {
    return defaultCollider2DStates_;
  }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  // Starts one change on every effect: each is subscribed exactly once for it.
  void PlayEffects(bool reverse);
  void OnEffectComplete(UIWindowEffect& effect, int change);
  void CountFinished(std::size_t index);
  void CheckColliderList(const ColliderList& colliders, bool forceUpdate);
  void CheckCollider2DList(const Collider2DList& colliders, bool forceUpdate);

  struct EffectEntry {
    engine::Handle<UIWindowEffect> effect;
    engine::Connection completion;
    bool awaited = false;
  };

  std::vector<EffectEntry> effects_;
  int finishedEffects_ = 0;
  int expectedEffects_ = 0;
  bool isAnimating_ = false;
  // Counts changes, so a completion of an interrupted one is never taken for the present one.
  int change_ = 0;
  bool changeReverse_ = false;
  WidgetList widgets_;
  ColliderList colliders_;
  std::map<engine::Handle<engine::Collider>, bool, HandleLess> defaultColliderStates_;
  Collider2DList colliders2D_;
  std::map<engine::Handle<engine::Collider2D>, bool, HandleLess> defaultCollider2DStates_;
};

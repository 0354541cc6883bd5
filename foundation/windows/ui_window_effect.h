#pragma once
// Window effects: components beside an animated window that each animate one property of it,
// forward when the window shows and in reverse when it hides, and report their start and end.

#include <functional>
#include <string_view>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween.h"

class UIAnimatedWindow;

// Every play of an effect ends in exactly one OnComplete: when its tween completes, at once for the
// immediate forms, or, when the effect is stopped, disabled or its tween killed by someone else
// before that, as soon as that happens, so that a window waiting for it never waits for good.
class UIWindowEffect : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "UIWindowEffect";
  std::string_view TypeName() const override { return kTypeName; }

  using EventHandler = std::function<void(UIWindowEffect& sender)>;
  using StateEventHandler = std::function<void(UIWindowEffect& sender, bool reverse)>;

  // The animated window on the same object, found by Init.
  engine::Handle<UIAnimatedWindow> window;
  // The effect's one tween, kept after completion and reused.
  engine::TweenRef tweener;

  engine::Event<UIWindowEffect&> OnPlay;
  engine::Event<UIWindowEffect&> OnPause;
  // `reverse` is true for the hide direction.
  engine::Event<UIWindowEffect&, bool> OnStart;
  engine::Event<UIWindowEffect&, bool> OnComplete;

  // Called once by the animated window at its creation, before anything plays.
  virtual void Init();
  // Toward the shown state (forward) or the hidden one (reverse), tweened or at once. The
  // immediate forms raise OnStart, set the state and raise OnComplete before they return.
  virtual void Play() = 0;
  virtual void PlayImmediate() = 0;
  virtual void PlayReverse() = 0;
  virtual void PlayReverseImmediate() = 0;
  // Kills an unfinished tween, which then never calls back; a play still in progress counts as
  // finished and raises its OnComplete.
  virtual void Stop();

  virtual void CallOnStart(bool reverse);
  virtual void CallOnComplete(bool reverse);
  void CallOnPlay();
  void CallOnPause();
  void DisposeEvents();

  // A tweened play is under way: begun, not reported as finished, its tween alive.
  bool IsPlaying() const { return pending_ && tweener.IsActive(); }

 protected:
  UIWindowEffect() = default;

  void Awake() override {}
  // Stops, then drops every listener.
  void OnDisable() override;
  // Notices a tween killed by others, or gone with its target.
  void Update() override;

  // The window's target, or none without a window.
  engine::Object* WindowTarget() const;
  // Starts the effect's tween toward `end` with the window's delay, duration, ease and time: the
  // kept tween is reset with the new values, or, when there is none, `create` makes one (given the
  // duration). `onUpdate` runs after every write.
  void PlayTween(const std::function<engine::TweenRef(float duration)>& create, engine::TweenValue end,
                 bool reverse, std::function<void()> onUpdate = {});
  // The immediate forms: `apply` sets the state between OnStart and OnComplete.
  void PlayAtOnce(bool reverse, const std::function<void()>& apply);

 private:
  // Kills the tween without counting the play as finished: a new play replaces it.
  void KillTween();
  void Finish(bool reverse);

  bool pending_ = false;
  bool pendingReverse_ = false;
};

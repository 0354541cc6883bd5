#pragma once
// Makes other windows and scene objects follow the window on its own object: when that window
// starts to show they are shown (or activated), when it starts to hide they are hidden.

#include <string_view>
#include <vector>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"

class UIWindow;
class UIAnimatedWindow;

// Only the start events are followed, and only animated windows raise them: a listener on a plain
// window never acts. Give the window a target below the listener's object: a window that switches
// its own object off at start also holds back the listener's start, so the first show would pass
// before it listens.
class UIWindowListener : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "UIWindowListener";
  std::string_view TypeName() const override { return kTypeName; }

  // The window listened to: the window on the listener's own object, found at creation.
  engine::Handle<UIWindow> window;
  // Scene values; empty entries are skipped.
  std::vector<engine::Handle<UIAnimatedWindow>> toggleWindows;
  std::vector<engine::Handle<engine::Object>> toggleSceneObjects;

  bool Initialized() const { return initialized_; }

 protected:
  void Awake() override;
  // Subscribes at the end of the first frame, once the window has made its own start.
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine SubscribeAtEndOfFrame();
  void Subscribe();
  void Unsubscribe();
  void OnWindowShowStarted();
  void OnWindowHideStarted();

  bool initialized_ = false;
  bool started_ = false;
  engine::ScopedConnection showStarted_;
  engine::ScopedConnection hideStarted_;
};

/*
 * Runs each show or hide as one numbered change shared by all the window's effects. Show and Hide
 * advance the number, PlayEffects subscribes to the live effects and starts them, and
 * CountFinished ends the change when the last awaited effect is in. An end reaches it through
 * OnEffectComplete or, when it went unheard, through the check in Update. Events run listeners
 * that may start another change, so the animated paths compare their saved number with the present
 * one before going on. Colliders go off as a hide begins and on again once a show has finished.
 */
#include "foundation/windows/ui_animated_window.h"

#include "engine/scene/object.h"
#include "foundation/windows/ui_window_effect.h"

namespace {

// Handles are collected instead of pointers, so a component destroyed after the scan reads as
// null.
template <class T>
std::vector<engine::Handle<T>> Under(engine::Object& target) {
  std::vector<engine::Handle<T>> out;
  for (T* c : target.GetComponentsInChildren<T>(true)) out.emplace_back(c);
  return out;
}

// Without forceUpdate the first state recorded stands. A collider recorded as on and then switched
// off by a hide is still recorded as on after a rescan, so the next show brings it back.
template <class T, class Map>
void Record(const std::vector<engine::Handle<T>>& colliders, Map& states, bool forceUpdate) {
  for (const auto& handle : colliders) {
    T* c = handle.Get();
    if (c == nullptr) continue;
    auto it = states.find(handle);
    if (it == states.end()) {
      states.emplace(handle, c->enabled());
    } else if (forceUpdate) {
      it->second = c->enabled();
    }
  }
}

// The records matter only when switching on; switching off ignores them.
template <class T, class Map>
void Toggle(std::vector<engine::Handle<T>>& colliders, const Map& states, bool enabled, bool preserve) {
  std::erase_if(colliders, [](const engine::Handle<T>& h) { return h.IsNone(); });
  // Over a copy: switching a collider runs its hooks, which may touch the list.
  const auto list = colliders;
  for (const auto& handle : list) {
    T* c = handle.Get();
    // A hook run for an earlier collider may have destroyed this one since the copy was made.
    if (c == nullptr) continue;
    bool state = enabled;
    if (preserve && enabled) {
      auto it = states.find(handle);
      // A collider recorded as off stays off during a show; one recorded as on, or without a
      // record, goes on.
      state = it == states.end() || it->second;
    }
    c->SetEnabled(state);
  }
}

}  // namespace

// Destroyed effects are left out, so positions in the result need not match those in effects_.
std::vector<UIWindowEffect*> UIAnimatedWindow::Effects() const {
  std::vector<UIWindowEffect*> out;
  for (const auto& e : effects_) {
    if (auto* effect = e.effect.Get()) out.push_back(effect);
  }
  return out;
}

void UIAnimatedWindow::Awake() {
  InitIdentity();
  for (UIWindowEffect* effect : object().GetComponents<UIWindowEffect>()) {
    if (effect->enabled()) effects_.push_back({effect, {}, false});
  }
  // Effects are initialised before the widget scan, so one that subscribes in its Init hears the
  // first announcement.
  for (UIWindowEffect* effect : Effects()) effect->Init();
  UpdateWidgetList(false);
  UpdateColliderList(false);
  UpdateCollider2DList(false);
  // Raised last, so listeners find the lists and collider records already filled.
  CallInitHandler();
}

void UIAnimatedWindow::Start() {
  if (!startsVisible) {
    Hide(0, 0);
  } else if (startMode == StartType::Fast) {
    Show(0, 0);
  } else {
    // The immediate hide puts the effects in their hidden state first, so the animated show starts
    // from there. It raises the hide events as well.
    Hide(0, 0);
    Show();
  }
}

void UIAnimatedWindow::Show() {
  currentWindow_ = this;
  if (Effects().empty()) {
    // Also reached when every effect has been destroyed, perhaps in mid-change: the new number and
    // the cleared flag keep the old change from being finished later by Update.
    ++change_;
    isAnimating_ = false;
    CallShowStartedHandler();
    ActivateTarget();
    isVisible_ = true;
    ToggleColliders(true);
    ToggleColliders2D(true);
    CallShowHandler();
    return;
  }
  ActivateTarget();
  // Stays false until the last effect ends, so even a shown window that is shown again counts as
  // not visible meanwhile.
  isVisible_ = false;
  isAnimating_ = true;
  const int change = ++change_;
  CallShowStartedHandler();
  // A listener of the start may have begun another change already; that one stands.
  if (change != change_) return;
  PlayEffects(false);
}

void UIAnimatedWindow::Hide() {
  currentWindow_ = nullptr;
  ToggleColliders(false);
  ToggleColliders2D(false);
  if (Effects().empty()) {
    ++change_;
    isAnimating_ = false;
    CallHideStartedHandler();
    UIWindow::Hide();
    return;
  }
  // A hidden, switched-off window is switched on again to play its hide.
  ActivateTarget();
  isVisible_ = false;
  isAnimating_ = true;
  const int change = ++change_;
  CallHideStartedHandler();
  if (change != change_) return;
  PlayEffects(true);
}

void UIAnimatedWindow::PlayEffects(bool reverse) {
  const int change = change_;
  changeReverse_ = reverse;
  finishedEffects_ = 0;
  expectedEffects_ = 0;
  // All effects are counted before any is started. Were they counted as they start, the first of
  // two immediate effects would make 1 of 1 and end the change before the second had played.
  for (auto& entry : effects_) {
    // Whatever subscription an interrupted change left is replaced: one per effect per change.
    entry.completion.Disconnect();
    entry.awaited = entry.effect.Get() != nullptr;
    if (entry.awaited) ++expectedEffects_;
  }
  const engine::Handle<UIAnimatedWindow> self(this);
  for (std::size_t i = 0; i < effects_.size(); ++i) {
    UIWindowEffect* effect = effects_[i].effect.Get();
    // An effect destroyed after the count is still awaited; Update counts it as finished.
    if (effect == nullptr || !effects_[i].awaited) continue;
    effects_[i].completion = effect->OnComplete.Connect([self, change](UIWindowEffect& sender, bool) {
      if (auto* w = self.Get()) w->OnEffectComplete(sender, change);
    });
    // Inside Show(time, delay) or Hide(time, delay) this is the time given to that call. With 0
    // the immediate form is taken whatever the delay.
    if (animTime != 0) {
      reverse ? effect->PlayReverse() : effect->Play();
    } else {
      reverse ? effect->PlayReverseImmediate() : effect->PlayImmediate();
    }
    // An immediate effect may have finished the change, and a listener of its end begun another.
    if (change != change_) return;
  }
}

void UIAnimatedWindow::OnEffectComplete(UIWindowEffect& effect, int change) {
  if (change != change_) return;
  for (std::size_t i = 0; i < effects_.size(); ++i) {
    if (effects_[i].effect.Get() == &effect) return CountFinished(i);
  }
}

void UIAnimatedWindow::Update() {
  if (!isAnimating_) return;
  // An effect destroyed, or ended without being heard (its listeners dropped, its tween killed
  // while it was disabled), counts as finished, so the change cannot hang.
  const int change = change_;
  // Counting the last effect raises the finished event, and a listener may begin a new change
  // there; the loop then stops, leaving the new change's entries alone.
  for (std::size_t i = 0; i < effects_.size() && change == change_; ++i) {
    if (!effects_[i].awaited) continue;
    UIWindowEffect* effect = effects_[i].effect.Get();
    if (effect == nullptr || !effect->IsPlaying()) CountFinished(i);
  }
}

void UIAnimatedWindow::CountFinished(std::size_t index) {
  EffectEntry& entry = effects_[index];
  // Keeps an effect from being counted twice when both its completion and Update report it.
  if (!entry.awaited) return;
  entry.awaited = false;
  entry.completion.Disconnect();
  // With three effects awaited, the first two calls return here and the third ends the change.
  if (++finishedEffects_ != expectedEffects_) return;
  // Cleared before the events, so a listener sees the window at rest and a change it starts keeps
  // its own flag.
  isAnimating_ = false;
  if (changeReverse_) {
    // Unlike a window without effects, the target is already off when OnHide listeners run.
    if (disableOnHidden) DeactivateTarget();
    CallHideHandler();
  } else {
    isVisible_ = true;
    ToggleColliders(true);
    ToggleColliders2D(true);
    CallShowHandler();
  }
}

// The scene's time and delay are swapped out only while this call runs. A plain Show begun by a
// listener within the call therefore uses the given values too.
void UIAnimatedWindow::Show(float time, float delaySeconds) {
  const float keptTime = animTime;
  const float keptDelay = delay;
  animTime = time;
  delay = delaySeconds;
  Show();
  animTime = keptTime;
  delay = keptDelay;
}

void UIAnimatedWindow::Hide(float time, float delaySeconds) {
  const float keptTime = animTime;
  const float keptDelay = delay;
  animTime = time;
  delay = delaySeconds;
  Hide();
  animTime = keptTime;
  delay = keptDelay;
}

void UIAnimatedWindow::UpdateWidgetList(bool forceUpdate) {
  // The list is replaced before it is announced, so a listener that reads Widgets() gets the new
  // one.
  widgets_ = Under<engine::UIWidget>(*Target());
  NotifyWidgetListUpdated(widgets_, forceUpdate);
}

void UIAnimatedWindow::UpdateWidgetList(const WidgetList& widgets, bool forceUpdate) {
  NotifyWidgetListUpdated(widgets, forceUpdate);
}

void UIAnimatedWindow::NotifyWidgetListUpdated(const WidgetList& widgets, bool forceUpdate) {
  if (OnWidgetListUpdated.HasListeners()) OnWidgetListUpdated.Raise(*this, widgets, forceUpdate);
}

void UIAnimatedWindow::UpdateWidget(engine::UIWidget& widget, bool forceUpdate) {
  NotifyWidgetListUpdated({engine::Handle<engine::UIWidget>(widget)}, forceUpdate);
}

void UIAnimatedWindow::UpdateColliderList(bool forceUpdate) {
  // Only the list is replaced. Records of colliders no longer found stay in the map, so one that
  // returns under the target gets its earlier state back.
  colliders_ = Under<engine::Collider>(*Target());
  CheckColliderList(colliders_, forceUpdate);
}

void UIAnimatedWindow::UpdateCollider2DList(bool forceUpdate) {
  colliders2D_ = Under<engine::Collider2D>(*Target());
  CheckCollider2DList(colliders2D_, forceUpdate);
}

void UIAnimatedWindow::UpdateColliderList(const ColliderList& colliders, bool forceUpdate) {
  CheckColliderList(colliders, forceUpdate);
}

void UIAnimatedWindow::UpdateCollider2DList(const Collider2DList& colliders, bool forceUpdate) {
  CheckCollider2DList(colliders, forceUpdate);
}

void UIAnimatedWindow::UpdateCollider(engine::Collider& collider, bool forceUpdate) {
  // This records the state but does not list the collider, so ToggleColliders switches it only if
  // it is already in colliders_.
  CheckColliderList({engine::Handle<engine::Collider>(collider)}, forceUpdate);
}

void UIAnimatedWindow::UpdateCollider2D(engine::Collider2D& collider, bool forceUpdate) {
  CheckCollider2DList({engine::Handle<engine::Collider2D>(collider)}, forceUpdate);
}

void UIAnimatedWindow::CheckColliderList(const ColliderList& colliders, bool forceUpdate) {
  Record(colliders, defaultColliderStates_, forceUpdate);
}

void UIAnimatedWindow::CheckCollider2DList(const Collider2DList& colliders, bool forceUpdate) {
  Record(colliders, defaultCollider2DStates_, forceUpdate);
}

void UIAnimatedWindow::ToggleColliders(bool enabled) {
  Toggle(colliders_, defaultColliderStates_, enabled, preserveColliders);
}

void UIAnimatedWindow::ToggleColliders2D(bool enabled) {
  Toggle(colliders2D_, defaultCollider2DStates_, enabled, preserveColliders);
}

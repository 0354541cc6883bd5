/*
 * Passes show and hide calls on to the listed windows and answers questions about them by asking
 * each one at that moment, so the group holds no visibility state that could go stale. The queries
 * rest on All and Any, which stop at the first window that settles the answer.
 */
#include "foundation/windows/ui_window_group.h"

#include "foundation/windows/ui_animated_window.h"

// Entries without a live window do not count against the result, so a list holding none gives
// true. With one of three windows hidden, IsVisible is false and IsAnyVisible is true.
template <class F>
bool UIWindowGroup::All(F&& f) const {
  for (const auto& handle : windows) {
    if (const UIAnimatedWindow* w = handle.Get(); w != nullptr && !f(*w)) return false;
  }
  return true;
}

template <class F>
bool UIWindowGroup::Any(F&& f) const {
  for (const auto& handle : windows) {
    if (const UIAnimatedWindow* w = handle.Get(); w != nullptr && f(*w)) return true;
  }
  return false;
}

bool UIWindowGroup::IsVisible() const {
  return All([](const UIAnimatedWindow& w) { return w.IsVisible(); });
}
bool UIWindowGroup::IsAnyVisible() const {
  return Any([](const UIAnimatedWindow& w) { return w.IsVisible(); });
}
// True only while all the windows animate together, and also for an empty group; IsAnyAnimating
// tells whether something is still moving.
bool UIWindowGroup::IsAnimating() const {
  return All([](const UIAnimatedWindow& w) { return w.IsAnimating(); });
}
bool UIWindowGroup::IsAnyAnimating() const {
  return Any([](const UIAnimatedWindow& w) { return w.IsAnimating(); });
}

void UIWindowGroup::Show() {
  // Over a copy: a window's listeners may edit the group.
  const auto list = windows;
  // Each handle is resolved on its own turn, so a window destroyed by an earlier window's listener
  // is skipped.
  for (const auto& handle : list) {
    if (auto* w = handle.Get()) w->Show();
  }
}

void UIWindowGroup::Show(float animTime) {
  const auto list = windows;
  for (const auto& handle : list) {
    if (auto* w = handle.Get()) w->Show(animTime, 0);
  }
}

void UIWindowGroup::Hide() {
  const auto list = windows;
  for (const auto& handle : list) {
    if (auto* w = handle.Get()) w->Hide();
  }
}

void UIWindowGroup::Hide(float animTime) {
  const auto list = windows;
  for (const auto& handle : list) {
    if (auto* w = handle.Get()) w->Hide(animTime, 0);
  }
}

const engine::MessageTable& UIWindowGroup::Messages() const {
  // The casts pick the overloads without a time, since both names are overloaded.
  static const engine::MessageTable table = engine::MessageTable::For<UIWindowGroup>({
      {"Show", static_cast<void (UIWindowGroup::*)()>(&UIWindowGroup::Show)},
      {"Hide", static_cast<void (UIWindowGroup::*)()>(&UIWindowGroup::Hide)},
  });
  return table;
}

void UIWindowGroup::Start() { StartCoroutine(ApplyStartMode()); }

engine::Routine UIWindowGroup::ApplyStartMode() {
  co_await engine::WaitEndOfFrame();
  if (startMode == StartMode::Show) {
    Show();
  } else if (startMode == StartMode::Hide) {
    Hide();
  }
}

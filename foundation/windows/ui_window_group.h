#pragma once
// A group of animated windows shown and hidden together, and asked together whether they are
// visible or animating; at the end of its first frame it may show or hide them all.

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"

class UIAnimatedWindow;

class UIWindowGroup : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "UIWindowGroup";
  std::string_view TypeName() const override { return kTypeName; }

  enum class StartMode { None = 0, Show = 1, Hide = 2 };

  // Scene values. Empty entries are skipped everywhere.
  std::vector<engine::Handle<UIAnimatedWindow>> windows;
  StartMode startMode = StartMode::None;

  // Every window visible (true for an empty group); at least one visible.
  bool IsVisible() const;
  bool IsAnyVisible() const;
  bool IsAnimating() const;
  bool IsAnyAnimating() const;

  // Each window in list order, with its own time and delay.
  virtual void Show();
  // Each window with that time and delay 0.
  virtual void Show(float animTime);
  virtual void Hide();
  virtual void Hide(float animTime);

  const engine::MessageTable& Messages() const override;

 protected:
  // Applies startMode at the end of the first frame, once the windows have made their own start.
  void Start() override;

 private:
  engine::Routine ApplyStartMode();
  template <class F>
  bool All(F&& f) const;
  template <class F>
  bool Any(F&& f) const;
};

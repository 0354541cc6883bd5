#pragma once
// What the activity logic needs of the shell's menus (loading screen, header, selectors, dialogs,
// settings screen). The menus implement these on their components; the logic finds them in the world.

#include <functional>
#include <string>

#include "engine/events/event.h"

namespace engine {
class World;
}

namespace Common::Logic {

// The window shown while an activity loads and while it is left.
class ILoadingScreen {
 public:
  virtual ~ILoadingScreen() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // The detailed progress line ("Loading 2 of 5").
  virtual void SetProgressText(const std::string& text) = 0;
  // The length of the window's show and hide animation, in seconds.
  virtual float AnimTime() const = 0;
  // True once the window has finished showing and until it starts to hide.
  virtual bool IsShown() const = 0;
  // Calls `handler` each time the window has finished showing.
  virtual engine::Connection ConnectShown(std::function<void()> handler) = 0;
};

// The shell's instructions and message dialog.
class IMessageDialog {
 public:
  virtual ~IMessageDialog() = default;
  virtual bool IsVisible() const = 0;
  // Shown for the settings hint, the one mode in which the hold-to-open gesture counts.
  virtual bool IsSetting() const = 0;
  virtual void Hide() = 0;
  // When the window starts to show, and when it has hidden.
  virtual engine::Connection ConnectShowStarted(std::function<void()> handler) = 0;
  virtual engine::Connection ConnectHidden(std::function<void()> handler) = 0;
};

// The window that plays the hold-to-open animation of the settings screen.
class ILoadingSettings {
 public:
  virtual ~ILoadingSettings() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // The length of the hold animation, in seconds.
  virtual float AnimationTime() const = 0;
};

enum class HeaderMode { Title, Button };

// The holder of every menu screen (the interface manager). Any screen may be missing: a getter then
// answers none and an operation does nothing.
class IShellMenus {
 public:
  virtual ~IShellMenus() = default;

  virtual ILoadingScreen* LoadingScreen() = 0;
  virtual IMessageDialog* MessageDialog() = 0;
  virtual ILoadingSettings* LoadingSettings() = 0;

  // The header: its title mode or its in-activity back button; hidden in the level selector.
  virtual void ChangeHeaderMode(HeaderMode mode) = 0;
  virtual void HideHeader() = 0;
  // Clicks the header's back button, which leaves the activity for the activity selector.
  virtual void ReturnToActivitiesSelector() = 0;

  virtual void ShowActivitySelector() = 0;
  // `fast`: at once, without the animation.
  virtual void HideActivitySelector(bool fast) = 0;
  virtual void ShowLevelSelector() = 0;
  virtual void HideLevelSelector() = 0;
  // The window of the menu close button.
  virtual void HideCloseButton() = 0;
  virtual void ShowSettingsScreen() = 0;

  // The menus of the world, on an active component; none while the shell has no menus (an activity
  // scene running on its own, or a test).
  static IShellMenus* Find(engine::World& world);
};

}  // namespace Common::Logic

#pragma once
// The teacher's settings screen: one page per level with a tile for every activity of the level, the
// select-all and teacher-mode toggles tinted with the level's colour, arrows between the levels and a
// close button back to the level selector.

#include <string_view>

#include "engine/events/event.h"
#include "engine/math/math.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_widget.h"
#include "framework/interface/ui_base_screen.h"

namespace Common::Interface {

class UISettingsPooleable;

class UISettings : public UIBaseScreen {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UISettings";
  std::string_view TypeName() const override { return kTypeName; }

  using PageHandler = engine::Event<UISettings&>;

  // One page per level.
  static constexpr int ScreenCount = 3;
  static constexpr float kDisabledArrowAlpha = 0.5f;

  // Scene values.
  engine::Handle<engine::Object> arrowLeft;
  engine::Handle<engine::Object> arrowRight;
  engine::Handle<engine::UILabel> titleLabel;
  engine::Handle<engine::Object> button;  // the close button
  engine::Handle<engine::UIWidget> toggleBackground;
  engine::Handle<engine::UIWidget> toggleBackgroundProfessor;
  engine::Handle<UISettingsPooleable> pooleable;
  engine::Handle<engine::UILabel> emptyLabel;  // shown when the level has no activity

  // The page shown: the level minus 1.
  int currentScreenIndex = 0;
  // Raised whenever a page has been loaded.
  PageHandler OnPageChanged;

  int Level() const { return currentScreenIndex + 1; }
  // The colour of the page's level.
  engine::Color GetColor() const;

  bool ArrowLeftEnabled() const { return arrowLeftEnabled; }
  bool ArrowRightEnabled() const { return arrowRightEnabled; }
  // A disabled arrow is dimmed, does not grow when pressed, and ignores clicks.
  void SetArrowLeftEnabled(bool enabled);
  void SetArrowRightEnabled(bool enabled);

  // Opens on level 1, the colours of the level at once.
  void Show() override;
  void UpdateScreen(int increment);
  // The level's title, its tiles and its colours.
  void Load();
  void UpdateButtons();
  void OnPreviousClick();
  void OnNextClick();
  // Closes the screen for the level selector, with the menu close button back.
  void OnButtonClick();
  // However the screen was closed: the level selector and the menu close button come back, unless the
  // intro is on its way or a level is current.
  void OnHide(UIWindow& sender) override;
  // Also refused while the message dialog is open over the screen, so that the back key never leaves
  // the erase confirmation standing over the children's menus.
  bool CanReturn() override;
  // Every tile of the page shows itself selected or not; nothing saved.
  void ToggleAll(bool selected);

 protected:
  void Awake() override;

 private:
  bool arrowLeftEnabled = true;
  bool arrowRightEnabled = true;
};

}  // namespace Common::Interface

#pragma once
// One builder per screen of the shell: each creates its screen under the UI root and sets every value
// of its components in one place. The shell scene calls them and hands the results to the
// interface manager.

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"

namespace Common::Interface {
class UIActivityLoadingScreen;
class UIActivitySelector;
class UICloseButton;
class UIExitConfirmation;
class UIHeader;
class UIIntro;
class UILevelSelector;
class UIMenuSounds;
class UIMessageDialog;
class UIReport;
class UISettings;
class UISettingsHold;
class UIScreenKeyboard;
}  // namespace Common::Interface

class UIAnimatedWindow;

namespace app::shell {

// The menus' click, star and theme, their clips named by `config`, the theme dipping under `dialog`.
Common::Interface::UIMenuSounds& BuildMenuSounds(engine::Object& root, engine::Object& config,
                                                 Common::Interface::UIMessageDialog& dialog);

// The full-screen picture behind the menus, tinted by each screen.
engine::UISprite& BuildBackground(engine::Object& root);

// The menu close button in its window, top right.
struct CloseButtonParts {
  engine::Object* holder;  // the window's object, which the intro hides
  UIAnimatedWindow* window;
  Common::Interface::UICloseButton* button;
};
CloseButtonParts BuildCloseButton(engine::Object& root);

// `closeButton`: the object the intro hides while it is shown.
Common::Interface::UIIntro& BuildIntro(engine::Object& root, engine::Object& closeButton);
Common::Interface::UILevelSelector& BuildLevelSelector(engine::Object& root);
Common::Interface::UIActivitySelector& BuildActivitySelector(engine::Object& root);
// The activity tile the activity selector's pool copies.
engine::Prefab ActivityTilePrefab();
Common::Interface::UIHeader& BuildHeader(engine::Object& root, engine::UIRoot& uiRoot);
Common::Interface::UIActivityLoadingScreen& BuildLoadingScreen(engine::Object& root);
Common::Interface::UIMessageDialog& BuildMessageDialog(engine::Object& root);
Common::Interface::UIExitConfirmation& BuildExitConfirmation(engine::Object& root);
// The keyboard on the screen, shown while a text field is focused, tied to the screen's bottom edge.
Common::Interface::UIScreenKeyboard& BuildScreenKeyboard(engine::Object& root);

// The teacher's screens (settings_screen.cpp, report_screen.cpp), and the tiles their pools copy.
Common::Interface::UISettings& BuildSettings(engine::Object& root);
engine::Prefab SettingsTilePrefab();
Common::Interface::UIReport& BuildReport(engine::Object& root);
engine::Prefab ReportTilePrefab();
// The settings hint button, in the level selector's bottom-left corner.
void BuildSettingsButton(Common::Interface::UILevelSelector& levelSelector, engine::Object& root);
// The teacher's hold: the press area on the settings controller's object over the message dialog, the
// indicator of the hold, and the dialog's erase button.
Common::Interface::UISettingsHold& BuildSettingsHold(engine::Object& root, engine::Object& settingsController,
                                                     Common::Interface::UIMessageDialog& dialog);

}  // namespace app::shell

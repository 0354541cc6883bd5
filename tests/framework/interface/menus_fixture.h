#pragma once
// What the menu tests share: a shell whose scene 0 holds the real interface manager and screens (each
// with an animated window of `animTime` seconds), the controller and the two stores over a listing
// of chosen activities, the configuration and the menu texts in "es" and "ca"; scene 1 empty and scene
// 2 the fixture activity.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/interface/interface_manager.h"
#include "framework/interface/ui_activity_item.h"
#include "framework/interface/ui_activity_loading_screen.h"
#include "framework/interface/ui_activity_selector.h"
#include "framework/interface/ui_close_button.h"
#include "framework/interface/ui_exit_confirmation.h"
#include "framework/interface/ui_header.h"
#include "framework/interface/ui_intro.h"
#include "framework/interface/ui_level_selector.h"
#include "framework/interface/ui_message_dialog.h"
#include "tests/framework/shell_fixture.h"

namespace menus_test {

// The shell's texts the menus show, in "es" and "ca".
std::string MenuTextsXml();
// Category colours 1 to 8: "1" red, "2" green, "3" blue, the others grey.
std::string MenuConfigXml();

class MenusTest : public foundation_test::FoundationTest {
 protected:
  MenusTest();
  ~MenusTest() override;

  // The listed activities ({category, level, id}); 1.1.1 is the fixture activity with scene 2, the
  // others have no scene.
  std::vector<std::array<int, 3>> listed = {{1, 1, 1}};
  float animTime = 0.5f;
  // More objects for scene 0, built after the menus.
  std::function<void(engine::World&, engine::Scene&)> extraShell;
  std::function<void(framework_test::TestActivity&)> setUpActivity;
  std::vector<std::string> activityEvents;

  // Builds and loads scene 0 and, unless told not to, runs until the list and the texts have loaded.
  void StartShell(bool untilLoaded = true);
  bool RunUntil(const std::function<bool()>& done, int frames = 600);
  void Run(float seconds) { world.RunFor(seconds); }
  // Presses and releases a key, one frame each: the release is seen in the second frame.
  void PressKey(engine::KeyCode key);
  // Sends "OnClick" to the object at `path` (from the scene root).
  void Click(const std::string& path);

  Common::Interface::InterfaceManager& Menus();
  Common::Interface::UIIntro& Intro() { return *Menus().Intro(); }
  Common::Interface::UILevelSelector& Levels() { return *Menus().LevelSelector(); }
  Common::Interface::UIActivitySelector& Selector() { return *Menus().ActivitySelector(); }
  Common::Interface::UIHeader& Header() { return *Menus().Header(); }
  Common::Interface::UIActivityLoadingScreen& Loading() { return *Menus().ActivityLoadingScreen(); }
  Common::Interface::UIMessageDialog& Dialog() { return *Menus().MessageDialog(); }
  Common::Interface::UIExitConfirmation& Exit() { return *Menus().ExitConfirmation(); }
  Common::Interface::UICloseButton& CloseButton();
  Common::Logic::ActivityController& Controller();
  framework_test::CountingSettingsController& Settings();
  framework_test::CountingReportController& Report();
  framework_test::TestActivity* CurrentTestActivity();

  // Shown and still.
  static bool Shown(const Common::Interface::UIBaseScreen& screen);
  // Hidden and still.
  static bool Hidden(const Common::Interface::UIBaseScreen& screen);
  // The tiles in use, in the order the pool handed them out.
  std::vector<Common::Interface::UIActivityItem*> Tiles();
  Common::Interface::UIActivityItem* Tile(int category, int level, int id);
  // From the intro: start, then a level, until its tiles have all popped in.
  void OpenLevel(int level);

  framework_test::FixtureActivity fixture;
};

}  // namespace menus_test

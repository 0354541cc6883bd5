#pragma once
// How the menus reach the shell's long-lived managers without ever making one: each lookup answers
// none while no shell runs (an activity scene on its own, or a test without that manager).

namespace Common::Logic {
class ActivityController;
class ReportController;
class SettingsController;
}  // namespace Common::Logic

namespace Common::Interface {

class InterfaceManager;

struct ShellServices {
  // The live activity controller, or none (never created by asking).
  static Common::Logic::ActivityController* Controller();
  static Common::Logic::SettingsController* Settings();
  static Common::Logic::ReportController* Report();
  static InterfaceManager* Menus();

  // Teacher mode of the live settings controller; off without one.
  static bool TeacherModeOn();
  // An activity scene is being opened or left: the menus then ignore the back key and the buttons
  // that would change screens under the loading screen.
  static bool LoadUnderWay();
  // The controller's current level (-1 for none).
  static int CurrentLevel();
};

}  // namespace Common::Interface

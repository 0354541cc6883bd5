#pragma once
// What the tests of the teacher's screens share: the menus' shell with the settings screen, the report
// screen, the settings hint button on the level selector and the hold-to-open press area and indicator,
// each as the app builds it, laid out within the fixture's 960 x 720 units; touches go to objects through
// the UI camera.

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "framework/interface/ui_report.h"
#include "framework/interface/ui_report_activity_item.h"
#include "framework/interface/ui_settings.h"
#include "framework/interface/ui_settings_activity_item.h"
#include "framework/interface/ui_settings_hold.h"
#include "tests/framework/interface/menus_fixture.h"

namespace teacher_test {

class TeacherTest : public menus_test::MenusTest {
 protected:
  // The length of the indicator's animation: how long the press must be held.
  static constexpr float kHoldTime = 1;

  TeacherTest();

  Common::Interface::UISettings& SettingsScreen();
  Common::Interface::UIReport& ReportScreen();
  Common::Interface::UISettingsHold& Hold();
  // The settings controller's object, which takes the presses of the hold.
  engine::Object& HoldObject();

  // An object by its path from the UI root, active or not.
  engine::Object& UI(const std::string& path);
  // Touches at the centre of an object, as the UI camera sees it: a press of one frame, a release of one.
  void Press(engine::Object& object);
  void Release(engine::Object& object);
  void Tap(engine::Object& object);
  // Whether a touch there would reach the object.
  bool Tappable(engine::Object& object);

  // From the intro to the level selector.
  void OpenLevelSelector();
  // From the level selector: the hint, then a hold as long as the animation; the settings are shown.
  void OpenSettings();
  // The settings on the page of `level`, its tiles all in.
  void GoToPage(int level);
  // The tiles in use on the settings page, in the order they were handed out.
  std::vector<Common::Interface::UISettingsActivityItem*> SettingsTiles();
  Common::Interface::UISettingsActivityItem* SettingsTile(int category, int level, int id);
  // The tiles in use on a page of the report, and their activities as "c.l.i".
  std::vector<std::string> ReportPage(bool right);

  std::string SettingsFile();
  std::string ReportFile();
};

}  // namespace teacher_test

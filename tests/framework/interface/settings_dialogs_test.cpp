/*
 * Checks the messages that the settings and the menus show in one shared dialog, and the erasing
 * of the report from it. Since the dialog is reused, what one message turned on (the erase button,
 * the category icons, the settings hint mode) must not be there in the next. Two tests therefore
 * show messages one after another in a single shell, closing the dialog in between. The last one
 * goes through the real screens by taps and compares the saved files before and after the erase
 * button is pressed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/interface/ui_activity_dialog_button.h"
#include "framework/interface/ui_intro_button.h"
#include "framework/interface/ui_level_dialog_button.h"
#include "framework/interface/ui_settings_button.h"
#include "framework/interface/ui_settings_delete_data_button.h"
#include "framework/interface/ui_settings_dialog_button.h"
#include "framework/logic/activity_controller.h"
#include "tests/framework/interface/teacher_fixture.h"

namespace teacher_test {
namespace {

// Two completed activities, so that the erase has more than one entry to remove; the file is also
// compared whole to show that opening the confirmation writes nothing.
constexpr char kReportWithTwo[] = R"(<?xml version="1.0" encoding="utf-8"?>
<data>
  <activities>
    <activity category="2" level="2" id="1"></activity>
    <activity category="1" level="1" id="1"></activity>
  </activities>
</data>
)";
// A selection and teacher mode switched on, the two things an erased report must leave as they
// were.
constexpr char kSettingsWithOne[] = R"(<?xml version="1.0" encoding="utf-8"?>
<data>
  <activities>
    <activity category="2" level="2" id="1"></activity>
  </activities>
  <teacherModeOn>true</teacherModeOn>
</data>
)";

using namespace Common::Interface;

class SettingsDialogsTest : public TeacherTest {
 protected:
  // The click of a dialog button, whichever screen holds it (hidden screens take no messages).
  void ShowByCaller(const std::string& path) {
    // GetComponent gives null for a type the object lacks, so the list of types is tried in turn
    // and only the button that is there gets its click. A new kind of dialog button needs its own
    // line here, or the wait for the dialog will time out.
    engine::Object& o = UI(path);
    if (auto* b = o.GetComponent<UIIntroButton>()) b->OnClick();
    if (auto* b = o.GetComponent<UILevelDialogButton>()) b->OnClick();
    if (auto* b = o.GetComponent<UIActivityDialogButton>()) b->OnClick();
    if (auto* b = o.GetComponent<UISettingsDialogButton>()) b->OnClick();
    if (auto* b = o.GetComponent<UISettingsDeleteDataButton>()) b->OnClick();
    if (auto* b = o.GetComponent<UISettingsButton>()) b->OnClick();
  }
  bool EraseButtonShown() { return Dialog().buttonWidget->object().activeSelf(); }
  bool IconsShown() { return Dialog().gridContainer->activeSelf(); }
  // Waits until the dialog is hidden and still, so that the next message starts from a closed
  // dialog and not from one on its way out.
  void CloseDialog() {
    Dialog().Hide();
    ASSERT_TRUE(RunUntil([this] { return Hidden(Dialog()); }));
  }
};

TEST_F(SettingsDialogsTest, EveryDialogAfterTheEraseConfirmationComesWithoutTheEraseButton) {
  struct Case {
    const char* caller;  // clicked after the erase confirmation
    const char* title;
    bool settingsMode;
  };
  // The last caller is the only one that opens the settings hint, so it alone expects the settings
  // mode.
  const std::vector<Case> cases = {
      {"Intro/Content/ButtonCredits", "Créditos", false},
      {"Intro/Content/ButtonRequirements", "Qué necesitas", false},
      {"LevelSelector/ButtonHelp", "Los niveles", false},
      {"Header/Top/ButtonHelp", "Los juegos", false},
      {"Settings/ButtonInfo", "Ajustes", false},
      {"LevelSelector/ButtonSettings", "Solo para adultos", true},
  };
  // Started once for all the cases: each message has to be shown by the same dialog object that
  // has just held the erase confirmation.
  StartShell();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caller);
    ShowByCaller("Settings/ButtonDelete");
    ASSERT_TRUE(RunUntil([this] { return Shown(Dialog()); }));
    // Makes sure that the erase confirmation really was shown with its button; without this the
    // checks after the second click could pass with nothing to clear.
    EXPECT_EQ(Dialog().titleLabel->text(), "Borrar");
    EXPECT_TRUE(EraseButtonShown());
    EXPECT_FALSE(IconsShown());
    EXPECT_FALSE(Dialog().IsSetting());
    CloseDialog();

    ShowByCaller(c.caller);
    ASSERT_TRUE(RunUntil([this] { return Shown(Dialog()); }));
    EXPECT_EQ(Dialog().titleLabel->text(), c.title);
    EXPECT_FALSE(EraseButtonShown());
    EXPECT_EQ(Dialog().IsSetting(), c.settingsMode);
    CloseDialog();
  }
}

TEST_F(SettingsDialogsTest, TheSettingsDialogsComeWithoutTheIconsTheActivityHelpTurnedOn) {
  StartShell();
  for (const char* caller :
       {"Settings/ButtonInfo", "Settings/ButtonDelete", "LevelSelector/ButtonSettings"}) {
    SCOPED_TRACE(caller);
    // The in-menu activity help shows the category icons.
    ShowByCaller("Header/Top/ButtonHelp");
    ASSERT_TRUE(RunUntil([this] { return Shown(Dialog()); }));
    // The icons must be on at this point, otherwise finding them off after the next message would
    // prove nothing.
    ASSERT_TRUE(IconsShown());
    CloseDialog();
    ShowByCaller(caller);
    ASSERT_TRUE(RunUntil([this] { return Shown(Dialog()); }));
    EXPECT_FALSE(IconsShown());
    CloseDialog();
  }
}

TEST_F(SettingsDialogsTest, TheEraseButtonEmptiesTheReportAndLeavesTheSelectionAndTeacherMode) {
  Put(folders.Persistent() + "/report.xml", kReportWithTwo);
  Put(folders.Persistent() + "/settings.xml", kSettingsWithOne);
  StartShell();
  // Shows that the report file was read at the start, so that the activities found not completed
  // later were changed by the erase.
  ASSERT_TRUE(Controller().GetActivityData(1, 1, 1)->Completed());
  OpenLevelSelector();
  OpenSettings();
  // Counted after the settings are open, so that only saves made from here on are measured.
  const int settingsSaves = Settings().saves;
  const int reportSaves = Report().saves;

  Tap(UI("Settings/ButtonDelete"));
  ASSERT_TRUE(RunUntil([this] { return Shown(Dialog()); }));
  // Nothing is erased until the button in the confirmation is pressed.
  EXPECT_EQ(ReportFile(), kReportWithTwo);
  Tap(Dialog().buttonWidget->object());

  // The erase must reach three places: the store's own entries, the file, written exactly once,
  // and the completed flag of every activity the controller holds.
  EXPECT_EQ(Report().ActivityCount(), 0);
  EXPECT_EQ(Report().saves, reportSaves + 1);
  EXPECT_NE(ReportFile().find("<activities></activities>"), std::string::npos);
  for (const auto& activity : Controller().Activities()) EXPECT_FALSE(activity->Completed());
  // Compared as a whole string, so even a rewrite with other spacing would fail; the save count
  // rules out an identical rewrite too.
  EXPECT_EQ(SettingsFile(), kSettingsWithOne);
  EXPECT_EQ(Settings().saves, settingsSaves);
  EXPECT_TRUE(Controller().GetActivityData(2, 2, 1)->Selected());
  EXPECT_TRUE(Settings().TeacherModeOn());
  // Pressing the erase button also closes the dialog, with no separate click, and the settings
  // stay open beneath it.
  ASSERT_TRUE(RunUntil([this] { return Hidden(Dialog()); }));
  EXPECT_TRUE(Shown(SettingsScreen()));
}

}  // namespace
}  // namespace teacher_test

#pragma once
// What the framework tests share: a fixture activity folder written into the test's shipped data
// folder, menus that record what the logic asks of them, and a shell of scenes 0, 1 and 2.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "framework/logic/activity.h"
#include "framework/logic/activity_controller.h"
#include "framework/logic/report_controller.h"
#include "framework/logic/settings_controller.h"
#include "framework/logic/shell_menus.h"
#include "tests/foundation/foundation_fixture.h"

namespace framework_test {

// The repository's own data folder (for the help clip the fixtures copy).
std::string SourceDataFolder();
// A small PNG of one colour.
std::string PngBytes(int width, int height);
// An MP3 clip from the repository's data.
std::string Mp3Bytes();

// activity.xml of an activity, as the shipped files write it.
std::string ActivityXml(int category, int level, int id, int scene);

// The fixture activity 1.1.1: its three documents and its files for "es". Tests change the strings
// before Write to break one piece.
struct FixtureActivity {
  int category = 1;
  int level = 1;
  int id = 1;
  int scene = 2;
  std::string activityXml;
  std::string configXml;
  std::string textsXml;
  // Files under the activity folder, by path relative to it.
  std::vector<std::pair<std::string, std::string>> files;

  FixtureActivity();
  std::string Folder(const std::string& shipped) const;
  void Write(const std::string& shipped) const;
};

// The controller's groups listing every activity with only these ({category, level, id}) enabled.
std::vector<Common::Logic::ActivityController::ActivityGroup> GroupsOf(
    const std::vector<std::array<int, 3>>& triples);

// The app's texts.xml with the loading line "{0} de {1}".
std::string AppTextsXml();

// Menus that record every request in `events` and show the loading screen one frame after asked.
class FakeMenus : public engine::Behaviour, public Common::Logic::IShellMenus {
 public:
  FakeMenus() {
    loadingScreen_.owner = this;
    dialog_.owner = this;
    loadingSettings_.owner = this;
  }
  std::vector<std::string> events;
  float animTime = 0.5f;
  float holdTime = 2.f;
  bool dialogVisible = false;
  bool dialogSetting = false;
  bool withLoadingScreen = true;

  Common::Logic::ILoadingScreen* LoadingScreen() override {
    return withLoadingScreen ? &loadingScreen_ : nullptr;
  }
  Common::Logic::IMessageDialog* MessageDialog() override { return &dialog_; }
  Common::Logic::ILoadingSettings* LoadingSettings() override { return &loadingSettings_; }
  void ChangeHeaderMode(Common::Logic::HeaderMode mode) override;
  void HideHeader() override { events.push_back("header hide"); }
  void ReturnToActivitiesSelector() override;
  void ShowActivitySelector() override { events.push_back("activity selector show"); }
  void HideActivitySelector(bool fast) override {
    events.push_back(fast ? "activity selector hide fast" : "activity selector hide");
  }
  void ShowLevelSelector() override { events.push_back("level selector show"); }
  void HideLevelSelector() override { events.push_back("level selector hide"); }
  void HideCloseButton() override { events.push_back("close button hide"); }
  void ShowSettingsScreen() override { events.push_back("settings screen show"); }

  bool LoadingScreenShown() const { return loadingScreen_.shown; }
  engine::Event<> dialogShowStarted;
  engine::Event<> dialogHidden;

 protected:
  void Awake() override;
  void Update() override;

 private:
  struct LoadingScreenPart : Common::Logic::ILoadingScreen {
    FakeMenus* owner = nullptr;
    bool pending = false;
    bool shown = false;
    engine::Event<> shownEvent;
    void Show() override;
    void Hide() override;
    void SetProgressText(const std::string& text) override { owner->events.push_back("progress " + text); }
    float AnimTime() const override { return owner->animTime; }
    bool IsShown() const override { return shown; }
    engine::Connection ConnectShown(std::function<void()> handler) override {
      return shownEvent.Connect(std::move(handler));
    }
  };
  struct DialogPart : Common::Logic::IMessageDialog {
    FakeMenus* owner = nullptr;
    bool IsVisible() const override { return owner->dialogVisible; }
    bool IsSetting() const override { return owner->dialogSetting; }
    void Hide() override {
      owner->events.push_back("dialog hide");
      owner->dialogVisible = false;
    }
    engine::Connection ConnectShowStarted(std::function<void()> handler) override {
      return owner->dialogShowStarted.Connect(std::move(handler));
    }
    engine::Connection ConnectHidden(std::function<void()> handler) override {
      return owner->dialogHidden.Connect(std::move(handler));
    }
  };
  struct LoadingSettingsPart : Common::Logic::ILoadingSettings {
    FakeMenus* owner = nullptr;
    void Show() override { owner->events.push_back("loading settings show"); }
    void Hide() override { owner->events.push_back("loading settings hide"); }
    float AnimationTime() const override { return owner->holdTime; }
  };

  LoadingScreenPart loadingScreen_;
  DialogPart dialog_;
  LoadingSettingsPart loadingSettings_;
};

// The two stores, counting how often they write their file.
class CountingReportController : public Common::Logic::ReportController {
 public:
  int saves = 0;
  using ReportController::Save;
  bool Save() override {
    ++saves;
    return ReportController::Save();
  }
};
class CountingSettingsController : public Common::Logic::SettingsController {
 public:
  int saves = 0;
  using SettingsController::Save;
  bool Save() override {
    ++saves;
    return SettingsController::Save();
  }
};

// An activity that records the steps of its loading chain in `events`.
class TestActivity : public Common::Logic::Activity {
 public:
  std::vector<std::string>* events = nullptr;
  std::function<void(TestActivity&)> onLoaded;

  void Awake() override;
  void DoReset() override { Record("DoReset"); }
  void Validate() override { Record("Validate"); }
  void OnActivityLoaded() override;
  void OnDataLoaded() override {
    Record("OnDataLoaded");
    Activity::OnDataLoaded();
  }
  void OnConfigLoaded() override {
    Record("OnConfigLoaded");
    Activity::OnConfigLoaded();
  }
  void OnLocaleLoaded() override {
    Record("OnLocaleLoaded");
    Activity::OnLocaleLoaded();
  }
  void OnMessageWindowShowStarted(Common::Logic::IMessageDialog& sender) override {
    Record("dialog show started");
    Activity::OnMessageWindowShowStarted(sender);
  }
  void OnMessageWindowHide(Common::Logic::IMessageDialog& sender) override {
    Record("dialog hidden");
    Activity::OnMessageWindowHide(sender);
  }
  void OnUnloadStarted(Common::Logic::ActivityController& sender) override {
    Activity::OnUnloadStarted(sender);
    Record("OnUnloadStarted");
  }

  // Open to the tests.
  using Activity::audios;
  using Activity::textures;

 protected:
  void Update() override;

 private:
  void Record(const std::string& event) {
    if (events != nullptr) events->push_back(event);
  }
  std::vector<std::string> seen_;
};

// A shell: scene 0 with the controller, report and settings, locale and menus; scene 1 empty; scene 2
// the fixture activity (an object with a music child and an effects child holding two sources).
class ShellTest : public foundation_test::FoundationTest {
 protected:
  ShellTest();

  // Scene 0 lists these activities (by default the fixture's only).
  std::vector<Common::Logic::ActivityController::ActivityGroup> groups;
  // Set on the activity when scene 2 is built.
  std::function<void(TestActivity&)> setUpActivity;
  // Called on the controller while scene 0 is built, before its creation hook.
  std::function<void(Common::Logic::ActivityController&)> setUpController;
  std::vector<std::string> activityEvents;
  bool withStores = true;
  bool withMenus = true;

  void StartShell();
  // Opens the fixture activity as the activity selector does: level 1 chosen, the entry set, then
  // LoadActivity; runs frames until it has loaded (or gives up).
  bool OpenActivity();
  // Runs frames until `done` holds, at most `frames`; whether it held.
  bool RunUntil(const std::function<bool()>& done, int frames = 600);

  Common::Logic::ActivityController& Controller();
  FakeMenus& Menus();
  CountingReportController& Report();
  CountingSettingsController& Settings();
  TestActivity* CurrentTestActivity();
  // The events of the menus since the last call.
  std::vector<std::string> TakeMenuEvents();

  FixtureActivity fixture;
};

}  // namespace framework_test

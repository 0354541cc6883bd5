/*
 * Runs one activity's scene in a test world over a temporary data folder and reports what it shows
 * and plays. The constructor links the shared data and registers the scene but loads nothing: a
 * test first fills the activity's folder, then starts the scene alone or through a shell, then
 * runs frames until it is loaded. Finding, tapping and layout checks work on the live world after
 * that. The engine holds a global pointer to the fixture's display for as long as the fixture
 * lives.
 */
#include "tests/activities/activity_fixture.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/display/display.h"
#include "engine/messages/message.h"
#include "engine/testing/source_folder.h"
#include "engine/text/culture.h"
#include "engine/ui/ui_inspect.h"
#include "engine/ui/ui_widget.h"
#include "foundation/locale/locale_manager.h"
#include "framework/logic/activity_controller.h"
#include "framework/logic/report_controller.h"
#include "framework/logic/settings_controller.h"

namespace activity_test {

namespace fs = std::filesystem;
using Common::Logic::ActivityController;

ActivityTest::ActivityTest(Common::DataModel::ActivityId activity, engine::World::SceneBuilder build)
    : identity(activity), build_(std::move(build)) {
  engine::Display::SetCurrent(&display);
  const fs::path source = engine::testing::SourceDataFolder();
  // Only the shared folders are linked; the activity's own is left out, so that linking, copying
  // or writing it stays the test's choice.
  for (const char* shared : {"atlas", "fonts", "audios", "xml"}) {
    fs::create_directory_symlink(source / shared, fs::path(folders.Shipped()) / shared);
  }
  world->RegisterScene(identity.Scene(), identity.Folder(), build_);
  world->RegisterScene(ActivityController::FakeSceneIndex, "Empty", [](engine::World&, engine::Scene&) {});
}

// Runs before the members are destroyed, so the engine no longer points at the display when it
// goes.
ActivityTest::~ActivityTest() { engine::Display::SetCurrent(nullptr); }

std::string ActivityTest::ActivityFolder() const { return folders.Shipped() + "/" + identity.Folder(); }

// Reads from the repository and not the temporary folder, so it gives the shipped content even
// after Put has changed the copy.
std::string ActivityTest::ShippedFile(const std::string& relative) const {
  return engine::test::TempDataFolders::Get(engine::testing::SourceDataFolder() + "/" + identity.Folder() +
                                            "/" + relative);
}

// The folder becomes a link, so Put would write through it into the repository; a test that
// changes files takes the copy instead. Call this before anything else creates the folder:
// create_directory_symlink throws when the path already exists.
void ActivityTest::UseShippedActivity() {
  fs::create_directory_symlink(fs::path(engine::testing::SourceDataFolder()) / identity.Folder(),
                               ActivityFolder());
}

void ActivityTest::CopyShippedActivity() {
  fs::copy(fs::path(engine::testing::SourceDataFolder()) / identity.Folder(), ActivityFolder(),
           fs::copy_options::recursive);
}

void ActivityTest::Put(const std::string& relative, std::string_view content) {
  engine::test::TempDataFolders::Put(ActivityFolder() + "/" + relative, content);
}

// A failed ASSERT leaves only this function, so the calling test goes on unless it checks for a
// fatal failure.
void ActivityTest::StartAlone(std::string_view culture) {
  if (culture.empty()) {
    world->LoadSceneNow(identity.Scene());
    return;
  }
  world->RegisterScene(ActivityController::kShellSceneIndex, "Texts",
                       [](engine::World& w, engine::Scene& scene) {
                         w.CreateObject("LocaleManager", scene).AddComponent<LocaleManager>().autoLoad = true;
                       });
  world->LoadSceneNow(ActivityController::kShellSceneIndex);
  // The wanted culture is set only once the texts have made one current, and before the activity's
  // scene is loaded, so the activity starts in it.
  ASSERT_TRUE(RunUntil([] { return LocaleManager::CurrentCulture().has_value(); }));
  const auto wanted = engine::text::Culture::Find(culture);
  ASSERT_TRUE(wanted.has_value()) << culture;
  LocaleManager::SetCurrentCulture(*wanted);
  world->LoadScene(identity.Scene());
  world.Step();
}

void ActivityTest::StartInShell(std::string_view culture) {
  world->RegisterScene(
      ActivityController::kShellSceneIndex, "Shell", [](engine::World& w, engine::Scene& scene) {
        engine::Object& shell = w.CreateObject("Shell", scene);
        shell.AddComponent<ActivityController>().groups = ActivityController::DefaultGroups(w);
        shell.AddComponent<Common::Logic::ReportController>();
        shell.AddComponent<Common::Logic::SettingsController>();
        shell.AddComponent<LocaleManager>().autoLoad = true;
      });
  world->LoadSceneNow(ActivityController::kShellSceneIndex);
  ActivityController* controller = ActivityController::Instance();
  ASSERT_NE(controller, nullptr);
  ASSERT_TRUE(RunUntil([&] { return controller->Loaded() && LocaleManager::CurrentCulture().has_value(); }));
  const auto wanted = engine::text::Culture::Find(culture);
  ASSERT_TRUE(wanted.has_value()) << culture;
  LocaleManager::SetCurrentCulture(*wanted);
  ActivityController::SetCurrentLevel(identity.level);
  controller->SetCurrentActivityData(
      controller->GetActivityData(identity.category, identity.level, identity.id));
  ASSERT_NE(controller->CurrentActivityData(), nullptr) << identity.Folder() << " is not in the shell's list";
  ASSERT_TRUE(controller->LoadActivity(identity.Scene()));
  // This ends as soon as the activity is current, which may be before its loading chain is done;
  // RunUntilLoaded waits for that.
  ASSERT_TRUE(RunUntil([&] { return controller->CurrentActivity() != nullptr; }));
}

// The activity is looked up again at each check, as it may not exist yet when the wait begins.
bool ActivityTest::RunUntilLoaded(int frames) {
  return RunUntil(
      [this] {
        const auto* activity = world->FindObjectOfType<Common::Logic::Activity>();
        return activity != nullptr && activity->Loaded();
      },
      frames);
}

engine::Object* ActivityTest::Find(const std::string& path) {
  engine::Object* object = world->Find(path);
  if (object == nullptr) ADD_FAILURE() << "nothing at \"" << path << "\"";
  return object;
}

// Sends the message straight to the object, so a cover or a missing collider does not stop it;
// WholeAndTappable is the check for that.
void ActivityTest::Tap(const std::string& path) {
  if (engine::Object* object = Find(path)) engine::SendMessage(*object, "OnClick");
}

std::string ActivityTest::WholeAndTappable(const engine::Object& object) {
  const std::string& path = object.name();
  // An object without a widget of its own (a collider over pictures) shows as the widgets under it.
  engine::UIObjectInfo info = engine::InspectUIObject(object);
  if (!info.hasWidget) {
    for (const engine::UIWidget* widget : object.GetComponentsInChildren<engine::UIWidget>()) {
      if (!widget->object().activeInHierarchy()) continue;
      const engine::UIObjectInfo part = engine::InspectUIObject(widget->object());
      if (!part.hasWidget) continue;
      // The first visible part supplies the starting rectangle and later ones widen it: parts at x
      // 100 to 150 and 130 to 190 give x 100 and width 90.
      if (!info.hasWidget) {
        info = part;
        continue;
      }
      const engine::Rect& a = info.screenRect;
      const engine::Rect& b = part.screenRect;
      const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
      const float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
      info.screenRect = {x0, y0, x1 - x0, y1 - y0};
    }
  }
  // If no widget was found at all, the rectangle means nothing and the object is reported as not
  // whole.
  const engine::Rect& r = info.screenRect;
  // A pixel of slack for the rounding of the layout.
  if (!info.hasWidget || r.x < -1 || r.y < -1 || r.x + r.width > static_cast<float>(display.Width()) + 1 ||
      r.y + r.height > static_cast<float>(display.Height()) + 1) {
    return path + " is not whole on the " + std::to_string(display.Width()) + "x" +
           std::to_string(display.Height()) + " screen";
  }
  const engine::TapCheck tap = engine::CheckTap(object);
  if (tap.refusal != engine::TapRefusal::None) {
    return path + " takes no tap (" + std::to_string(static_cast<int>(tap.refusal)) +
           (tap.cover != nullptr ? ", covered by " + tap.cover->name() : std::string()) + ")";
  }
  return {};
}

// Reads the null device's events from where the last call ended and moves the mark to the end, so
// sounds that are not one-shots are passed over for good. Stops have a mark of their own, so
// taking the starts does not use them up.
std::vector<std::string> ActivityTest::TakeStarted() {
  std::vector<std::string> out;
  const auto& events = world->Service<engine::Audio>().nullDevice()->Events();
  for (std::size_t i = startedFrom_; i < events.size(); ++i) {
    if (events[i].kind == engine::VoiceEvent::Kind::Start && events[i].oneShot)
      out.push_back(events[i].clipName);
  }
  startedFrom_ = events.size();
  return out;
}

std::vector<std::string> ActivityTest::TakeStopped() {
  std::vector<std::string> out;
  const auto& events = world->Service<engine::Audio>().nullDevice()->Events();
  for (std::size_t i = stoppedFrom_; i < events.size(); ++i) {
    if (events[i].kind == engine::VoiceEvent::Kind::Stop && events[i].oneShot)
      out.push_back(events[i].clipName);
  }
  stoppedFrom_ = events.size();
  return out;
}

}  // namespace activity_test

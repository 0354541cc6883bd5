/*
 * Builds a small app on disk and in memory for the framework tests, then drives it frame by frame.
 * StartShell writes the fixture's documents and media into the temporary data folders, registers
 * the scenes and loads scene 0; OpenActivity then takes the controller through loading the fixture
 * activity. The fake menus and the test activity each append plain strings to an event list, and
 * tests compare those lists to check the order of calls. Fixture strings, flags and hooks take
 * effect while files are written and scenes built, so tests set them before StartShell.
 */
#include "tests/framework/shell_fixture.h"

#include <algorithm>
#include <cstdlib>

#include "engine/audio/audio_source.h"
#include "engine/image/image.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/testing/source_folder.h"
#include "engine/text/numbers.h"
#include "foundation/locale/locale_manager.h"
#include "foundation/scenes/scene_loader.h"
#include "framework/logic/report_controller.h"
#include "framework/logic/settings_controller.h"
#include "tests/engine/files/temp_data_folders.h"

namespace framework_test {

using Common::Logic::ActivityController;

std::string SourceDataFolder() { return engine::testing::SourceDataFolder(); }

// The string serves as a byte container: it is built from a pair of iterators, so zero bytes
// inside the PNG are kept.
std::string PngBytes(int width, int height) {
  engine::Image image(width, height);
  const auto bytes = engine::EncodePng(image);
  return std::string(bytes.begin(), bytes.end());
}

std::string Mp3Bytes() {
  return engine::test::TempDataFolders::Get(SourceDataFolder() + "/a_1_1_1/audios/es/help.mp3");
}

// The title carries the numbers, so 1, 1, 1 gives "Actividad 1.1.1". Title and instructions have
// Spanish text only.
std::string ActivityXml(int category, int level, int id, int scene) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<data>\n  <category>" + std::to_string(category) +
         "</category>\n  <level>" + std::to_string(level) + "</level>\n  <id>" + std::to_string(id) +
         "</id>\n  <scene>" + std::to_string(scene) +
         "</scene>\n  <icon_offset>0,0</icon_offset>\n  <icon_scale>1</icon_scale>\n  <title>\n"
         "    <es><![CDATA[Actividad " +
         std::to_string(category) + "." + std::to_string(level) + "." + std::to_string(id) +
         "]]></es>\n  </title>\n  <instructions>\n    <es><![CDATA[Toca]]></es>\n  "
         "</instructions>\n</data>\n";
}

// The member defaults are set before this body runs, so activityXml describes 1.1.1 in scene 2.
// Changing the numbers afterwards moves Folder but leaves activityXml as it was; build it again
// with ActivityXml.
FixtureActivity::FixtureActivity() {
  activityXml = ActivityXml(category, level, id, scene);
  configXml = R"(<?xml version="1.0" encoding="utf-8"?>
<config>
  <vars>
    <var name="rounds">3</var>
    <var name="empty"></var>
  </vars>
  <paths>
    <path tag="pictures">$data$/pictures</path>
  </paths>
  <textures>
    <texture id="1">
      <path>
        <es><![CDATA[one.png]]></es>
        <ca><![CDATA[u.png]]></ca>
      </path>
    </texture>
    <texture id="2">
      <path>
        <es><![CDATA[two.png]]></es>
      </path>
    </texture>
  </textures>
  <audios>
    <audio id="word">
      <path>
        <es><![CDATA[word]]></es>
      </path>
    </audio>
  </audios>
  <game>
    <round value="7"></round>
  </game>
</config>
)";
  // Two groups share the id "game" and both hold "hello", so the text returned (Hola or Segundo)
  // tells which one a lookup chose. "only_ca" has no Spanish text, though es is the default
  // culture.
  textsXml = R"(<?xml version="1.0" encoding="utf-8"?>
<data>
  <default_culture>es</default_culture>
  <available_cultures>
    <culture>es</culture>
    <culture>ca</culture>
  </available_cultures>
  <text_groups>
    <text_group id="game">
      <text id="hello">
        <es><![CDATA[Hola]]></es>
        <ca><![CDATA[Hola!]]></ca>
      </text>
      <text id="only_ca">
        <ca><![CDATA[Només]]></ca>
      </text>
    </text_group>
    <text_group id="game">
      <text id="hello">
        <es><![CDATA[Segundo]]></es>
      </text>
    </text_group>
  </text_groups>
</data>
)";
  // The pictures differ in size, so a test can tell them apart by width. Only es files are listed:
  // the u.png that config.xml names for ca is not written unless a test adds it.
  files = {{"textures/es/one.png", PngBytes(4, 2)},
           {"textures/es/two.png", PngBytes(2, 2)},
           {"audios/es/help.mp3", Mp3Bytes()},
           {"audios/es/word.mp3", Mp3Bytes()}};
}

std::string FixtureActivity::Folder(const std::string& shipped) const {
  return shipped + "/a_" + std::to_string(category) + "_" + std::to_string(level) + "_" + std::to_string(id);
}

// An empty document string means the file is not written at all, which is how a test leaves one
// out; broken text is still written as it stands. Entries in `files` are written even when their
// content is empty.
void FixtureActivity::Write(const std::string& shipped) const {
  const std::string folder = Folder(shipped);
  if (!activityXml.empty()) engine::test::TempDataFolders::Put(folder + "/xmls/activity.xml", activityXml);
  if (!configXml.empty()) engine::test::TempDataFolders::Put(folder + "/xmls/config.xml", configXml);
  if (!textsXml.empty()) engine::test::TempDataFolders::Put(folder + "/xmls/texts.xml", textsXml);
  for (const auto& [path, content] : files) engine::test::TempDataFolders::Put(folder + "/" + path, content);
}

std::string AppTextsXml() {
  return R"(<?xml version="1.0" encoding="utf-8"?>
<data>
  <default_culture>es</default_culture>
  <available_cultures>
    <culture>es</culture>
    <culture>ca</culture>
  </available_cultures>
  <text_groups>
    <text_group id="activity">
      <text id="loading_detailed">
        <es><![CDATA[{0} de {1}]]></es>
        <ca><![CDATA[{0} de {1}]]></ca>
      </text>
    </text_group>
  </text_groups>
</data>
)";
}

void FakeMenus::ChangeHeaderMode(Common::Logic::HeaderMode mode) {
  events.push_back(mode == Common::Logic::HeaderMode::Title ? "header title" : "header button");
}

// The event is recorded before the controller is called, so "header back" stands ahead of whatever
// the unloading adds to the list.
void FakeMenus::ReturnToActivitiesSelector() {
  events.push_back("header back");
  // What the header's back button does.
  if (ActivityController* controller = ActivityController::Instance()) {
    controller->UnloadActivity(ActivityController::ReturnMode::ActivitySelector);
  }
}

// Only marks the request; the next Update makes the screen shown and raises the event, so callers
// have to wait for it.
void FakeMenus::LoadingScreenPart::Show() {
  owner->events.push_back("loading screen show");
  pending = true;
}

// Clearing `pending` too cancels a Show that no Update has served yet, and its shown event is then
// not raised.
void FakeMenus::LoadingScreenPart::Hide() {
  owner->events.push_back("loading screen hide");
  pending = false;
  shown = false;
}

// The menus are built in scene 0 but must outlive it, since Menus() looks them up after other
// scenes have loaded.
void FakeMenus::Awake() { world().DontDestroyOnLoad(object()); }

// Both flags change before the event is raised: handlers already see IsShown() as true, and a
// handler that calls Hide or Show keeps its effect.
void FakeMenus::Update() {
  if (!loadingScreen_.pending) return;
  loadingScreen_.pending = false;
  loadingScreen_.shown = true;
  loadingScreen_.shownEvent.Raise();
}

// The base class goes first, so that the volume and effects recorded are those it leaves behind.
void TestActivity::Awake() {
  Activity::Awake();
  Record("Awake music " + engine::text::FormatFloat(Volume()) + ", " + std::to_string(FxAudios().size()) +
         " effects");
}

void TestActivity::OnActivityLoaded() {
  const ActivityController* controller =
      ActivityController::Initialized() ? ActivityController::Instance() : nullptr;
  const bool current = controller != nullptr && controller->CurrentActivity() == this;
  // The suffix records whether the controller already held this activity as its current one when
  // the hook ran.
  Record(std::string("OnActivityLoaded") + (current ? " (current)" : ""));
  if (onLoaded) onLoaded(*this);
}

// Compares the maps with `seen_` on each frame and records a key the first time it appears, which
// shows the loading order. The prefix keeps a texture and an audio with the same key apart. Keys
// found in the same frame come out textures first, then audios, each in map order.
void TestActivity::Update() {
  for (const auto& [key, texture] : textures) {
    const std::string name = "texture " + key;
    if (std::find(seen_.begin(), seen_.end(), name) == seen_.end()) {
      seen_.push_back(name);
      Record(name);
    }
  }
  for (const auto& [key, clip] : audios) {
    const std::string name = "audio " + key;
    if (std::find(seen_.begin(), seen_.end(), name) == seen_.end()) {
      seen_.push_back(name);
      Record(name);
    }
  }
}

ShellTest::ShellTest() { groups = GroupsOf({{1, 1, 1}}); }

// Builds 8 categories of 3 levels with 3 ids, 72 entries in all, whatever is passed in; the
// triples only decide which are enabled. {{1, 1, 1}} enables one and leaves 71 disabled. A triple
// out of range, such as {9, 1, 1}, matches nothing and is ignored.
std::vector<ActivityController::ActivityGroup> GroupsOf(const std::vector<std::array<int, 3>>& triples) {
  std::vector<ActivityController::ActivityGroup> out;
  for (int c = 1; c <= 8; ++c) {
    ActivityController::ActivityGroup group{c, {}};
    for (int l = 1; l <= 3; ++l) {
      ActivityController::ActivityLevel level{l, true, {}};
      for (int i = 1; i <= 3; ++i) {
        const bool listed =
            std::find(triples.begin(), triples.end(), std::array<int, 3>{c, l, i}) != triples.end();
        level.ids.push_back({i, listed});
      }
      group.levels.push_back(std::move(level));
    }
    out.push_back(std::move(group));
  }
  return out;
}

// The files are written before scene 0 loads, because its components read them. The scene builders
// run only when their scene loads, so setUpActivity and the fixture's numbers are read at that
// moment, while the scene number itself is fixed here.
void ShellTest::StartShell() {
  fixture.Write(folders.Shipped());
  Put(folders.Shipped() + "/xml/texts.xml", AppTextsXml());
  world->RegisterScene(0, "Shell", [this](engine::World& w, engine::Scene& scene) {
    engine::Object& shell = w.CreateObject("Shell", scene);
    shell.AddComponent<SceneLoader>();
    auto& controller = shell.AddComponent<ActivityController>();
    controller.groups = groups;
    // Runs after the groups are assigned, so the hook can still replace them.
    if (setUpController) setUpController(controller);
    if (withStores) {
      shell.AddComponent<CountingReportController>();
      shell.AddComponent<CountingSettingsController>();
    }
    shell.AddComponent<LocaleManager>().autoLoad = true;
    if (withMenus) w.CreateObject("Menus", scene).AddComponent<FakeMenus>();
  });
  world->RegisterScene(1, "Placeholder", [](engine::World&, engine::Scene&) {});
  world->RegisterScene(fixture.scene, "Activity", [this](engine::World& w, engine::Scene& scene) {
    engine::Object& root = w.CreateObject("Activity", scene);
    root.AddChild("Music").AddComponent<engine::AudioSource>();
    engine::Object& fx = root.AddChild("Fx");
    fx.AddChild("Click").AddComponent<engine::AudioSource>().SetVolume(0.8f);
    engine::Object& drop = fx.AddChild("Drop");
    drop.AddComponent<engine::AudioSource>().SetVolume(0.4f);
    // One of the two effects sits on an inactive object, and their volumes differ, so tests can
    // tell them apart.
    drop.SetActive(false);
    auto& activity = root.AddComponent<TestActivity>();
    activity.category = fixture.category;
    activity.level = fixture.level;
    activity.id = fixture.id;
    // Has to be set before the activity's Awake, since Record drops events while the pointer is
    // null.
    activity.events = &activityEvents;
    if (setUpActivity) setUpActivity(activity);
  });
  world->LoadSceneNow(0);
  RunUntil([this] { return Controller().Loaded() && LocaleManager::CurrentCulture().has_value(); });
}

bool ShellTest::OpenActivity() {
  ActivityController& controller = Controller();
  // With menus, a current activity is not enough: the loading screen must have gone as well. The
  // flag is tested first because Menus() needs a menus object to exist.
  const auto open = [&] {
    return controller.CurrentActivity() != nullptr && (!withMenus || !Menus().LoadingScreenShown());
  };
  ActivityController::SetCurrentLevel(fixture.level);
  controller.SetCurrentActivityData(controller.GetActivityData(fixture.category, fixture.level, fixture.id));
  // A refused load returns at once, without running any frames.
  if (!controller.LoadActivity(fixture.scene)) return false;
  return RunUntil(open);
}

bool ShellTest::RunUntil(const std::function<bool()>& done, int frames) {
  return world.RunUntil(done, frames);
}

ActivityController& ShellTest::Controller() { return *ActivityController::Instance(); }

FakeMenus& ShellTest::Menus() { return *world->FindObjectOfType<FakeMenus>(); }

// The cast is unchecked and relies on StartShell having added the counting store, so call this
// only with `withStores` on. The same goes for Settings().
CountingReportController& ShellTest::Report() {
  return *static_cast<CountingReportController*>(Common::Logic::ReportController::Instance());
}

CountingSettingsController& ShellTest::Settings() {
  return *static_cast<CountingSettingsController*>(Common::Logic::SettingsController::Instance());
}

TestActivity* ShellTest::CurrentTestActivity() { return world->FindObjectOfType<TestActivity>(); }

std::vector<std::string> ShellTest::TakeMenuEvents() {
  std::vector<std::string> out = std::move(Menus().events);
  // A moved-from vector has no guaranteed content, so it is cleared to make the next call return
  // new events only.
  Menus().events.clear();
  return out;
}

}  // namespace framework_test

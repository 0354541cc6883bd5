/*
 * Keeps the shell's list of activities and moves the app between the menus and one activity scene
 * at a time. At creation it queues a fetch of activity.xml for the enabled entries of the groups,
 * and listings that parse and agree with their folder join the list. Opening and leaving share one
 * path: set the target scene and the phase, show the loading screen, load the scene, then react to
 * its arrival. The phase runs Idle, Loading, Running, Unloading and back to Idle, and requests
 * that do not fit the current phase are refused with a warning.
 */
#include "framework/logic/activity_controller.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/files/uri.h"
#include "engine/files/web_request.h"
#include "engine/log/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/text/format.h"
#include "engine/time/clock.h"
#include "foundation/config/config.h"
#include "foundation/downloads/download_queue.h"
#include "foundation/downloads/text_download.h"
#include "foundation/extensions/string_extensions.h"
#include "foundation/scenes/scene_loader.h"
#include "framework/datamodel/activity_id.h"
#include "framework/logic/activity.h"
#include "framework/logic/shell_menus.h"

namespace Common::Logic {

using Common::DataModel::ActivityData;
using Common::DataModel::ActivityDataPtr;

namespace {

constexpr int kCategories = Common::DataModel::ActivityId::kCategories;
constexpr int kLevels = Common::DataModel::ActivityId::kLevels;
constexpr int kIds = Common::DataModel::ActivityId::kIds;

IShellMenus* Menus(engine::World& world) { return IShellMenus::Find(world); }

std::string Triple(int category, int level, int id) {
  return std::to_string(category) + "." + std::to_string(level) + "." + std::to_string(id);
}

// Why a listing read from `folder`'s activity.xml cannot stand in the list beside `listed`, or nothing.
// A listing that named another activity, or another's scene, would open that one from this tile and
// record it in the report; one of another level would add a tile to a selector with no room for it.
std::string ListingDisagreement(const Common::DataModel::ActivityId& folder, const ActivityData& read,
                                const std::vector<ActivityDataPtr>& listed) {
  std::vector<std::string> reasons;
  const std::string named = Triple(read.Category(), read.Level(), read.Id());
  // The checks add up rather than stop at the first. With 1.2.4 already listed, a file in the
  // folder of 1.2.3 that names 1.2.4 is reported both for naming another activity and for
  // repeating a listed one.
  if (!read.Is(folder.category, folder.level, folder.id)) {
    reasons.push_back("names activity " + named + " but lies in the folder " + folder.Folder());
  }
  if (read.Scene() != folder.Scene()) {
    reasons.push_back("gives the scene " + std::to_string(read.Scene()) + " but activity " +
                      Triple(folder.category, folder.level, folder.id) + " is the scene " +
                      std::to_string(folder.Scene()));
  }
  for (const ActivityDataPtr& other : listed) {
    if (other->Is(read.Category(), read.Level(), read.Id())) {
      // A repeated activity gets this reason alone; the scene is compared only against entries
      // with another triple, so one listed entry yields at most one reason.
      reasons.push_back("repeats activity " + named + ", listed already");
    } else if (other->Scene() == read.Scene()) {
      reasons.push_back("gives the scene " + std::to_string(read.Scene()) + " of activity " +
                        Triple(other->Category(), other->Level(), other->Id()) + ", listed already");
    }
  }
  std::string out;
  for (const std::string& reason : reasons) out += (out.empty() ? "" : ", and ") + reason;
  return out;
}

}  // namespace

std::string_view PhaseName(ActivityController::Phase phase) {
  switch (phase) {
    case ActivityController::Phase::Idle:
      return "idle";
    case ActivityController::Phase::Loading:
      return "loading";
    case ActivityController::Phase::Running:
      return "running";
    case ActivityController::Phase::Unloading:
      return "unloading";
  }
  return "?";
}

int ActivityController::SceneIndexOf(int category, int level, int id) {
  return Common::DataModel::ActivityId{category, level, id}.Scene();
}

// Numbering starts at 1 for categories, levels and ids. Levels start out enabled, while an id is
// enabled only if the world has its scene, so Load does not fetch listings of activities that
// could not be opened.
std::vector<ActivityController::ActivityGroup> ActivityController::DefaultGroups(const engine::World& world) {
  std::vector<ActivityGroup> out;
  for (int c = 1; c <= kCategories; ++c) {
    ActivityGroup group{c, {}};
    for (int l = 1; l <= kLevels; ++l) {
      ActivityLevel activityLevel{l, true, {}};
      for (int i = 1; i <= kIds; ++i) activityLevel.ids.push_back({i, world.HasScene(SceneIndexOf(c, l, i))});
      group.levels.push_back(std::move(activityLevel));
    }
    out.push_back(std::move(group));
  }
  return out;
}

bool ActivityController::Initialized() { return initialized; }

int ActivityController::CurrentLevel() { return currentLevel; }
void ActivityController::SetCurrentLevel(int level) { currentLevel = level; }

void ActivityController::SetCurrentActivityData(ActivityDataPtr activityData) {
  currentActivityData = std::move(activityData);
}

Activity* ActivityController::CurrentActivity() const { return currentActivity.Get(); }

// Called by an activity whose loading chain has finished; this is the step from Loading to
// Running. Null clears the current activity and leaves the phase as it is. While unloading, a late
// finisher is turned away, since accepting it would set the phase back to Running in the middle of
// the way to the menus.
void ActivityController::SetCurrentActivity(Activity* activity) {
  if (activity != nullptr && phase == Phase::Unloading) {
    engine::log::Warning("ActivityController: an activity cannot become current while one is being left");
    return;
  }
  currentActivity = activity;
  if (activity == nullptr) return;
  phase = Phase::Running;
  StartCoroutine(HideLoadingScreenWhenLoaded(activity));
}

// Polls once a frame, because an activity becomes current before it reports itself loaded. The
// handle goes null if the activity is destroyed during the wait; the routine then ends without
// touching the screen, which OnSceneLoaded hides once the menus are back.
engine::Routine ActivityController::HideLoadingScreenWhenLoaded(engine::Handle<Activity> activity) {
  while (true) {
    Activity* a = activity.Get();
    if (a == nullptr) co_return;
    if (a->Loaded()) break;
    co_await engine::NextFrame();
  }
  HideLoadingScreen();
}

// Null when no listing matches, which includes the time before the listing has arrived. The
// pointer is shared with the list, so a change made through it shows in later queries and counts.
ActivityDataPtr ActivityController::GetActivityData(int category, int level, int id) const {
  for (const auto& a : activities) {
    if (a->Is(category, level, id)) return a;
  }
  return nullptr;
}

std::vector<ActivityDataPtr> ActivityController::GetActivitiesData(bool onlySelected) const {
  std::vector<ActivityDataPtr> out;
  for (const auto& a : activities) {
    if (!onlySelected || a->Selected()) out.push_back(a);
  }
  return out;
}

std::vector<ActivityDataPtr> ActivityController::GetActivitiesDataFromLevel(int level,
                                                                            bool onlySelected) const {
  std::vector<ActivityDataPtr> out;
  for (const auto& a : activities) {
    if (a->Level() == level && (!onlySelected || a->Selected())) out.push_back(a);
  }
  return out;
}

std::vector<ActivityDataPtr> ActivityController::GetActivitiesDataFromLevel(bool onlySelected) const {
  return GetActivitiesDataFromLevel(currentLevel, onlySelected);
}

// Counts listings that were read and accepted, unlike ActivityCount and EnabledActivityCount,
// which count configured entries whether or not their files could be read.
int ActivityController::GetActivityCount(int level) const {
  return static_cast<int>(GetActivitiesDataFromLevel(level, false).size());
}

int ActivityController::GetCompletedActivityCount(int level) const {
  int count = 0;
  for (const auto& a : activities) count += a->Level() == level && a->Completed() ? 1 : 0;
  return count;
}

int ActivityController::ActivityCount() const {
  int count = 0;
  for (const auto& g : groups) {
    for (const auto& l : g.levels) count += static_cast<int>(l.ids.size());
  }
  return count;
}

// Applies the same two filters as Load, so it gives the number of listings requested. A disabled
// level holding 5 enabled ids adds 5 to ActivityCount and 0 here.
int ActivityController::EnabledActivityCount() const {
  int count = 0;
  for (const auto& g : groups) {
    for (const auto& l : g.levels) {
      if (!l.enabled) continue;
      for (const auto& i : l.ids) count += i.enabled ? 1 : 0;
    }
  }
  return count;
}

engine::Color ActivityController::GetColorFromLevel(int level) {
  return Activity::GetLevelColor(level).ToColor();
}

// Reads the var "category_N_color", so category 2 asks for "category_2_color". A six-digit value
// such as "d7977b" is parsed as "d7977bff", which makes it opaque. An empty or malformed value
// gives white.
engine::Color ActivityController::GetColorFromCategory(int category) {
  const std::string name = engine::text::Format("category_{0}_color", category);
  const std::string hex = Config::Var(name).AsString();
  engine::Color colour = engine::Color::White();
  // Six digits, or eight with an alpha of their own; nothing else is read as a colour in part.
  if (hex.size() == 6 && StringExtensions::HexToColor(hex + "ff", colour)) return colour;
  if (hex.size() == 8 && StringExtensions::HexToColor(hex, colour)) return colour;
  // Every tile of the category asks again; one line for each value that does not parse is enough.
  static std::map<int, std::string> reported;
  const auto [at, first] = reported.try_emplace(category, hex);
  // Logs when the category is new to the map or its bad value differs from the one last reported,
  // so a changed configuration gets a fresh line.
  if (first || at->second != hex) {
    at->second = hex;
    engine::log::Warning("ActivityController: the configuration var " + name + " \"" + hex +
                         "\" is no colour of six hex digits; the category's tiles are drawn white");
  }
  return engine::Color::White();
}

void ActivityController::Awake() {
  Singleton<ActivityController>::Awake();
  SceneLoader* loader = object().GetComponent<SceneLoader>();
  if (loader == nullptr) loader = &object().AddComponent<SceneLoader>();
  sceneLoader = loader;
  engine::Handle<ActivityController> self(this);
  // The callback holds a handle instead of a bare pointer, so an event that arrives after the
  // controller is gone finds null and does nothing.
  sceneLoaderCompleted = loader->OnLevelCompleted.Connect([self](SceneLoader&) {
    if (auto* controller = self.Get()) controller->OnSceneLoaded();
  });
  Init();
}

void ActivityController::OnDestroy() {
  Singleton<ActivityController>::OnDestroy();
  // The queue exists only until the list has loaded, as OnListLoaded resets it; a controller
  // destroyed earlier has to stop the fetches still under way.
  if (listQueue) listQueue->Dispose();
  // The flags describe the live shell; without it an activity scene runs on its own.
  initialized = false;
  currentLevel = -1;
}

void ActivityController::Init() {
  Load();
  // Set as soon as the fetches have been started, not when the list is there. Code that needs the
  // listings has to wait for `loaded` or OnLoaded.
  initialized = true;
}

void ActivityController::Load() {
  listQueue = DownloadQueue::Create(DownloadQueue::PriorityType::Normal);
  engine::Handle<ActivityController> self(this);
  // Connected before Start, so a queue that completes at once is still noticed.
  listQueueCompleted = listQueue->OnQueueCompleted.Connect([self](DownloadQueue&) {
    if (auto* controller = self.Get()) controller->OnListLoaded();
  });
  for (const auto& group : groups) {
    for (const auto& activityLevel : group.levels) {
      if (!activityLevel.enabled) continue;
      for (const auto& activityId : activityLevel.ids) {
        if (!activityId.enabled) continue;
        const std::string path = Activity::GetActivityPath(group.category, activityLevel.id, activityId.id);
        auto download = TextDownload::Create(engine::Uri(path), Download::PriorityType::Normal,
                                             TextDownload::Encoding::UTF8);
        const Common::DataModel::ActivityId folder{group.category, activityLevel.id, activityId.id};
        // Folder and path are captured by value because the callback runs after this loop has
        // ended. The folder is kept beside the text so that AddActivity can hold the file's own
        // claims against the place it came from.
        download->OnTextCompleted.Connect([self, folder, path](TextDownload&, const std::string& text) {
          if (auto* controller = self.Get()) controller->AddActivity(folder, path, text);
        });
        listQueue->AddDownload(download);
      }
    }
  }
  listQueue->Start();
}

// Entries are appended as their texts arrive. When two files claim the same activity or scene, the
// one accepted first stays and the later one is left out; a rejected file does not stop the
// others.
void ActivityController::AddActivity(const Common::DataModel::ActivityId& folder, const std::string& path,
                                     const std::string& text) {
  auto read = Activity::LoadData(
      std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  if (!read) {
    engine::log::Error("ActivityController: '" + path + "' could not be read (" + read.Error() +
                       "); the activity is left out of the list");
    return;
  }
  const std::string disagreement = ListingDisagreement(folder, read.Value(), activities);
  if (!disagreement.empty()) {
    engine::log::Error("ActivityController: '" + path + "' " + disagreement +
                       "; the activity is left out of the list");
    return;
  }
  activities.push_back(std::make_shared<ActivityData>(std::move(read).Value()));
}

void ActivityController::OnListLoaded() {
  listQueueCompleted.Disconnect();
  listQueue.reset();
  // Set before the event is raised, so listeners that query the controller already see the list as
  // loaded.
  loaded = true;
  OnLoaded.Raise(*this);
}

void ActivityController::CallLoadHandler() {
  if (OnLoaded.HasListeners()) OnLoaded.Raise(*this);
}

ILoadingScreen* ActivityController::LoadingScreen() const {
  IShellMenus* menus = Menus(world());
  return menus != nullptr ? menus->LoadingScreen() : nullptr;
}

// True means the opening has begun, not that the activity is ready. Indices below
// kFirstActivitySceneIndex are refused even when the world has such a scene, so this call cannot
// open one that is not an activity's.
bool ActivityController::LoadActivity(int sceneIndex) {
  if (phase != Phase::Idle) {
    engine::log::Warning("ActivityController: LoadActivity(" + std::to_string(sceneIndex) +
                         ") refused while " + std::string(PhaseName(phase)));
    return false;
  }
  if (sceneIndex < kFirstActivitySceneIndex || !world().HasScene(sceneIndex)) {
    engine::log::Error("ActivityController: LoadActivity(" + std::to_string(sceneIndex) +
                       ") refused: there is no such activity scene");
    return false;
  }
  loadingSceneIndex = sceneIndex;
  // The state is complete before the screen is asked for, because without a screen, or with one
  // already showing, the scene load starts inside that call.
  phase = Phase::Loading;
  activitySceneLoaded = false;
  ShowLoadingScreenThen();
  return true;
}

bool ActivityController::UnloadActivity(ReturnMode returnMode) {
  // Leaving during Loading is allowed once the activity's scene has arrived, so an activity whose
  // data files fail can still lead back to the menus. Before that, the pending scene load would
  // compete with the placeholder's.
  const bool fits = phase == Phase::Running || (phase == Phase::Loading && activitySceneLoaded);
  if (!fits) {
    engine::log::Warning("ActivityController: UnloadActivity refused while " + std::string(PhaseName(phase)) +
                         (phase == Phase::Loading ? " (the activity's scene is not there yet)" : ""));
    return false;
  }
  loadingSceneIndex = FakeSceneIndex;
  currentReturnMode = returnMode;
  // The phase changes before listeners are told, so one that asks to leave again is refused and
  // cannot start a second unload.
  phase = Phase::Unloading;
  OnUnloadStarted.Raise(*this);
  ShowLoadingScreenThen();
  // Restores normal speed, so a pause or slow motion set during play does not carry over into the
  // menus.
  engine::Time::SetTimeScale(1);
  const ILoadingScreen* screen = LoadingScreen();
  engine::Handle<ActivityController> self(this);
  // Disposal waits for the screen's animation time, so the activity's pictures are not destroyed
  // while still visible. With no screen the delay is 0.
  Invoke("DelayUnload", screen != nullptr ? screen->AnimTime() : 0.f, [self] {
    if (auto* controller = self.Get()) controller->DelayUnload();
  });
  return true;
}

void ActivityController::ShowLoadingScreenThen() {
  ILoadingScreen* screen = LoadingScreen();
  if (screen == nullptr || screen->IsShown()) {
    OnLoadingScreenShow();
    return;
  }
  engine::Handle<ActivityController> self(this);
  // Connected before Show, so a screen that reports itself shown immediately is not missed.
  loadingScreenShown = screen->ConnectShown([self] {
    if (auto* controller = self.Get()) controller->OnLoadingScreenShow();
  });
  screen->Show();
}

void ActivityController::OnLoadingScreenShow() {
  // The connection serves one showing; if it stayed, the next time the screen appeared the scene
  // would be loaded again.
  loadingScreenShown.Disconnect();
  SceneLoader* loader = sceneLoader.Get();
  if (loader == nullptr) return;
  if (loadingSceneIndex != FakeSceneIndex) {
    // Only opening an activity saves the level. Opening from level 2 sets lastLevel to 2 and
    // currentLevel to -1; doing this on the way out as well would overwrite the 2 with -1 and lose
    // the selector to return to.
    lastLevel = currentLevel;
    currentLevel = -1;
    if (IShellMenus* menus = Menus(world())) {
      menus->ChangeHeaderMode(HeaderMode::Button);
      menus->HideActivitySelector(true);
    }
  }
  loader->LoadLevelAsync(loadingSceneIndex);
}

void ActivityController::DelayUnload() {
  // There may be no current activity, as when leaving before its loading chain has finished.
  if (Activity* activity = currentActivity.Get()) activity->Dispose();
  currentActivity = nullptr;
  currentActivityData = nullptr;
}

void ActivityController::OnSceneLoaded() {
  const int loadedIndex = world().activeScene().buildIndex();
  // The arrival of the activity's scene is only noted here. The phase stays Loading until the
  // activity makes itself current through SetCurrentActivity.
  if (phase == Phase::Loading && loadingSceneIndex != FakeSceneIndex) {
    if (loadedIndex == loadingSceneIndex) activitySceneLoaded = true;
    return;
  }
  if (phase != Phase::Unloading || loadedIndex != FakeSceneIndex) return;
  // The placeholder may arrive before the delayed dispose: the activity is disposed before the menus show.
  if (IsInvoking("DelayUnload")) {
    // Cancelled first, so the delayed call does not run a second time after the menus are up and
    // clear the data of an activity chosen since.
    CancelInvoke("DelayUnload");
    DelayUnload();
  }
  IShellMenus* menus = Menus(world());
  if (currentReturnMode == ReturnMode::ActivitySelector) {
    // Gives back the level saved on opening, so the selector shows the same level's activities.
    // The other return mode leaves currentLevel at -1 until a level is chosen.
    currentLevel = lastLevel;
    if (menus != nullptr) {
      menus->ChangeHeaderMode(HeaderMode::Title);
      menus->ShowActivitySelector();
    }
  } else if (menus != nullptr) {
    menus->HideHeader();
    menus->ShowLevelSelector();
  }
  HideLoadingScreen();
  // Idle comes last, so a request to open an activity made while the menus are being restored is
  // still refused.
  phase = Phase::Idle;
}

void ActivityController::HideLoadingScreen() {
  if (ILoadingScreen* screen = LoadingScreen()) screen->Hide();
}

// The path and callbacks are taken by value because the routine outlives the call that starts it.
// Exactly one outcome is reported, and either callback may be empty. The bytes handed to
// `callback` are a view into the request, which ends with the routine, so a receiver has to copy
// what it keeps.
engine::Routine ActivityController::Download(std::string path, DownloadCallback callback,
                                             DownloadErrorCallback onError) {
  engine::WebRequest request{engine::Uri(path)};
  co_await engine::WaitUntil([&request] { return request.IsDone(); });
  if (request.Error().empty()) {
    if (callback) callback(request.Text(), std::span<const std::uint8_t>(request.Bytes()));
    co_return;
  }
  engine::log::Info("ActivityController Download Error: '" + request.Error() + "'");
  if (onError) onError(request.Error());
}

}  // namespace Common::Logic

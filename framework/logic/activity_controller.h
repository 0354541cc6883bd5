#pragma once
// The app shell's list of activities and its switchboard between the menus and the activity scenes:
// reads every activity.xml at start, keeps the current level and activity, loads and leaves scenes.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/event.h"
#include "engine/math/math.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"
#include "foundation/loaders/singleton.h"
#include "framework/datamodel/activity_data.h"
#include "framework/datamodel/activity_id.h"

class DownloadQueue;
class SceneLoader;

namespace engine {
class World;
}

namespace Common::Logic {

class Activity;
class ILoadingScreen;

// Lives on an object of scene 0 beside a SceneLoader (added at creation when the scene has none).
//
// Phases, so that a request that does not fit is refused (logged) instead of running twice:
//   Idle       the menus: LoadActivity is accepted.
//   Loading    from LoadActivity until the activity has loaded; UnloadActivity is accepted once the
//              activity's scene is there (so a failed loading chain can lead back to the menus).
//   Running    the activity plays: UnloadActivity is accepted.
//   Unloading  from UnloadActivity until the placeholder scene has loaded and the menus show again.
class ActivityController : public Singleton<ActivityController> {
 public:
  static constexpr std::string_view kTypeName = "Common.Logic.ActivityController";

  static constexpr int kShellSceneIndex = 0;
  static constexpr int FakeSceneIndex = 1;
  static constexpr int kFirstActivitySceneIndex = Common::DataModel::ActivityId::kFirstScene;

  enum class ReturnMode { LevelSelector = 0, ActivitySelector = 1 };
  enum class Phase { Idle, Loading, Running, Unloading };

  struct ActivityId {
    int id = 1;
    bool enabled = false;
  };
  struct ActivityLevel {
    int id = 1;
    bool enabled = false;
    std::vector<ActivityId> ids;
  };
  struct ActivityGroup {
    int category = 0;
    std::vector<ActivityLevel> levels;
  };

  using LoadHandler = std::function<void(ActivityController& sender)>;
  using UnloadHandler = std::function<void(ActivityController& sender)>;
  // The fetched file as text and as bytes.
  using DownloadCallback = std::function<void(const std::string& text, std::span<const std::uint8_t> bytes)>;
  using DownloadErrorCallback = std::function<void(const std::string& error)>;

  // Scene data: which activities exist and are offered. Empty until the shell's builder sets it (to
  // DefaultGroups).
  std::vector<ActivityGroup> groups;

  // The shell's list: eight categories of three levels of three ids, every level enabled, and every id
  // enabled exactly when the world has the activity's scene, so the app never opens a missing scene.
  static std::vector<ActivityGroup> DefaultGroups(const engine::World& world);
  // The scene number of an activity in the shipped data: 2 for 1.1.1 up to 73 for 8.3.3, in category,
  // level, id order (each activity.xml holds the same number in its "scene" element).
  static int SceneIndexOf(int category, int level, int id);

  engine::Event<ActivityController&> OnLoaded;
  engine::Event<ActivityController&> OnUnloadStarted;

  // True from the creation of a controller on (also before its list has loaded) until it is destroyed.
  static bool Initialized();
  // Every enabled activity.xml has been read.
  bool Loaded() const { return loaded; }

  // The level the child is in, 1 to 3; -1 for none (also while an activity runs).
  static int CurrentLevel();
  static void SetCurrentLevel(int level);
  // The activity chosen in the activity selector.
  const Common::DataModel::ActivityDataPtr& CurrentActivityData() const { return currentActivityData; }
  void SetCurrentActivityData(Common::DataModel::ActivityDataPtr activityData);
  // The running activity once it has loaded; none otherwise.
  Activity* CurrentActivity() const;
  // Setting an activity starts the step that hides the loading screen once the activity has loaded.
  void SetCurrentActivity(Activity* activity);

  Phase GetPhase() const { return phase; }
  ReturnMode CurrentReturnMode() const { return currentReturnMode; }
  int LoadingSceneIndex() const { return loadingSceneIndex; }

  // The list in category, level and id order; the controller owns the entries.
  const std::vector<Common::DataModel::ActivityDataPtr>& Activities() const { return activities; }
  // The first activity with that triple, or none.
  Common::DataModel::ActivityDataPtr GetActivityData(int category, int level, int id) const;
  // New lists, in list order.
  std::vector<Common::DataModel::ActivityDataPtr> GetActivitiesData(bool onlySelected) const;
  std::vector<Common::DataModel::ActivityDataPtr> GetActivitiesDataFromLevel(int level,
                                                                             bool onlySelected) const;
  std::vector<Common::DataModel::ActivityDataPtr> GetActivitiesDataFromLevel(bool onlySelected) const;
  int GetActivityCount(int level) const;
  int GetCompletedActivityCount(int level) const;
  // Ids in `groups`, enabled or not; and the enabled ids of enabled levels.
  int ActivityCount() const;
  int EnabledActivityCount() const;

  // The activity base's level colour as a float colour (white, logged, for a level outside 1 to 3).
  static engine::Color GetColorFromLevel(int level);
  // The configuration var "category_{0}_color" (six hex digits, or eight with alpha) as a colour; white, with
  // a warning the first time each value is met, when it is anything else.
  static engine::Color GetColorFromCategory(int category);

  // Opens the activity scene behind the loading screen. Refused (false, logged) outside Idle, and for a
  // number that is no activity scene of the world.
  bool LoadActivity(int sceneIndex);
  // Leaves the running activity for the placeholder scene and then the menus `returnMode` names.
  // Refused (false, logged) when no activity runs or is loading in its own scene, or while one is left.
  bool UnloadActivity(ReturnMode returnMode);

  // The fetch step, started on the component that needs the file: reads `path` (a path or address
  // under the shipped data folder) and calls `callback` with it. A failure logs the information
  // "ActivityController Download Error: '<error>'" and calls `onError` instead, when given.
  static engine::Routine Download(std::string path, DownloadCallback callback,
                                  DownloadErrorCallback onError = {});

  // Raises OnLoaded when someone listens.
  void CallLoadHandler();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Init();
  void Load();
  // Adds the listing read from `folder`'s activity.xml, unless it does not read or disagrees with its
  // folder (category, level, id or scene number) or with a listing already there (logged as an error).
  void AddActivity(const Common::DataModel::ActivityId& folder, const std::string& path,
                   const std::string& text);
  void OnListLoaded();
  // Runs OnLoadingScreenShow once the loading screen has shown (at once when it already is, or when the
  // shell has none).
  void ShowLoadingScreenThen();
  void OnLoadingScreenShow();
  void DelayUnload();
  void OnSceneLoaded();
  void HideLoadingScreen();
  ILoadingScreen* LoadingScreen() const;
  engine::Routine HideLoadingScreenWhenLoaded(engine::Handle<Activity> activity);

  engine::Handle<SceneLoader> sceneLoader;
  std::vector<Common::DataModel::ActivityDataPtr> activities;
  Common::DataModel::ActivityDataPtr currentActivityData;
  engine::Handle<Activity> currentActivity;
  int loadingSceneIndex = 0;
  ReturnMode currentReturnMode = ReturnMode::LevelSelector;
  int lastLevel = 0;
  bool loaded = false;
  Phase phase = Phase::Idle;
  bool activitySceneLoaded = false;

  std::shared_ptr<DownloadQueue> listQueue;
  engine::ScopedConnection listQueueCompleted;
  engine::ScopedConnection sceneLoaderCompleted;
  engine::ScopedConnection loadingScreenShown;

  static inline bool initialized = false;
  static inline int currentLevel = -1;
};

std::string_view PhaseName(ActivityController::Phase phase);

}  // namespace Common::Logic

#pragma once
// A component that loads scenes by number or name, at once or in the background, alone or added to
// the open ones, and reports the load: started, progress every frame while loading, completed.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/world.h"

// What the loader needs of the menu close button, a widget of the shell above this library: the
// button's component implements it.
class ICloseButton {
 public:
  virtual ~ICloseButton() = default;
  virtual void SetIsEnabled(bool enabled) = 0;
};

class SceneLoader : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "SceneLoader";
  std::string_view TypeName() const override { return kTypeName; }

  using InitEventHandler = std::function<void(SceneLoader& sender)>;
  using ProgressEventHandler = std::function<void(SceneLoader& sender, float progress)>;
  using CompleteEventHandler = std::function<void(SceneLoader& sender)>;

  // The scene last asked for by number, and by name.
  int currentLoadingLevelIndex = 0;
  std::optional<std::string> currentLoadingLevelName;
  // Scene value: a component implementing ICloseButton; LoadLevelAsync by number switches it on for
  // scenes 0 and 1 and off for every activity scene.
  engine::Handle<engine::Component> closeButtton;

  engine::Event<SceneLoader&> OnLevelLoadStarted;
  engine::Event<SceneLoader&, float> OnLevelProgress;
  // Raised for every scene load that finishes, whoever asked for it.
  engine::Event<SceneLoader&> OnLevelCompleted;

  // Replaces the open scenes (applied at the end of the frame).
  void LoadLevel(int index);
  void LoadLevel(std::string_view name);
  // Replaces the open scenes, in the background.
  void LoadLevelAsync(int index);
  void LoadLevelAsync(std::string_view name);
  // Adds the scene to the open ones.
  void LoadLevelAdditive(int index);
  void LoadLevelAdditive(std::string_view name);
  void LoadLevelAdditiveAsync(int index);
  void LoadLevelAdditiveAsync(std::string_view name);

  // The load progress of scene `currentLoadingLevelIndex`: that of its background load while one runs,
  // else 1 for a scene that exists and 0 for one that does not.
  float progress() const;

  void CallLoadLevelStarted();
  void CallLoadLevelProgress();
  void CallLoadLevelCompleted();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Started(int index);
  void Started(std::string_view name);
  void Track(std::shared_ptr<engine::AsyncOperation> operation, std::optional<int> index);

  engine::ScopedConnection sceneLoaded_;
  std::shared_ptr<engine::AsyncOperation> operation_;
  std::optional<int> operationIndex_;
};

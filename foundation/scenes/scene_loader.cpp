/*
 * Wraps the world's scene loading and reports it through three events. A load request records its
 * target and raises the started event before the world is asked to load; background loads are then
 * tracked for progress(). Update raises progress while the world is loading, and the world's own
 * sceneLoaded signal, connected only while this component is enabled, raises completion.
 */
#include "foundation/scenes/scene_loader.h"

#include <utility>

void SceneLoader::OnEnable() {
  sceneLoaded_ = world().sceneLoaded.Connect(
      [this](engine::Scene&, engine::LoadSceneMode) { CallLoadLevelCompleted(); });
}

void SceneLoader::OnDisable() { sceneLoaded_.Disconnect(); }

void SceneLoader::Update() {
  // This asks the world, not the tracked operation, so loads begun elsewhere raise progress too.
  if (world().IsLoadingScene()) CallLoadLevelProgress();
}

void SceneLoader::Started(int index) {
  currentLoadingLevelIndex = index;
  CallLoadLevelStarted();
}

void SceneLoader::Started(std::string_view name) {
  // The name is copied because the view need not outlive the call.
  currentLoadingLevelName = std::string(name);
  CallLoadLevelStarted();
}

// Replaces the operation tracked before. An empty index equals no number, so progress() then
// ignores the operation.
void SceneLoader::Track(std::shared_ptr<engine::AsyncOperation> operation, std::optional<int> index) {
  operation_ = std::move(operation);
  operationIndex_ = index;
}

void SceneLoader::LoadLevel(int index) {
  Started(index);
  world().LoadScene(index, engine::LoadSceneMode::Single);
}

void SceneLoader::LoadLevel(std::string_view name) {
  Started(name);
  world().LoadScene(name, engine::LoadSceneMode::Single);
}

void SceneLoader::LoadLevelAsync(int index) {
  Started(index);
  // With no component set, or one that is not an ICloseButton, the load goes on and no button is
  // touched.
  if (auto* component = closeButtton.Get()) {
    if (auto* button = dynamic_cast<ICloseButton*>(component)) button->SetIsEnabled(index < 2);
  }
  Track(world().LoadSceneAsync(index, engine::LoadSceneMode::Single), index);
}

void SceneLoader::LoadLevelAsync(std::string_view name) {
  Started(name);
  Track(world().LoadSceneAsync(name, engine::LoadSceneMode::Single), world().SceneIndexByName(name));
}

void SceneLoader::LoadLevelAdditive(int index) {
  Started(index);
  world().LoadScene(index, engine::LoadSceneMode::Additive);
}

void SceneLoader::LoadLevelAdditive(std::string_view name) {
  Started(name);
  world().LoadScene(name, engine::LoadSceneMode::Additive);
}

void SceneLoader::LoadLevelAdditiveAsync(int index) {
  Started(index);
  Track(world().LoadSceneAsync(index, engine::LoadSceneMode::Additive), index);
}

void SceneLoader::LoadLevelAdditiveAsync(std::string_view name) {
  Started(name);
  Track(world().LoadSceneAsync(name, engine::LoadSceneMode::Additive), world().SceneIndexByName(name));
}

float SceneLoader::progress() const {
  // Both conditions matter: after LoadLevelAsync(3) and then LoadLevel(5), the operation still
  // belongs to 3, so its progress is not reported for 5.
  if (operation_ && !operation_->isDone && operationIndex_ == currentLoadingLevelIndex)
    return operation_->progress;
  return world().HasScene(currentLoadingLevelIndex) ? 1.f : 0.f;
}

void SceneLoader::CallLoadLevelStarted() {
  if (OnLevelLoadStarted.HasListeners()) OnLevelLoadStarted.Raise(*this);
}

void SceneLoader::CallLoadLevelProgress() {
  // The check also saves working out progress() when nobody listens.
  if (OnLevelProgress.HasListeners()) OnLevelProgress.Raise(*this, progress());
}

void SceneLoader::CallLoadLevelCompleted() {
  if (OnLevelCompleted.HasListeners()) OnLevelCompleted.Raise(*this);
}

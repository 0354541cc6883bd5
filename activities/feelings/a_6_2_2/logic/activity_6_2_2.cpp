/*
 * Plays the levels in the order of their ids. All of them are switched on at loading, and the
 * first is opened when the last has reported loaded. From then on each placed block is credited to
 * the current level, and the one that completes it starts the closing walk. The end of the walk
 * leads through banner and zoom to the next level, or to Return. currentLevelId is one ahead while
 * a level is played, because LoadNextLevel raises it after the lookup.
 */
#include "activities/feelings/a_6_2_2/logic/activity_6_2_2.h"

#include <algorithm>
#include <utility>

#include "activities/feelings/a_6_2_2/logic/level.h"
#include "activities/feelings/a_6_2_2/logic/piece.h"
#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"
#include "framework/interface/game_feedback.h"

namespace a_6_2_2::Logic {

void Activity_6_2_2::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(sceneView);
  visitor(dragBackground);
  visitor(levelsRoot);
  visitor(counter);
  visitor(animatedText);
  visitor(levels);
  visitor(currentLevel);
}

void Activity_6_2_2::Awake() {
  levels.clear();
  if (const auto* parent = levelsRoot.Get()) {
    for (auto* stage : parent->GetComponentsInChildren<Logic::Level>(true)) levels.emplace_back(stage);
  }
  // Equal ids keep the order they were found in. LoadNextLevel looks levels up by id while the end
  // is judged by their count, so the ids must run from 0 without gaps: three levels need 0, 1 and
  // 2.
  std::stable_sort(levels.begin(), levels.end(),
                   [](const engine::Handle<Logic::Level>& a, const engine::Handle<Logic::Level>& b) {
                     return a->Id() < b->Id();
                   });
  if (const auto* view = sceneView.Get()) {
    defaultCamPos = view->transform().localPosition();
    defaultCamSize = view->transform().localScale().x;
  }
  if (auto* background = dragBackground.Get()) background->SetActive(false);
  Activity::Awake();
}

void Activity_6_2_2::OnDestroy() {
  // DragPiece::OnItemDrop is static and not tied to the lifetime of this activity, so its
  // connection is cut explicitly.
  dropConnection.Disconnect();
  levelDone.Disconnect();
  for (auto& connection : levelConnections) connection.Disconnect();
  Activity::OnDestroy();
}

void Activity_6_2_2::OnActivityLoaded() {
  // Without levels no OnLoaded would ever arrive and the activity would wait forever.
  if (levels.empty()) {
    Common::Logic::LeaveUnplayable("Activity_6_2_2: the scene holds no level");
    return;
  }
  if (auto* text = animatedText.Get()) text->SetText(Text("ui_completed").value_or(""));
  const engine::Handle<Activity_6_2_2> self(this);
  dropConnection.Disconnect();
  dropConnection = DragPiece::OnItemDrop.Connect([self](DragPiece& piece, DropArea& area) {
    if (auto* activity = self.Get()) activity->OnItemDrop(piece, area);
  });
  for (auto& connection : levelConnections) connection.Disconnect();
  levelConnections.clear();
  loadedLevelCount = 0;
  for (const auto& handle : levels) {
    Logic::Level* stage = handle.Get();
    // Connected before the level is switched on, because its Start raises OnLoaded and an early
    // one would be missed.
    levelConnections.emplace_back(stage->OnLoaded.Connect([self](Logic::Level& sender) {
      if (auto* activity = self.Get()) activity->OnLevelLoaded(sender);
    }));
    stage->object().SetActive(true);
  }
}

void Activity_6_2_2::OnLevelLoaded(Logic::Level&) {
  ++loadedLevelCount;
  if (loadedLevelCount != static_cast<int>(levels.size())) return;
  for (auto& connection : levelConnections) connection.Disconnect();
  levelConnections.clear();
  LoadNextLevel();
  ToggleDrag(true);
}

// The counter counts from 1, the ids from 0: the first call shows 1, opens id 0 and leaves
// currentLevelId at 1.
void Activity_6_2_2::LoadNextLevel() {
  if (auto* stage = currentLevel.Get()) stage->Disable();
  if (auto* shown = counter.Get()) shown->SetValue(currentLevelId + 1, true);
  currentLevel = nullptr;
  for (const auto& handle : levels) {
    if (handle->Id() == currentLevelId) currentLevel = handle;
  }
  if (auto* stage = currentLevel.Get()) stage->Init();
  ++currentLevelId;
}

void Activity_6_2_2::ToggleDrag(bool visible) {
  if (auto* background = dragBackground.Get()) background->SetActive(visible);
  if (auto* stage = currentLevel.Get()) stage->ToggleDragPieces(visible);
}

void Activity_6_2_2::OnItemDrop(DragPiece& piece, DropArea&) {
  Logic::Level* stage = currentLevel.Get();
  if (stage == nullptr) return;
  stage->Add(piece);
  if (auto* source = object().GetComponent<engine::AudioSource>(); source != nullptr && dropClip != nullptr)
    source->PlayOneShot(dropClip);
  if (stage->Completed()) StartCoroutine("DelayEnd", DelayEnd());
}

engine::Routine Activity_6_2_2::DelayEnd() {
  // kDropWait equals Piece::centerAnimTime, 0.5 s each, so the last block has time to slide into
  // its gap before the walk starts.
  co_await engine::WaitSeconds(kDropWait);
  Logic::Level* stage = currentLevel.Get();
  if (stage == nullptr) co_return;
  const engine::Handle<Activity_6_2_2> self(this);
  levelDone.Disconnect();
  levelDone = stage->OnAnimationCompleted.Connect([self](Logic::Level& sender) {
    if (auto* activity = self.Get()) activity->OnAnimationCompleted(sender);
  });
  stage->End();
}

void Activity_6_2_2::OnAnimationCompleted(Logic::Level&) {
  levelDone.Disconnect();
  // With three levels, finishing id 1 finds currentLevelId at 2 and goes on; finishing id 2 finds
  // it at 3 and returns.
  if (currentLevelId < static_cast<int>(levels.size())) {
    StartCoroutine("DelaySequence", DelaySequence());
  } else {
    Return();
  }
}

engine::Routine Activity_6_2_2::DelaySequence() {
  if (auto* background = dragBackground.Get()) background->SetActive(false);
  if (auto* text = animatedText.Get()) text->Show(okClip, animatedTextTime);
  co_await engine::WaitSeconds(2 * animatedTextTime);
  const engine::Handle<Activity_6_2_2> self(this);
  AnimateCamera({camTargetPos.x, camTargetPos.y, defaultCamPos.z}, camSize, [self] {
    Activity_6_2_2* activity = self.Get();
    if (activity == nullptr) return;
    // The swap happens at the closest zoom: the way out is started, then the next level is loaded.
    // Init hides its blocks, and they appear only when the view is back.
    activity->AnimateCamera(activity->defaultCamPos, activity->defaultCamSize, [self] {
      if (auto* again = self.Get()) again->ToggleDrag(true);
    });
    activity->LoadNextLevel();
  });
}

void Activity_6_2_2::AnimateCamera(engine::Vec3 position, float size, std::function<void()> done) {
  auto* view = sceneView.Get();
  if (view == nullptr) {
    if (done) done();
    return;
  }
  // A camera looking at `position` with a view `size` times the default one shows the scene scaled
  // by default / size about that point.
  const float scale = defaultCamSize * defaultCamSize / size;
  const engine::Vec3 shift{defaultCamPos.x - (position.x - defaultCamPos.x) * scale,
                           defaultCamPos.y - (position.y - defaultCamPos.y) * scale, defaultCamPos.z};
  engine::Tween::To(view->transform(), engine::Prop::LocalPosition, shift, camAnimTime)
      .Ease(engine::Ease::Linear);
  engine::Tween::To(view->transform(), engine::Prop::LocalScale, engine::Vec3{scale, scale, 1}, camAnimTime)
      .Ease(engine::Ease::Linear)
      .OnComplete(std::move(done));
}

void Activity_6_2_2::Return() {
  if (auto* text = animatedText.Get()) text->Show(animatedTextTime);
  MarkAsCompleted();
  Activity::Return();
}

void Activity_6_2_2::Dispose() {
  dropConnection.Disconnect();
  Activity::Dispose();
}

}  // namespace a_6_2_2::Logic

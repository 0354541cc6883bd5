/*
 * Runs the game from loading to celebration. The loaded feelings are dealt to the robots in
 * PlaceFeelings, which then lets Update wait for the instructions to fade before it turns on the
 * red button. Each right drop reaches FaceOnDropped, which names the feeling and counts it. The
 * drop that brings the count to totalRobots starts Finish, and that hides the board, marks
 * completion and leaves the sheep to AnimateRobot, a routine running beside it.
 */
#include "activities/feelings/a_6_1_1/logic/activity_6_1_1.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "activities/feelings/a_6_1_1/interface/door.h"
#include "activities/feelings/a_6_1_1/interface/face_draggable.h"
#include "activities/feelings/a_6_1_1/interface/robot.h"
#include "activities/feelings/a_6_1_1/interface/sheep.h"
#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/physics/collider2d.h"
#include "engine/text/casing.h"
#include "framework/scene/activity_kit.h"

namespace a_6_1_1::Logic {

namespace {
constexpr std::string_view kDataRoot = "feelings";
constexpr std::string_view kEndTextId = "ui_completed";
constexpr float kFinishWait = 1;
constexpr float kAnimatedTextTime = 1;
constexpr float kCelebrateWait = 0.5f;
constexpr float kWalkWait = 3;
// Alpha at or below this counts as faded, so the red button does not depend on the fade ending at
// exactly 0.
constexpr float kFadedAlpha = 0.01f;
}  // namespace

void Activity_6_1_1::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(tutorialPanel);
  visitor(robotsGrid);
  visitor(facesParent);
  visitor(expressionLabel);
  visitor(audioButton);
  visitor(animController);
  visitor(door);
  visitor(animatedText);
  visitor(robots);
  visitor(faces);
  visitor(audioSprite);
  visitor(sheep);
}

void Activity_6_1_1::Awake() {
  Activity::Awake();
  if (auto* button = audioButton.Get())
    audioSprite = button->object().GetComponentInChildren<engine::UISprite>(true);
  if (auto* controller = animController.Get()) sheep = controller->object().GetComponent<Interface::Sheep>();
  ActiveAudioButton(false);
  if (auto* label = expressionLabel.Get()) label->SetText("");
  // Holds Update back until PlaceFeelings has run.
  dataLoaded = false;
}

void Activity_6_1_1::OnActivityLoaded() {
  if (auto* text = animatedText.Get()) text->SetText(Text(kEndTextId).value_or(""));
  // The data may arrive after the activity is gone, so the callback keeps a handle and looks it up
  // instead of holding this.
  const engine::Handle<Activity_6_1_1> self(this);
  LoadCustomData<DataModel::FeelingsData>(std::string(kDataRoot), [self](DataModel::FeelingsData feelings) {
    Activity_6_1_1* activity = self.Get();
    if (activity == nullptr) return;
    activity->feelingsData = std::move(feelings);
    activity->PlaceFeelings();
  });
}

void Activity_6_1_1::PlaceFeelings() {
  robots.clear();
  if (const auto* grid = robotsGrid.Get()) {
    for (auto* robot : grid->GetComponentsInChildren<Interface::Robot>(false)) robots.emplace_back(robot);
  }
  // Counts the robots in the grid, not the pictures in the data; FaceOnDropped compares its count
  // with this number.
  totalRobots = static_cast<int>(robots.size());
  const std::string language = LanguageCode();
  int given = 0;
  int wanted = 0;
  for (const auto& feeling : feelingsData.feeelings) {
    // One robot per picture: first = 3 and count = 2 give the textures "3" and "4" to two robots,
    // which share the feeling's id, word and clip.
    for (int n = feeling.first; n < feeling.first + feeling.count; ++n) {
      ++wanted;
      // Among the robots still without a picture; none left ends the placement.
      const auto pick = Common::Kit::PickFree(robots.size(), [this](std::size_t i) {
        return std::find(robotsUsedList.begin(), robotsUsedList.end(), static_cast<int>(i)) ==
               robotsUsedList.end();
      });
      // Goes on rather than breaking off, so that wanted still counts every picture for the
      // warning: ten pictures for eight robots give 10 wanted and 8 given.
      if (!pick) continue;
      robotsUsedList.push_back(static_cast<int>(*pick));
      ++given;
      if (auto* robot = robots[*pick].Get()) {
        robot->SetRobot(feeling.id, Texture(std::to_string(n)), feeling.text[language],
                        Audio(feeling.locution[language]));
      }
    }
  }
  // Says which feeling each robot shows, for whoever follows a game from its log.
  std::string dealt;
  // A robot left without a picture appears here as 0, its starting code.
  for (const auto& handle : robots) dealt += " " + std::to_string(handle.Get()->Code());
  engine::log::Info("Activity_6_1_1: the robots' feelings, robot 1 on:" + dealt);
  if (wanted != totalRobots) {
    engine::log::Warning("Activity_6_1_1: \"" + GetConfigPath(category, level, id) + "\" gives " +
                         std::to_string(wanted) + " pictures under <feelings> for " +
                         std::to_string(totalRobots) + " robots; " + std::to_string(given) + " placed");
  }
  GatherFaces();
  for (const auto& handle : faces) {
    if (auto* face = handle.Get()) face->EnableFace(false);
  }
  ActiveAudioButton(false);
  ShowLabel(false);
  robotsPlaced = 0;
  canPress = false;
  // Set last, because it lets Update turn on the red button, and by then the faces, the label and
  // the count are ready.
  dataLoaded = true;
}

void Activity_6_1_1::GatherFaces() {
  faces.clear();
  if (const auto* parent = facesParent.Get()) {
    for (auto* face : parent->GetComponentsInChildren<Interface::FaceDraggable>(false))
      faces.emplace_back(face);
  }
}

void Activity_6_1_1::Update() {
  // canPress shuts this off after the first pass, so the red button is activated once and not
  // every frame. Without a panel there is nothing to wait for.
  if (canPress || !dataLoaded) return;
  if (const engine::UIWidget* panel = tutorialPanel.Get();
      panel != nullptr && panel->finalAlpha() > kFadedAlpha)
    return;
  canPress = true;
  if (auto* doors = door.Get()) doors->ActiveRedButton(true);
}

void Activity_6_1_1::ShowElements(bool show) {
  for (const auto& handle : faces) {
    if (auto* face = handle.Get()) face->EnableFace(show);
  }
  for (const auto& handle : robots) {
    if (auto* robot = handle.Get()) robot->EnableRobot(show);
  }
}

void Activity_6_1_1::ActiveAudioButton(bool active) {
  if (auto* sprite = audioSprite.Get()) sprite->SetAlpha(active ? 1.f : kDisabledAlpha);
  if (auto* button = audioButton.Get()) {
    if (auto* collider = button->object().GetComponent<engine::Collider2D>()) collider->SetEnabled(active);
  }
}

void Activity_6_1_1::ShowLabel(bool show) {
  if (auto* label = expressionLabel.Get()) label->object().SetActive(show);
}

// Each call counts as one robot served, so it must come just once per right drop. The word "joy"
// shows as "- JOY -", and the replay button keeps the clip of the latest drop.
void Activity_6_1_1::FaceOnDropped(const std::string& word, std::shared_ptr<engine::AudioClip> wordClip) {
  if (auto* label = expressionLabel.Get()) label->SetText("- " + engine::text::ToUpper(word) + " -");
  ShowLabel(true);
  if (auto* button = audioButton.Get()) button->SetClip(std::move(wordClip));
  ActiveAudioButton(true);
  if (auto* controller = animController.Get()) controller->Play(kRightAnimation, true, true);
  ++robotsPlaced;
  if (robotsPlaced == totalRobots) StartCoroutine("Finish", Finish());
}

engine::Routine Activity_6_1_1::Finish() {
  co_await engine::WaitSeconds(kFinishWait);
  if (auto* text = animatedText.Get()) text->Show(kAnimatedTextTime);
  // Faces may have come or gone under the parent since loading; the new list lets ShowElements
  // reach the ones there now.
  GatherFaces();
  ShowElements(false);
  co_await engine::NextFrame();
  // Started, not awaited: completion, the closing doors and the return go ahead while the sheep
  // celebrates.
  StartCoroutine("AnimateRobot", AnimateRobot());
  MarkAsCompleted();
  if (auto* doors = door.Get()) doors->CloseDoors();
  Return();
}

engine::Routine Activity_6_1_1::AnimateRobot() {
  co_await engine::WaitSeconds(kCelebrateWait);
  if (auto* controller = animController.Get()) {
    if (!controller->animations.empty()) {
      // Changed only now, so the plays after single drops keep the loop count set in the scene.
      if (auto* first = controller->animations.front().Get()) first->SetLoopCount(kEndLoops);
    }
    controller->Play(kRightAnimation, true, true);
  }
  // Counted from the start of the celebration, so the walk begins 0.5 + 3 = 3.5 s after this
  // routine starts.
  co_await engine::WaitSeconds(kWalkWait);
  ActiveAudioButton(false);
  if (auto* controller = animController.Get()) controller->Play(kWalkAnimation, true, true);
  if (auto* walker = sheep.Get()) walker->Walk();
}

}  // namespace a_6_1_1::Logic

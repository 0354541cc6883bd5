/*
 * Builds the stage, the four sheeps and the curtain in code and wires them to the activity.
 * Positions, speeds and limits come from the constants below, which depend on one another: the
 * opening between the curtains, the stop points and the sheep size have to fit together.
 * BuildScene makes the sheeps first, then the curtain, which is given the first of them, and last
 * the end text. The colliders of sheeps and curtain start disabled and are switched on as the
 * activity goes along.
 */
#include "activities/feelings/a_6_1_3/scene.h"

#include <array>
#include <string>
#include <vector>

#include "activities/feelings/a_6_1_3/interface/curtain.h"
#include "activities/feelings/a_6_1_3/interface/sheep.h"
#include "activities/feelings/a_6_1_3/logic/activity_6_1_3.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_panel.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/activity_root.h"
#include "framework/scene/activity_widgets.h"

namespace a_6_1_3 {

namespace {

namespace Kit = Common::Kit;
using Logic::Activity_6_1_3;

// The return waits for the curtains to close.
constexpr float kReturnDelay = 1.5f;

constexpr float kStageY = -20;
constexpr engine::Vec2 kStageSize{1400, 760};
constexpr engine::Vec2 kHalfSize{600, 800};
constexpr float kHalfX = 300;
// A half 600 wide centred at 820 covers 520 to 1120, so the open stage shows from -520 to 520. It
// is also four rub steps from the closed place: 300 + 4 * 130 = 820.
constexpr float kOpenX = 820;
constexpr float kRubLimit = 760;
constexpr float kRubStep = 130;
constexpr float kSheepY = -240;
constexpr float kSheepSize = 260;
constexpr float kHideX = 1400;
constexpr float kPeek = 560;
constexpr float kWalkSpeed = 300;
constexpr int kDanceFrames = 6;
constexpr int kWalkFrames = 6;
constexpr float kDanceFps = 8;
constexpr float kWalkFps = 10;
constexpr float kFacingLeft = -180;

namespace depth {
constexpr int kStage = 1;
constexpr int kFirstSheepPanel = 5;
constexpr int kCurtainPanel = 10;
constexpr int kValance = 5;
// In front of the curtain's panel: a peeking newcomer is centred at 840 and spans 710 to 970, all
// of it over the open half, which would hide it if this depth were lower.
constexpr int kNewcomerPanel = 15;
constexpr int kHintPanel = 20;
constexpr int kTextPanel = 50;
}  // namespace depth

// Sheep 0 stands behind the curtains; the others come in from their side to their stop point.
struct SheepPlace {
  float x;
  bool fromLeft;
  float stop;
};
// The stop points lie 260 apart, one kSheepSize, so four sheeps side by side fill the opening from
// -520 to 520. The order of the entries is the order of joining.
constexpr std::array<SheepPlace, 4> kPlaces{
    {{-130, false, -130}, {kHideX, false, 130}, {-kHideX, true, -390}, {kHideX, false, 390}}};

// Frame numbers have at least two digits: sheep 1, "dance", frame 3 gives "Sheep1/dance_03".
std::string Frame(int sheep, std::string_view animation, int frame) {
  return "Sheep" + std::to_string(sheep) + "/" + std::string(animation) + "_" + (frame < 10 ? "0" : "") +
         std::to_string(frame);
}

engine::AnimatorControllerPtr SheepController(int sheep) {
  auto controller = std::make_shared<engine::AnimatorController>("Sheep" + std::to_string(sheep));
  controller->AddTrigger("Dance").AddTrigger("Idle").AddTrigger("Whistle").AddTrigger("Walk");
  auto& layer = controller->AddLayer();
  std::vector<std::string> dance, walk;
  for (int f = 1; f <= kDanceFrames; ++f) dance.push_back(Frame(sheep, "dance", f));
  for (int f = 1; f <= kWalkFrames; ++f) walk.push_back(Frame(sheep, "walk", f));
  // The last argument names the child whose picture the state changes, so it has to match the node
  // name "Group" in BuildSheep.
  layer.AddSpriteState("Idle", {Frame(sheep, "idle", 1)}, kDanceFps, true, "Group");
  layer.AddSpriteState("Dance", dance, kDanceFps, true, "Group");
  layer.AddSpriteState("Whistle", {Frame(sheep, "whistle", 1)}, kDanceFps, true, "Group");
  layer.AddSpriteState("Walk", walk, kWalkFps, true, "Group");
  // Each state is entered by the trigger of the same name, from whatever state is playing, so
  // Sheep can set a trigger without knowing the current one.
  for (const char* state : {"Idle", "Dance", "Whistle", "Walk"}) layer.AddAnyStateTransition(state).If(state);
  return controller;
}

Interface::Sheep& BuildSheep(engine::Object& parent, Activity_6_1_3& activity, Kit::SceneFiles& files,
                             int index) {
  const SheepPlace& place = kPlaces[static_cast<std::size_t>(index)];
  // Node names and picture folders count from 1, while the activity's list and kPlaces count from
  // 0.
  const int number = index + 1;
  engine::Object& object = Kit::Node(parent, "Sheep" + std::to_string(number), {place.x, kSheepY});
  Kit::AddBoxCollider(object, {.size = {kSheepSize * 0.8f, kSheepSize * 0.7f}, .enabled = false});
  Kit::AddAudioSource(object);
  engine::Object& group = Kit::Node(object, "Group");
  Kit::AddSprite(group, {.sprite = Frame(number, "idle", 1), .size = {kSheepSize, kSheepSize}});
  // The frames face right; a sheep coming from the left walks in facing right, the others face left.
  group.transform().SetLocalEulerAngles({0, place.fromLeft ? 0.f : kFacingLeft, 0});
  object.AddComponent<engine::Animator>().SetController(SheepController(number));
  auto& sheep = object.AddComponent<Interface::Sheep>();
  sheep.activity = activity;
  sheep.group = group;
  sheep.whistleClip = files.Clip("whistle");
  sheep.walkClip = files.Clip("steps");
  sheep.fromLeftSide = place.fromLeft;
  // The defaults in Sheep, such as a velocity of 0.25, are far too small for a stage 1400 wide, so
  // stop, speed and peek distance are all set here.
  sheep.StopPoint = place.stop;
  sheep.velocity = kWalkSpeed;
  sheep.peekDistance = kPeek;
  // Has to agree with kHintedSheeps in the activity. For the other sheeps tutorialItem stays
  // empty, which its users check for.
  if (index < 2) {
    engine::Object& hint = Kit::Node(object, "Hint", {0, 190});
    hint.AddComponent<engine::UIPanel>().SetDepth(depth::kHintPanel);
    sheep.tutorialItem = Kit::AddTutorialHint(
        hint, {.target = &object, .angle = 90, .trigger = Common::Interface::UITutorialItem::Trigger::None});
  }
  return sheep;
}

Interface::Curtain& BuildCurtain(engine::Object& parent, Activity_6_1_3& activity, Kit::SceneFiles& files) {
  engine::Object& object = Kit::Node(parent, "Curtain", {0, kStageY});
  object.AddComponent<engine::UIPanel>().SetDepth(depth::kCurtainPanel);
  // 1200 wide, as much as the two closed halves together. It sits on the parent, not on the
  // halves, so the area to rub stays the same while they move apart.
  Kit::AddBoxCollider(object, {.size = {kHalfX * 4, kHalfSize.y}, .enabled = false});
  Kit::AddAudioSource(object, {.clip = files.Clip("curtain")});
  engine::Object& left = Kit::Node(object, "Left", {-kHalfX, 0});
  Kit::AddSprite(left, {.sprite = "Curtain/left", .size = kHalfSize});
  engine::Object& right = Kit::Node(object, "Right", {kHalfX, 0});
  Kit::AddSprite(right, {.sprite = "Curtain/right", .size = kHalfSize});
  Kit::AddSprite(Kit::Node(object, "Valance", {0, kHalfSize.y / 2 - 40}),
                 {.sprite = "Curtain/valance", .depth = depth::kValance, .size = {kStageSize.x + 40, 140}});
  engine::Object& hint = Kit::Node(object, "Hint", {0, 120});
  hint.AddComponent<engine::UIPanel>().SetDepth(depth::kHintPanel);
  auto& curtain = object.AddComponent<Interface::Curtain>();
  curtain.tutorialItem = Kit::AddTutorialHint(
      hint, {.target = &object, .angle = 90, .trigger = Common::Interface::UITutorialItem::Trigger::None});
  // Curtain only ever hides this hint and never shows it, so it has to be active from the start.
  curtain.tutorialItem.Get()->object().SetActive(true);
  curtain.leftCurtain = left;
  curtain.rightCurtain = right;
  curtain.leftLimit = -kOpenX;
  curtain.rightLimit = kOpenX;
  curtain.hoverLeftLimit = -kRubLimit;
  curtain.hoverRightLimit = kRubLimit;
  curtain.hoverStep = kRubStep;
  curtain.activity = activity;
  return curtain;
}

}  // namespace

void BuildScene(engine::World& world, engine::Scene& scene) {
  // Every widget sits under the second child, "UI", so every sound is an effect the help mutes.
  auto root = Kit::BuildActivityRoot<Activity_6_1_3>(world, scene, kActivity);
  Activity_6_1_3& activity = root.activity;
  // Must stay above Curtain::kMoveTime, the 1 second the halves take to close, or the return would
  // begin while they are still moving.
  activity.selectorReturnDelay = kReturnDelay;

  engine::Object& stage = Kit::Node(root.ui, "Stage", {0, kStageY});
  Kit::AddSprite(stage, {.sprite = "Stage", .depth = depth::kStage, .size = kStageSize});
  activity.audioSource = Kit::AddAudioSource(stage);
  activity.songClip = root.files.Clip("song");
  activity.applauseClip = root.files.Clip("applause");

  engine::Object& first = Kit::Node(root.ui, "Behind");
  first.AddComponent<engine::UIPanel>().SetDepth(depth::kFirstSheepPanel);
  engine::Object& newcomers = Kit::Node(root.ui, "Newcomers");
  newcomers.AddComponent<engine::UIPanel>().SetDepth(depth::kNewcomerPanel);
  // The list has to be filled in index order, since the activity uses currentSheep as an index
  // into it. Only sheep 0 goes into the panel below the curtain's, so that the closed halves cover
  // it.
  for (int i = 0; i < static_cast<int>(kPlaces.size()); ++i) {
    activity.sheeps.emplace_back(BuildSheep(i == 0 ? first : newcomers, activity, root.files, i));
  }
  Interface::Curtain& curtain = BuildCurtain(root.ui, activity, root.files);
  // Open and CloseFinish switch this sheep's collider, and its first tap starts the dance, so it
  // has to be the activity's sheep 0.
  curtain.sheep = activity.sheeps.front();
  activity.curtain = curtain;

  engine::Object& text = Kit::Node(root.ui, "EndText", {0, 170});
  text.AddComponent<engine::UIPanel>().SetDepth(depth::kTextPanel);
  activity.animatedText =
      Kit::AddAnimatedText(text, {.fontSize = 150, .clip = root.files.SharedClip("audios/complete")});
}

}  // namespace a_6_1_3

/*
 * Builds the dance scene and links its pieces: the activity drives the dancer's animator, the two
 * sheep and one audio source, while the panel and the three dial badges call back into the
 * activity. Trigger names, animation ids and dial angles set here have to agree with the logic
 * classes, which rely on them without checking. The panel is built before the dial because each
 * badge keeps a handle to it.
 */
#include "activities/body/a_5_3_3/scene.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "activities/body/a_5_3_3/logic/activity_5_3_3.h"
#include "activities/body/a_5_3_3/logic/collision.h"
#include "activities/body/a_5_3_3/logic/selector.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_texture.h"
#include "framework/interface/sheep_animation_controller.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/activity_root.h"
#include "framework/scene/activity_widgets.h"

namespace a_5_3_3 {

namespace {

namespace Kit = Common::Kit;
using Logic::Activity_5_3_3;

// Frame counts, with pictures numbered from 1. At the dancer's normal speed both cycles last one
// second, 8 frames at 8 a second and 2 at 2; at the fast speed of 1.5 the dance takes two thirds
// of that.
constexpr int kDanceFrames = 8;
constexpr int kIdleFrames = 2;
constexpr float kDanceFps = 8;
constexpr float kIdleFps = 2;
constexpr int kPlayFrames = 8;
constexpr engine::Vec2 kDialAt{-660, 110};
// The distance of the speed badges from the middle of the dial.
constexpr float kBadgeRadius = 235;
// The arrow's angle at each position: 1 up and to the left, 2 up, 3 up and to the right.
constexpr std::array<float, 3> kPositionAngles{60, 0, -60};

namespace depth {
constexpr int kDial = 10;
constexpr int kArrow = 12;
constexpr int kBadge = 14;
constexpr int kDancer = 20;
constexpr int kSheep = 20;
constexpr int kPanel = 20;
}  // namespace depth

// Pads the number to two digits, so frame 3 of "dancer/dance_" becomes "dancer/dance_03", as the
// sprites are named.
std::string Frame(const char* prefix, int frame) {
  return std::string(prefix) + (frame < 10 ? "0" : "") + std::to_string(frame);
}

// Two looping poses joined by two triggers. The trigger names must be the ones the activity
// hashes, "dance" and "idle", or its SetTrigger calls would move nothing.
engine::AnimatorControllerPtr DancerController() {
  auto controller = std::make_shared<engine::AnimatorController>("Dancer");
  controller->AddTrigger("dance");
  controller->AddTrigger("idle");
  auto& layer = controller->AddLayer();
  std::vector<std::string> idle, dance;
  for (int f = 1; f <= kIdleFrames; ++f) idle.push_back(Frame("dancer/idle_", f));
  for (int f = 1; f <= kDanceFrames; ++f) dance.push_back(Frame("dancer/dance_", f));
  layer.AddSpriteState("Idle", idle, kIdleFps).AddTransition("Dance").If("dance");
  layer.AddSpriteState("Dance", dance, kDanceFps).AddTransition("Idle").If("idle");
  return controller;
}

// Builds one musician. The instrument's name is also the start of its picture names; "guitar"
// names the node SheepGuitar, and any other value SheepDrums.
Common::Logic::SheepAnimationController& AddMusician(engine::Object& parent, Kit::SceneFiles& files,
                                                     const std::string& instrument, engine::Vec2 at) {
  engine::Object& object = Kit::Node(parent, instrument == "guitar" ? "SheepGuitar" : "SheepDrums", at);
  const std::string play = instrument + "_play";
  const std::string idle = instrument + "_idle";
  auto& texture = Kit::AddTexture(
      object, {.texture = files.Picture(Kit::FramePicture("sheep/", idle, 1)), .depth = depth::kSheep});
  texture.MakePixelPerfect();
  // The ids are the activity's own constants, by which PlaySheep stops one animation and plays the
  // other.
  Kit::AddFrameAnimation(object, texture, files,
                         {.name = play, .frames = kPlayFrames, .id = Activity_5_3_3::kPlaying, .loops = -1});
  Kit::AddFrameAnimation(object, texture, files,
                         {.name = idle, .frames = 1, .id = Activity_5_3_3::kIdle, .loops = -1});
  return object.AddComponent<Common::Logic::SheepAnimationController>();
}

}  // namespace

void BuildScene(engine::World& world, engine::Scene& scene) {
  // Every widget and sound sits under the second child, "UI": the music too, so the help mutes it.
  auto root = Kit::BuildActivityRoot<Activity_5_3_3>(world, scene, kActivity);
  Activity_5_3_3& activity = root.activity;
  activity.selectorClick = root.files.Clip("dial");
  activity.applause = root.files.Clip("applause");

  engine::Object& player = Kit::Node(root.ui, "Player");
  // One source for music and clicks, on purpose: a click displaces the music, and its end is what
  // the activity's watching routine notices.
  activity.audioSource = Kit::AddAudioSource(player);

  engine::Object& dancer = Kit::Node(root.ui, "Dancer", {0, -60});
  Kit::AddSprite(dancer, {.sprite = "dancer/idle_01", .depth = depth::kDancer, .scale = 1.6f});
  auto& animator = dancer.AddComponent<engine::Animator>();
  animator.SetController(DancerController());
  activity.anim = animator;

  activity.sheepGuitar = AddMusician(root.ui, root.files, "guitar", {-640, -270});
  activity.sheepDrums = AddMusician(root.ui, root.files, "drums", {640, -270});

  engine::Object& panelObject = Kit::Node(root.ui, "Panel", {660, 150});
  Kit::AddButton(panelObject, {.sprite = "panel", .depth = depth::kPanel});
  auto& panel = panelObject.AddComponent<Logic::Collision>();
  panel.activity = activity;
  // The link runs both ways: the panel calls Play and Pause, and the activity sets the panel's
  // IsPlaying after a restart.
  activity.panelCollider = panel;

  engine::Object& dial = Kit::Node(root.ui, "Dial", kDialAt);
  Kit::AddSprite(dial, {.sprite = "dial", .depth = depth::kDial});
  engine::Object& arrow = Kit::Node(dial, "Arrow");
  // With the pivot at its lower end the arrow swings round the middle of the dial instead of
  // spinning about its own centre.
  Kit::AddSprite(arrow, {.sprite = "arrow", .depth = depth::kArrow}).pivot = engine::UIWidget::Pivot::Bottom;
  // Must match the activity's starting velocity of 1. The selectors add turns to the present
  // angle, so a different start would shift every later position.
  arrow.transform().SetLocalEulerAngles({0, 0, kPositionAngles[0]});
  for (int id = 1; id <= 3; ++id) {
    // The arrow's angles count from straight up and cosine and sine from the right, hence the 90;
    // dividing by 57.29578 turns degrees into radians. For id 1, 90 + 60 = 150 degrees puts the
    // badge at about (-203.5, 117.5), up and to the left, where the arrow points.
    const float angle = (90.f + kPositionAngles[static_cast<std::size_t>(id - 1)]) / 57.29578f;
    engine::Object& badge = Kit::Node(dial, "Speed" + std::to_string(id),
                                      {kBadgeRadius * std::cos(angle), kBadgeRadius * std::sin(angle)});
    Kit::AddButton(badge, {.sprite = "speed/" + std::to_string(id), .depth = depth::kBadge});
    auto& selector = badge.AddComponent<Logic::Selector>();
    // The id becomes the velocity and also sets the length of the turn, so it must follow the
    // order of kPositionAngles.
    selector.id = id;
    selector.activity = activity;
    selector.arrowTransform = arrow;
    selector.collision = panel;
  }
}

}  // namespace a_5_3_3

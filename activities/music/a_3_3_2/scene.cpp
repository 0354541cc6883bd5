/*
 * Builds the activity's objects and ties them together through handles. BuildScene makes the root
 * first, since the cat, the birds, the counter and the start button hang under its UI node and are
 * entered in its activity. The birds share one BirdsController on their parent node, and each gets
 * its own animations, collider, audio source and hint. Bird numbers tie the parts together: number
 * k picks the pictures, the place on the branch and the position in the activity's lists.
 */
#include "activities/music/a_3_3_2/scene.h"

#include <array>
#include <string>
#include <string_view>

#include "activities/music/a_3_3_2/logic/activity_3_3_2.h"
#include "activities/music/a_3_3_2/logic/bird.h"
#include "activities/music/a_3_3_2/logic/birds_controller.h"
#include "activities/music/a_3_3_2/logic/cat.h"
#include "activities/music/a_3_3_2/logic/start_button.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_texture.h"
#include "framework/interface/sheep_animation_controller.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/activity_root.h"
#include "framework/scene/activity_widgets.h"

namespace a_3_3_2 {

namespace {

namespace Kit = Common::Kit;
using Logic::Activity_3_3_2;

namespace depth {
// Widgets with a higher depth are drawn in front: the cat rises behind the branch and the birds,
// and the hints lie over all the rest.
constexpr int kCat = 6;
constexpr int kBranch = 8;
constexpr int kBird = 10;
constexpr int kButton = 20;
constexpr int kHint = 40;
}  // namespace depth

constexpr int kBirds = 4;
constexpr float kBirdGap = 360;
constexpr float kBranchY = -20;
// A bird's picture has its feet on the ground line near its bottom: set on the branch.
constexpr float kBirdY = 80;
// Side of the square tap area. With centres 360 apart, 160 units stay free between neighbours, so
// one tap cannot hit two birds.
constexpr float kBirdSize = 200;
constexpr float kHintOffset = 170;
constexpr engine::Vec2 kStartPosition{0, -330};
constexpr engine::Vec2 kCounterPosition{820, 280};
// The cat waits just below the screen's bottom edge; its rise shows its head and back.
constexpr float kCatBelowEdge = -100;

// One row of the animation table. Frames over fps gives the length of a pass: singing takes 6 / 10
// = 0.6 s, as long as the bird's six hop legs of 0.1 s.
struct Animation {
  std::string_view name;
  int frames;
  int fps;
  bool loop;
};
// Animation k of each bird: singing (ends, so the tapped bird's song can free the others), idle, flying.
constexpr std::array<Animation, 3> kBirdAnimations{
    {{"sing", 6, 10, false}, {"idle", 4, 4, true}, {"fly", 4, 10, true}}};

Common::Logic::SheepAnimationController& AddAnimations(engine::Object& object, Kit::SceneFiles& files,
                                                       std::string_view prefix, int depth) {
  auto& widget = Kit::AddTexture(object, {.depth = depth});
  // The position in the table becomes the animation's id and has to agree with Bird's kSinging 0,
  // kIdle 1 and kFlying 2; reordering the rows alone would make a bird sing with the wrong
  // pictures.
  for (int id = 0; id < static_cast<int>(kBirdAnimations.size()); ++id) {
    const Animation& a = kBirdAnimations[static_cast<std::size_t>(id)];
    // A looping row gets -1 loops, repeating without end. Singing gets one pass, because Bird
    // waits for its completion to go back to idle.
    Kit::AddFrameAnimation(object, widget, files,
                           {.prefix = prefix,
                            .name = a.name,
                            .frames = a.frames,
                            .id = id,
                            .fps = a.fps,
                            .loop = a.loop,
                            .loops = a.loop ? -1 : 1});
  }
  // The first idle frame is shown until an animation plays. It is set before MakePixelPerfect,
  // which takes the widget's size from its texture.
  widget.SetMainTexture(files.Picture(Kit::FramePicture(prefix, "idle", 1)));
  widget.MakePixelPerfect();
  return object.AddComponent<Common::Logic::SheepAnimationController>();
}

void BuildBirds(Kit::ActivityRoot<Activity_3_3_2>& root) {
  Activity_3_3_2& activity = root.activity;
  Kit::AddTexture(Kit::Node(root.ui, "Branch", {0, kBranchY}),
                  {.texture = root.files.Picture("branch.png"), .depth = depth::kBranch});
  engine::Object& group = Kit::Node(root.ui, "Birds");
  // Sits on the birds' parent because its Awake collects the Bird components among its children; a
  // bird placed elsewhere would not pulse.
  auto& controller = group.AddComponent<Logic::BirdsController>();
  activity.birdsController = controller;
  for (int k = 0; k < kBirds; ++k) {
    // Centres the row on x = 0: (0 - 1.5) * 360 = -540 for the first bird, then -180, 180 and 540.
    // The divisor is a float so that 3 / 2 stays 1.5.
    const float x = (static_cast<float>(k) - (kBirds - 1) / 2.f) * kBirdGap;
    engine::Object& object = Kit::Node(group, "Bird" + std::to_string(k), {x, kBirdY});
    auto& animations = AddAnimations(object, root.files, "birds/b" + std::to_string(k) + "_", depth::kBird);
    // Starts disabled, so a bird takes no taps until EnableCollider(true) is called on it.
    auto& collider = Kit::AddBoxCollider(object, {.size = {kBirdSize, kBirdSize}, .enabled = false});
    // Has to be on the bird's own object, where Init, Sing and Scape look for it.
    Kit::AddAudioSource(object);
    auto& bird = object.AddComponent<Logic::Bird>();
    bird.id = k;
    bird.activity = activity;
    bird.birdCollider = collider;
    bird.birdController = animations;
    bird.birdsController = controller;
    // Birds are added in the order of their ids, so Birds[k] is bird k, and tutorialItems[k] below
    // is its hint.
    activity.Birds.emplace_back(&bird);

    engine::Object& hint = Kit::Node(root.ui, "Hint" + std::to_string(k), {x, kBirdY + kHintOffset});
    Kit::AddTutorialHint(
        hint,
        {.angle = 90, .depth = depth::kHint, .trigger = Common::Interface::UITutorialItem::Trigger::None});
    activity.tutorialItems.emplace_back(&hint);
  }
}

void BuildCat(Kit::ActivityRoot<Activity_3_3_2>& root) {
  // Anchored to the bottom edge, so the cat's hidden place counts from that edge and not from the
  // centre of the screen.
  engine::Object& edge = root.Anchored(root.ui, "Bottom", Kit::at::kBottom);
  engine::Object& object = Kit::Node(edge, "Cat", {0, kCatBelowEdge});
  auto& widget = Kit::AddTexture(object, {.depth = depth::kCat});
  // Two passes of 4 frames at 6 fps last about 1.33 s, a little longer than the cat's rise of 1 s.
  Kit::AddFrameAnimation(object, widget, root.files,
                         {.prefix = "cat/", .name = "rise", .frames = 4, .fps = 6, .loops = 2});
  widget.SetMainTexture(root.files.Picture(Kit::FramePicture("cat/", "rise", 1)));
  widget.MakePixelPerfect();
  auto& cat = object.AddComponent<Logic::Cat>();
  cat.catController = object.AddComponent<Common::Logic::SheepAnimationController>();
  root.activity.cat = cat;
}

}  // namespace

void BuildScene(engine::World& world, engine::Scene& scene) {
  auto root = Kit::BuildActivityRoot<Activity_3_3_2>(world, scene, kActivity);
  Activity_3_3_2& activity = root.activity;
  // `ok` and `wrong` play on the activity's own object.
  Kit::AddAudioSource(root.root);
  activity.ok = root.files.Clip("ok");
  activity.wrong = root.files.Clip("wrong");

  BuildCat(root);
  BuildBirds(root);

  activity.sequenceCounter = Kit::AddCounter(Kit::Node(root.ui, "Counter", kCounterPosition), activity);

  engine::Object& start = Kit::Node(root.ui, "ButtonStart", kStartPosition);
  Kit::AddButton(start, {.sprite = "menu/button_start", .depth = depth::kButton, .scale = 1.4f});
  auto& button = start.AddComponent<Logic::StartButton>();
  // The link goes both ways: the button reports its taps to the activity, and the activity holds
  // the button.
  button.activity = activity;
  activity.startButton = button;
}

}  // namespace a_3_3_2

/*
 * Builds the activity's objects in code and wires their components to one another. BuildScene
 * makes the root first, because the two builders hang their nodes under its UI and take pictures
 * and sounds from its files; then come the butterfly, the hunter and the check button. The
 * butterfly and the hunter are built inactive and the button disabled, so the scene waits for the
 * logic to bring them in.
 */
#include "activities/puzzles/a_4_1_2/scene.h"

#include <string>

#include "activities/puzzles/a_4_1_2/logic/activity_4_1_2.h"
#include "activities/puzzles/a_4_1_2/logic/butterfly.h"
#include "activities/puzzles/a_4_1_2/logic/butterfly_hunter.h"
#include "activities/puzzles/a_4_1_2/logic/wing.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_button_scale.h"
#include "engine/ui/ui_texture.h"
#include "framework/interface/ui_validate_button.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/activity_root.h"
#include "framework/scene/activity_widgets.h"

namespace a_4_1_2 {

namespace {

namespace Kit = Common::Kit;
using Logic::Activity_4_1_2;

// Layout, in UI units of a 1920 × 1080 screen, origin at its centre; the header covers the top 130.
// Everything stays within the 1440 units of a 4:3 screen.
constexpr engine::Vec2 kButterflyPosition{0, 70};
// With its centre 175 from the body, a wing 340 wide covers 5 to 345 on its side.
constexpr engine::Vec2 kWingSize{340, 420};
// A wing's centre from the body; the wing pictures are drawn with their root at their inner edge.
constexpr float kWingOffset = 175;
// Reaches 45 to each side, so it overlaps the inner 40 units of both wings.
constexpr engine::Vec2 kBodySize{90, 420};
// Below the right wing's centre: the wing ends at -210, the hint's origin lies 60 lower.
constexpr engine::Vec2 kHintOffset{175, -270};
constexpr engine::Vec2 kCheckPosition{560, -250};
constexpr float kHunterY = -420;
// With a sheep 170 wide the outermost edge is 685, inside the 720 of half a 4:3 screen.
constexpr float kCornerX = 600;
constexpr engine::Vec2 kSheepSize{170, 170};
// Six pictures at 10 a second make a walk cycle of 0.6 seconds.
constexpr int kWalkFrames = 6;
constexpr int kWalkFps = 10;

namespace depth {
constexpr int kWing = 10;
constexpr int kBody = 12;
constexpr int kButton = 20;
constexpr int kSheep = 30;
}  // namespace depth

// `side` is -1 for the left wing and 1 for the right; it sets the sign of the offsets, the
// mirroring and whether the wing starts out taking taps.
Logic::Wing& BuildWing(engine::Object& butterflyObject, Activity_4_1_2& activity, Kit::SceneFiles& files,
                       const std::string& name, float side) {
  engine::Object& wingObject = Kit::Node(butterflyObject, name);
  // The collider belongs to the outer node, so the flap does not squeeze it. Only the right one
  // starts enabled, on the wing the child changes.
  auto& collider = Kit::AddBoxCollider(
      wingObject, {.size = kWingSize, .offset = {side * kWingOffset, 0}, .enabled = side > 0});
  // Wing::OnClick looks for the source on this same object.
  Kit::AddAudioSource(wingObject);
  // The flap squeezes the wing towards the body, so its scaled node sits at the body.
  engine::Object& scale = Kit::Node(wingObject, "Scale");
  // At a flap scale of 0.5 the picture's centre comes from 175 to 87.5 and its inner edge from 5
  // to 2.5, so it folds at the body.
  engine::Object& picture = Kit::Node(scale, "Pattern", {side * kWingOffset, 0});
  // One picture serves both wings: drawn as a left wing, mirrored for the right.
  if (side > 0) picture.transform().SetLocalScale({-1, 1, 1});
  auto& texture = Kit::AddTexture(picture, {.depth = depth::kWing, .size = kWingSize});
  auto& wing = wingObject.AddComponent<Logic::Wing>();
  wing.activity = activity;
  wing.textureScale = scale;
  wing.wingCollider = collider;
  wing.textureImage = texture;
  wing.tapClip = files.Clip("wing");
  return wing;
}

void BuildButterfly(engine::Object& parent, Activity_4_1_2& activity, Kit::SceneFiles& files) {
  engine::Object& butterflyObject = Kit::Node(parent, "Butterfly", kButterflyPosition);
  auto& butterfly = butterflyObject.AddComponent<Logic::Butterfly>();
  Logic::Wing& left = BuildWing(butterflyObject, activity, files, "LeftWing", -1);
  Logic::Wing& right = BuildWing(butterflyObject, activity, files, "RightWing", 1);
  right.object().AddComponent<engine::UIButtonScale>();
  Kit::AddTexture(Kit::Node(butterflyObject, "Body"),
                  {.texture = files.Picture("butterfly/body.png"), .depth = depth::kBody, .size = kBodySize});
  // Wired both ways: the butterfly drives the wings and calls the activity, and the activity
  // reaches all three.
  butterfly.leftWing = left;
  butterfly.rightWing = right;
  butterfly.activity = activity;
  activity.leftWing = left;
  activity.rightWing = right;
  activity.butterfly = butterfly;
  activity.tutorialItem = Kit::AddTutorialHint(Kit::Node(butterflyObject, "Hint", kHintOffset),
                                               {.target = &right.object(), .angle = -90});
  butterflyObject.SetActive(false);
}

void BuildHunter(engine::Object& parent, Activity_4_1_2& activity, Kit::SceneFiles& files) {
  engine::Object& run = Kit::Node(parent, "Hunt", {0, kHunterY});
  // Starts at the right corner, so the first run, to the left, covers the full 1200 units in 5
  // seconds.
  engine::Object& hunterObject = Kit::Node(run, "ButterflyHunter", {kCornerX, 0});
  engine::Object& sheepObject = Kit::Node(hunterObject, "Sheep");
  auto& widget =
      Kit::AddTexture(sheepObject, {.texture = files.Picture(Kit::FramePicture("sheep/", "walk", 1)),
                                    .depth = depth::kSheep,
                                    .size = kSheepSize});
  auto& hunter = hunterObject.AddComponent<Logic::ButterflyHunter>();
  hunter.sheepTransform = sheepObject;
  hunter.leftCorner = Kit::Node(run, "LeftCorner", {-kCornerX, 0});
  hunter.rightCorner = Kit::Node(run, "RightCorner", {kCornerX, 0});
  hunter.huntingAnimation = Kit::AddFrameAnimation(sheepObject, widget, files,
                                                   {.name = "walk", .frames = kWalkFrames, .fps = kWalkFps});
  activity.butterflyHunter = hunter;
  hunterObject.SetActive(false);
}

}  // namespace

void BuildScene(engine::World& world, engine::Scene& scene) {
  auto root = Kit::BuildActivityRoot<Activity_4_1_2>(world, scene, kActivity);
  Activity_4_1_2& activity = root.activity;
  // The answer sounds play on the activity's own object.
  Kit::AddAudioSource(root.root);
  activity.ok = root.files.Clip("ok");
  activity.wrong = root.files.Clip("wrong");

  BuildButterfly(root.ui, activity, root.files);
  BuildHunter(root.ui, activity, root.files);

  engine::Object& check = Kit::Node(root.ui, "ButtonCheck", kCheckPosition);
  // Starts disabled; Butterfly asks the activity to enable it at the end of a flight.
  const Kit::Button checkButton = Kit::AddButton(check, {.sprite = "menu/button_check",
                                                         .depth = depth::kButton,
                                                         .enabled = false,
                                                         .clip = root.files.Clip("check")});
  auto& validate = check.AddComponent<Common::Interface::UIValidateButton>();
  validate.activity = &activity;
  validate.root = checkButton.sprite;
  activity.validateButton = validate;
}

}  // namespace a_4_1_2

/*
 * Builds the activity's object tree in code and hands the activity handles to the parts it drives.
 * BuildScene makes the root first, then lets one helper each set up the robots, doors, faces and
 * sheep under the UI node, and adds the label, replay button, end text and instructions itself.
 * Robots, faces and the red button start with input off, and the running activity switches them
 * on. The doors need the sheep's controller, which is built after them, so that link is made last.
 */
#include "activities/feelings/a_6_1_1/scene.h"

#include <string>

#include "activities/feelings/a_6_1_1/interface/door.h"
#include "activities/feelings/a_6_1_1/interface/face_draggable.h"
#include "activities/feelings/a_6_1_1/interface/instructions_panel.h"
#include "activities/feelings/a_6_1_1/interface/robot.h"
#include "activities/feelings/a_6_1_1/interface/sheep.h"
#include "activities/feelings/a_6_1_1/logic/activity_6_1_1.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_texture.h"
#include "framework/interface/ui_default_droppable.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/activity_root.h"
#include "framework/scene/activity_widgets.h"

namespace a_6_1_1 {

namespace {

namespace Kit = Common::Kit;
using Logic::Activity_6_1_1;

// The return waits for the sheep: 1 s of end text, then its celebration (0.5 s and 3 s) and its walk.
constexpr float kReturnDelay = 7;

constexpr int kRobots = 8;
constexpr int kColumns = 4;
constexpr int kFaces = 4;
constexpr float kWallY = 165;
constexpr engine::Vec2 kWallSize{1010, 460};
// Four columns take 4 x 240 = 960 of the wall's 1010, and two rows 2 x 218 = 436 of its 460, so
// the grid stays inside the wall.
constexpr engine::Vec2 kCell{240, 218};
constexpr engine::Vec2 kRobotSize{172, 195};
constexpr float kRobotBodyY = -20;  // the robot's object sits at its screen's centre
constexpr float kPictureSize = 102;
// Half the wall's width and all of its height: two closed doors cover 2 x 505 = 1010, the whole
// wall.
constexpr engine::Vec2 kDoorSize{505, 460};
// With its centre this far out, a door's inner edge is at 758 - 252.5 = 505.5, just past the
// wall's edge at 505, so the open doors leave every robot clear.
constexpr float kDoorOpen = 758;
constexpr float kFacesY = -300;
constexpr float kFaceSpacing = 230;
constexpr float kFaceSize = 150;
constexpr engine::Vec2 kLabelAt{0, -135};
constexpr engine::Vec2 kReplayAt{470, -135};
constexpr engine::Vec2 kRedButtonAt{700, -310};
constexpr engine::Vec2 kSheepAt{-700, -300};
constexpr float kSheepSize = 300;
constexpr float kSheepSpeed = 320;
constexpr int kSheepFps = 10;

namespace depth {
// Higher depths lie over lower ones. The doors must stay above the robots and their pictures to
// hide them, the instructions above the doors, and the end text above everything else.
constexpr int kWall = 1;
constexpr int kRobot = 2;
constexpr int kPicture = 4;
constexpr int kDoorsPanel = 15;
constexpr int kFacePanel = Interface::FaceDraggable::kPlacedDepth;
constexpr int kWidgets = 20;
constexpr int kInstructions = 40;
constexpr int kText = 50;
}  // namespace depth

void BuildRobots(engine::Object& parent, Activity_6_1_1& activity) {
  Kit::AddSprite(Kit::Node(parent, "Wall", {0, kWallY}),
                 {.sprite = "Wall", .depth = depth::kWall, .size = kWallSize});
  engine::Object& robots = Kit::Node(parent, "Robots", {0, kWallY});
  for (int i = 0; i < kRobots; ++i) {
    const int column = i % kColumns;
    const int row = i / kColumns;
    // Centres the columns on the wall: columns 0 to 3 give x = -360, -120, 120 and 360.
    const float x = (static_cast<float>(column) - (kColumns - 1) / 2.f) * kCell.x;
    // Taking away kRobotBodyY lifts the object by 20, and the body hangs 20 below it. Row 0 puts
    // the object at 129 and its body at 109; row 1 gives -89 and -109, so the bodies are centred
    // on the wall.
    const float y = (0.5f - static_cast<float>(row)) * kCell.y - kRobotBodyY;
    engine::Object& robot = Kit::Node(robots, "Robot" + std::to_string(i + 1), {x, y});
    Kit::AddSprite(Kit::Node(robot, "Body", {0, kRobotBodyY}),
                   {.sprite = "Robot", .depth = depth::kRobot, .size = kRobotSize});
    auto& picture = Kit::AddTexture(Kit::Node(robot, "Picture"),
                                    {.depth = depth::kPicture, .size = {kPictureSize, kPictureSize}});
    // Belongs on the robot's own object, where Robot::EnableRobot looks for it. The offset lays it
    // over the body instead of the screen, and it stays off until the robots are enabled.
    Kit::AddBoxCollider(robot, {.size = kRobotSize, .offset = {0, kRobotBodyY}, .enabled = false});
    robot.AddComponent<Common::Interface::UIDefaultDroppable>();
    robot.AddComponent<Interface::Robot>().myTexture = picture;
  }
  activity.robotsGrid = robots;
}

void BuildFaces(engine::Object& parent, Activity_6_1_1& activity, Kit::SceneFiles& files) {
  engine::Object& faces = Kit::Node(parent, "Faces", {0, kFacesY});
  const auto ok = files.SharedClip("audios/good");
  const auto wrong = files.SharedClip("audios/wrong");
  const auto back = files.SharedClip("audios/back");
  // Codes start at 1, so no face has 0, the code of a robot that was given no picture. The same
  // number picks the sprite, "Faces/1" to "Faces/4".
  for (int code = 1; code <= kFaces; ++code) {
    // Codes 1 to 4 give x = -345, -115, 115 and 345, a row centred under the wall.
    const float x = (static_cast<float>(code) - (kFaces + 1) / 2.f) * kFaceSpacing;
    engine::Object& face = Kit::Node(faces, "Face" + std::to_string(code), {x, 0});
    face.AddComponent<engine::UIPanel>().SetDepth(depth::kFacePanel);
    Kit::AddSprite(face, {.sprite = "Faces/" + std::to_string(code), .size = {kFaceSize, kFaceSize}});
    Kit::AddBoxCollider(face, {.size = {kFaceSize, kFaceSize}, .enabled = false});
    Kit::AddAudioSource(face);
    auto& draggable = face.AddComponent<Interface::FaceDraggable>();
    draggable.activity = activity;
    draggable.code = code;
    draggable.okClip = ok;
    draggable.wrongClip = wrong;
    draggable.returnClip = back;
    draggable.copyTemplate = face;
    draggable.centerOnTarget = true;
    draggable.disableOnDrop = true;
  }
  activity.facesParent = faces;
}

Interface::Door& BuildDoors(engine::Object& parent, Activity_6_1_1& activity, Kit::SceneFiles& files) {
  engine::Object& doors = Kit::Node(parent, "Doors", {0, kWallY});
  doors.AddComponent<engine::UIPanel>().SetDepth(depth::kDoorsPanel);
  Kit::AddAudioSource(doors);
  // Closed, the doors have their centres at -252.5 and 252.5 and meet at x = 0.
  auto& left = Kit::AddSprite(Kit::Node(doors, "Left", {-kDoorSize.x / 2, 0}),
                              {.sprite = "Door/left", .size = kDoorSize});
  auto& right = Kit::AddSprite(Kit::Node(doors, "Right", {kDoorSize.x / 2, 0}),
                               {.sprite = "Door/right", .size = kDoorSize});

  engine::Object& button = Kit::Node(parent, "RedButton", kRedButtonAt);
  // Starts disabled; the activity's Update activates it through the door once the instructions
  // have faded.
  Kit::AddButton(button, {.sprite = "RedButton", .depth = depth::kWidgets, .enabled = false});
  auto& hint = Kit::AddTutorialHint(
      Kit::Node(button, "Hint", {0, 160}),
      {.target = &button, .angle = 90, .trigger = Common::Interface::UITutorialItem::Trigger::None});

  auto& door = doors.AddComponent<Interface::Door>();
  door.activity = activity;
  door.tutorialItem = hint;
  door.leftDoor = left;
  door.rightDoor = right;
  door.leftLimit = -kDoorOpen;
  door.rightLimit = kDoorOpen;
  door.redButton = button;
  door.buttonClip = files.SharedClip("audios/click");
  door.doorClip = files.Clip("door");
  return door;
}

Common::Logic::SheepAnimationController& BuildSheep(engine::Object& parent, Kit::SceneFiles& files) {
  engine::Object& object = Kit::Node(parent, "Sheep", kSheepAt);
  // The first "happy" frame serves as the still picture until an animation plays.
  auto& widget = Kit::AddTexture(object, {.texture = files.Picture(Kit::FramePicture("sheep/", "happy", 1)),
                                          .depth = depth::kWidgets,
                                          .size = {kSheepSize, kSheepSize}});
  // Ids 0 and 1 go with kRightAnimation and kWalkAnimation in the activity, so a change here needs
  // one there too.
  Kit::AddFrameAnimation(object, widget, files,
                         {.name = "happy", .frames = 6, .id = 0, .fps = kSheepFps, .snap = false});
  Kit::AddFrameAnimation(
      object, widget, files,
      {.name = "walk", .frames = 6, .id = 1, .fps = kSheepFps, .loops = -1, .snap = false});
  Kit::AddFrameAnimation(object, widget, files,
                         {.name = "cheer", .frames = 8, .id = 2, .fps = kSheepFps, .snap = false});
  // Sheep::Walk plays the source on its own object, so the steps clip has to sit here beside the
  // Sheep component.
  Kit::AddAudioSource(object, {.clip = files.Clip("steps")});
  // Replaces the default of 0.5, far too slow at this scene's scale: 320 takes the sheep from x =
  // -700 to -1020 in one second.
  object.AddComponent<Interface::Sheep>().velocity = kSheepSpeed;
  // Shares the object with Sheep, because the activity's Awake finds the Sheep through the
  // controller's object.
  return object.AddComponent<Common::Logic::SheepAnimationController>();
}

}  // namespace

void BuildScene(engine::World& world, engine::Scene& scene) {
  // Every widget sits under the second child, "UI", so every sound is an effect the help mutes.
  auto root = Kit::BuildActivityRoot<Activity_6_1_1>(world, scene, kActivity);
  Activity_6_1_1& activity = root.activity;
  activity.selectorReturnDelay = kReturnDelay;

  BuildRobots(root.ui, activity);
  activity.door = BuildDoors(root.ui, activity, root.files);
  BuildFaces(root.ui, activity, root.files);

  activity.expressionLabel =
      Kit::AddLabel(Kit::Node(root.ui, "Expression", kLabelAt),
                    {.fontSize = 80, .width = 760, .height = 110, .bold = true, .depth = depth::kWidgets});
  activity.audioButton =
      Kit::AddLocutionButton(Kit::Node(root.ui, "Replay", kReplayAt), {.size = {120, 120}, .enabled = false});
  activity.animController = BuildSheep(root.ui, root.files);
  // Has to follow both BuildDoors and BuildSheep: it reads the door handle without a null check
  // and passes on the controller made just above.
  activity.door.Get()->animController = activity.animController;

  engine::Object& text = Kit::Node(root.ui, "EndText", {0, 100});
  text.AddComponent<engine::UIPanel>().SetDepth(depth::kText);
  activity.animatedText =
      Kit::AddAnimatedText(text, {.fontSize = 150, .clip = root.files.SharedClip("audios/complete")});

  engine::Object& instructions = Kit::Node(root.ui, "Instructions", {0, kWallY});
  instructions.AddComponent<engine::UIPanel>().SetDepth(depth::kInstructions);
  auto& panelSprite = Kit::AddSprite(instructions, {.sprite = "Instructions"});
  instructions.AddComponent<Interface::InstructionsPanel>().widget = panelSprite;
  // The same sprite that InstructionsPanel fades. Update reads its alpha, so with another widget
  // here the red button would no longer wait for the fade, which ends 2.5 + 0.5 = 3 s after the
  // panel starts.
  activity.tutorialPanel = panelSprite;
}

}  // namespace a_6_1_1

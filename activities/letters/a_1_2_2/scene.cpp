/*
 * Builds the labyrinth's object tree in code and connects its components through handles.
 * BuildScene creates the rules object first, then the maze, letters, door, sheep, entrance, finish
 * and overlay, using the local builders for the larger parts. Positions come from MazeLayout, so
 * colliders, slots and door follow the same map. MazeLayout works in the maze's own space, and
 * InScene shifts its points for objects placed directly under the UI root.
 */
#include "activities/letters/a_1_2_2/scene.h"

#include <string>

#include "activities/letters/a_1_2_2/interface/sheep_animator.h"
#include "activities/letters/a_1_2_2/logic/activity_1_2_2.h"
#include "activities/letters/a_1_2_2/logic/door_controller.h"
#include "activities/letters/a_1_2_2/logic/finish_point_controller.h"
#include "activities/letters/a_1_2_2/logic/game_logic.h"
#include "activities/letters/a_1_2_2/logic/item_letter.h"
#include "activities/letters/a_1_2_2/logic/maze_layout.h"
#include "activities/letters/a_1_2_2/logic/sheep_controller.h"
#include "activities/letters/a_1_2_2/logic/start_point_controller.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_texture.h"
#include "framework/interface/text_case_switcher.h"
#include "framework/interface/ui_screen_joystick.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/activity_root.h"
#include "framework/scene/activity_widgets.h"

namespace a_1_2_2 {

namespace {

namespace Kit = Common::Kit;
using Logic::Activity_1_2_2;
using Logic::MazeLayout;

namespace depth {
// The letters' 7 lies above both the slots' 5 and the box's 4, since one value serves the labels
// on both. The sheep is above the maze, letters and door, and the joystick above them all.
constexpr int kMaze = 2;
constexpr int kBox = 4;
constexpr int kSlot = 5;
constexpr int kLetter = 7;
constexpr int kDoor = 8;
constexpr int kSheep = 12;
constexpr int kJoystick = 20;
}  // namespace depth

// The maze's centre; its picture is its cells plus half a hedge all round.
constexpr engine::Vec2 kMazeAt{40, -40};
// This gives 1360 by 790, exactly the outer edges of the hedge colliders, so the drawn maze and
// the solid one coincide.
constexpr engine::Vec2 kMazePicture{MazeLayout::kCell * MazeLayout::kColumns + MazeLayout::kHedge,
                                    MazeLayout::kCell* MazeLayout::kRows + MazeLayout::kHedge};
constexpr engine::Vec2 kSlotSize{120, 120};
// Smaller than the tile, so the sheep has to overlap the tile a little: with its radius of 55 it
// makes contact when its centre is 105 units away along an axis. From the next cell's centre, 190
// away, it does not.
constexpr engine::Vec2 kSlotTrigger{100, 100};
constexpr float kSheepSize = 160;
// A corridor is 190 - 30 = 160 units wide; the sheep's 110 leave 25 on either side. A larger
// radius makes turning into side passages harder.
constexpr float kSheepRadius = 55;
// Replaces the component's default of 300 and is itself replaced by the activity's Var once that
// has loaded.
constexpr float kSheepSpeed = 380;
// Outside the screen on every shape, left and right.
constexpr float kOutsideX = 1450;
constexpr engine::Vec2 kBoxAt{-790, 70};
constexpr engine::Vec2 kBoxSize{200, 200};
constexpr engine::Vec2 kJoystickAt{-790, -330};
constexpr float kJoystickSize = 240;
constexpr float kKnobSize = 110;
constexpr engine::Vec2 kCounterAt{830, 330};
constexpr engine::Vec2 kDoorSize{40, 170};
constexpr engine::Vec2 kFinishSize{60, 160};
constexpr float kFinishBeyondDoor = 95;
// Six frames at 10 a second make a walk cycle of 0.6 seconds; four at 4 a second make a standing
// cycle of one second.
constexpr int kWalkFrames = 6;
constexpr int kStandFrames = 4;
constexpr int kWalkFps = 10;
constexpr int kStandFps = 4;
constexpr float kReturnDelay = 2.5f;

// The first cell's centre, (-570, 285) in the maze, becomes (-530, 245) here.
engine::Vec2 InScene(engine::Vec2 mazePoint) { return {kMazeAt.x + mazePoint.x, kMazeAt.y + mazePoint.y}; }

// Adds colliders only, as the maze picture already shows the hedges. The walls hang under the maze
// node, so the piece centres are used without InScene.
void BuildHedges(engine::Object& maze) {
  engine::Object& walls = Kit::Node(maze, "Walls");
  int n = 0;
  for (const MazeLayout::Piece& piece : MazeLayout::Hedges()) {
    engine::Object& wall = Kit::Node(walls, "Hedge_" + std::to_string(++n), piece.centre);
    Kit::AddBoxCollider(wall, {.size = piece.size});
  }
}

// Builds one letter slot. Trigger and ItemLetter sit on the same object, because the sheep's
// contact handler looks for the letter on the collider's object. The tile is a child and is handed
// over as blinkTarget, so changing its transform carries the label along but leaves the trigger
// and the hint alone.
Logic::ItemLetter& BuildSlot(engine::Object& letters, int n, engine::Vec2 at, engine::Object& box) {
  engine::Object& slotObject = Kit::Node(letters, "Slot_" + std::to_string(n), at);
  Kit::AddBoxCollider(slotObject, {.size = kSlotTrigger, .isTrigger = true});
  engine::Object& tile = Kit::Node(slotObject, "Tile");
  Kit::AddSprite(tile, {.sprite = "Maze/Slot", .depth = depth::kSlot, .size = kSlotSize});
  engine::UILabel& label =
      Kit::AddLabel(Kit::Node(tile, "Letter"),
                    {.fontSize = 80, .width = 110, .height = 110, .bold = true, .depth = depth::kLetter});
  auto& slot = slotObject.AddComponent<Logic::ItemLetter>();
  slot.blinkTarget = tile;
  slot.textUI = label;
  slot.currentLetterContainer = box;
  // The trigger is None, so this arrow is left for other code to show; it sits 115 units above the
  // slot's centre.
  slot.tutorialItem = Kit::AddTutorialHint(
      Kit::Node(slotObject, "Hint", {0, 115}),
      {.target = &slotObject, .angle = 90, .trigger = Common::Interface::UITutorialItem::Trigger::None});
  return slot;
}

// Builds the joystick from a base and a knob. The knob is a child of the base, centred on it and
// one depth higher so that it is drawn on top.
Common::Interface::UIScreenJoystick& BuildJoystick(engine::Object& ui) {
  engine::Object& object = Kit::Node(ui, "Joystick", kJoystickAt);
  engine::UISprite& circle = Kit::AddSprite(
      object, {.sprite = "joystick/base", .depth = depth::kJoystick, .size = {kJoystickSize, kJoystickSize}});
  engine::UISprite& knob = Kit::AddSprite(
      Kit::Node(object, "Knob"),
      {.sprite = "joystick/knob", .depth = depth::kJoystick + 1, .size = {kKnobSize, kKnobSize}});
  auto& joystick = object.AddComponent<Common::Interface::UIScreenJoystick>();
  joystick.background = circle;
  joystick.draggable = knob;
  joystick.normalStateAlpha = 0.6f;
  joystick.fadeTime = 0.3f;
  joystick.draggableReturnTime = 0.2f;
  return joystick;
}

// Assembles the sheep: body, collider, step sound, picture, frame animations and controllers. The
// caller still has to set its gameLogic, uiJoystick and tutorialItem, which are made elsewhere.
Logic::SheepController& BuildSheep(Kit::ActivityRoot<Activity_1_2_2>& root, engine::Vec2 at) {
  // The name the finish trigger knows it by.
  engine::Object& sheepObject = Kit::Node(root.ui, "sheep", at);
  auto& body = sheepObject.AddComponent<engine::Rigidbody2D>();
  // The maze is seen from above, so gravity would drag the sheep down the screen.
  body.SetGravityScale(0);
  // Without this, brushing along a hedge could turn the body and the picture with it.
  body.SetFreezeRotation(true);
  // The picture is raised by 30 units against this circle, so the circle surrounds the lower part
  // of the sheep and its head may overlap a hedge above.
  Kit::AddCircleCollider(sheepObject, {.radius = kSheepRadius});
  // The clip loops because SheepController starts it once when movement begins and stops it when
  // movement ends.
  Kit::AddAudioSource(sheepObject, {.clip = root.files.Clip("steps"), .loop = true});
  engine::UITexture& picture =
      Kit::AddTexture(Kit::Node(sheepObject, "Picture", {0, 30}),
                      {.texture = root.files.Picture(Kit::FramePicture("sheep/", "stand", 1)),
                       .depth = depth::kSheep,
                       .size = {kSheepSize, kSheepSize}});
  using State = Interface::SheepAnimator::State;
  struct Animation {
    std::string_view name;
    int frames;
    int id;
    int fps;
  };
  // The ids come from SheepAnimator::State, so each animation must keep the id of its own
  // direction. The picture starts with the first standing frame.
  for (const Animation& a : {Animation{"stand", kStandFrames, State::kStand, kStandFps},
                             Animation{"walk_left", kWalkFrames, State::kWalkLeft, kWalkFps},
                             Animation{"walk_right", kWalkFrames, State::kWalkRight, kWalkFps},
                             Animation{"walk_up", kWalkFrames, State::kWalkUp, kWalkFps},
                             Animation{"walk_down", kWalkFrames, State::kWalkDown, kWalkFps}}) {
    Kit::AddFrameAnimation(
        sheepObject, picture, root.files,
        {.name = a.name, .frames = a.frames, .id = a.id, .fps = a.fps, .loops = -1, .snap = false});
  }
  // SheepController::Start finds its animator, audio source and body on its own object, so these
  // components belong here and not on the picture's child node.
  sheepObject.AddComponent<Common::Logic::SheepAnimationController>();
  sheepObject.AddComponent<Interface::SheepAnimator>();
  auto& sheep = sheepObject.AddComponent<Logic::SheepController>();
  sheep.speed = kSheepSpeed;
  sheep.activity = &root.activity;
  return sheep;
}

}  // namespace

// Some links run both ways, as between the rules and the sheep, so they are set only after both
// components exist.
void BuildScene(engine::World& world, engine::Scene& scene) {
  auto root = Kit::BuildActivityRoot<Activity_1_2_2>(world, scene, kActivity);
  Activity_1_2_2& activity = root.activity;
  activity.selectorReturnDelay = kReturnDelay;
  auto& logic = root.root.AddComponent<Logic::GameLogic>();

  // The maze: its picture, its hedges as solid colliders.
  engine::Object& maze = Kit::Node(root.ui, "Maze", kMazeAt);
  Kit::AddTexture(maze,
                  {.texture = root.files.Picture("maze.png"), .depth = depth::kMaze, .size = kMazePicture});
  BuildHedges(maze);

  // The box the picked-up copies fly to, with the round's letter.
  engine::Object& box = Kit::Node(root.ui, "CurrentLetter", kBoxAt);
  Kit::AddSprite(box, {.sprite = "Maze/Box", .depth = depth::kBox, .size = kBoxSize});
  engine::UILabel& target =
      Kit::AddLabel(Kit::Node(box, "Letter"),
                    {.fontSize = 130, .width = 180, .height = 180, .bold = true, .depth = depth::kLetter});
  logic.currentLetterLabel = target;

  // The slots, sharing the pick-up sound.
  engine::Object& letters = Kit::Node(root.ui, "Letters");
  Kit::AddAudioSource(letters, {.clip = root.files.SharedClip("audios/pick")});
  int n = 0;
  // Slots are named from Slot_1 in the order of kSlots; the first, cell (2, 0), lands at (-150,
  // 245). All share the same box as their target.
  for (const auto& [column, row] : MazeLayout::kSlots) {
    BuildSlot(letters, ++n, InScene(MazeLayout::CellCentre(column, row)), box);
  }
  logic.letterContainer = letters;

  auto& switcher = root.ui.AddComponent<Common::Interface::TextCaseSwitcher>();
  switcher.defaultCase = Common::Interface::TextCaseSwitcher::Case::Upper;
  // The slots' container and the target label are registered together, so the letter case changes
  // in both and they stay comparable by eye.
  switcher.containers.emplace_back(letters);
  switcher.targets.emplace_back(target);
  logic.caseSwitcher = switcher;

  // The door in the doorway, sliding up by a cell to open.
  const MazeLayout::Piece doorway = MazeLayout::Doorway();
  // The doorway's centre (665, -285) becomes (705, -325).
  const engine::Vec2 doorAt = InScene(doorway.centre);
  engine::Object& doorObject = Kit::Node(root.ui, "Door", doorAt);
  Kit::AddSprite(doorObject, {.sprite = "Maze/Door", .depth = depth::kDoor, .size = kDoorSize});
  // The collider takes the full 30 by 190 of the doorway, not the sprite's size, so no slit
  // remains above or below the door.
  Kit::AddBoxCollider(doorObject, {.size = {MazeLayout::kHedge, doorway.size.y}});
  auto& door = doorObject.AddComponent<Logic::DoorController>();
  // Both points are siblings of the door and not its children, otherwise they would move along
  // with it. The open one is 190 higher, at y = -135.
  door.doorPoint_1 = Kit::Node(root.ui, "DoorClosed", doorAt);
  door.doorPoint_2 = Kit::Node(root.ui, "DoorOpen", {doorAt.x, doorAt.y + MazeLayout::kCell});
  door.audioSource = Kit::AddAudioSource(doorObject, {.clip = root.files.SharedClip("audios/open")});
  logic.door = door;

  // The entrance: the sheep walks in from outside the screen to the first cell.
  const engine::Vec2 startAt = InScene(MazeLayout::CellCentre(0, 0));
  // The start height is that of row 0, so the walk-in is a straight horizontal line of 920 units,
  // from x = -1450 to -530.
  Logic::SheepController& sheep = BuildSheep(root, {-kOutsideX, startAt.y});
  sheep.gameLogic = logic;
  logic.sheepController = sheep;
  engine::Object& startObject = Kit::Node(root.ui, "StartPoint", startAt);
  auto& start = startObject.AddComponent<Logic::StartPointController>();
  start.sheepController = sheep;
  start.initPoint = Kit::Node(root.ui, "InitPoint", {-kOutsideX, startAt.y});
  // The barrier closes the gap at the left of row 0, at x = 40 - 665 = -625. Moving the entrance
  // in kMap means changing this row and startAt as well.
  engine::Object& barrier =
      Kit::Node(root.ui, "Entrance", {kMazeAt.x - MazeLayout::kCell * MazeLayout::kColumns / 2, startAt.y});
  start.initCollider = Kit::AddBoxCollider(barrier, {.size = {MazeLayout::kHedge, MazeLayout::kCell}});
  logic.startPointController = start;

  // The finish behind the door, and the way out.
  engine::Object& finishObject = Kit::Node(root.ui, "FinishPoint", {doorAt.x + kFinishBeyondDoor, doorAt.y});
  // The trigger covers x from 770 to 830. A closed door stops the sheep's centre at 705 - 15 - 55
  // = 635, its edge at 690, so the finish cannot be touched through it; once open, contact begins
  // with the centre at 715.
  Kit::AddBoxCollider(finishObject, {.size = kFinishSize, .isTrigger = true});
  auto& finish = finishObject.AddComponent<Logic::FinishPointController>();
  // At the finish's own height, so the way out is level too.
  finish.endPoint = Kit::Node(root.ui, "EndPoint", {kOutsideX, doorAt.y});
  finish.sheepController = sheep;
  finish.gameLogic = logic;

  Common::Interface::UIScreenJoystick& joystick = BuildJoystick(root.ui);
  sheep.uiJoystick = joystick;

  logic.counter = Kit::AddCounter(Kit::Node(root.ui, "Counter", kCounterAt), activity);
  logic.animatedText = Kit::AddAnimatedText(Kit::Node(root.ui, "AnimatedText", {0, 60}),
                                            {.clip = root.files.SharedClip("audios/complete")});

  // The first hint points at the joystick; the first steering leads on to the nearest copy's arrow.
  auto& hint = Kit::AddTutorialHint(Kit::Node(root.ui, "JoystickHint", {kJoystickAt.x, kJoystickAt.y + 190}),
                                    {.target = &joystick.object(),
                                     .angle = 90,
                                     .trigger = Common::Interface::UITutorialItem::Trigger::OnPress});
  // The rules and the sheep hold the same hint; the sheep dismisses it at the first steering.
  logic.tutorialItem = hint;
  sheep.tutorialItem = hint;
}

}  // namespace a_1_2_2

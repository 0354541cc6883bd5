/*
 * Builds the spelling walk as a tree of nodes and joins its parts through handles. BuildScene
 * makes the root and its GameLogic first, because the later parts are stored in that logic or
 * point back to it. The helpers above it build one letter slot, one floor place, one sheep's pair
 * of animations and the joystick. The flock, the steered sheep and GameLogic end up holding
 * handles to one another, and all three share a single joystick hint. Nothing is moved here: the
 * code places the points and sets the values that the components work from.
 */
#include "activities/letters/a_1_3_2/scene.h"

#include <array>
#include <string>

#include "activities/letters/a_1_3_2/logic/activity_1_3_2.h"
#include "activities/letters/a_1_3_2/logic/floor_letter.h"
#include "activities/letters/a_1_3_2/logic/game_logic.h"
#include "activities/letters/a_1_3_2/logic/item_letter.h"
#include "activities/letters/a_1_3_2/logic/sheep_controller.h"
#include "activities/letters/a_1_3_2/logic/sheep_group_controller.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_texture.h"
#include "framework/interface/text_case_switcher.h"
#include "framework/interface/ui_multiple_label.h"
#include "framework/interface/ui_screen_joystick.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/activity_root.h"
#include "framework/scene/activity_widgets.h"

namespace a_1_3_2 {

namespace {

namespace Kit = Common::Kit;
using Common::Interface::TextCaseSwitcher;
using Logic::Activity_1_3_2;

namespace depth {
// The gaps leave room for parts stacked on a base depth: the flock uses kFlock + 1 to kFlock + 3,
// so 11 to 13, and must stay under kSheep at 14. The picture uses kFrame + 1 = 17, just below the
// slots at 18. Check these sums before moving a value.
constexpr int kTile = 2;
constexpr int kFloorLetter = 4;
constexpr int kFlock = 10;
constexpr int kSheep = 14;
constexpr int kFrame = 16;
constexpr int kSlot = 18;
constexpr int kSlotLetter = 20;
constexpr int kJoystick = 24;
}  // namespace depth

// In and out share the same x, so the picture's path between them is vertical.
constexpr engine::Vec2 kPictureIn{-720, 290};
constexpr engine::Vec2 kPictureOut{-720, 900};
constexpr float kPictureSize = 240;
constexpr engine::Vec2 kLocutionAt{-470, 290};
constexpr engine::Vec2 kHeaderAt{150, 320};
// A cell is 15 units wider than a slot, which is the gap between two neighbouring letters.
constexpr float kSlotCell = 135;
constexpr float kSlotSize = 120;
constexpr engine::Vec2 kCounterAt{830, 330};
// The floor: two rows of six places.
constexpr std::array<float, 6> kFloorX{-650, -350, -50, 250, 550, 850};
// Rows lie 220 apart and columns 300 apart, so tiles of 130 leave 90 free between the rows and 170
// between the columns for the sheep to pass.
constexpr std::array<float, 2> kFloorY{90, -130};
constexpr float kTileSize = 130;
// Smaller than the tile by 15 on each side, so the sheep has to step a little way onto a tile
// before its letter is touched.
constexpr float kFloorTrigger = 100;
// Where the steered sheep may walk: its whole picture stays within these corners.
constexpr engine::Vec2 kWalkTopLeft{-800, 190};
// With a picture of 150, the sheep's centre can range over x from -725 to 875 and y from 115 to
// -175. The outermost places, at x -650 and 850 and y 90 and -130, lie inside that range; moving
// the floor or enlarging the sheep must keep it so.
constexpr engine::Vec2 kWalkBottomRight{950, -250};
// The flock's lane, below the floor, from off the screen on the left to off it on the right.
constexpr float kLaneY = -400;
// These are positions of the flock's own node, which is also its leading sheep. The others trail
// to the left and the steered sheep is 170 ahead, so with the node at -1450 the steered sheep is
// at -1280, and with the node at 1500 the last of the flock is at 1270.
constexpr float kFlockOutLeft = -1450;
constexpr float kFlockStands = -560;
constexpr float kFlockOutRight = 1500;
constexpr float kFlockSpacing = 115;
constexpr float kFlockSize = 130;
constexpr float kTargetX = 170;
// Between the two rows and between the first two columns. The collider of radius 45 covers y from
// -65 to 25 there, while the letter triggers cover 40 to 140 and -180 to -80, so the sheep touches
// no letter when it starts.
constexpr engine::Vec2 kSheepStart{-500, -20};
constexpr float kSheepSize = 150;
constexpr float kSheepRadius = 45;
constexpr engine::Vec2 kJoystickAt{800, -400};
constexpr float kJoystickSize = 240;
constexpr float kKnobSize = 110;
constexpr int kRunFrames = 6;
constexpr int kStandFrames = 4;
constexpr int kRunFps = 14;
constexpr int kStandFps = 4;
constexpr float kReturnDelay = 2.5f;

// Fills in one slot of the header. It runs for each slot the template creates, so everything it
// adds belongs to that slot, apart from the clip, which is shared.
void BuildSlot(engine::Object& slot, const std::shared_ptr<engine::AudioClip>& chime) {
  slot.AddComponent<engine::UIWidget>().SetDimensions(static_cast<int>(kSlotSize),
                                                      static_cast<int>(kSlotSize));
  Kit::AddSprite(Kit::Node(slot, "Background"),
                 {.sprite = "Header/Slot", .depth = depth::kSlot, .size = {kSlotSize, kSlotSize}});
  engine::Object& effect = Kit::Node(slot, "Effect", {38, 38});
  Kit::AddSprite(effect, {.sprite = "misc/star", .depth = depth::kSlotLetter + 1, .size = {60, 60}});
  // The star starts hidden; ItemLetter receives it below as its effect.
  effect.SetActive(false);
  const Kit::LabelDef def{
      .fontSize = 90, .width = 110, .height = 110, .bold = true, .depth = depth::kSlotLetter};
  auto& upper = Kit::AddLabel(Kit::Node(slot, "Upper"), def);
  auto& lower = Kit::AddLabel(Kit::Node(slot, "Lower"), def);
  // Both labels sit on the same spot with the same size, and each is tied to its letter case, so a
  // change of case doesn't shift the letter.
  auto& pair = slot.AddComponent<Common::Interface::UIMultipleLabel>();
  pair.labelUp = {TextCaseSwitcher::Case::Upper, upper};
  pair.labelDown = {TextCaseSwitcher::Case::Lower, lower};
  auto& item = slot.AddComponent<Logic::ItemLetter>();
  item.letterLabel = pair;
  item.effect = effect;
  item.audioSource = Kit::AddAudioSource(slot, {.clip = chime});
}

// Makes one place of the floor: the tile is fixed on the outer node, while the trigger, the sound
// and the letter belong to a child node. The hint hangs on the place, 120 above its centre, and
// not on the letter object it points at. The name is padded to two digits: 1 gives "Place_01" and
// 12 gives "Place_12".
Logic::FloorLetter& BuildFloorPlace(engine::Object& floor, int n, engine::Vec2 at,
                                    const std::shared_ptr<engine::AudioClip>& success) {
  engine::Object& place =
      Kit::Node(floor, std::string(n < 10 ? "Place_0" : "Place_") + std::to_string(n), at);
  Kit::AddSprite(place, {.sprite = "Floor/Tile", .depth = depth::kTile, .size = {kTileSize, kTileSize}});
  engine::Object& letterObject = Kit::Node(place, std::string(Logic::FloorLetter::kObjectName));
  Kit::AddBoxCollider(letterObject, {.size = {kFloorTrigger, kFloorTrigger}, .isTrigger = true});
  Kit::AddAudioSource(letterObject, {.clip = success});
  auto& letter = letterObject.AddComponent<Logic::FloorLetter>();
  letter.floorLabel = Kit::AddLabel(
      Kit::Node(letterObject, "Letter"),
      {.fontSize = 84, .width = 110, .height = 110, .bold = true, .depth = depth::kFloorLetter});
  letter.tutorialItem = Kit::AddTutorialHint(
      Kit::Node(place, "Hint", {0, 120}),
      {.target = &letterObject, .angle = 90, .trigger = Common::Interface::UITutorialItem::Trigger::None});
  return letter;
}

// Gives an object one picture and two animations that both draw into it. The caller chooses the
// ids, because the flock and the steered sheep each have constants of their own for running and
// standing; they must match what the controller on that object asks for. The first standing frame
// is the picture until an animation changes it.
engine::UITexture& AddRunAndStand(engine::Object& object, Kit::SceneFiles& files, float size, int depth,
                                  int runId, int standId) {
  engine::UITexture& picture =
      Kit::AddTexture(object, {.texture = files.Picture(Kit::FramePicture("sheep/", "stand", 1)),
                               .depth = depth,
                               .size = {size, size}});
  Kit::AddFrameAnimation(
      object, picture, files,
      {.name = "run", .frames = kRunFrames, .id = runId, .fps = kRunFps, .loops = -1, .snap = false});
  Kit::AddFrameAnimation(
      object, picture, files,
      {.name = "stand", .frames = kStandFrames, .id = standId, .fps = kStandFps, .loops = -1, .snap = false});
  object.AddComponent<Common::Logic::SheepAnimationController>();
  return picture;
}

// The base and the knob are separate sprites, with the knob one depth higher and as a child node,
// so it can move while the base stays. The joystick starts out of sight, and the caller gets it
// back to hand to the sheep and the flock.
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
  joystick.startsVisible = false;
  return joystick;
}

}  // namespace

// Must run from top to bottom: a part is linked once both ends exist, so the walking corners come
// before the sheep, and the sheep and the flock before the joystick and hint they share.
void BuildScene(engine::World& world, engine::Scene& scene) {
  auto root = Kit::BuildActivityRoot<Activity_1_3_2>(world, scene, kActivity);
  Activity_1_3_2& activity = root.activity;
  activity.selectorReturnDelay = kReturnDelay;
  auto& logic = root.root.AddComponent<Logic::GameLogic>();

  // The word's picture, sliding in from above, and its speak button.
  engine::Object& picture = Kit::Node(root.ui, "Picture", kPictureOut);
  // The frame is 40 larger than the picture, which leaves a border of 20 on each side.
  Kit::AddSprite(
      picture,
      {.sprite = "Word/Frame", .depth = depth::kFrame, .size = {kPictureSize + 40, kPictureSize + 40}});
  auto& frame = picture.AddComponent<Logic::ItemTexture>();
  frame.texture = Kit::AddTexture(Kit::Node(picture, "Image"),
                                  {.depth = depth::kFrame + 1, .size = {kPictureSize, kPictureSize}});
  // The two points are children of root.ui like the picture itself, so their positions can be
  // compared with its own without conversion.
  frame.inPoint = Kit::Node(root.ui, "PictureIn", kPictureIn);
  frame.outPoint = Kit::Node(root.ui, "PictureOut", kPictureOut);
  logic.itemTexture = frame;
  logic.locutionButton = Kit::AddLocutionButton(Kit::Node(root.ui, "Locution", kLocutionAt));

  // The header: one slot a letter, pooled.
  engine::Object& header = Kit::Node(root.ui, "Header", kHeaderAt);
  logic.grid = Kit::AddGrid(
      header, {.cellWidth = kSlotCell, .cellHeight = kSlotCell, .pivot = engine::UIWidget::Pivot::Center});
  auto& slots = header.AddComponent<Logic::LetterManager>();
  const auto chime = root.files.SharedClip("audios/star");
  // The template may run long after BuildScene has returned, so it captures the clip by value and
  // keeps it alive. A new slot takes the layer of its parent, if it has one.
  slots.itemTemplate = engine::Prefab{"Slot", [chime](engine::Object& slot) {
                                        if (const engine::Object* owner = slot.parent())
                                          slot.layer = owner->layer;
                                        BuildSlot(slot, chime);
                                      }};
  logic.letterManager = slots;
  auto& switcher = header.AddComponent<TextCaseSwitcher>();
  switcher.defaultCase = TextCaseSwitcher::Case::Upper;
  logic.caseSwitcher = switcher;

  // The floor.
  engine::Object& floor = Kit::Node(root.ui, "Floor");
  const auto success = root.files.SharedClip("audios/pick");
  int n = 0;
  // The rows are the outer loop, so places 1 to 6 are the upper row and 7 to 12 the lower one:
  // Place_08 stands at x -350, y -130. The list in GameLogic has the same order, starting at index
  // 0.
  for (const float y : kFloorY) {
    for (const float x : kFloorX)
      logic.floorLetterList.emplace_back(&BuildFloorPlace(floor, ++n, {x, y}, success));
  }

  // The walking area, and the flock's lane with its three points.
  engine::Object& walk = Kit::Node(root.ui, "Walk");
  engine::Object& topLeft = Kit::Node(walk, "TopLeft", kWalkTopLeft);
  engine::Object& bottomRight = Kit::Node(walk, "BottomRight", kWalkBottomRight);
  // The flock's node starts at the left end of its lane and is its own sheepContainer, so moving
  // this one node carries all the sheep below it.
  engine::Object& flockObject = Kit::Node(root.ui, "Flock", {kFlockOutLeft, kLaneY});
  auto& flock = flockObject.AddComponent<Logic::SheepGroupController>();
  flock.sheepContainer = flockObject;
  flock.gameLogic = logic;
  flock.boundary = walk;
  // The order matters, since the flock finds its points by index: 0 is off to the left, 1 is where
  // it stands, 2 is off to the right. The size of the list before each insertion gives the name,
  // from "Point_0" to "Point_2".
  for (const float x : {kFlockOutLeft, kFlockStands, kFlockOutRight}) {
    flock.points.emplace_back(
        &Kit::Node(root.ui, "Point_" + std::to_string(flock.points.size()), {x, kLaneY}));
  }
  flock.sheepStartPoint = Kit::Node(walk, "SheepStart", kSheepStart);
  // The three sheep stand at x 0, -115 and -230 in the flock, with depths 13, 12 and 11, so their
  // depth falls from front to back. Their jump delays of 0, 0.08 and 0.16 seconds make a jump
  // ripple backwards through the flock.
  for (int i = 0; i < 3; ++i) {
    engine::Object& member =
        Kit::Node(flockObject, "Sheep_" + std::to_string(i + 1), {-kFlockSpacing * static_cast<float>(i), 0});
    AddRunAndStand(member, root.files, kFlockSize, depth::kFlock + 3 - i,
                   Logic::SimpleSheepController::kRunLeftRight, Logic::SimpleSheepController::kStop);
    auto& simple = member.AddComponent<Logic::SimpleSheepController>();
    simple.jumpDelay = 0.08f * static_cast<float>(i);
  }
  // An empty node that marks the steered sheep's place in the flock, ahead of the leader. It moves
  // with the flock, so it stays the right spot to come back to wherever the flock is.
  engine::Object& target = Kit::Node(flockObject, "Target", {kTargetX, 0});
  flock.target = target;

  // The steered sheep, in the flock until it walks out.
  engine::Object& sheepObject = Kit::Node(target, "Sheep");
  engine::UITexture& sheepPicture =
      AddRunAndStand(sheepObject, root.files, kSheepSize, depth::kSheep,
                     Logic::SheepController::kRunAnimation, Logic::SheepController::kStandAnimation);
  // A trigger like those of the floor letters, so the two overlap without pushing each other.
  Kit::AddCircleCollider(sheepObject, {.radius = kSheepRadius, .isTrigger = true});
  auto& sheep = sheepObject.AddComponent<Logic::SheepController>();
  sheep.activity = &activity;
  sheep.uiTexture = sheepPicture;
  sheep.limitTopLeft = topLeft;
  sheep.limitBottomRight = bottomRight;
  sheep.bleatAudioSource = Kit::AddAudioSource(sheepObject, {.clip = root.files.Clip("bleat")});
  // The steps have an object and a looping source of their own, so they can start and stop without
  // cutting off the bleat.
  engine::Object& steps = Kit::Node(sheepObject, "Steps");
  sheep.stepAudioSource = Kit::AddAudioSource(steps, {.clip = root.files.Clip("steps"), .loop = true});
  sheepObject.AddComponent<Logic::SheepCollisionController>().gameLogic = logic;
  flock.sheepController = sheep;
  logic.sheepController = sheep;
  logic.sheepGroupController = flock;

  Common::Interface::UIScreenJoystick& joystick = BuildJoystick(root.ui);
  sheep.screenJoystick = joystick;
  flock.joystick = joystick;
  // One hint, 200 to the left of the joystick, is given to the sheep, the flock and GameLogic
  // alike. They share its state, so hiding it through one of them hides it for the others too.
  auto& hint = Kit::AddTutorialHint(Kit::Node(root.ui, "JoystickHint", {kJoystickAt.x - 200, kJoystickAt.y}),
                                    {.target = &joystick.object(),
                                     .angle = 180,
                                     .trigger = Common::Interface::UITutorialItem::Trigger::OnPress});
  sheep.tutorialItem = hint;
  flock.tutorialItem = hint;
  logic.uiTutorialItem = hint;

  engine::Object& counterObject = Kit::Node(root.ui, "Counter", kCounterAt);
  logic.uiCounter = Kit::AddCounter(counterObject, activity);
  logic.counterAudio = Kit::AddAudioSource(counterObject, {.clip = root.files.SharedClip("audios/good")});
  logic.animatedText = Kit::AddAnimatedText(Kit::Node(root.ui, "AnimatedText", {0, 60}),
                                            {.clip = root.files.SharedClip("audios/complete")});
}

}  // namespace a_1_3_2

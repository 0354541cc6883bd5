/*
 * Turns a table of level descriptions into scene objects. Levels() holds the numbers; BuildScene
 * makes the activity root and the tray, builds one walk controller from the whole table, then has
 * BuildLevel build each entry with it. BuildLevel hands the finished objects to a Logic::Level
 * component and leaves the level switched off. Platforms, gaps, walk keys and cageTop share one
 * coordinate frame, measured from kGround in steps of kCell, so moving a platform means moving the
 * others with it.
 */
#include "activities/feelings/a_6_2_2/scene.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "activities/feelings/a_6_2_2/logic/activity_6_2_2.h"
#include "activities/feelings/a_6_2_2/logic/level.h"
#include "activities/feelings/a_6_2_2/logic/piece.h"
#include "activities/feelings/a_6_2_2/logic/sheep_controller.h"
#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_panel.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/activity_root.h"
#include "framework/scene/activity_widgets.h"

namespace a_6_2_2 {

namespace {

namespace Kit = Common::Kit;
using Logic::Activity_6_2_2;
using Logic::Piece;

// The return waits for the banner.
constexpr float kReturnDelay = 3.2f;

constexpr float kCell = 100;
constexpr float kGround = -180;  // the top of the path's lowest ground
constexpr float kBottom = -560;
constexpr float kGrass = 34;
constexpr float kSheepSize = 180;
constexpr float kSheepLift = 72;  // from the ground to the sheep's centre
// The first key of each walk and the sheep's starting position both use this x, so the sheep does
// not jump when its clip begins.
constexpr float kStartX = -820;
constexpr float kEndX = 620;
constexpr float kCageX = 790;
constexpr engine::Vec2 kCageSize{220, 230};
constexpr float kCageTime = 3.3f;  // the door opens, then the two hop
constexpr int kWalkFrames = 6;
constexpr int kHappyFrames = 6;
constexpr int kSadFrames = 8;

namespace depth {
// These are drawing orders, not heights: depth::kGround is 2, while the kGround above is a y of
// -180. AddPlatform also uses kGround + 1 for the surface strip and the cage door uses kCage + 1,
// so those next values are taken.
constexpr int kGround = 2;
constexpr int kArea = 4;
constexpr int kSheep = 8;
constexpr int kCage = 10;
constexpr int kTray = 1;
constexpr int kBlockPanel = 20;
constexpr int kHint = 40;
constexpr int kCounter = 30;
constexpr int kTextPanel = 60;
}  // namespace depth

struct Platform {
  float x0, x1, top;
};
// A gap's y is its floor plus half the block's height: a column two cells high that stands on G
// has its centre at G + 100.
struct Gap {
  Piece::PieceId id;
  Piece::PieceDimensions dimensions;
  float x, y;  // the centre of the gap
};
struct Block {
  Piece::PieceId id;
  Piece::PieceDimensions dimensions;
  float x, y;  // its home
};
// top is the ground under the sheep, not the sheep's centre; WalkController adds kSheepLift to it.
struct Key {
  float time, x, top;
};
struct LevelDef {
  std::vector<Platform> platforms;
  std::vector<Platform> water;
  std::vector<Gap> gaps;
  std::vector<Block> blocks;
  std::vector<Key> walk;
  // Equals the top of the last walk key, so both sheep end on the same ground.
  float cageTop;
};

using Id = Piece::PieceId;
using Dims = Piece::PieceDimensions;

// ThreeXOne gives 300 by 100. Gaps and blocks both take their sprite and collider size from here,
// so a block covers its gap exactly. A value outside the four enumerators counts as one cell, as
// it does in Kind.
engine::Vec2 Size(Dims dimensions) {
  switch (dimensions) {
    case Dims::OneXOne:
      return {kCell, kCell};
    case Dims::OneXTwo:
      return {kCell, 2 * kCell};
    case Dims::ThreeXOne:
      return {3 * kCell, kCell};
    case Dims::OneXThree:
      return {kCell, 3 * kCell};
  }
  return {kCell, kCell};
}

// The stem of a sprite name that BuildLevel completes: ThreeXOne leads to "Blocks/bridge" for the
// block and "Blocks/bridge_gap" for its gap.
const char* Kind(Dims dimensions) {
  switch (dimensions) {
    case Dims::OneXOne:
      return "box";
    case Dims::OneXTwo:
      return "stairs2";
    case Dims::ThreeXOne:
      return "bridge";
    case Dims::OneXThree:
      return "stairs3";
  }
  return "box";
}

// Three paths: boxes fill holes, planks bridge water, stone columns make steps up.
std::vector<LevelDef> Levels() {
  // In the first level the hole from -500 to -400 has its floor at G - 100, so the box centred at
  // G - 50 fills it up to G; the plank centred at 50 is 300 wide and spans the water from -100 to
  // 200. In the second, the column centred at G + 100 is 200 high and ends level with the next
  // platform at G + 200. Every gap has a block of the same id and dimensions; the two boxes of the
  // second level share Box_02.
  constexpr float G = kGround;
  // A climb is a hop made of three keys. In the second level the sheep leaves the low ground at x
  // 160, is 50 above the column's top at x 250 and lands on the high ground at x 330. The first
  // level is flat and needs two keys.
  return {
      {.platforms = {{-960, -500, G}, {-500, -400, G - kCell}, {-400, -100, G}, {200, 960, G}},
       .water = {{-100, 200, G - kCell}},
       .gaps = {{Id::Box_01, Dims::OneXOne, -450, G - 50}, {Id::Bridge_01, Dims::ThreeXOne, 50, G - 50}},
       .blocks = {{Id::Box_01, Dims::OneXOne, -650, 250}, {Id::Bridge_01, Dims::ThreeXOne, -320, 250}},
       .walk = {{0, kStartX, G}, {6.5f, kEndX, G}},
       .cageTop = G},
      {.platforms = {{-960, -600, G},
                     {-600, -500, G - kCell},
                     {-500, -200, G},
                     {-200, -100, G - kCell},
                     {-100, 200, G},
                     {200, 300, G},
                     {300, 960, G + 2 * kCell}},
       .water = {},
       .gaps = {{Id::Box_02, Dims::OneXOne, -550, G - 50},
                {Id::Box_02, Dims::OneXOne, -150, G - 50},
                {Id::Stairs_01, Dims::OneXTwo, 250, G + kCell}},
       .blocks = {{Id::Box_02, Dims::OneXOne, -700, 250},
                  {Id::Box_02, Dims::OneXOne, -520, 250},
                  {Id::Stairs_01, Dims::OneXTwo, -300, 230}},
       .walk = {{0, kStartX, G},
                {4.8f, 160, G},
                {5.4f, 250, G + 2 * kCell + 50},
                {5.8f, 330, G + 2 * kCell},
                {7.3f, kEndX, G + 2 * kCell}},
       .cageTop = G + 2 * kCell},
      {.platforms = {{-960, -700, G},
                     {-400, 0, G},
                     {0, 100, G - kCell},
                     {100, 400, G},
                     {400, 500, G},
                     {500, 960, G + 3 * kCell}},
       .water = {{-700, -400, G - kCell}},
       .gaps = {{Id::Bridge_02, Dims::ThreeXOne, -550, G - 50},
                {Id::Box_03, Dims::OneXOne, 50, G - 50},
                {Id::Stairs_02, Dims::OneXThree, 450, G + 1.5f * kCell}},
       .blocks = {{Id::Bridge_02, Dims::ThreeXOne, -620, 260},
                  {Id::Box_03, Dims::OneXOne, -340, 260},
                  {Id::Stairs_02, Dims::OneXThree, -160, 230}},
       .walk = {{0, kStartX, G},
                {5.2f, 360, G},
                {5.8f, 450, G + 3 * kCell + 60},
                {6.2f, 530, G + 3 * kCell},
                {7.4f, kEndX, G + 3 * kCell}},
       .cageTop = G + 3 * kCell},
  };
}

std::string Frame(std::string_view name, int frame) {
  return std::string(name) + "_" + (frame < 10 ? "0" : "") + std::to_string(frame);
}

// The parameter top is a sprite name, p.top a height. Nodes are placed by their centres: for a
// surface at -180 the body is 380 high and sits at y -370.
void AddPlatform(engine::Object& parent, const Platform& p, std::string_view top, std::string_view body) {
  const float width = p.x1 - p.x0;
  const float height = p.top - kBottom;
  Kit::AddSprite(Kit::Node(parent, "Body", {(p.x0 + p.x1) / 2, (p.top + kBottom) / 2}),
                 {.sprite = body, .depth = depth::kGround, .size = {width, height}});
  // The strip lies inside the body, its upper edge on p.top: from -214 to -180 on the lowest
  // ground. The higher depth keeps the body from covering it.
  Kit::AddSprite(Kit::Node(parent, "Top", {(p.x0 + p.x1) / 2, p.top - kGrass / 2}),
                 {.sprite = top, .depth = depth::kGround + 1, .size = {width, kGrass}});
}

// One controller serves all levels. Each level has a trigger, a state and a clip under the same
// name, numbered from 1, and its trigger starts the path from any state. The curves move the sheep
// within its level's root.
engine::AnimatorControllerPtr WalkController(const std::vector<LevelDef>& levels) {
  auto controller = std::make_shared<engine::AnimatorController>("Rundela");
  auto& layer = controller->AddLayer();
  layer.AddState("Idle");
  for (std::size_t n = 0; n < levels.size(); ++n) {
    const std::string name = Logic::RundelaController::TriggerName(static_cast<int>(n) + 1);
    controller->AddTrigger(name);
    auto clip = std::make_shared<engine::AnimationClip>(name);
    std::vector<engine::Keyframe> xs, ys;
    for (const Key& key : levels[n].walk) {
      xs.push_back({key.time, key.x});
      ys.push_back({key.time, key.top + kSheepLift});
    }
    clip->SetCurve("", "localPosition.x", xs);
    clip->SetCurve("", "localPosition.y", ys);
    layer.AddState(name, clip);
    layer.AddAnyStateTransition(name).If(name);
  }
  return controller;
}

// Runs on the child Body, apart from the path animator on its parent, so the frames can change
// while the parent moves. The bool Walk switches both ways.
engine::AnimatorControllerPtr LegsController() {
  auto controller = std::make_shared<engine::AnimatorController>("Legs");
  controller->AddBool("Walk");
  auto& layer = controller->AddLayer();
  std::vector<std::string> walk;
  for (int f = 1; f <= kWalkFrames; ++f) walk.push_back(Frame("Rundela/walk", f));
  layer.AddSpriteState("Stand", {Frame("Rundela/stand", 1)}, 10).AddTransition("Walk").If("Walk");
  layer.AddSpriteState("Walk", walk, 10).AddTransition("Stand").IfNot("Walk");
  return controller;
}

// One way only: Free has no transition back, so clearing the bool later does not return the sheep
// to Caged.
engine::AnimatorControllerPtr CagedController() {
  auto controller = std::make_shared<engine::AnimatorController>("Drusela");
  controller->AddBool("Free");
  auto& layer = controller->AddLayer();
  std::vector<std::string> sad, happy;
  for (int f = 1; f <= kSadFrames; ++f) sad.push_back(Frame("Drusela/sad", f));
  for (int f = 1; f <= kHappyFrames; ++f) happy.push_back(Frame("Drusela/happy", f));
  layer.AddSpriteState("Caged", sad, 6).AddTransition("Free").If("Free");
  layer.AddSpriteState("Free", happy, 10);
  return controller;
}

// "Door" has to match the name of the cage's child in BuildLevel. The door rises by its own
// height, 230, until 0.8; the repeated last key holds it there and stretches the clip to 3.3.
engine::AnimationClipPtr CageClip() {
  auto clip = std::make_shared<engine::AnimationClip>("Open");
  clip->SetCurve("Door", "localPosition.y", {{0, 0}, {0.8f, kCageSize.y}, {kCageTime, kCageSize.y}});
  return clip;
}

// id counts from 0, while the object's name and the walk trigger count from 1: id 0 builds
// "Level1".
void BuildLevel(engine::Object& parent, Kit::SceneFiles& files, const LevelDef& def, int id,
                const engine::AnimatorControllerPtr& walk) {
  engine::Object& object = Kit::Node(parent, "Level" + std::to_string(id + 1));
  engine::Object& root = Kit::Node(object, "Root");
  for (const Platform& p : def.platforms)
    AddPlatform(Kit::Node(root, "Ground"), p, "Ground/grass", "Ground/earth");
  for (const Platform& w : def.water)
    AddPlatform(Kit::Node(root, "Water"), w, "Ground/waves", "Ground/water");

  engine::Object& drops = Kit::Node(root, "Gaps");
  for (std::size_t i = 0; i < def.gaps.size(); ++i) {
    const Gap& gap = def.gaps[i];
    engine::Object& area = Kit::Node(drops, "Gap" + std::to_string(i + 1), {gap.x, gap.y});
    Kit::AddSprite(area, {.sprite = std::string("Blocks/") + Kind(gap.dimensions) + "_gap",
                          .depth = depth::kArea,
                          .size = Size(gap.dimensions)});
    // The collider starts off, so the gap catches nothing until it is switched on; its sprite is
    // there from the start.
    Kit::AddBoxCollider(area, {.size = Size(gap.dimensions), .enabled = false});
    auto& drop = area.AddComponent<Logic::DropArea>();
    drop.id = gap.id;
    drop.dimensions = gap.dimensions;
  }

  // Rundela walks the path; Drusela waits in the cage at its end.
  engine::Object& rundela = Kit::Node(root, "Rundela", {kStartX, kGround + kSheepLift});
  engine::Object& body = Kit::Node(rundela, "Body");
  Kit::AddSprite(
      body, {.sprite = Frame("Rundela/stand", 1), .depth = depth::kSheep, .size = {kSheepSize, kSheepSize}});
  auto& legs = body.AddComponent<engine::Animator>();
  legs.SetController(LegsController());
  rundela.AddComponent<engine::Animator>().SetController(walk);
  Kit::AddAudioSource(rundela, {.clip = files.Clip("walk"), .loop = true});
  auto& walker = rundela.AddComponent<Logic::RundelaController>();
  walker.walkAnimator = legs;

  // The cage stands on cageTop, so its centre is 115 higher. Drusela is placed from that centre,
  // at 72 - 115 = -43, which comes to 72 above the ground, the same height as Rundela.
  engine::Object& cage = Kit::Node(root, "Cage", {kCageX, def.cageTop + kCageSize.y / 2});
  engine::Object& drusela = Kit::Node(cage, "Drusela", {0, kSheepLift - kCageSize.y / 2});
  Kit::AddSprite(
      drusela, {.sprite = Frame("Drusela/sad", 1), .depth = depth::kSheep, .size = {kSheepSize, kSheepSize}});
  drusela.AddComponent<engine::Animator>().SetController(CagedController());
  drusela.AddComponent<Logic::DruselaController>();
  Kit::AddSprite(Kit::Node(cage, "Frame"),
                 {.sprite = "Cage/frame", .depth = depth::kCage, .size = kCageSize});
  Kit::AddSprite(Kit::Node(cage, "Door"),
                 {.sprite = "Cage/door", .depth = depth::kCage + 1, .size = kCageSize});
  auto& animation = cage.AddComponent<engine::Animation>();
  // The door has to stay shut until code opens it, through the cageAnimation handle given to Level
  // below.
  animation.playAutomatically = false;
  animation.clip = CageClip();
  Kit::AddAudioSource(cage, {.clip = files.Clip("cage")});

  engine::Object& blocks = Kit::Node(root, "Blocks");
  for (std::size_t i = 0; i < def.blocks.size(); ++i) {
    const Block& block = def.blocks[i];
    engine::Object& piece = Kit::Node(blocks, "Block" + std::to_string(i + 1), {block.x, block.y});
    piece.AddComponent<engine::UIPanel>().SetDepth(depth::kBlockPanel);
    Kit::AddSprite(
        piece, {.sprite = std::string("Blocks/") + Kind(block.dimensions), .size = Size(block.dimensions)});
    Kit::AddBoxCollider(piece, {.size = Size(block.dimensions)});
    auto& drag = piece.AddComponent<Logic::DragPiece>();
    drag.id = block.id;
    drag.dimensions = block.dimensions;
    // One hint in the whole scene, 50 + 70 = 120 above the centre of the first level's first
    // block. The other blocks get no dropTutorialItem from here.
    if (id == 0 && i == 0) {
      engine::Object& hint = Kit::Node(piece, "Hint", {0, Size(block.dimensions).y / 2 + 70});
      drag.dropTutorialItem =
          Kit::AddTutorialHint(hint, {.target = &piece,
                                      .angle = 90,
                                      .depth = depth::kHint,
                                      .trigger = Common::Interface::UITutorialItem::Trigger::None});
    }
  }

  auto& level = object.AddComponent<Logic::Level>();
  level.id = id;
  level.sheep = walker;
  level.cageAnimation = animation;
  level.root = root;
  level.dragRoot = blocks;
  level.dropRoot = drops;
  object.SetActive(false);
}

}  // namespace

void BuildScene(engine::World& world, engine::Scene& scene) {
  auto root = Kit::BuildActivityRoot<Activity_6_2_2>(world, scene, kActivity);
  Activity_6_2_2& activity = root.activity;
  activity.selectorReturnDelay = kReturnDelay;
  // The drop sound plays on the activity's own object.
  Kit::AddAudioSource(root.root);
  activity.dropClip = root.files.SharedClip("audios/drop");
  activity.okClip = root.files.SharedClip("audios/good");

  engine::Object& view = Kit::Node(root.ui, "SceneView");
  activity.sceneView = view;
  // The tray spans x -850 to 10 and y 65 to 445, and every block's home lies inside it: the
  // tallest, 300 high at y 230, reaches from 80 to 380.
  engine::Object& tray = Kit::Node(view, "Tray", {-420, 255});
  Kit::AddSprite(tray, {.sprite = "dialog/panel",
                        .depth = depth::kTray,
                        .size = {860, 380},
                        .color = {1, 1, 1, 0.55f},
                        .type = engine::UISprite::Type::Sliced});
  activity.dragBackground = tray;
  engine::Object& levels = Kit::Node(view, "Levels");
  activity.levelsRoot = levels;
  const std::vector<LevelDef> defs = Levels();
  // Triggers are numbered by position in defs, and the loop below passes the same position as id,
  // so both have to go through the same list in the same order.
  const auto walk = WalkController(defs);
  for (std::size_t n = 0; n < defs.size(); ++n)
    BuildLevel(levels, root.files, defs[n], static_cast<int>(n), walk);
  activity.camTargetPos = {kCageX - 100, kGround + 150};
  activity.camSize = 0.5f;

  // Between the tray and the cage, clear of both in every level.
  engine::Object& counter = Kit::Node(root.ui, "Counter", {250, 370});
  counter.AddComponent<engine::UIPanel>().SetDepth(depth::kCounter);
  activity.counter = Kit::AddCounter(counter, activity);

  engine::Object& text = Kit::Node(root.ui, "EndText", {0, 100});
  // At 60 this panel is ordered over the counter's 30 and the blocks' 20.
  text.AddComponent<engine::UIPanel>().SetDepth(depth::kTextPanel);
  activity.animatedText =
      Kit::AddAnimatedText(text, {.fontSize = 150, .clip = root.files.SharedClip("audios/complete")});
}

}  // namespace a_6_2_2

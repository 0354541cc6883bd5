/*
 * Builds the activity's object tree and wires it to the activity's logic. BuildScene makes the
 * root first, since it supplies the activity, the UI node and the file loader that the other
 * builders use. The grids, counter, sheep and final text are then added under the UI node, and the
 * widgets and controllers made for them are stored in the activity's fields. A flag passed from
 * Grid to Square decides whether a square is a plain picture or one with a collider, a cross and a
 * hint.
 */
#include "activities/puzzles/a_4_2_2/scene.h"

#include <string>
#include <utility>

#include "activities/puzzles/a_4_2_2/interface/square_controller.h"
#include "activities/puzzles/a_4_2_2/logic/activity_4_2_2.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_texture.h"
#include "framework/interface/sheep_animation_controller.h"
#include "framework/interface/ui_animated_text.h"
#include "framework/interface/ui_counter.h"
#include "framework/interface/ui_texture_animation.h"
#include "framework/interface/ui_tutorial_item.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/activity_root.h"

namespace a_4_2_2 {

namespace {

namespace Kit = Common::Kit;
using Logic::Activity_4_2_2;

// Also the number of rows, because kSquares is its square. Square() centres the cells with a
// literal 1, which fits three columns and rows only, so a change here needs a change there.
constexpr int kColumns = 3;
constexpr int kSquares = kColumns * kColumns;
constexpr float kSquareSize = 200;
// The step between square centres, which leaves 25 between squares 200 wide. A grid is 2 * 225 +
// 200 = 650 wide, so grids centred at -370 and 370 end at -45 and 45, with 90 between them.
constexpr float kCell = 225;
constexpr float kPictureSize = 160;
constexpr engine::Vec2 kLeftGridAt{-370, -30};
constexpr engine::Vec2 kRightGridAt{370, -30};
constexpr engine::Vec2 kCounterAt{-850, 280};
constexpr engine::Vec2 kSheepAt{830, -370};
constexpr engine::Vec2 kTextAt{0, 0};
// A found square: the level's green.
constexpr engine::Color kOkColor{0.55f, 0.85f, 0.45f, 1};
constexpr engine::Color kPlateColor{1, 1, 1, 1};
constexpr float kReturnDelay = 3;  // the pop-up (1 s in, 1 s held, 1 s out) ends before the selector shows

namespace depth {
constexpr int kPlate = 10;
constexpr int kPicture = 12;
constexpr int kCross = 14;
// The arrow's centre is 150 to the right of its square's centre, already over the next square of
// the row, whose left edge is at 125. Its depth therefore has to be above that square's plate,
// picture and cross.
constexpr int kHint = 40;
// The counter takes 30, 31 and 32 for its background, border and label. The sheep can share 30
// because it stands at the other side of the screen.
constexpr int kCounter = 30;
constexpr int kSheep = 30;
constexpr int kText = 60;
}  // namespace depth

// The name and frame count decide which picture files Animation() loads, so they must match the
// files in the sheep folder. The id is what tells the two animations on the sheep's node apart.
struct SheepAnimation {
  int id;
  const char* name;
  int frames;
  int loopCount;
};
// At the 10 frames a second set in Animation(), one pass takes 0.6 s here and 0.4 s for the four
// frames of kSad.
constexpr SheepAnimation kHappy{Activity_4_2_2::kCelebration, "happy", 6, 2};
constexpr SheepAnimation kSad{Activity_4_2_2::kSad, "squash", 4, 2};

// Indexes run row by row from the corner with the smallest x and the largest y. Index 0 lands at
// (-225, 225), index 4 at (0, 0) and index 5, in column 2 of row 1, at (225, 0).
engine::Object& Square(engine::Object& grid, int index, bool right) {
  const float x = static_cast<float>(index % kColumns - 1) * kCell;
  const float y = static_cast<float>(1 - index / kColumns) * kCell;
  engine::Object& node = Kit::Node(grid, "Square" + std::to_string(index), {x, y});
  auto& widget = node.AddComponent<engine::UIWidget>();
  widget.SetDimensions(static_cast<int>(kSquareSize), static_cast<int>(kSquareSize));
  auto& plate = Kit::AddSprite(Kit::Node(node, "Background"), {.sprite = "dialog/panel",
                                                               .depth = depth::kPlate,
                                                               .size = {kSquareSize, kSquareSize},
                                                               .color = kPlateColor,
                                                               .type = engine::UISprite::Type::Sliced});
  // No texture is given at this point; the empty widget is handed to the square's controller as
  // myTexture.
  auto& picture = Kit::AddTexture(Kit::Node(node, "Picture"),
                                  {.depth = depth::kPicture, .size = {kPictureSize, kPictureSize}});
  // A left square is finished here, so it has no collider, cross or hint. The same index goes into
  // `position` on both sides, which lets a left and a right square be matched by place.
  if (!right) {
    auto& square = node.AddComponent<Interface::SquareController>();
    square.position = index;
    square.myTexture = picture;
    return node;
  }
  // The collider covers the whole plate and no more, so the strips of 25 between squares belong to
  // no square.
  Kit::AddBoxCollider(node, {.size = {kSquareSize, kSquareSize}});
  auto& cross =
      Kit::AddSprite(Kit::Node(node, "Cross"), {.sprite = "menu/button_close", .depth = depth::kCross});
  // The hint's arrow is drawn pointing left, at the square.
  engine::Object& hintNode = Kit::Node(node, "Hint", {kSquareSize / 2 + 50, 0});
  Kit::AddSprite(hintNode, {.sprite = "menu/arrow_white", .depth = depth::kHint});
  auto& hint = hintNode.AddComponent<Common::Interface::UITutorialItem>();
  hint.SetTarget(&node);
  hint.moveAxis = Common::Interface::UITutorialItem::Axis::X;
  hint.moveOffset = 30;
  // The right controller gets references to the parts built above, which is why it is added last.
  auto& square = node.AddComponent<Interface::RightSquareController>();
  square.position = index;
  square.myTexture = picture;
  square.background = plate;
  square.cross = cross;
  square.okColor = kOkColor;
  square.tutorialItem = hint;
  return node;
}

// Squares are created in index order, so the order of the grid's children is also the order of
// their positions.
engine::Object& Grid(engine::Object& parent, const std::string& name, engine::Vec2 at, bool right) {
  engine::Object& grid = Kit::Node(parent, name, at);
  for (int i = 0; i < kSquares; ++i) Square(grid, i, right);
  return grid;
}

// The component goes on `node` but changes the texture of `widget`, which may sit on a child. That
// lets several animations live on one node, each with its own target and id.
Common::Interface::UITextureAnimation& Animation(engine::Object& node, engine::UITexture& widget,
                                                 const SheepAnimation& def, Kit::SceneFiles& files) {
  auto& animation = node.AddComponent<Common::Interface::UITextureAnimation>();
  animation.id = def.id;
  animation.target = widget;
  animation.fps = 10;
  animation.loop = true;
  animation.loopCount = def.loopCount;
  for (int frame = 1; frame <= def.frames; ++frame) {
    // File numbers start at 1 and have two digits: frame 3 of "happy" is sheep/happy_03.png. From
    // 10 on, no zero is added.
    const std::string number = (frame < 10 ? "0" : "") + std::to_string(frame);
    animation.textures.push_back(files.Picture(std::string("sheep/") + def.name + "_" + number + ".png"));
  }
  return animation;
}

// Both animations and their controller sit on the same Sheep node, while the still and the sad
// picture are separate children, each the target of one animation.
void BuildSheep(engine::Object& parent, Activity_4_2_2& activity, Kit::SceneFiles& files) {
  engine::Object& node = Kit::Node(parent, "Sheep", kSheepAt);
  auto& normal = Kit::AddTexture(Kit::Node(node, "Normal"),
                                 {.texture = files.Picture("sheep/still.png"), .depth = depth::kSheep});
  auto& sad = Kit::AddTexture(Kit::Node(node, "Sad"),
                              {.texture = files.Picture("sheep/sad.png"), .depth = depth::kSheep});
  // The two pictures share one place and one depth, so the sad one starts hidden and the still one
  // is what shows first.
  sad.object().SetActive(false);
  Animation(node, normal, kHappy, files);
  Animation(node, sad, kSad, files);
  activity.sheepController = node.AddComponent<Common::Logic::SheepAnimationController>();
  activity.sheepTexture = normal;
  activity.lastUnhappyTexture = sad;
}

// The link goes both ways: the counter knows its activity and the activity its counter, so both
// must be set.
void BuildCounter(engine::Object& parent, Activity_4_2_2& activity) {
  engine::Object& node = Kit::Node(parent, "Counter", kCounterAt);
  auto& counter = node.AddComponent<Common::Interface::UICounter>();
  counter.activity = activity;
  counter.background = Kit::AddSprite(Kit::Node(node, "Background"),
                                      {.sprite = "counter/background", .depth = depth::kCounter});
  counter.border =
      Kit::AddSprite(Kit::Node(node, "Border"), {.sprite = "counter/border", .depth = depth::kCounter + 1});
  counter.label = Kit::AddLabel(Kit::Node(node, "Label"), {.fontSize = 72,
                                                           .width = 140,
                                                           .height = 100,
                                                           .bold = true,
                                                           .color = engine::Color::White(),
                                                           .depth = depth::kCounter + 2});
  activity.counter = counter;
}

// The sound source, the label and the UIAnimatedText share one node. The words come from a text
// id, not from a literal.
void BuildText(engine::Object& parent, Activity_4_2_2& activity, Kit::SceneFiles& files) {
  engine::Object& node = Kit::Node(parent, "AnimatedText", kTextAt);
  Kit::AddAudioSource(node, {.clip = files.Clip("applause"), .volume = 0.5f});
  auto& text = node.AddComponent<Common::Interface::UIAnimatedText>();
  text.label = Kit::AddLabel(node, {.fontSize = 140,
                                    .width = 1400,
                                    .height = 220,
                                    .bold = true,
                                    .depth = depth::kText,
                                    .textId = "menu_well_done"});
  activity.animatedText = text;
}

}  // namespace

void BuildScene(engine::World& world, engine::Scene& scene) {
  auto root = Kit::BuildActivityRoot<Activity_4_2_2>(world, scene, kActivity);
  Activity_4_2_2& activity = root.activity;
  activity.selectorReturnDelay = kReturnDelay;
  // This source starts without a clip; the right and wrong sounds are kept in the activity's own
  // fields instead.
  Kit::AddAudioSource(root.root);
  activity.okClip = root.files.Clip("ok");
  activity.wrongClip = root.files.Clip("wrong");
  activity.leftGrid = Grid(root.ui, "LeftGrid", kLeftGridAt, false);
  activity.rightGrid = Grid(root.ui, "RightGrid", kRightGridAt, true);
  BuildCounter(root.ui, activity);
  BuildSheep(root.ui, activity, root.files);
  BuildText(root.ui, activity, root.files);
}

}  // namespace a_4_2_2

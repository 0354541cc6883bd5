/*
 * Builds the object tree of the shape game from constant tables and fills in the activity
 * component that runs it. BuildScene makes the activity root first, because the other nodes hang
 * under its ui node and report their handles to its activity. The tables kLevels and kPalette
 * drive the rest: BuildLevel turns one level into a coloured model on the left and faint outlined
 * places on the right, and BuildPalette lays out a row of creators whose prefab makes the dragged
 * shapes. The arrows, sheep, hints and final text are placed by the constants below. Positions are
 * relative to the parent node, so a shape's place in a level counts from its ground line.
 */
#include "activities/puzzles/a_4_2_1/scene.h"

#include <string>
#include <vector>

#include "activities/puzzles/a_4_2_1/logic/activity_4_2_1.h"
#include "activities/puzzles/a_4_2_1/logic/creator_piece.h"
#include "activities/puzzles/a_4_2_1/logic/drag_piece.h"
#include "activities/puzzles/a_4_2_1/logic/drop_area.h"
#include "activities/puzzles/a_4_2_1/logic/piece.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_texture.h"
#include "framework/interface/ui_animated_text.h"
#include "framework/interface/ui_texture_animation.h"
#include "framework/interface/ui_tutorial_item.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/activity_root.h"

namespace a_4_2_1 {

namespace {

namespace Kit = Common::Kit;
using Logic::Activity_4_2_1;
using Logic::Piece;
using Id = Piece::PieceId;
using Colour = Piece::PieceColor;

// The shapes' sizes as the atlas draws them.
engine::Vec2 SizeOf(Id id) {
  // BuildPalette spaces the row by these widths, while the sprites are added without a size of
  // their own. A shape redrawn at another size in the atlas needs its numbers changed here, and
  // the heights in kLevels follow from them too.
  switch (id) {
    case Id::Box_01:
      return {120, 120};
    case Id::Box_02:
      return {80, 160};
    case Id::Box_03:
      return {240, 64};
    case Id::Bridge_01:
      return {240, 120};
    case Id::Pyramid_01:
      return {180, 150};
    case Id::Triangle_01:
    case Id::Triangle_02:
      return {120, 120};
  }
  // Reached only by a value that names no shape, such as 4.
  return {};
}

// One shape of a level or of the palette. The palette's entries leave the position empty, as
// BuildPalette works it out from the widths.
struct Placed {
  Id id;
  Colour colour;
  // The heights stack up from 0. On level 1 the box is 120 high and centred at 60, so its top is
  // at 120; the bar of 64 sits at 120 + 32 = 152 with its top at 184; the pyramid of 150 sits at
  // 184 + 75 = 259.
  engine::Vec2 at;  // the shape's centre above the middle of the ground
};

// Each level's construction. config.xml offers exactly these shapes in these colours, in this order.
const std::vector<std::vector<Placed>> kLevels = {
    {{Id::Box_01, Colour::Red, {0, 60}},
     {Id::Box_03, Colour::Yellow, {0, 152}},
     {Id::Pyramid_01, Colour::Green, {0, 259}}},
    {{Id::Box_02, Colour::Purple, {-80, 80}},
     {Id::Box_02, Colour::Orange, {80, 80}},
     {Id::Box_03, Colour::Green, {0, 192}},
     {Id::Pyramid_01, Colour::Red, {0, 299}}},
    {{Id::Bridge_01, Colour::Blue, {0, 60}},
     {Id::Box_01, Colour::Yellow, {-60, 180}},
     {Id::Box_01, Colour::Red, {60, 180}},
     {Id::Box_03, Colour::Purple, {0, 272}},
     {Id::Triangle_01, Colour::Green, {-60, 364}},
     {Id::Triangle_02, Colour::Orange, {60, 364}}},
    {{Id::Box_02, Colour::Red, {-120, 80}},
     {Id::Box_02, Colour::Blue, {120, 80}},
     {Id::Box_01, Colour::Yellow, {0, 60}},
     {Id::Box_03, Colour::Orange, {0, 192}},
     {Id::Triangle_01, Colour::Purple, {-60, 284}},
     {Id::Triangle_02, Colour::Purple, {60, 284}}},
};

// The palette, left to right, in the colours it shows before a level gives its own.
const Placed kPalette[] = {
    {Id::Pyramid_01, Colour::Green, {}},   {Id::Bridge_01, Colour::Blue, {}},
    {Id::Box_02, Colour::Purple, {}},      {Id::Box_02, Colour::Orange, {}},
    {Id::Box_03, Colour::Yellow, {}},      {Id::Box_01, Colour::Red, {}},
    {Id::Box_01, Colour::Yellow, {}},      {Id::Triangle_01, Colour::Green, {}},
    {Id::Triangle_02, Colour::Orange, {}},
};

// The ground line shared by model and places. Their level nodes stand on it, so the same offsets
// from kLevels give both sides the same construction at the same height.
constexpr float kGroundY = -190;
// Model and places mirror each other about the middle, 900 units apart.
constexpr float kModelX = -450;
constexpr float kPlacesX = 450;
constexpr float kPaletteY = -430;
constexpr float kPaletteGap = 50;
constexpr float kNavX = 880;
constexpr float kNavY = 60;
constexpr float kSheepY = -270;
// The walk's two ends lie 1240 units apart, a little over ten seconds at kSheepSpeed.
constexpr float kWalkFrom = -620;
constexpr float kWalkTo = 620;
constexpr float kSheepSpeed = 120;  // units a second
constexpr float kOutlineAlpha = 0.35f;

namespace depth {
// The lowest depth, so that the sheep pass behind the ground and the shapes.
constexpr int kSheep = 2;
constexpr int kGround = 4;
constexpr int kModel = 10;
constexpr int kPlace = 9;
// This and kShapePanel are depths of panels, the others of widgets. The sprites inside those two
// panels are given depth 1, which counts within their own panel.
constexpr int kPalettePanel = 20;
// Above the palette's panel, so that a dragged shape is drawn over the creators.
constexpr int kShapePanel = 25;
constexpr int kButton = 30;
constexpr int kHint = 60;
constexpr int kText = 70;
}  // namespace depth

// Piece::GetColor gives nothing for White, so White falls back to plain white and leaves the
// sprite as drawn. The alpha then replaces the colour's own: 1 for the model, kOutlineAlpha for
// the places.
engine::Color Tint(Colour colour, float alpha) {
  engine::Color c = Piece::GetColor(colour).value_or(engine::Color::White());
  c.a = alpha;
  return c;
}

std::string_view Form(Id id) { return Piece::GetSpritename(id); }

// Builds both halves of a level from the same list, so the model and its places cannot differ in
// form, colour or offset. The index counts from 0 and the node names from 1: index 0 gives
// "Model1" and "Drops1".
void BuildLevel(engine::Object& models, engine::Object& places, std::size_t index,
                const std::vector<Placed>& level, Activity_4_2_1::LevelData& data) {
  const std::string number = std::to_string(index + 1);
  engine::Object& model = Kit::Node(models, "Model" + number, {kModelX, kGroundY});
  engine::Object& drops = Kit::Node(places, "Drops" + number, {kPlacesX, kGroundY});
  for (std::size_t i = 0; i < level.size(); ++i) {
    const Placed& shape = level[i];
    const std::string name = "Shape" + std::to_string(i + 1);
    // A model shape is just a tinted sprite: it carries no Piece and takes no part in the
    // matching.
    Kit::AddSprite(Kit::Node(model, name, shape.at),
                   {.sprite = Form(shape.id), .depth = depth::kModel, .color = Tint(shape.colour, 1)});
    engine::Object& place = Kit::Node(drops, name, shape.at);
    // Both values are needed, because Piece::Compare asks for the same form and the same colour.
    // Level 2 has two Box_02 places that differ only in colour.
    auto& piece = place.AddComponent<Piece>();
    piece.id = shape.id;
    piece.color = shape.colour;
    // The place's own sprite is its outline: the shape's form, faint in its colour.
    piece.sprite = Kit::AddSprite(
        place,
        {.sprite = Form(shape.id), .depth = depth::kPlace, .color = Tint(shape.colour, kOutlineAlpha)});
    place.AddComponent<Logic::DropArea>();
  }
  // The activity gets the two parent nodes of the level; all the level's shapes hang below one or
  // the other.
  data.modelData = model;
  data.dropData = drops;
}

// The recipe for a dragged shape: a name and a function that fits out the root object it is given.
// The panel on that root is what lifts the shape over the palette.
engine::Prefab ShapePrefab(std::shared_ptr<engine::AudioClip> wrong) {
  // The clip is captured by value, so the function keeps it alive after BuildPalette has returned.
  return {"Shape", [wrong](engine::Object& root) {
            root.layer = Kit::kActivityLayer;
            root.AddComponent<engine::UIPanel>().SetDepth(depth::kShapePanel);
            auto& piece = root.AddComponent<Piece>();
            // Its form comes with its creator's, when it is taken.
            piece.sprite = Kit::AddSprite(root, {.depth = 1});
            auto& shape = root.AddComponent<Logic::DragPiece>();
            shape.returnOnMiss = true;
            shape.disableOnDrop = true;
            shape.centerOnTarget = true;
            shape.centerTime = Piece::centerAnimTime;
            shape.wrongClip = wrong;
          }};
}

// Lays out the creators as one centred row and hands the palette node to the activity as the
// container of the dragged shapes. The row has two each of Box_01 and Box_02, because level 3
// needs two of the first and levels 2 and 4 two of the second. A new level that needs more of a
// form than the row holds must extend kPalette as well.
void BuildPalette(engine::Object& ui, Activity_4_2_1& activity, Kit::SceneFiles& files) {
  engine::Object& palette = Kit::Node(ui, "Palette");
  auto& panel = palette.AddComponent<engine::UIPanel>();
  panel.SetDepth(depth::kPalettePanel);
  activity.dragPanel = panel;
  activity.draggablesContainer = palette;
  const auto press = files.Clip("press");
  const auto wrong = files.Clip("wrong");
  // Starts one gap below zero, as nine shapes have eight gaps between them. The widths add up to
  // 1300 and the gaps to 400, so the row is 1700 wide and begins at -850.
  float width = -kPaletteGap;
  for (const Placed& shape : kPalette) width += SizeOf(shape.id).x + kPaletteGap;
  float x = -width / 2;
  int n = 0;
  for (const Placed& shape : kPalette) {
    const float w = SizeOf(shape.id).x;
    // x is the shape's left edge, while nodes are placed by their centre. The first pyramid is 180
    // wide and lands at -850 + 90 = -760; the bridge's left edge is then -850 + 180 + 50 = -620.
    engine::Object& node = Kit::Node(palette, "Creator" + std::to_string(++n), {x + w / 2, kPaletteY});
    x += w + kPaletteGap;
    Kit::AddAudioSource(node, {.clip = press});
    auto& piece = node.AddComponent<Piece>();
    piece.id = shape.id;
    piece.color = shape.colour;
    // No tint is passed here: the colour is kept in piece.color, from which Piece's Init tints the
    // sprite.
    piece.sprite = Kit::AddSprite(node, {.sprite = Form(shape.id), .depth = 1});
    auto& creator = node.AddComponent<Logic::CreatorPiece>();
    creator.activity = activity;
    // Every creator has a prefab of its own, but they share the one wrong clip.
    creator.itemTemplate = ShapePrefab(wrong);
    creator.initialSize = 2;
  }
}

// The two arrows differ only in name, sprite, side and step, so a small table drives one loop.
// They enter activity.buttons in table order, previous first.
void BuildNav(engine::Object& ui, Activity_4_2_1& activity, Kit::SceneFiles& files) {
  const auto click = files.Clip("click");
  const struct {
    const char* name;
    std::string_view sprite;
    float x;
    int increment;
  } arrows[] = {{"ButtonPrev", "menu/arrow_left", -kNavX, -1}, {"ButtonNext", "menu/arrow_right", kNavX, 1}};
  for (const auto& arrow : arrows) {
    engine::Object& node = Kit::Node(ui, arrow.name, {arrow.x, kNavY});
    const Kit::Button parts =
        Kit::AddButton(node, {.sprite = arrow.sprite, .depth = depth::kButton, .clip = click});
    auto& button = node.AddComponent<Logic::ButtonNav>();
    button.root = parts.sprite;
    button.activity = activity;
    button.increment = arrow.increment;
    activity.buttons.emplace_back(button);
  }
}

// Makes a sheep that shows its first frame at once and holds the list of frames for the animation.
// One pass through the 8 frames takes 1 second at 8 frames a second and 0.8 at 10.
Common::Interface::UITextureAnimation& Sheep(engine::Object& ui, const std::string& name, float x, int fps,
                                             Kit::SceneFiles& files) {
  engine::Object& node = Kit::Node(ui, name, {x, kSheepY});
  auto& widget =
      Kit::AddTexture(node, {.texture = files.Picture("sheep/bounce_01.png"), .depth = depth::kSheep});
  auto& animation = node.AddComponent<Common::Interface::UITextureAnimation>();
  animation.target = widget;
  animation.fps = fps;
  // The file numbers start at 01. The fixed "0" in the name holds for single digits only; from a
  // tenth frame on the padding would have to change.
  for (int frame = 1; frame <= 8; ++frame) {
    animation.textures.push_back(files.Picture("sheep/bounce_0" + std::to_string(frame) + ".png"));
  }
  return animation;
}

// Makes a drag hint that moves 30 units along Y. Its trigger is None, and whether it starts
// visible is up to the caller.
Common::Interface::UITutorialItem& Hint(engine::Object& ui, const std::string& name, engine::Vec2 at,
                                        Common::Interface::UITutorialItem::Icon icon, bool shown) {
  engine::Object& node = Kit::Node(ui, name, at);
  Kit::AddSprite(node, {.sprite = Common::Interface::UITutorialItem::kDragSprite, .depth = depth::kHint});
  auto& hint = node.AddComponent<Common::Interface::UITutorialItem>();
  hint.icon = icon;
  hint.trigger = Common::Interface::UITutorialItem::Trigger::None;
  hint.moveAxis = Common::Interface::UITutorialItem::Axis::Y;
  hint.moveOffset = 30;
  node.SetActive(shown);
  return hint;
}

}  // namespace

void BuildScene(engine::World& world, engine::Scene& scene) {
  // The root comes first: its ui node is the parent of what follows, and its files supply the
  // clips and pictures.
  auto root = Kit::BuildActivityRoot<Activity_4_2_1>(world, scene, kActivity);
  Activity_4_2_1& activity = root.activity;
  // The drop sound plays on the activity's own object.
  Kit::AddAudioSource(root.root, {.clip = root.files.Clip("drop")});

  activity.sheep_01 = Sheep(root.ui, "Sheep01", -820, 8, root.files);
  // Starts exactly on the start point made below, at the same height, so the path between the two
  // points is level.
  activity.sheep_02 = Sheep(root.ui, "Sheep02", kWalkFrom, 10, root.files);
  activity.startPoint = Kit::Node(root.ui, "StartPoint", {kWalkFrom, kSheepY});
  activity.endPoint = Kit::Node(root.ui, "EndPoint", {kWalkTo, kSheepY});
  activity.sheepMoveSpeed = kSheepSpeed;

  // The strip's centre is 8 below the ground line and it is 24 high, so its upper edge reaches 4
  // above the line and the shapes, being deeper in number, cover that edge. Its 420 units are
  // wider than the widest construction, 320 on level 4.
  Kit::AddSprite(Kit::Node(root.ui, "GroundModel", {kModelX, kGroundY - 8}),
                 {.sprite = "dialog/panel",
                  .depth = depth::kGround,
                  .size = {420, 24},
                  .type = engine::UISprite::Type::Sliced});
  Kit::AddSprite(Kit::Node(root.ui, "GroundPlaces", {kPlacesX, kGroundY - 8}),
                 {.sprite = "dialog/panel",
                  .depth = depth::kGround,
                  .size = {420, 24},
                  .type = engine::UISprite::Type::Sliced});
  engine::Object& models = Kit::Node(root.ui, "Models");
  engine::Object& places = Kit::Node(root.ui, "Places");
  // Sized before the loop, because BuildLevel writes through a reference to an element; growing
  // the vector inside the loop could move the elements.
  activity.levels.resize(kLevels.size());
  for (std::size_t i = 0; i < kLevels.size(); ++i)
    BuildLevel(models, places, i, kLevels[i], activity.levels[i]);

  BuildPalette(root.ui, activity, root.files);
  BuildNav(root.ui, activity, root.files);
  // The press hint is visible from the start, 150 above the palette's centre line; the drop hint
  // starts hidden.
  activity.tutorialItemPress =
      Hint(root.ui, "HintPress", {0, kPaletteY + 150}, Common::Interface::UITutorialItem::Icon::Drag, true);
  // At -190 + 380 = 190 it lies just above the first level's construction, whose top is at -190 +
  // 334 = 144.
  activity.tutorialItemDrop = Hint(root.ui, "HintDrop", {kPlacesX, kGroundY + 380},
                                   Common::Interface::UITutorialItem::Icon::Drop, false);

  engine::Object& text = Kit::Node(root.ui, "AnimatedText", {0, 100});
  // The applause has its own source on the text's object, so it does not take the place of the
  // drop sound on the activity's.
  Kit::AddAudioSource(text, {.clip = root.files.Clip("applause"), .volume = 0.5f});
  auto& pop = text.AddComponent<Common::Interface::UIAnimatedText>();
  pop.label = Kit::AddLabel(text, {.fontSize = 140,
                                   .width = 1400,
                                   .height = 220,
                                   .bold = true,
                                   .depth = depth::kText,
                                   .textId = "menu_well_done"});
  activity.animatedText = pop;
}

}  // namespace a_4_2_1

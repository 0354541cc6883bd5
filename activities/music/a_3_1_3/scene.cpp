/*
 * Builds the object tree of the board and fills in the scene values its components read.
 * BuildScene makes the root, then the board with nine cells from BuildCell, the hint, and two
 * corner animations from AddDecoration. The container, the hint and the animations are handed to
 * the activity, which finds the cells by searching under the container, so a cell built elsewhere
 * would get neither clips nor listener.
 */
#include "activities/music/a_3_1_3/scene.h"

#include <array>
#include <string>

#include "activities/music/a_3_1_3/logic/activity_3_1_3.h"
#include "activities/music/a_3_1_3/logic/cell.h"
#include "activities/music/a_3_1_3/logic/cell_icon.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_button_scale.h"
#include "engine/ui/ui_texture.h"
#include "framework/interface/ui_texture_animation.h"
#include "framework/interface/ui_tutorial_item.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/activity_root.h"
#include "framework/scene/screen_anchors.h"

namespace a_3_1_3 {

namespace {

namespace Kit = Common::Kit;
using Logic::Activity_3_1_3;

// Sizes kCellColours too; BuildCell indexes that array with id - 1, so ids have to run from 1 to
// this count.
constexpr int kCellCount = 9;
constexpr int kColumns = 3;
// Goes with the activity's kClipCount: a picture past the end of the clip list would show but stay
// silent.
constexpr int kPictureCount = 9;
constexpr float kSpacing = 280;
constexpr engine::Vec2 kBoardCentre{0, -40};
constexpr engine::Vec2 kTileSize{250, 250};
constexpr engine::Vec2 kIconSize{190, 190};
constexpr float kWobbleRadius = 10;
constexpr int kSheepFrames = 8;
constexpr int kNoteFrames = 12;
constexpr int kDecorationFps = 10;
constexpr engine::Vec2 kDecorationSize{240, 240};

namespace depth {
constexpr int kTile = 10;
constexpr int kIcon = 20;
constexpr int kDecoration = 5;
constexpr int kHint = 40;
}  // namespace depth

// One soft colour a cell, in cell order.
constexpr std::array<engine::Color, kCellCount> kCellColours{{
    {1.00f, 0.80f, 0.80f, 1},
    {1.00f, 0.90f, 0.70f, 1},
    {1.00f, 0.98f, 0.72f, 1},
    {0.80f, 0.95f, 0.78f, 1},
    {0.76f, 0.92f, 0.96f, 1},
    {0.80f, 0.84f, 1.00f, 1},
    {0.90f, 0.80f, 1.00f, 1},
    {1.00f, 0.82f, 0.94f, 1},
    {0.86f, 0.94f, 0.86f, 1},
}};

void BuildCell(engine::Object& board, int id) {
  const int index = id - 1;
  // Centres the grid on the board, row 0 at the top. Cell 6 has index 5, so column 2 and row 1: x
  // = (2 - 1) * 280 = 280 and y = (1 - 1) * 280 = 0.
  const engine::Vec2 at{(static_cast<float>(index % kColumns) - 1) * kSpacing,
                        (1 - static_cast<float>(index / kColumns)) * kSpacing};
  engine::Object& cellObject = Kit::Node(board, "Cell" + std::to_string(id), at);
  engine::UISprite& tile = Kit::AddSprite(
      cellObject,
      {.sprite = "Cell/tile", .depth = depth::kTile, .size = kTileSize, .color = kCellColours[index]});
  // Cell looks up its collider and its audio source on its own object, so both belong here and not
  // on a child.
  Kit::AddBoxCollider(cellObject, {.size = kTileSize});
  Kit::AddAudioSource(cellObject);
  cellObject.AddComponent<engine::UIButtonScale>();
  auto& cell = cellObject.AddComponent<Logic::Cell>();
  cell.id = id;
  cell.root = tile;
  for (int k = 1; k <= kPictureCount; ++k) {
    // Two nodes a picture: the cell switches the outer one on and off, which starts and stops its
    // CellIcon, while the wobble moves only the inner one. The icon's rest is therefore the outer
    // node's origin.
    engine::Object& picture = Kit::Node(cellObject, "Picture" + std::to_string(k));
    engine::Object& icon = Kit::Node(picture, "Icon");
    Kit::AddSprite(icon, {.sprite = "Icons/" + std::to_string(k), .depth = depth::kIcon, .size = kIconSize});
    auto& wobble = picture.AddComponent<Logic::CellIcon>();
    // The 190 icon leaves 30 on each side of the 250 tile, so a drift of 10 stays inside it.
    wobble.radius = kWobbleRadius;
    wobble.target = icon;
    cell.pictures.emplace_back(picture);
  }
}

Common::Interface::UITextureAnimation& AddDecoration(engine::Object& object, Kit::SceneFiles& files,
                                                     const std::string& prefix, int frames) {
  Common::Interface::UITextureAnimation::TextureList list;
  engine::TexturePtr first;
  for (int frame = 1; frame <= frames; ++frame) {
    // Frame numbers have two digits: frame 3 of the sheep is "sheep/bounce_03.png", frame 12 of
    // the notes "notes/12.png".
    engine::TexturePtr picture =
        files.Picture(prefix + (frame < 10 ? "0" : "") + std::to_string(frame) + ".png");
    if (first == nullptr) first = picture;
    list.push_back(picture);
  }
  auto& widget =
      Kit::AddTexture(object, {.texture = first, .depth = depth::kDecoration, .size = kDecorationSize});
  auto& animation = object.AddComponent<Common::Interface::UITextureAnimation>();
  animation.target = widget;
  animation.textures = std::move(list);
  animation.fps = kDecorationFps;
  animation.loop = true;
  animation.snap = false;
  return animation;
}

}  // namespace

void BuildScene(engine::World& world, engine::Scene& scene) {
  // No music: every cell's sound is an effect under "UI", muted while the help dialog speaks.
  auto root = Kit::BuildActivityRoot<Activity_3_1_3>(world, scene, kActivity);
  Activity_3_1_3& activity = root.activity;

  engine::Object& board = Kit::Node(root.ui, "Cells", kBoardCentre);
  activity.cellsContainer = board;
  for (int id = 1; id <= kCellCount; ++id) BuildCell(board, id);

  // The hint (the arrow, mirrored to point left) points at the middle row from the right; the cells'
  // own listener hides it.
  engine::Object& hint = Kit::Node(root.ui, "Hint", {kBoardCentre.x + 1.5f * kSpacing + 40, kBoardCentre.y});
  Kit::AddSprite(hint, {.sprite = Common::Interface::UITutorialItem::kArrowSprite, .depth = depth::kHint});
  auto& tutorial = hint.AddComponent<Common::Interface::UITutorialItem>();
  tutorial.trigger = Common::Interface::UITutorialItem::Trigger::None;
  tutorial.moveOffset = 30;
  activity.tutorialItem = tutorial;

  // The level's sheep bounces in the bottom left corner, notes rise in the bottom right one.
  engine::Object& left = Kit::AnchoredNode(
      root.ui, "BottomLeft", {.target = &root.root, .point = Kit::at::kBottomLeft, .offset = {140, 140}});
  engine::Object& right = Kit::AnchoredNode(
      root.ui, "BottomRight", {.target = &root.root, .point = Kit::at::kBottomRight, .offset = {-140, 140}});
  activity.animations.emplace_back(
      AddDecoration(Kit::Node(left, "Sheep"), root.files, "sheep/bounce_", kSheepFrames));
  activity.animations.emplace_back(
      AddDecoration(Kit::Node(right, "Notes"), root.files, "notes/", kNoteFrames));
}

}  // namespace a_3_1_3

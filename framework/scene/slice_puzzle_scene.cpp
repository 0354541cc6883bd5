/*
 * Builds the object tree of a slice puzzle under one UI object and links its components to each
 * other; the play itself is left to those components. Two windows share the screen: the menu,
 * visible at the start, and the puzzle, hidden at the start. BuildSlicePuzzle first hands the
 * activity its tray settings, then builds the menu, then the puzzle screen. There the controller
 * comes first and the tray before the sounds, sheep and buttons, because those are attached to one
 * or the other by reference. Pieces and places are only described, as prefabs for the two pools.
 */
#include "framework/scene/slice_puzzle_scene.h"

#include <memory>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/ui_button_scale.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_texture.h"
#include "foundation/ui/stretch_texture.h"
#include "foundation/windows/ui_animated_window.h"
#include "foundation/windows/ui_window_panel_fade_effect.h"
#include "framework/interface/arrows_controller.h"
#include "framework/interface/sheep_animation_controller.h"
#include "framework/interface/slice_puzzle/drag_pool.h"
#include "framework/interface/slice_puzzle/drop_pool.h"
#include "framework/interface/slice_puzzle/lines_container.h"
#include "framework/interface/slice_puzzle/puzzle_buttons.h"
#include "framework/interface/slice_puzzle/puzzle_controller.h"
#include "framework/interface/slice_puzzle/puzzle_layout.h"
#include "framework/interface/slice_puzzle/puzzle_stretch_texture.h"
#include "framework/interface/slice_puzzle/ui_picture_button.h"
#include "framework/interface/slice_puzzle/ui_slice_button.h"
#include "framework/interface/ui_texture_animation.h"

namespace Common::Kit::detail {

namespace {

using a_4_2_3::Logic::PuzzleInfo;
using a_4_2_3::Logic::PuzzleMenuActivity;

constexpr float kW = kPuzzleBoardWidth;
constexpr float kH = kPuzzleBoardHeight;

namespace depth {
constexpr int kMenuPanel = 10;
constexpr int kPuzzlePanel = 0;
constexpr int kLinesPanel = 5;  // over the placed pieces (4), under the tray's (5 and up)
constexpr int kBoardFrame = 0;
constexpr int kFrame = 1;
constexpr int kPicture = 2;
constexpr int kButton = 20;
constexpr int kLabel = 22;
constexpr int kSheep = 30;
}  // namespace depth

// The menu.
constexpr float kMenuFadeTime = 0.5f;
constexpr engine::Vec2 kRowAt{0, 150};
constexpr engine::Vec2 kRowRegion{1440, 380};
constexpr engine::Vec2 kPictureBox{400, 300};
constexpr float kPictureSpacing = 480;
constexpr float kArrowX = 840;
constexpr engine::Vec2 kSlicesAt{0, -300};
// The plates are 190 wide, so a step of 230 leaves 40 between them and the six span 1340 units.
constexpr float kSliceSpacing = 230;
constexpr engine::Vec2 kSliceSize{190, 190};
// Both the menu's buttons and the board's line sets are made from this list, and kTray has an
// entry for each count, so a new count has to be added in both places.
constexpr int kSliceCounts[] = {2, 4, 6, 10, 12, 20};

// The puzzle screen.
constexpr engine::Vec2 kBoardAt{-360, -40};
constexpr float kBoardAlpha = 0.3f;
constexpr float kLineWidth = 6;
// The board's frame ends at x 170 (-360 + 500 + 30). The widest tray row, six cells of 100,
// reaches from 285 to 885 around this point, so it clears the frame.
constexpr engine::Vec2 kTrayAt{585, 300};
constexpr engine::Vec2 kReturnAt{-860, -460};
constexpr engine::Vec2 kRestoreAt{-700, -460};
constexpr engine::Vec2 kSheepAt{860, -430};
// Matches the largest count, so either pool starts with enough items for a 20-piece puzzle.
constexpr int kPoolSize = 20;

// How the tray holds the pieces of each count: small enough that every piece of the count has a cell
// beside the board.
const PuzzleInfo kTray[] = {
    {.sliceCount = 2, .scale = 0.4f, .maxPerLine = 2, .cellWidth = 260, .cellHeight = 340},
    {.sliceCount = 4, .scale = 0.45f, .maxPerLine = 2, .cellWidth = 270, .cellHeight = 200},
    {.sliceCount = 6, .scale = 0.4f, .maxPerLine = 6, .cellWidth = 100, .cellHeight = 340},
    {.sliceCount = 10, .scale = 0.4f, .maxPerLine = 5, .cellWidth = 110, .cellHeight = 340},
    {.sliceCount = 12, .scale = 0.45f, .maxPerLine = 4, .cellWidth = 130, .cellHeight = 185},
    {.sliceCount = 20, .scale = 0.45f, .maxPerLine = 5, .cellWidth = 110, .cellHeight = 185},
};

// One sheep animation and where its pictures come from: name and frames give the files, so "happy"
// with 6 frames reads sheep/happy_01.png to sheep/happy_06.png. The id ties a row to the tray's
// constants, such as DragPool::kWaiting.
struct SheepAnimation {
  int id;
  const char* name;
  int frames;
  int fps;
  int loopCount;  // -1: endless
};
// 0 the finished picture, 1 a wrong place, 2 waiting.
constexpr SheepAnimation kSheep[] = {
    {0, "happy", 6, 10, 3},
    {1, "squash", 4, 10, 2},
    {2, "bounce", 8, 8, -1},
};

UIAnimatedWindow& AddWindow(engine::Object& screen, bool startsVisible, int panelDepth, float animTime) {
  auto& window = screen.AddComponent<UIAnimatedWindow>();
  window.target = screen;
  window.startsVisible = startsVisible;
  window.animTime = animTime;
  window.ease = engine::Ease::OutQuad;
  screen.AddComponent<UIWindowPanelFadeEffect>();
  screen.AddComponent<engine::UIPanel>().SetDepth(panelDepth);
  return window;
}

engine::AudioSource& ClickSource(engine::Object& object, std::shared_ptr<engine::AudioClip> clip) {
  return AddAudioSource(object, {.clip = std::move(clip)});
}

void BuildPictureRow(engine::Object& menu, PuzzleMenuActivity& activity, SceneFiles& files,
                     const SlicePuzzleSceneDef& def) {
  engine::Object& scroll = Node(menu, "Pictures", kRowAt);
  auto& clip = scroll.AddComponent<engine::UIPanel>();
  clip.SetDepth(depth::kMenuPanel + 1);
  clip.clipping = engine::UIPanel::Clipping::Clip;
  clip.baseClipRegion = {0, 0, kRowRegion.x, kRowRegion.y};
  auto& view = scroll.AddComponent<engine::UIScrollView>();
  view.movement = engine::UIScrollView::Movement::Horizontal;
  activity.picturesContainer = scroll;

  const auto select = files.Clip("select");
  // The first picture's left edge on the region's: the row starts where a drag amount of 0 puts it.
  const float firstX = -kRowRegion.x / 2 + (kPictureBox.x + 40) / 2;
  for (std::size_t i = 0; i < def.pictureIds.size(); ++i) {
    const int pictureId = def.pictureIds[i];
    // Pictures go at -500, -20, 460 and so on. The third ends at 680, inside the region; a fourth,
    // at 940, starts exactly on the region's edge at 720 and shows only after scrolling. The name
    // carries the picture id, not the position, so a repeated id would give two nodes the same
    // path.
    engine::Object& node = Node(scroll, "Picture" + std::to_string(pictureId),
                                {firstX + kPictureSpacing * static_cast<float>(i), 0});
    // A bare widget as large as picture and frame together, which are its children. Its dimensions
    // are set before the collider is added, because the collider's size is read from localSize()
    // at that moment.
    auto& look = node.AddComponent<engine::UIWidget>();
    look.SetDimensions(static_cast<int>(kPictureBox.x + 40), static_cast<int>(kPictureBox.y + 40));
    AddBoxCollider(node, {.size = look.localSize()});
    ClickSource(node, select);
    node.AddComponent<engine::UIButtonScale>();
    auto& button = node.AddComponent<a_4_2_3::Interface::UIPictureButton>();
    button.id = pictureId;
    button.root = look;
    button.frame = AddSprite(Node(node, "Frame"), {.sprite = "dialog/panel",
                                                   .depth = depth::kFrame,
                                                   .size = kPictureBox + engine::Vec2{40, 40},
                                                   .type = engine::UISprite::Type::Sliced});
    engine::Object& picture = Node(node, "Picture");
    // No texture is given here; the button gets the widget to show one in. The box is 4:3 like the
    // board, so a picture made for the board fills it, and another shape keeps its proportions
    // inside.
    button.uiTexture = AddTexture(picture, {.depth = depth::kPicture, .size = kPictureBox});
    auto& fit = picture.AddComponent<StretchTexture>();
    fit.width = kPictureBox.x;
    fit.height = kPictureBox.y;
    fit.scaleMode = StretchTexture::ScaleMode::ScaleToFit;
  }

  const auto click = files.Clip("click");
  auto arrow = [&](const std::string& name, std::string_view sprite, float x) -> Common::Interface::Arrow& {
    engine::Object& node = Node(menu, name, {x, kRowAt.y});
    const Button parts = AddButton(node, {.sprite = sprite, .depth = depth::kButton, .clip = click});
    auto& button = node.AddComponent<Common::Interface::Arrow>();
    button.root = parts.sprite;
    return button;
  };
  auto& prev = arrow("ArrowPrev", "menu/arrow_left", -kArrowX);
  auto& next = arrow("ArrowNext", "menu/arrow_right", kArrowX);
  auto& arrows = Node(menu, "Arrows").AddComponent<Common::Interface::ArrowsController>();
  arrows.prevButton = prev;
  arrows.nextButton = next;
  arrows.scrollView = view;
}

void BuildSliceButtons(engine::Object& menu, PuzzleMenuActivity& activity, SceneFiles& files) {
  engine::Object& slices = Node(menu, "Slices", kSlicesAt);
  activity.slicesContainer = slices;
  const auto click = files.Clip("click");
  const float count = static_cast<float>(std::size(kSliceCounts));
  for (std::size_t i = 0; i < std::size(kSliceCounts); ++i) {
    const int pieces = kSliceCounts[i];
    // Centres the row on its node: with six counts the middle index is 2.5, so the first button
    // lands at -575 and the last at 575. Another number of counts stays centred too.
    const float x = (static_cast<float>(i) - (count - 1) / 2) * kSliceSpacing;
    engine::Object& node = Node(slices, "Slices" + std::to_string(pieces), {x, 0});
    auto& plate = AddSprite(node, {.sprite = "dialog/panel",
                                   .depth = depth::kButton,
                                   .size = kSliceSize,
                                   .type = engine::UISprite::Type::Sliced});
    AddBoxCollider(node, {.size = kSliceSize});
    ClickSource(node, click);
    node.AddComponent<engine::UIButtonScale>();
    auto& label = AddLabel(Node(node, "Label"), {.fontSize = 84,
                                                 .width = static_cast<int>(kSliceSize.x),
                                                 .height = static_cast<int>(kSliceSize.y),
                                                 .bold = true,
                                                 .depth = depth::kLabel});
    auto& button = node.AddComponent<a_4_2_3::Interface::UISliceButton>();
    button.root = plate;
    button.label = label;
    button.sliceCount = pieces;
    button.isEnabled = false;
  }
}

// The cut lines of one count: the column lines spaced by a grid across the board, and the middle
// line of two rows.
a_4_2_3::Logic::LinesContainer& BuildLines(engine::Object& board, int pieces) {
  const a_4_2_3::Logic::PuzzleCut cut = a_4_2_3::Logic::CutOf(pieces);
  engine::Object& node = Node(board, "Lines" + std::to_string(pieces));
  node.AddComponent<engine::UIPanel>().SetDepth(depth::kLinesPanel);
  auto& lines = node.AddComponent<a_4_2_3::Logic::LinesContainer>();
  engine::Object& columns = Node(node, "Columns");
  // There is one line fewer than columns, and a centred grid with cells one column wide puts them
  // on the cuts. For 5 columns the cells are 200 wide and the four lines land at -300, -100, 100
  // and 300, the borders between the columns.
  lines.grid = AddGrid(columns, {.cellWidth = kW / static_cast<float>(cut.columns),
                                 .cellHeight = kH,
                                 .pivot = engine::UIWidget::Pivot::Center});
  for (int c = 1; c < cut.columns; ++c) {
    AddSprite(Node(columns, "Column" + std::to_string(c)),
              {.sprite = "puzzle/line", .size = {kLineWidth, kH}});
  }
  // Kept out of the grid, which would place it among the columns. A single line at mid-height fits
  // two rows and no more, so a cut with three rows would need further lines here.
  if (cut.rows > 1) AddSprite(Node(node, "Row"), {.sprite = "puzzle/line", .size = {kW, kLineWidth}});
  // The sets lie over the same board, so each starts inactive; otherwise the lines of six
  // different cuts would show together.
  node.SetActive(false);
  return lines;
}

// What the tray's pool makes a piece from. Each piece has a panel of its own, so its depth can
// change for the piece as a whole, apart from the others. The layer is set by hand so that the
// activity's camera draws it. The stretch component and the draggable work on the same texture
// widget, which begins at 1 x 1.
engine::Prefab PiecePrefab() {
  return {"Piece", [](engine::Object& root) {
            root.layer = kActivityLayer;
            root.AddComponent<engine::UIPanel>().SetDepth(a_4_2_3::Logic::Draggable::depthOffset);
            auto& texture = AddTexture(root, {.size = {1, 1}});
            root.AddComponent<a_4_2_3::Interface::PuzzleStretchTexture>().uiTexture = texture;
            root.AddComponent<a_4_2_3::Logic::Draggable>().uiTexture = texture;
          }};
}

// What the board's pool makes a place from: a collider and a drop area without a widget, so that a
// place can be hit but has no picture of its own.
engine::Prefab PlacePrefab() {
  return {"Drop", [](engine::Object& root) {
            root.layer = kActivityLayer;
            AddBoxCollider(root, {});
            root.AddComponent<a_4_2_3::Logic::DropArea>();
          }};
}

void BuildSheep(engine::Object& puzzle, a_4_2_3::Logic::DragPool& tray, SceneFiles& files) {
  engine::Object& node = Node(puzzle, "Sheep", kSheepAt);
  auto& widget = AddTexture(node, {.depth = depth::kSheep});
  for (const SheepAnimation& def : kSheep) {
    auto& animation = node.AddComponent<Common::Interface::UITextureAnimation>();
    animation.id = def.id;
    animation.target = widget;
    animation.fps = def.fps;
    animation.loop = true;
    // Playing time follows from the table: happy is 6 frames at 10 a second, three times, so 1.8
    // seconds; squash takes 0.8 seconds; bounce takes one second a round and goes on.
    animation.loopCount = def.loopCount;
    for (int frame = 1; frame <= def.frames; ++frame) {
      const std::string number = (frame < 10 ? "0" : "") + std::to_string(frame);
      engine::TexturePtr picture = files.Picture(std::string("sheep/") + def.name + "_" + number + ".png");
      // The widget needs a picture before any animation has played, so it begins with the first
      // waiting frame.
      if (frame == 1 && def.id == a_4_2_3::Logic::DragPool::kWaiting) widget.SetMainTexture(picture);
      animation.textures.push_back(picture);
    }
  }
  // The size comes from the picture, so this has to follow the loading loop; if the first waiting
  // frame is missing, the widget is left as it is.
  if (engine::TexturePtr first = widget.mainTexture()) widget.MakePixelPerfect();
  tray.sheep = node.AddComponent<Common::Logic::SheepAnimationController>();
}

void BuildPuzzleScreen(engine::Object& ui, PuzzleMenuActivity& activity, SceneFiles& files) {
  engine::Object& puzzle = Node(ui, "Puzzle");
  auto& window = AddWindow(puzzle, false, depth::kPuzzlePanel, 1);
  auto& controller = puzzle.AddComponent<a_4_2_3::Logic::PuzzleController>();
  controller.activity = activity;
  controller.activityWindow = window;
  activity.controller = controller;

  engine::Object& board = Node(puzzle, "Board", kBoardAt);
  auto& box = board.AddComponent<engine::UIWidget>();
  box.SetDimensions(kPuzzleBoardWidth, kPuzzleBoardHeight);
  controller.container = box;
  AddSprite(Node(board, "Frame"), {.sprite = "dialog/panel",
                                   .depth = depth::kBoardFrame,
                                   .size = {kW + 60, kH + 60},
                                   .type = engine::UISprite::Type::Sliced});
  // A white plate under the faint picture, so it reads the same on every level colour.
  AddSprite(Node(board, "Plate"), {.sprite = "puzzle/line", .depth = depth::kFrame, .size = {kW, kH}});
  engine::Object& picture = Node(board, "Picture");
  controller.uiTexture =
      AddTexture(picture, {.depth = depth::kPicture, .size = {kW, kH}, .color = {1, 1, 1, kBoardAlpha}});
  auto& fit = picture.AddComponent<StretchTexture>();
  fit.width = kW;
  fit.height = kH;
  // Unlike the menu's fit, this one fills the board whatever the picture's shape, so that picture
  // and cut lines cover the same 1000 x 750 area.
  fit.scaleMode = StretchTexture::ScaleMode::StretchToFill;

  engine::Object& drops = Node(board, "Drops");
  auto& places = drops.AddComponent<a_4_2_3::Logic::DropPool>();
  places.itemTemplate = PlacePrefab();
  places.initialSize = kPoolSize;
  places.root = box;
  controller.dropPool = places;

  for (int pieces : kSliceCounts) controller.lines.push_back({pieces, BuildLines(board, pieces)});

  engine::Object& trayNode = Node(puzzle, "Tray", kTrayAt);
  // Only the pivot is fixed here, because cell size and pieces per line vary with the count and
  // stand in kTray.
  controller.grid = AddGrid(trayNode, {.pivot = engine::UIWidget::Pivot::Top});
  auto& tray = trayNode.AddComponent<a_4_2_3::Logic::DragPool>();
  tray.itemTemplate = PiecePrefab();
  tray.initialSize = kPoolSize;
  tray.activity = activity;
  tray.controller = controller;
  tray.creationRange = Range(-20, 20);
  controller.dragPool = tray;

  // The two result sounds hang from the UI object and not from the puzzle node, so switching that
  // node off does not switch them off.
  engine::Object& ok = Node(ui, "AudioOk");
  tray.audioOk = AddAudioSource(ok, {.clip = files.Clip("ok")});
  engine::Object& wrong = Node(ui, "AudioWrong");
  tray.audioWrong = AddAudioSource(wrong, {.clip = files.Clip("wrong")});
  BuildSheep(puzzle, tray, files);

  engine::Object& back = Node(puzzle, "ButtonReturn", kReturnAt);
  const Button backParts =
      AddButton(back, {.sprite = "menu/button_back", .depth = depth::kButton, .clip = files.Clip("back")});
  auto& returnButton = back.AddComponent<a_4_2_3::Interface::UIReturnButton>();
  returnButton.root = backParts.sprite;
  returnButton.controller = controller;

  engine::Object& restore = Node(puzzle, "ButtonRestore", kRestoreAt);
  const Button restoreParts = AddButton(
      restore, {.sprite = "controls/rewind", .depth = depth::kButton, .clip = files.Clip("restore")});
  auto& restoreButton = restore.AddComponent<a_4_2_3::Logic::RestoreButton>();
  restoreButton.root = restoreParts.sprite;
  restoreButton.dragPool = tray;
}

}  // namespace

void BuildSlicePuzzle(engine::Object& /*root*/, engine::Object& ui, PuzzleMenuActivity& activity,
                      SceneFiles& files, const SlicePuzzleSceneDef& def) {
  activity.returnDelay = def.returnDelay;
  // Appended, so a second call for the same activity would leave every count in the list twice.
  for (const PuzzleInfo& info : kTray) activity.dataInfo.push_back(info);

  engine::Object& menu = Node(ui, "Menu");
  activity.menuWindow = AddWindow(menu, true, depth::kMenuPanel, kMenuFadeTime);
  BuildPictureRow(menu, activity, files, def);
  BuildSliceButtons(menu, activity, files);
  BuildPuzzleScreen(ui, activity, files);
}

}  // namespace Common::Kit::detail

/*
 * Builds the activity's scene in code: its objects, their components and the handles that join
 * them. BuildScene makes the root and sets up the music, then calls one builder each for the
 * players, board, sources, start button and congratulation, and adds the gallery corner last. The
 * builders fill in the activity's handles as they go. Pictures and squares are given as prefabs,
 * whose functions capture what they need by value because they can run after the builder has
 * returned.
 */
#include "activities/feelings/a_6_1_2/scene.h"

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "activities/feelings/a_6_1_2/interface/remove_button.h"
#include "activities/feelings/a_6_1_2/interface/ui_cell.h"
#include "activities/feelings/a_6_1_2/interface/ui_cell_draggable.h"
#include "activities/feelings/a_6_1_2/interface/ui_cell_draggable_creator.h"
#include "activities/feelings/a_6_1_2/interface/ui_cell_droppable.h"
#include "activities/feelings/a_6_1_2/interface/ui_game_start_button.h"
#include "activities/feelings/a_6_1_2/logic/activity_6_1_2.h"
#include "activities/feelings/a_6_1_2/logic/droppables.h"
#include "activities/feelings/a_6_1_2/logic/droppables_pooleable.h"
#include "activities/feelings/a_6_1_2/logic/player.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_texture.h"
#include "engine/ui/ui_widget.h"
#include "framework/interface/ui_animated_text.h"
#include "framework/interface/ui_texture_animation.h"
#include "framework/interface/ui_tutorial_item.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/activity_root.h"
#include "framework/scene/gallery_corner.h"

namespace a_6_1_2 {

namespace {

namespace Kit = Common::Kit;
using Common::Interface::UITutorialItem;
using Logic::Activity_6_1_2;

// The pictures, by id: each is "pictures/<name>.png", and moves through "pictures/<name>_move_<n>.png"
// once the board is full. Five sources on each side of the board.
constexpr std::array<std::string_view, 10> kPictures = {"house", "tree", "sun",  "flower", "cat",
                                                        "dog",   "car",  "boat", "cloud",  "bird"};
// ReadPicture asks for this many numbered files per picture, so ten pictures need 10 stills and 40
// frames.
constexpr int kMoveFrames = 4;
// Four frames at 8 per second make one pass last half a second.
constexpr int kMoveFps = 8;

// Layout, in UI units of a 1920 x 1080 screen, origin at its centre, within the 1440 units a 4:3
// screen shows. The shell's header covers the top 130 units; its keyboard, while a field is focused,
// the bottom 500.
constexpr float kNamesY = 345;
// Distance from the centre, mirrored for the second child. A field 420 wide centred here spans 155
// to 575, and the circle, 96 wide at 630, starts at 582, which leaves 7 units between them.
constexpr float kFieldX = 365;
// Around y 345 the field reaches from 293 to 397. That keeps it under the header, whose lower edge
// is 540 - 130 = 410, and above the keyboard, whose top is -540 + 500 = -40.
constexpr engine::Vec2 kFieldSize{420, 104};
constexpr float kCircleX = 630;
constexpr float kCircleSize = 96;
constexpr engine::Vec2 kStartAt{0, kNamesY};
// The button stands between the two fields, whose inner edges are 155 units either side of the
// centre, so at this scale it has to fit a gap of 310.
constexpr float kStartScale = 0.72f;
constexpr engine::Vec2 kBoardAt{0, -35};
constexpr int kSquares = 12;
constexpr int kSquaresPerLine = 4;
// Pitch less square size leaves 160 - 150 = 10 units between neighbouring squares.
constexpr float kSquarePitch = 160;
constexpr float kSquareSize = 150;
// Smaller than the square, so a centred picture leaves 150 - 136 = 14 units, 7 on each side, where
// the square stays visible.
constexpr float kPictureSize = 136;
// The backing measures 690 by 530, 25 units more than the cells on every side. The 4 and the 3 are
// written out, so they must change together with kSquaresPerLine and kSquares.
constexpr engine::Vec2 kBoardSize{kSquarePitch * 4 + 50, kSquarePitch * 3 + 50};
constexpr float kSourceX = 560;
constexpr float kSourceTop = 215;
constexpr float kSourcePitch = 122;
constexpr float kSourceSize = 108;
constexpr engine::Vec2 kUndoAt{-430, -425};
// Replaces the pool's default of 1 second between a drop and the next child's turn.
constexpr float kAdvanceDelay = 1.5f;

// Over the pictures, which each take a panel of their own above the activity's widgets.
constexpr int kHintPanelDepth = 500;
// Higher than the hints' panel, so the congratulation lies over a hint that is still shown.
constexpr int kPopupPanelDepth = 600;

namespace depth {
constexpr int kBoard = 2;
constexpr int kSquare = 4;
constexpr int kField = 10;
constexpr int kFieldText = 12;
constexpr int kButton = 20;
// One above kSquare, which the sources' backs use as well, so a source's picture is drawn over its
// back.
constexpr int kPicture = 5;
constexpr int kHint = 40;
constexpr int kPopup = 50;
}  // namespace depth

const engine::Color kPlayer1{0.96f, 0.52f, 0.16f, 1};
const engine::Color kPlayer2{0.16f, 0.64f, 0.78f, 1};
// The board's tint on each child's turn: their colours, paler.
const engine::Color kPlayer1Tint{1.f, 0.80f, 0.62f, 1};
const engine::Color kPlayer2Tint{0.68f, 0.88f, 0.96f, 1};
const engine::Color kFieldBack{1, 1, 1, 0.95f};

// Read once per picture and used both for the source and for the copies it hands out, so the two
// look the same.
struct PictureFiles {
  engine::TexturePtr still;
  Common::Interface::UITextureAnimation::TextureList moving;
};

PictureFiles ReadPicture(Kit::SceneFiles& files, std::string_view name) {
  PictureFiles out;
  out.still = files.Picture("pictures/" + std::string(name) + ".png");
  // Counts from 1 to match the file names: "cat" asks for "pictures/cat_move_1.png" up to
  // "pictures/cat_move_4.png".
  for (int frame = 1; frame <= kMoveFrames; ++frame) {
    out.moving.push_back(
        files.Picture("pictures/" + std::string(name) + "_move_" + std::to_string(frame) + ".png"));
  }
  return out;
}

// A picture's variant under `parent`: hidden until its id is shown, its frames stopped until played.
Interface::UICell::CellData Variant(engine::Object& parent, int id, const PictureFiles& files, float size,
                                    int pictureDepth) {
  engine::Object& object = Kit::Node(parent, "Picture " + std::to_string(id));
  auto& texture =
      Kit::AddTexture(object, {.texture = files.still, .depth = pictureDepth, .size = {size, size}});
  auto& animation = object.AddComponent<Common::Interface::UITextureAnimation>();
  animation.target = texture;
  animation.textures = files.moving;
  animation.fps = kMoveFps;
  animation.snap = false;
  animation.SetEnabled(false);
  object.SetActive(false);
  // The caller adds this entry to a UICell of the same id, which is how the source's Start comes
  // to find and show it.
  Interface::UICell::CellData cell;
  cell.id = id;
  cell.root = object;
  cell.spriteAnimations.emplace_back(animation);
  return cell;
}

// The picture a source hands out: its own panel (the newest on top), the variant of the source's id.
engine::Prefab PicturePrefab(int id, PictureFiles files) {
  // The files are moved into the function, so it can build further copies after BuildSources has
  // finished with its own.
  return {"Picture", [id, files = std::move(files)](engine::Object& root) {
            root.layer = Kit::kActivityLayer;
            root.AddComponent<engine::UIPanel>();
            Kit::AddBoxCollider(root, {.size = {kPictureSize, kPictureSize}});
            auto& cell = root.AddComponent<Interface::UICell>();
            cell.id = id;
            // Only this one variant is present, so the id that the source's Create passes on has
            // to be the same `id`. Both are set from one value in BuildSources.
            cell.cells.push_back(Variant(root, id, files, kPictureSize, depth::kPicture));
            auto& picture = root.AddComponent<Interface::UICellDraggable>();
            picture.returnOnMiss = true;
            picture.disableOnDrop = true;
            picture.centerOnTarget = true;
            picture.centerTime = 0.2f;
          }};
}

engine::Prefab SquarePrefab(std::shared_ptr<engine::AudioClip> drop,
                            std::shared_ptr<engine::AudioClip> clear) {
  // The clips are held as shared pointers, so every square uses the same two and they live at
  // least as long as the prefab.
  return {"Droppable", [drop = std::move(drop), clear = std::move(clear)](engine::Object& root) {
            root.layer = Kit::kActivityLayer;
            root.AddComponent<engine::UIWidget>().SetDimensions(kSquareSize, kSquareSize);
            Kit::AddBoxCollider(root, {.size = {kSquareSize, kSquareSize}});
            auto& square = root.AddComponent<Interface::UICellDroppable>();
            engine::Object& placeholder = Kit::Node(root, "Placeholder");
            Kit::AddSprite(
                placeholder,
                {.sprite = "Board/Square", .depth = depth::kSquare, .size = {kSquareSize, kSquareSize}});
            square.root = placeholder;
            // Each sound has a source of its own, so starting one does not replace the clip of the
            // other.
            square.dropAudio = Kit::AddAudioSource(Kit::Node(root, "DropAudio"), {.clip = drop});
            square.clearAudio = Kit::AddAudioSource(Kit::Node(root, "ClearAudio"), {.clip = clear});
          }};
}

// A hint arrow on a panel over the pictures, pointing by `angle` (0 points right) and bobbing along
// `axis`; hidden until the game shows it.
UITutorialItem& Hint(engine::Object& parent, std::string name, engine::Vec2 at, float angle,
                     UITutorialItem::Axis axis, UITutorialItem::Icon icon = UITutorialItem::Icon::Arrow) {
  engine::Object& object = Kit::Node(parent, std::move(name), at);
  object.AddComponent<engine::UIPanel>().SetDepth(kHintPanelDepth);
  // The angle is in degrees about the z axis; 180, used for the drag hint, turns the arrow from
  // right to left.
  object.transform().SetLocalEulerAngles({0, 0, angle});
  const std::string_view sprite = icon == UITutorialItem::Icon::Drop   ? UITutorialItem::kDropSprite
                                  : icon == UITutorialItem::Icon::Drag ? UITutorialItem::kDragSprite
                                                                       : UITutorialItem::kArrowSprite;
  Kit::AddSprite(Kit::Node(object, "Icon"), {.sprite = sprite, .depth = depth::kHint});
  auto& hint = object.AddComponent<UITutorialItem>();
  hint.icon = icon;
  hint.trigger = UITutorialItem::Trigger::None;
  hint.moveAxis = axis;
  hint.moveOffset = 30;
  object.SetActive(false);
  return hint;
}

// `side` is -1 for the left and 1 for the right and only mirrors the x positions: the first
// child's circle lies at -630 and the field at -365.
Logic::Player& BuildPlayer(engine::Object& ui, int number, float side, engine::Color colour,
                           Kit::SceneFiles& files) {
  engine::Object& object = Kit::Node(ui, "Player" + std::to_string(number));
  Kit::AddAudioSource(object, {.clip = files.Clip("turn")});
  auto& circle = Kit::AddSprite(
      Kit::Node(object, "Circle", {side * kCircleX, kNamesY}),
      {.sprite = "Players/Circle", .depth = depth::kField, .size = {kCircleSize, kCircleSize}});
  engine::Object& fieldObject = Kit::Node(object, "Name", {side * kFieldX, kNamesY});
  Kit::AddSprite(fieldObject, {.sprite = "dialog/panel",
                               .depth = depth::kField,
                               .size = kFieldSize,
                               .color = kFieldBack,
                               .type = engine::UISprite::Type::Sliced});
  Kit::AddBoxCollider(fieldObject, {.size = kFieldSize});
  engine::Object& labelObject = Kit::Node(fieldObject, "Label");
  // The label is smaller than its field, 370 by 80 inside 420 by 104, which leaves a margin of 25
  // at the sides and 12 above and below.
  auto& label = Kit::AddLabel(labelObject, {.fontSize = 64,
                                            .width = static_cast<int>(kFieldSize.x) - 50,
                                            .height = static_cast<int>(kFieldSize.y) - 24,
                                            .bold = true,
                                            .depth = depth::kFieldText});
  auto& caret = Kit::AddSprite(
      Kit::Node(labelObject, "Caret"),
      {.sprite = "dialog/panel", .depth = depth::kFieldText, .size = {7, 64}, .color = colour});
  auto& field = fieldObject.AddComponent<engine::UIInput>();
  field.label = label;
  field.caret = caret;
  // Ten characters share the label's 370 units, about 37 each.
  field.characterLimit = 10;
  auto& player = object.AddComponent<Logic::Player>();
  player.circle = circle;
  player.input = field;
  player.color = colour;
  return player;
}

void BuildSources(engine::Object& ui, Activity_6_1_2& activity, Kit::SceneFiles& files) {
  engine::Object& sources = Kit::Node(ui, "Sources");
  // The pictures handed out lie apart from their sources, so a dimmed source never dims them.
  engine::Object& pictures = Kit::Node(ui, "Pictures");
  activity.creatorsContainer = sources;
  for (std::size_t i = 0; i < kPictures.size(); ++i) {
    // Ids start at 1, which leaves 0 for a copy whose source has no cell.
    const int id = static_cast<int>(i) + 1;
    // The first five go to the left and the rest to the right, and i % 5 starts each column again
    // at the top. For i = 7 the source stands at x 560, y 215 - 2 * 122 = -29. The 5 has to stay
    // half the number of pictures.
    const float side = i < kPictures.size() / 2 ? -1.f : 1.f;
    const engine::Vec2 at{side * kSourceX, kSourceTop - kSourcePitch * static_cast<float>(i % 5)};
    const std::string name(kPictures[i]);
    const PictureFiles files_ = ReadPicture(files, name);
    engine::Object& source = Kit::Node(sources, "Source " + name, at);
    auto& look = source.AddComponent<engine::UIWidget>();
    look.SetDimensions(kSourceSize, kSourceSize);
    Kit::AddSprite(
        Kit::Node(source, "Back"),
        {.sprite = "Board/Source", .depth = depth::kSquare, .size = {kSourceSize + 16, kSourceSize + 16}});
    Kit::AddBoxCollider(source, {.size = {kSourceSize, kSourceSize}});
    auto& cell = source.AddComponent<Interface::UICell>();
    cell.id = id;
    cell.cells.push_back(Variant(source, id, files_, kSourceSize - 8, depth::kPicture));
    // Placed at the same point as the source, so a copy at its container's origin lies exactly
    // over the picture it came from.
    engine::Object& container = Kit::Node(pictures, name, at);
    // isEnabled keeps its default of false, so the sources start dimmed and give nothing until the
    // activity's Run switches them on.
    auto& creator = source.AddComponent<Interface::UICellDraggableCreator>();
    creator.activity = activity;
    creator.panel = look;
    creator.itemTemplate = PicturePrefab(id, files_);
    creator.container = container;
    creator.initialSize = 2;
  }
}

void BuildBoard(engine::Object& ui, Activity_6_1_2& activity, Kit::SceneFiles& files) {
  engine::Object& board = Kit::Node(ui, "Board", kBoardAt);
  // It sits on the parent of all the squares because each square looks for it with
  // GetComponentInParent after a drop.
  auto& droppables = board.AddComponent<Logic::Droppables>();
  activity.gridSprite = Kit::AddSprite(Kit::Node(board, "Grid"), {.sprite = "dialog/panel",
                                                                  .depth = depth::kBoard,
                                                                  .size = kBoardSize,
                                                                  .type = engine::UISprite::Type::Sliced});
  engine::Object& squares = Kit::Node(board, "Squares");
  auto& grid = Kit::AddGrid(squares, {.maxPerLine = kSquaresPerLine,
                                      .cellWidth = kSquarePitch,
                                      .cellHeight = kSquarePitch,
                                      .pivot = engine::UIWidget::Pivot::Center});
  auto& pool = squares.AddComponent<Logic::DroppablesPooleable>();
  pool.itemTemplate = SquarePrefab(files.Clip("drop"), files.Clip("clear"));
  // The pool's Start takes this many squares, and with four to a line the grid makes three rows.
  pool.initialSize = kSquares;
  pool.activity = activity;
  pool.grid = grid;
  pool.advanceDelay = kAdvanceDelay;
  pool.droppables = droppables;
  pool.tutorialItem = Hint(board, "HintDrop", {0, 0}, 0, UITutorialItem::Axis::Y, UITutorialItem::Icon::Drop);
  // The two refer to each other: the pool reaches the undo button through Droppables, and
  // Droppables asks the pool whether the board is full.
  droppables.pool = pool;
  activity.droppables = pool;

  engine::Object& undo = Kit::Node(ui, "ButtonUndo", kUndoAt);
  Kit::AddButton(undo, {.sprite = "Board/Undo", .depth = depth::kButton, .clip = files.Clip("undo")});
  auto& remove = undo.AddComponent<Interface::RemoveButton>();
  remove.activity = activity;
  remove.droppables = droppables;
  droppables.removeButton = remove;
}

void BuildStart(engine::Object& ui, Activity_6_1_2& activity, Kit::SceneFiles& files) {
  engine::Object& start = Kit::Node(ui, "ButtonStart", kStartAt);
  const Kit::Button parts = Kit::AddButton(start, {.sprite = "menu/button_start",
                                                   .depth = depth::kButton,
                                                   .scale = kStartScale,
                                                   .clip = files.Clip("start")});
  auto& button = start.AddComponent<Interface::UIGameStartButton>();
  button.activity = activity;
  button.root = parts.sprite;
  activity.startButton = button;
  activity.tutorialItemStart =
      Hint(ui, "HintStart", kStartAt + engine::Vec2{0, -120}, -90, UITutorialItem::Axis::Y);
  // The hint stands at x -560 + 120 = -440, to the right of the topmost left source, whose edge is
  // at -506, and its arrow points left at it.
  activity.tutorialItemDrag =
      Hint(ui, "HintDrag", {-kSourceX + 120, kSourceTop}, 180, UITutorialItem::Axis::X);
  // The button stays hidden until OnInputChanged finds both names filled in.
  start.SetActive(false);
}

void BuildCongratulation(engine::Object& ui, Activity_6_1_2& activity, Kit::SceneFiles& files) {
  engine::Object& object = Kit::Node(ui, "Congratulation", {0, 0});
  object.AddComponent<engine::UIPanel>().SetDepth(kPopupPanelDepth);
  Kit::AddAudioSource(object, {.clip = files.Clip("congratulation")});
  auto& label = Kit::AddLabel(object, {.fontSize = 150,
                                       .width = 1200,
                                       .height = 220,
                                       .bold = true,
                                       .color = engine::Color::White(),
                                       .depth = depth::kPopup,
                                       .textId = "menu_well_done"});
  label.SetOutline(12, Kit::kTextColour);
  auto& popup = object.AddComponent<Common::Interface::UIAnimatedText>();
  popup.label = label;
  activity.animatedText = popup;
}

}  // namespace

void BuildScene(engine::World& world, engine::Scene& scene) {
  auto root = Kit::BuildActivityRoot<Activity_6_1_2>(world, scene, kActivity, {.musicSource = true});
  Activity_6_1_2& activity = root.activity;
  // Without a source audioLoop stays null, which the activity allows for: no music starts, and End
  // shows the congratulation at once.
  if (auto* music = root.music.GetComponent<engine::AudioSource>()) {
    music->SetClip(root.files.Clip("music"));
    music->SetLoop(true);
    activity.audioLoop = music;
  }

  activity.player1 = BuildPlayer(root.ui, 1, -1, kPlayer1, root.files);
  activity.player2 = BuildPlayer(root.ui, 2, 1, kPlayer2, root.files);
  // The activity gets the paler colours because it tints the whole board with them; the stronger
  // ones went to the players and their carets.
  activity.player1Color = kPlayer1Tint;
  activity.player2Color = kPlayer2Tint;
  BuildBoard(root.ui, activity, root.files);
  BuildSources(root.ui, activity, root.files);
  BuildStart(root.ui, activity, root.files);
  BuildCongratulation(root.ui, activity, root.files);

  // The captured area is 1400 by 740. Its top, 410, is the header's lower edge, and its bottom,
  // -330, lies just under the board's at -35 - 265 = -300, so the names and the board are in the
  // picture and the undo button, centred at -425, is left out.
  auto corner = Kit::BuildGalleryCorner(root.ui, activity, root.camera,
                                        {.captureTopLeft = {-700, 410},
                                         .captureBottomRight = {700, -330},
                                         .click = root.files.SharedClip("audios/click")});
  activity.gallery = corner.gallery;
  activity.gallerySaveButton = corner.saveButton;
  activity.printButton = corner.printButton;
  // The cast gives null when the collider is not a box, and the activity's Update checks for that
  // before using it.
  activity.galleryButton = dynamic_cast<engine::BoxCollider2D*>(corner.galleryButton.Collider());
}

}  // namespace a_6_1_2

/*
 * Builds the whole object tree of the activity in code and wires its logic components together
 * through handles. The activity object is the meeting point: it receives the tracks' controller,
 * the palette's pool, both bars, the drop hint and the two buttons, while most of those parts get
 * a handle back to it. The tracks come first because each bar takes their controller. The link
 * between the two hints comes last, since the press hint is made with the palette and the drop
 * hint with the bars.
 */
#include "activities/music/a_3_2_2/scene.h"

#include <array>
#include <string>
#include <string_view>

#include "activities/music/a_3_2_2/interface/score_buttons.h"
#include "activities/music/a_3_2_2/logic/activity_3_2_2.h"
#include "activities/music/a_3_2_2/logic/audio_sources_controller.h"
#include "activities/music/a_3_2_2/logic/bar.h"
#include "activities/music/a_3_2_2/logic/music_item.h"
#include "activities/music/a_3_2_2/logic/music_item_creator.h"
#include "activities/music/a_3_2_2/logic/music_item_draggable.h"
#include "activities/music/a_3_2_2/logic/music_items_pooleable.h"
#include "activities/music/a_3_2_2/logic/score_target.h"
#include "activities/music/a_3_2_2/logic/slider_button.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_texture.h"
#include "engine/ui/ui_widget.h"
#include "foundation/ui/stretch_texture.h"
#include "framework/interface/ui_tutorial_item.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/activity_root.h"

namespace a_3_2_2 {

namespace {

namespace Kit = Common::Kit;
using Common::Interface::UITutorialItem;
using Logic::Activity_3_2_2;

namespace depth {
// Back to front within a panel: a slot's frame (8) lies under the instrument's picture (12), and
// the cursor (16) passes over both. A tile's back (10) must stay below the picture too, or it
// would cover it.
constexpr int kBack = 4;
constexpr int kSlot = 8;
constexpr int kTile = 10;
constexpr int kPicture = 12;
constexpr int kCursor = 16;
constexpr int kButton = 20;
constexpr int kHint = 40;
}  // namespace depth

// Panels: the palette's clipped view over the score, the dragged copies over everything.
constexpr int kPalettePanel = 5;
// Between the palette (5) and the dragged copies (40): a hint covers the tiles, yet a copy under
// the finger still passes over the hint.
constexpr int kHintPanel = 30;
constexpr int kDragPanel = 40;

// The instruments, in instrument order: the tracks' files.
constexpr std::array<std::string_view, 5> kTracks = {"flute", "guitar", "oboe", "tuba", "violin"};

// Seven cells of 180 make 1260, which leaves 30 at each end of the 1320 wide bar panel. Another
// count or cell size needs a matching kBarPanel.
constexpr int kSlots = 7;
constexpr float kSlotCell = 180;
constexpr float kSlotPicture = 140;
// The centres are 245 apart and a panel is 220 high, so 25 stays free between the bars: the upper
// one spans 130 to -90, the lower one -115 to -335.
constexpr std::array<float, 2> kBarsY = {20, -225};
constexpr engine::Vec2 kBarPanel{1320, 220};
// The bars sit right of the middle to leave room for the note sign, whose own x is measured from
// the bar: 60 - 690 puts it at -630.
constexpr float kBarX = 60;
constexpr float kNoteX = -690;

constexpr float kPaletteY = 255;
// Four cells fill the 820 wide region exactly, and the five tiles take 1025, so the row has one
// cell of 205 left to scroll.
constexpr float kTileCell = 205;
// Smaller than the cell, so neighbouring tiles stand 35 apart; the 200 high region leaves 15 above
// and below each.
constexpr float kTileSize = 170;
constexpr float kTilePicture = 140;
constexpr engine::Vec2 kPaletteRegion{820, 200};
// Outside the palette's back, which is 1000 wide and so ends at 500 on either side.
constexpr float kArrowX = 560;
// The palette reaches its right end at a quarter of the arrows' range: 0.2 × 5 is the whole drag.
constexpr float kScrollSpeed = 5;

// One area for both bars. Centred at y -102 it spans 138 to -342, just past the bars' 130 to -335,
// and its width goes 40 beyond the panels at each end. Move kBarsY and these values have to
// follow.
constexpr engine::Vec2 kScoreTarget{1400, 480};
constexpr float kScoreTargetY = -102;
// Below the drop area's lower edge at -342; the two buttons mirror each other about the middle.
constexpr engine::Vec2 kPlayAt{260, -430};
constexpr engine::Vec2 kClearAt{-260, -430};

// The recipe captures nothing, so the prefab can be stored and run long after this function has
// returned. Inside, the handles point at components of the same instance, never at those of
// another copy.
engine::Prefab DraggablePrefab() {
  return {"Draggable", [](engine::Object& root) {
            root.layer = Kit::kActivityLayer;
            root.AddComponent<engine::UIWidget>().SetDimensions(static_cast<int>(kTileSize),
                                                                static_cast<int>(kTileSize));
            Kit::AddBoxCollider(root, {.size = {kTileSize, kTileSize}});
            Kit::AddSprite(Kit::Node(root, "Back"),
                           {.sprite = "Palette/tile", .depth = depth::kTile, .size = {kTileSize, kTileSize}});
            engine::Object& picture = Kit::Node(root, "Picture");
            auto& texture =
                Kit::AddTexture(picture, {.depth = depth::kPicture, .size = {kTilePicture, kTilePicture}});
            auto& fit = picture.AddComponent<StretchTexture>();
            fit.width = kTilePicture;
            fit.height = kTilePicture;
            auto& draggable = root.AddComponent<Logic::MusicItemDraggable>();
            draggable.uiTexture = texture;
            draggable.stretch = fit;
            draggable.returnOnMiss = true;
          }};
}

// Looks the same as the draggable, but its two sprites hang under a separate "Look" node, while
// the collider and the creator component stay on the root.
engine::Prefab TilePrefab() {
  return {"Tile", [](engine::Object& root) {
            root.layer = Kit::kActivityLayer;
            root.AddComponent<engine::UIWidget>().SetDimensions(static_cast<int>(kTileSize),
                                                                static_cast<int>(kTileSize));
            Kit::AddBoxCollider(root, {.size = {kTileSize, kTileSize}});
            engine::Object& look = Kit::Node(root, "Look");
            Kit::AddSprite(look,
                           {.sprite = "Palette/tile", .depth = depth::kTile, .size = {kTileSize, kTileSize}});
            engine::Object& picture = Kit::Node(look, "Picture");
            auto& texture =
                Kit::AddTexture(picture, {.depth = depth::kPicture, .size = {kTilePicture, kTilePicture}});
            auto& fit = picture.AddComponent<StretchTexture>();
            fit.width = kTilePicture;
            fit.height = kTilePicture;
            auto& tile = root.AddComponent<Logic::MusicItemCreator>();
            tile.uiTexture = texture;
            tile.stretch = fit;
            // A prefab inside a prefab: every tile carries its own recipe for the copies that are
            // dragged from it.
            tile.itemTemplate = DraggablePrefab();
            tile.initialSize = 1;
          }};
}

// A slot's content only. It has no collider, because drops are caught by the single box of
// "DropArea", and no frame, because BuildBars draws the frames separately. Each slot does have an
// audio source of its own.
engine::Prefab SlotPrefab() {
  return {"Item", [](engine::Object& root) {
            root.layer = Kit::kActivityLayer;
            Kit::AddAudioSource(root);
            engine::Object& picture = Kit::Node(root, "Picture");
            auto& texture =
                Kit::AddTexture(picture, {.depth = depth::kPicture, .size = {kSlotPicture, kSlotPicture}});
            auto& fit = picture.AddComponent<StretchTexture>();
            fit.width = kSlotPicture;
            fit.height = kSlotPicture;
            auto& item = root.AddComponent<Logic::MusicItem>();
            item.uiTexture = texture;
            item.stretch = fit;
          }};
}

// Makes a hint with a panel of its own at kHintPanel. The angle, in degrees, is set on the outer
// object and the icon child inherits it, so the same arrow sprite can serve any direction.
UITutorialItem& Hint(engine::Object& parent, std::string name, engine::Vec2 at, float angle,
                     UITutorialItem::Icon icon) {
  engine::Object& object = Kit::Node(parent, std::move(name), at);
  object.AddComponent<engine::UIPanel>().SetDepth(kHintPanel);
  object.transform().SetLocalEulerAngles({0, 0, angle});
  const std::string_view sprite =
      icon == UITutorialItem::Icon::Drop ? UITutorialItem::kDropSprite : UITutorialItem::kArrowSprite;
  Kit::AddSprite(Kit::Node(object, "Icon"), {.sprite = sprite, .depth = depth::kHint});
  auto& hint = object.AddComponent<UITutorialItem>();
  hint.icon = icon;
  hint.trigger = UITutorialItem::Trigger::None;
  hint.moveAxis = UITutorialItem::Axis::Y;
  hint.moveOffset = 30;
  // Switched off as the last step: the hint is fully set up but stays unseen until something
  // activates it.
  object.SetActive(false);
  return hint;
}

// Returns the pool component that sits on the palette node, so that BuildScene can store it in the
// activity and later reach the press hint through it.
Logic::MusicItemsPooleable& BuildPalette(Kit::ActivityRoot<Activity_3_2_2>& root) {
  engine::Object& palette = Kit::Node(root.ui, "Palette", {0, kPaletteY});
  Kit::AddSprite(Kit::Node(palette, "Back"),
                 {.sprite = "Palette/back", .depth = depth::kBack, .size = {1000, 230}});
  engine::Object& view = Kit::Node(palette, "View");
  auto& clip = view.AddComponent<engine::UIPanel>();
  clip.SetDepth(kPalettePanel);
  clip.clipping = engine::UIPanel::Clipping::Clip;
  // Centre first, then size: the view shows x from -410 to 410 around its own node.
  clip.baseClipRegion = {0, 0, kPaletteRegion.x, kPaletteRegion.y};
  auto& scroll = view.AddComponent<engine::UIScrollView>();
  scroll.movement = engine::UIScrollView::Movement::Horizontal;
  // The first tile's left edge on the region's: where a drag amount of 0 puts the row.
  engine::Object& tiles = Kit::Node(view, "Tiles", {-kPaletteRegion.x / 2 + kTileCell / 2, 0});
  // The node stands at the first cell's centre: -820 / 2 + 205 / 2 = -307.5, which puts that
  // cell's left edge at -410, flush with the clip region.
  auto& grid = Kit::AddGrid(tiles, {.cellWidth = kTileCell, .cellHeight = kTileCell});

  auto& pool = palette.AddComponent<Logic::MusicItemsPooleable>();
  pool.itemTemplate = TilePrefab();
  pool.container = tiles;
  // One tile per track, so adding an instrument to kTracks lengthens the palette as well.
  pool.initialSize = static_cast<int>(kTracks.size());
  pool.activity = root.activity;
  pool.grid = grid;
  pool.scrollView = scroll;
  pool.speed = kScrollSpeed;

  const auto click = root.files.SharedClip("audios/click");
  // The sign picks side, name, sprite and pool handle together: -1 gives the previous arrow at x
  // -560, 1 the next arrow at 560.
  for (const int sign : {-1, 1}) {
    engine::Object& arrow =
        Kit::Node(palette, sign < 0 ? "ButtonPrev" : "ButtonNext", {static_cast<float>(sign) * kArrowX, 0});
    const Kit::Button parts = Kit::AddButton(
        arrow,
        {.sprite = sign < 0 ? "Palette/prev" : "Palette/next", .depth = depth::kButton, .clip = click});
    auto& button = arrow.AddComponent<Logic::SliderButton>();
    button.root = parts.sprite;
    (sign < 0 ? pool.prevButton : pool.nextButton) = button;
  }
  // The copies live outside the clipped view; as children of it they would be cut off at the
  // palette's edge on their way to the score.
  engine::Object& dragged = Kit::Node(root.ui, "Draggables");
  dragged.AddComponent<engine::UIPanel>().SetDepth(kDragPanel);
  pool.draggablesContainer = dragged;
  // Under the first tile, pointing up at it.
  pool.tutorialItemPress =
      Hint(root.ui, "HintPress", {-kPaletteRegion.x / 2 + kTileCell / 2, kPaletteY - 170}, -90,
           UITutorialItem::Icon::Arrow);
  return pool;
}

// Builds both bars, the drop area over them and the hint that points into the first slot. Needs
// the tracks' controller, which every bar keeps a handle to.
void BuildBars(Kit::ActivityRoot<Activity_3_2_2>& root, Logic::AudioSourcesController& tracks) {
  Activity_3_2_2& activity = root.activity;
  engine::Object& score = Kit::Node(root.ui, "Score");
  // Node names count from 1 but ids from 0: "Bar1" has id 0. The bars are appended in the same
  // order, so a bar's id is also its index in the activity's list.
  for (int b = 0; b < 2; ++b) {
    engine::Object& object = Kit::Node(score, "Bar" + std::to_string(b + 1), {kBarX, kBarsY[b]});
    auto& panel = Kit::AddSprite(Kit::Node(object, "Panel"),
                                 {.sprite = "Score/bar", .depth = depth::kBack, .size = kBarPanel});
    Kit::AddSprite(Kit::Node(object, "Note", {kNoteX, 0}), {.sprite = "Score/note", .depth = depth::kSlot});
    // The row's left edge, -180 * 7 / 2 = -630. The slot centres follow half a cell in: -540 for
    // the first, then every 180 up to 540 for the last.
    const float left = -kSlotCell * kSlots / 2;
    engine::Object& places = Kit::Node(object, "Places");
    // The frames are fixed sprites, apart from the items in the grid, so an empty slot still shows
    // its place.
    for (int s = 0; s < kSlots; ++s) {
      Kit::AddSprite(Kit::Node(places, "Place" + std::to_string(s + 1),
                               {left + kSlotCell * (static_cast<float>(s) + 0.5f), 0}),
                     {.sprite = "Score/slot", .depth = depth::kSlot});
    }
    // Starts at the first frame's centre, -540, with the same step of 180. Frames and grid must
    // keep both values in common, or the pictures drift off their places.
    engine::Object& slots = Kit::Node(object, "Slots", {left + kSlotCell / 2, 0});
    auto& grid = Kit::AddGrid(slots, {.cellWidth = kSlotCell, .cellHeight = kSlotCell});
    // Set at the row's left edge instead of the bar's centre, so a cursor offset of 0 is the start
    // of the bar and 1260 its end.
    engine::Object& cursorRoot = Kit::Node(object, "CursorRoot", {left, 0});
    auto& cursor =
        Kit::AddSprite(Kit::Node(cursorRoot, "Cursor"), {.sprite = "Score/cursor", .depth = depth::kCursor});
    auto& bar = object.AddComponent<Logic::Bar>();
    bar.id = b;
    bar.itemTemplate = SlotPrefab();
    bar.container = slots;
    bar.initialSize = kSlots;
    bar.panel = panel;
    bar.grid = grid;
    bar.cursor = cursor;
    bar.aSourceController = tracks;
    bar.activity = activity;
    activity.bars.emplace_back(&bar);
  }
  // Child of "Score", which stands at the origin of the interface, so kBarX and kScoreTargetY are
  // in the same coordinates as the bars.
  engine::Object& target = Kit::Node(score, "DropArea", {kBarX, kScoreTargetY});
  target.AddComponent<engine::UIWidget>().SetDimensions(static_cast<int>(kScoreTarget.x),
                                                        static_cast<int>(kScoreTarget.y));
  Kit::AddBoxCollider(target, {.size = kScoreTarget});
  target.AddComponent<Logic::ScoreTarget>();
  // Over the first slot of the first bar.
  activity.tutorialItemDrop =
      Hint(root.ui, "HintDrop", {kBarX - kSlotCell * kSlots / 2 + kSlotCell / 2, kBarsY[0] + 20}, 0,
           UITutorialItem::Icon::Drop);
}

// Each button and the activity hold handles to one another. Both buttons are built disabled and
// wait for other code to enable them.
void BuildButtons(Kit::ActivityRoot<Activity_3_2_2>& root) {
  Activity_3_2_2& activity = root.activity;
  const auto click = root.files.SharedClip("audios/click");
  engine::Object& clear = Kit::Node(root.ui, "ButtonClear", kClearAt);
  const Kit::Button clearParts = Kit::AddButton(
      clear, {.sprite = "Score/clear", .depth = depth::kButton, .enabled = false, .clip = click});
  auto& clearButton = clear.AddComponent<Interface::UIClearButton>();
  clearButton.root = clearParts.sprite;
  clearButton.activity = activity;
  activity.clearButton = clearButton;

  engine::Object& play = Kit::Node(root.ui, "ButtonPlay", kPlayAt);
  const Kit::Button playParts = Kit::AddButton(
      play, {.sprite = "Score/play", .depth = depth::kButton, .enabled = false, .clip = click});
  auto& playButton = play.AddComponent<Interface::UIPlayButton>();
  playButton.root = playParts.sprite;
  playButton.activity = activity;
  activity.playButton = playButton;
}

// Builds one audio source per instrument and hands their controller to the activity as well as to
// the caller.
Logic::AudioSourcesController& BuildTracks(Kit::ActivityRoot<Activity_3_2_2>& root) {
  // Beside the effects: the help dialog's muting must not restore a track the slots keep silent.
  engine::Object& object = Kit::Node(root.root, "Tracks");
  auto& tracks = object.AddComponent<Logic::AudioSourcesController>();
  // The list's index is the instrument's number, flute 0 to violin 4, so the order of kTracks has
  // to be kept.
  for (const std::string_view name : kTracks) {
    // The view is turned into a std::string first, as the node takes an owned name; the file path
    // below needs the same for joining with +.
    engine::Object& track = Kit::Node(object, std::string(name));
    tracks.aSourceList.emplace_back(
        &Kit::AddAudioSource(track, {.clip = root.files.Clip("tracks/" + std::string(name)), .volume = 0}));
  }
  root.activity.aSourceController = tracks;
  return tracks;
}

}  // namespace

void BuildScene(engine::World& world, engine::Scene& scene) {
  auto root = Kit::BuildActivityRoot<Activity_3_2_2>(world, scene, kActivity);
  auto& tracks = BuildTracks(root);
  root.activity.sliderPool = BuildPalette(root);
  BuildBars(root, tracks);
  BuildButtons(root);
  // The first press on a tile hides the press hint and shows where to drop.
  if (auto* press = root.activity.sliderPool->TutorialItemPress())
    press->SetNext(root.activity.tutorialItemDrop.Get());
}

}  // namespace a_3_2_2

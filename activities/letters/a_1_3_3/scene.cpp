/*
 * Builds the whole scene in code: the picture frame, the word's board, the key, the check button,
 * the door with its sheep, the treasure scene and the curtain. BuildScene creates objects before
 * the ones that refer to them and stores the main components in GameLogic's fields, through which
 * the game reaches them. Slots, key letters and pieces are not built there directly; it hands the
 * pools prefabs whose functions build one item at a time.
 */
#include "activities/letters/a_1_3_3/scene.h"

#include <string>

#include "activities/letters/a_1_3_3/logic/activity_1_3_3.h"
#include "activities/letters/a_1_3_3/logic/board_item_letter.h"
#include "activities/letters/a_1_3_3/logic/game_logic.h"
#include "activities/letters/a_1_3_3/logic/image_controller.h"
#include "activities/letters/a_1_3_3/logic/item_letter.h"
#include "activities/letters/a_1_3_3/logic/scenery.h"
#include "activities/letters/a_1_3_3/logic/symbol.h"
#include "engine/audio/audio_source.h"
#include "engine/files/paths.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_texture.h"
#include "engine/ui/ui_widget.h"
#include "framework/interface/ui_texture_animation.h"
#include "framework/interface/ui_tutorial_item.h"
#include "framework/interface/ui_validate_button.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/activity_root.h"
#include "framework/scene/activity_widgets.h"

namespace a_1_3_3 {

namespace {

namespace Kit = Common::Kit;
using Common::Interface::UITutorialItem;
using Logic::Activity_1_3_3;

// Eight frames at 12 a second make one walking cycle last 8 / 12, about 0.67 s. AddWalk asks for
// one numbered picture per frame, so a higher count needs more picture files.
constexpr int kWalkFrames = 8;
constexpr int kWalkFps = 12;
// Pieces of one key letter in use at once: a word may hold a letter twice, a drop on a filled slot
// gives the piece before back.
constexpr int kPiecesPerLetter = 3;

namespace depth {
// The first four order single widgets, the last three whole panels. The panels must keep their
// order: the treasure lies over the pieces, so that none shows in the ending, and the curtain lies
// over both, so that the change behind it stays unseen.
constexpr int kBoard = 2;
constexpr int kLabel = 6;
constexpr int kHint = 12;
constexpr int kButton = 20;
constexpr int kPieces = 30;
constexpr int kTreasure = 40;
constexpr int kCurtain = 50;
}  // namespace depth

constexpr engine::Vec2 kBoardAt{0, 290};
// A cell is 20 wider than the slot in it, which leaves a gap of 20 between neighbours. A word of
// five letters spans 4 * 150 + 130 = 730.
constexpr float kSlotCell = 150;
constexpr engine::Vec2 kSlotSize{130, 130};
constexpr engine::Vec2 kKeyAt{-600, -110};
// With nine letters to a line, the first and last centres lie 8 * 150 = 1200 apart, twice the 600
// by which kKeyAt sits left of the middle. A change here or to the grid's maxPerLine calls for a
// new kKeyAt.
constexpr float kKeyCellX = 150;
constexpr float kKeyCellY = 125;
constexpr engine::Vec2 kKeySize{130, 115};
constexpr engine::Vec2 kPictureAt{-660, 265};
constexpr engine::Vec2 kDoorAt{680, 265};
constexpr engine::Vec2 kCheckAt{0, 120};

std::string SymbolFont() {
  return engine::Paths::Join(engine::Paths::ShippedDataFolder(), "fonts/RamatSymbols.ttf");
}

engine::UILabel& AddSymbolLabel(engine::Object& object, int size, int width, int height) {
  auto& label = Kit::AddLabel(object, {.fontSize = size,
                                       .width = width,
                                       .height = height,
                                       .color = engine::Color::White(),
                                       .overflow = engine::UILabel::Overflow::ShrinkContent,
                                       .depth = depth::kLabel});
  // This font is what makes "1" appear as Ñ and "2" as G. In an ordinary font the child would see
  // the digits.
  label.SetFont(SymbolFont());
  return label;
}

UITutorialItem& AddHint(engine::Object& parent, UITutorialItem::Icon icon, engine::Vec2 at,
                        engine::Object* target, UITutorialItem::Trigger trigger) {
  engine::Object& hint = Kit::Node(parent, "Hint", at);
  Kit::AddSprite(Kit::Node(hint, "Icon"), {.sprite = UITutorialItem::kDragSprite, .depth = depth::kHint});
  auto& item = hint.AddComponent<UITutorialItem>();
  item.icon = icon;
  item.trigger = trigger;
  item.target = target;
  item.moveAxis = UITutorialItem::Axis::Y;
  item.moveOffset = 20;
  // Hidden until it is wanted: ItemLetter::EnableTutorialItem, for one, switches on the object
  // that holds the component, and the icon below it follows.
  hint.SetActive(false);
  return item;
}

void BuildSlot(engine::Object& slot) {
  auto& background =
      Kit::AddSprite(slot, {.sprite = "Board/Slot", .depth = depth::kBoard, .size = kSlotSize});
  // The collider has the size of the drawn slot, so the area that takes a piece matches what the
  // child sees.
  Kit::AddBoxCollider(slot, {.size = kSlotSize});
  auto& board = slot.AddComponent<Logic::BoardItemLetter>();
  board.background = background;
  board.symbolLabel = AddSymbolLabel(Kit::Node(slot, "Symbol"), 84, 120, 110);
  board.normalLabel = Kit::AddLabel(Kit::Node(slot, "Letter"), {.fontSize = 90,
                                                                .width = 120,
                                                                .height = 110,
                                                                .bold = true,
                                                                .color = engine::Color::White(),
                                                                .depth = depth::kLabel});
  // The slot's lower edge is at -65, so the hint at -115 sits 50 below it and leaves the letter
  // uncovered.
  board.tutorialItem =
      AddHint(slot, UITutorialItem::Icon::Drop, {0, -115}, nullptr, UITutorialItem::Trigger::None);
}

void BuildPiece(engine::Object& piece) {
  // A depth of 1 is enough, because pieces live in a panel of their own at kPieces; within it the
  // letter, at kLabel, lies above the card.
  Kit::AddSprite(piece, {.sprite = "Key/Piece", .depth = 1, .size = {110, 110}});
  Kit::AddBoxCollider(piece, {.size = {110, 110}});
  auto& symbol = piece.AddComponent<Logic::Symbol>();
  symbol.label = AddSymbolLabel(Kit::Node(piece, "Symbol"), 76, 100, 100);
  // Symbol leaves OnItemDropMissed empty, so the return of a missed piece rests on this flag of
  // the base class.
  symbol.returnOnMiss = true;
}

void BuildKeyLetter(engine::Object& letter, const engine::Handle<engine::Object>& pieces) {
  // The widget and the collider go on the letter's own object, not on a child, because ItemLetter
  // looks for both there. They are added before ItemLetter, whose Awake reads them.
  letter.AddComponent<engine::UIWidget>().SetDimensions(static_cast<int>(kKeySize.x),
                                                        static_cast<int>(kKeySize.y));
  Kit::AddSprite(Kit::Node(letter, "Card"), {.sprite = "Key/Card", .depth = depth::kBoard, .size = kKeySize});
  Kit::AddBoxCollider(letter, {.size = kKeySize});
  auto& item = letter.AddComponent<Logic::ItemLetter>();
  engine::Object& symbol = Kit::Node(letter, "Symbol", {0, 20});
  item.symbolLabel = AddSymbolLabel(symbol, 52, 110, 62);
  // AddSymbolLabel makes white text, as slots and pieces need; on the key's card the symbol takes
  // the ordinary text colour instead.
  item.symbolLabel.Get()->SetColor(Kit::kTextColour);
  item.normalLabel =
      Kit::AddLabel(Kit::Node(letter, "Letter", {0, -34}),
                    {.fontSize = 34, .width = 110, .height = 44, .bold = true, .depth = depth::kLabel});
  item.tutorialItem =
      AddHint(letter, UITutorialItem::Icon::Drag, {50, 45}, &letter, UITutorialItem::Trigger::OnPress);
  auto& creator = letter.AddComponent<Logic::SymbolCreator>();
  creator.itemLetter = item;
  creator.itemMaxCount = kPiecesPerLetter;
  // Pieces hang under the shared container and not under their key letter, so they are drawn in
  // its panel, above the board they are dragged across.
  creator.container = pieces;
  // The function may run long after BuildScene has returned, so it captures nothing and finds the
  // layer through the new piece's parent. The layer is set before BuildPiece adds the children.
  creator.itemTemplate = engine::Prefab{"Piece", [](engine::Object& piece) {
                                          if (const engine::Object* owner = piece.parent())
                                            piece.layer = owner->layer;
                                          BuildPiece(piece);
                                        }};
}

Common::Interface::UITextureAnimation& AddWalk(engine::Object& object, Kit::SceneFiles& files, float size) {
  Common::Interface::UITextureAnimation::TextureList frames;
  engine::TexturePtr first;
  for (int frame = 1; frame <= kWalkFrames; ++frame) {
    // The names have two digits: frame 3 gives "walk/03.png", and from 10 on the zero is left out.
    engine::TexturePtr picture =
        files.Picture("walk/" + std::string(frame < 10 ? "0" : "") + std::to_string(frame) + ".png");
    if (first == nullptr) first = picture;
    frames.push_back(picture);
  }
  auto& widget =
      Kit::AddTexture(object, {.texture = first, .depth = depth::kBoard + 1, .size = {size, size}});
  auto& animation = object.AddComponent<Common::Interface::UITextureAnimation>();
  animation.target = widget;
  animation.textures = std::move(frames);
  animation.fps = kWalkFps;
  animation.snap = false;
  return animation;
}

}  // namespace

// The order of the parts matters where one refers to another: the pieces' container comes before
// the key, the sheep before the door, and the treasure scene before the curtain. Moving a part up
// means checking what it is given.
void BuildScene(engine::World& world, engine::Scene& scene) {
  auto root = Kit::BuildActivityRoot<Activity_1_3_3>(world, scene, kActivity);
  Activity_1_3_3& activity = root.activity;
  auto& logic = root.root.AddComponent<Logic::GameLogic>();
  logic.aSource = Kit::AddAudioSource(root.root);
  logic.goodClip = root.files.SharedClip("audios/good");
  logic.badClip = root.files.SharedClip("audios/wrong");
  logic.defaultImageTexture = root.files.Picture("question.png");

  // The picture frame.
  engine::Object& frame = Kit::Node(root.ui, "Picture", kPictureAt);
  Kit::AddSprite(frame, {.sprite = "Picture/Frame", .depth = depth::kBoard, .size = {290, 290}});
  Kit::AddBoxCollider(frame, {.size = {290, 290}});
  auto& image = frame.AddComponent<Logic::ImageController>();
  image.texture =
      Kit::AddTexture(Kit::Node(frame, "Image"), {.depth = depth::kBoard + 1, .size = {240, 240}});
  logic.imageController = image;

  // The board of the word.
  engine::Object& board = Kit::Node(root.ui, "Board", kBoardAt);
  Kit::AddAudioSource(board, {.clip = root.files.SharedClip("audios/drop")});
  logic.gridBoardLetter = Kit::AddGrid(
      board, {.cellWidth = kSlotCell, .cellHeight = kSlotCell, .pivot = engine::UIWidget::Pivot::Center});
  auto& slots = board.AddComponent<Logic::BoardLetterManager>();
  slots.itemTemplate = engine::Prefab{"Slot", [](engine::Object& slot) {
                                        if (const engine::Object* owner = slot.parent())
                                          slot.layer = owner->layer;
                                        BuildSlot(slot);
                                      }};
  logic.boardLetterManager = slots;

  // The pieces draw above everything but the ending.
  engine::Object& pieces = Kit::Node(root.ui, "Pieces");
  pieces.AddComponent<engine::UIPanel>().SetDepth(depth::kPieces);
  // The key's prefab below keeps this handle by value. A reference to the local variable would
  // dangle once BuildScene returns, while letters can still be built later.
  const engine::Handle<engine::Object> piecesHandle(pieces);

  // The key.
  engine::Object& key = Kit::Node(root.ui, "Key", kKeyAt);
  logic.gridLetter = Kit::AddGrid(key, {.maxPerLine = 9, .cellWidth = kKeyCellX, .cellHeight = kKeyCellY});
  auto& letters = key.AddComponent<Logic::LetterManager>();
  letters.itemTemplate = engine::Prefab{"Letter", [piecesHandle](engine::Object& letter) {
                                          if (const engine::Object* owner = letter.parent())
                                            letter.layer = owner->layer;
                                          BuildKeyLetter(letter, piecesHandle);
                                        }};
  logic.letterManager = letters;

  // The check button.
  engine::Object& check = Kit::Node(root.ui, "ButtonCheck", kCheckAt);
  const Kit::Button checkButton = Kit::AddButton(check, {.sprite = "menu/button_check",
                                                         .depth = depth::kButton,
                                                         .enabled = false,
                                                         .clip = root.files.SharedClip("audios/click")});
  auto& validate = check.AddComponent<Common::Interface::UIValidateButton>();
  validate.activity = &activity;
  validate.root = checkButton.sprite;
  logic.validateButton = validate;

  // The door, and the sheep that walks through it.
  Kit::AddSprite(Kit::Node(root.ui, "DoorWay", kDoorAt), {.sprite = "Door/Frame", .depth = depth::kBoard});
  engine::Object& doorInit = Kit::Node(root.ui, "DoorClosed", kDoorAt);
  // The open place is (790, 305), so the door slides 110 to the right and 40 up while it turns.
  engine::Object& doorOpen = Kit::Node(root.ui, "DoorOpened", {kDoorAt.x + 110, kDoorAt.y + 40});
  // The sheep stands at (480, 225), 200 to the left of the doorway. SheepController::Start records
  // this place as the one to come back to.
  engine::Object& sheepObject = Kit::Node(root.ui, "Sheep", {kDoorAt.x - 200, kDoorAt.y - 40});
  auto& sheep = sheepObject.AddComponent<Logic::SheepController>();
  sheep.spriteAnimator = AddWalk(sheepObject, root.files, 170);
  sheep.speed = 1.2f;
  sheep.doorFinalPosition = &Kit::Node(root.ui, "SheepInDoor", {kDoorAt.x, kDoorAt.y - 40});
  // This point is 150 past the half width, beyond the right edge, so the sheep comes back for the
  // next word from the right, on the same height as its walk into the door.
  sheep.screenOutPoint = &Kit::Node(root.ui, "SheepOutside", {Kit::kHalfWidth + 150, kDoorAt.y - 40});
  engine::Object& door = Kit::Node(root.ui, "Door", kDoorAt);
  // The doorway is at depth 2, the sheep at 3 and the door at 4, so the sheep passes in front of
  // the frame but behind the door.
  Kit::AddSprite(door, {.sprite = "Door/Door", .depth = depth::kBoard + 2});
  auto& doorController = door.AddComponent<Logic::DoorController>();
  doorController.speed = 1;
  doorController.doorFinalPosition = &doorOpen;
  doorController.doorInitPosition = &doorInit;
  doorController.sheepController = sheep;
  doorController.aSource = Kit::AddAudioSource(door);
  doorController.aClip = root.files.SharedClip("audios/open");
  logic.doorController = doorController;
  logic.sheepController = sheep;

  // The treasure scene, shown when the curtain has closed.
  engine::Object& treasure = Kit::Node(root.ui, "Treasure");
  // One panel around the whole treasure scene lets FadeEffect hide and show all of it with a
  // single alpha.
  auto& treasurePanel = treasure.AddComponent<engine::UIPanel>();
  treasurePanel.SetDepth(depth::kTreasure);
  Kit::AddSprite(
      Kit::Node(treasure, "Scene"),
      {.sprite = "Treasure/Scene", .depth = 0, .size = {Kit::kBackgroundSize.x, Kit::kBackgroundSize.y}});
  Kit::AddSprite(Kit::Node(treasure, "Chest", {380, -170}), {.sprite = "Treasure/Chest", .depth = 2});
  engine::Object& finalSheep = Kit::Node(treasure, "Drusela", {-700, -190});
  auto& walker = finalSheep.AddComponent<Logic::SheepFinalController>();
  walker.spriteAnimator = AddWalk(finalSheep, root.files, 220);
  // The sheep covers 870 units, from -700 to 170, in its 3 s. Being 220 wide it reaches to 280
  // there, short of the chest's centre at 380.
  walker.treasurePosition = &Kit::Node(treasure, "ByTheChest", {170, -190});
  walker.speed = 3;
  walker.activity = &activity;
  walker.animatedText = Kit::AddAnimatedText(Kit::Node(treasure, "AnimatedText", {0, 250}),
                                             {.depth = 10, .clip = root.files.SharedClip("audios/complete")});
  // The closing text pops for 3 s before the activity leads back to the menus.
  activity.selectorReturnDelay = 3;

  // The curtain over everything.
  engine::Object& curtainObject = Kit::Node(root.ui, "Curtain");
  curtainObject.AddComponent<engine::UIPanel>().SetDepth(depth::kCurtain);
  Kit::AddSprite(curtainObject,
                 {.sprite = "Curtain", .size = {Kit::kBackgroundSize.x, Kit::kBackgroundSize.y}});
  auto& curtain = curtainObject.AddComponent<Logic::FadeEffect>();
  // The curtain takes 2 s to close, waits 0.2 s and takes 2 s to open, 4.2 s in all. The treasure
  // sheep sets off at 2 s and walks for 3, so it arrives at 5 s, with the curtain already open. A
  // longer fadeTime or a shorter walk can hide the arrival.
  curtain.fadeTime = 2;
  curtain.sheepFinal = walker;
  curtain.trasurePanel = treasurePanel;
  logic.fadeEffect = curtain;
}

}  // namespace a_1_3_3

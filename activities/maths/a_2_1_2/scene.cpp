/*
 * Builds the activity's object tree and wires it into the activity component. BuildScene makes the
 * root first, since the activity and the loaded files come from it, then the four rows, the tray
 * with its five characters and the check button. BuildTrayCharacter makes both the scene's tray
 * characters and their copies, because each character carries a template that calls the same
 * function again; both kinds draw on one shared CharacterParts per animal. Nothing is dealt here:
 * each row is built with all five pictures and a slot, and the activity later decides which
 * picture gives way.
 */
#include "activities/maths/a_2_1_2/scene.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "activities/maths/a_2_1_2/interface/drag_character.h"
#include "activities/maths/a_2_1_2/interface/draggable_character.h"
#include "activities/maths/a_2_1_2/interface/drop_character.h"
#include "activities/maths/a_2_1_2/interface/row.h"
#include "activities/maths/a_2_1_2/logic/activity_2_1_2.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_texture.h"
#include "framework/interface/sheep_animation_controller.h"
#include "framework/interface/ui_default_droppable.h"
#include "framework/interface/ui_texture_animation.h"
#include "framework/interface/ui_tutorial_item.h"
#include "framework/interface/ui_validate_button.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/activity_root.h"

namespace a_2_1_2 {

namespace {

namespace Kit = Common::Kit;
using Common::Interface::UITutorialItem;
using Logic::Activity_2_1_2;

// The five animals, by identifier 1 to 5: sheep, cow, pig, hen, horse.
constexpr int kAnimals = 5;
constexpr int kRows = kAnimals - 1;
constexpr int kDanceFrames = 6;
constexpr int kDanceFps = 10;

namespace depth {
// Within a row or a character the cross (8) covers the picture (5), and the hint (12) covers both.
constexpr int kBoard = 1;
constexpr int kPicture = 5;
constexpr int kCross = 8;
constexpr int kHint = 12;
constexpr int kButton = 20;
// Each tray character draws in its own panel, above the rows; a dragged one above the others.
constexpr int kCharacterPanel = Interface::DraggableCharacter::kPlacedDepth;
}  // namespace depth

constexpr float kPictureSize = 120;
constexpr float kCell = 150;
constexpr float kRowsX = -110;
// Row centres run downwards from here: 325, 173, 21 and -131. The last board ends at -131 - 71 =
// -202, which leaves 31 units above the tray board's top edge at -318 + 85 = -233.
constexpr float kFirstRowY = 325;
constexpr float kRowSpacing = 152;
// 790 by 142: five cells of 150 with 20 to spare at each end. The height stays below kRowSpacing,
// so 10 units show between neighbouring boards.
constexpr engine::Vec2 kRowBoard{kCell * kAnimals + 40, kCell - 8};
constexpr float kTrayY = -318;
constexpr float kTrayCell = 190;
// Sized for the four characters left after a deal, not for all five: 190 * 4 + 60 = 820 wide,
// where five cells would need 950.
constexpr engine::Vec2 kTrayBoard{kTrayCell * kRows + 60, kCell + 20};
constexpr engine::Vec2 kCheckPosition{760, -318};
// The tray's hints point up from below the tray; a slot's bobs inside the slot, clear of the header.
constexpr float kTrayHintOffset = -100;
constexpr float kSlotHintOffset = 0;
// The dancer starts smaller than its full picture and grows to it.
constexpr float kZoomStart = 0.6f;

std::string AnimalSprite(int id) { return "Characters/" + std::to_string(id); }

// What a tray character is made of, for the scene's characters and for the copies made at drops.
struct CharacterParts {
  // Differs per animal only in the textures; the activity handle and the two clips are the same
  // for all five.
  engine::Handle<Activity_2_1_2> activity;
  engine::TexturePtr zoom;
  std::vector<engine::TexturePtr> dance;
  std::shared_ptr<engine::AudioClip> pick;
  std::shared_ptr<engine::AudioClip> drop;
};

// The hint is two nodes: the outer one holds the offset and the tutorial item, the inner one the
// picture. It has no trigger and starts inactive, so it stays out of sight until code activates
// it.
UITutorialItem& AddHint(engine::Object& parent, UITutorialItem::Icon icon, float offset) {
  engine::Object& hint = Kit::Node(parent, "Hint", {0, offset});
  engine::Object& picture = Kit::Node(hint, "Icon");
  Kit::AddSprite(picture, {.sprite = UITutorialItem::kDragSprite, .depth = depth::kHint});
  auto& item = hint.AddComponent<UITutorialItem>();
  item.icon = icon;
  item.trigger = UITutorialItem::Trigger::None;
  item.moveAxis = UITutorialItem::Axis::Y;
  item.moveOffset = 20;
  hint.SetActive(false);
  return item;
}

// Fills an object that already exists, so a scene node and a copy made from the template come out
// with the same children, components and wiring. The identifier and the parts are the only things
// that vary.
void BuildTrayCharacter(engine::Object& object, int id, const std::shared_ptr<const CharacterParts>& parts) {
  object.AddComponent<engine::UIPanel>().SetDepth(depth::kCharacterPanel);
  auto& sprite = Kit::AddSprite(
      object, {.sprite = AnimalSprite(id), .depth = depth::kPicture, .size = {kPictureSize, kPictureSize}});
  Kit::AddBoxCollider(object, {.size = {kPictureSize, kPictureSize}});
  Kit::AddAudioSource(object);

  engine::Object& cross = Kit::Node(object, "Cross");
  auto& crossSprite = Kit::AddSprite(cross, {.sprite = "Characters/Cross", .depth = depth::kCross});
  cross.SetActive(false);
  UITutorialItem& hint = AddHint(object, UITutorialItem::Icon::Drag, kTrayHintOffset);

  engine::Object& dancer = Kit::Node(object, "Dancer");
  auto& zoom = Kit::AddTexture(dancer, {.texture = parts->zoom, .depth = depth::kPicture});
  dancer.transform().SetLocalScale({kZoomStart, kZoomStart, 1});
  auto& animation = dancer.AddComponent<Common::Interface::UITextureAnimation>();
  // At 10 frames a second the six frames make a loop of 0.6 s. The frames play in the order of
  // parts->dance, which BuildScene fills from frame 1 up.
  animation.id = 0;
  animation.target = zoom;
  animation.fps = kDanceFps;
  animation.loop = true;
  for (const auto& frame : parts->dance) animation.textures.push_back(frame);
  auto& controller = dancer.AddComponent<Common::Logic::SheepAnimationController>();
  dancer.SetActive(false);

  auto& character = object.AddComponent<Interface::DragCharacter>();
  character.sprite = sprite;
  character.identifier = id;
  character.cross = crossSprite;
  character.tutorialItem = hint;
  character.sheepController = controller;
  character.zoomTexture = zoom;

  auto& draggable = object.AddComponent<Interface::DraggableCharacter>();
  draggable.activity = parts->activity;
  draggable.centerOnTarget = true;
  draggable.disableOnDrop = true;
  draggable.clickClip = parts->pick;
  draggable.dropClip = parts->drop;
  // The callback runs only when a copy is made, so the call to BuildTrayCharacter inside it does
  // not recurse without end. It holds the parts by shared pointer, which keeps the textures and
  // clips alive for as long as the template exists, well after BuildScene has returned.
  draggable.itemTemplate = engine::Prefab{std::string(Interface::DraggableCharacter::kCopyName),
                                          [id, parts](engine::Object& copy) {
                                            // The copy draws on its parent's layer; with no parent
                                            // it keeps the layer it was created with.
                                            if (const engine::Object* tray = copy.parent())
                                              copy.layer = tray->layer;
                                            BuildTrayCharacter(copy, id, parts);
                                          }};
}

// Rows count from 1: n = 3 gives y = 325 - 2 * 152 = 21. The returned reference is to a component
// on the new object, which the scene tree holds.
Interface::Row& BuildRow(engine::Object& parent, int n) {
  engine::Object& rowObject = Kit::Node(parent, "Row" + std::to_string(n),
                                        {kRowsX, kFirstRowY - static_cast<float>(n - 1) * kRowSpacing});
  auto& background = Kit::AddSprite(rowObject, {.sprite = "dialog/panel",
                                                .depth = depth::kBoard,
                                                .size = kRowBoard,
                                                .type = engine::UISprite::Type::Sliced});
  // The row ends up with six children, five pictures and the slot, but its board fits five cells.
  // One picture has to be off for the row to fit: six cells would take 900 units against 790.
  auto& grid = Kit::AddGrid(
      rowObject, {.cellWidth = kCell, .cellHeight = kCell, .pivot = engine::UIWidget::Pivot::Center});
  auto& row = rowObject.AddComponent<Interface::Row>();
  row.background = background;
  row.grid = grid;
  for (int id = 1; id <= kAnimals; ++id) {
    engine::Object& pictureObject = Kit::Node(rowObject, "Picture" + std::to_string(id));
    auto& sprite = Kit::AddSprite(
        pictureObject,
        {.sprite = AnimalSprite(id), .depth = depth::kPicture, .size = {kPictureSize, kPictureSize}});
    // The row's pictures are only looked at: their colliders are off and they get no
    // DraggableCharacter, unlike the tray's characters. The slot's collider below stays on,
    // because it has to receive drops.
    Kit::AddBoxCollider(pictureObject, {.size = {kPictureSize, kPictureSize}, .enabled = false});
    auto& picture = pictureObject.AddComponent<Interface::DragCharacter>();
    picture.sprite = sprite;
    picture.identifier = id;
    // Added in identifier order, so the picture of identifier id sits at index id - 1.
    row.dragCharacters.emplace_back(picture);
  }
  engine::Object& slotObject = Kit::Node(rowObject, "Slot");
  auto& slotSprite = Kit::AddSprite(
      slotObject,
      {.sprite = "Characters/Slot", .depth = depth::kPicture, .size = {kPictureSize, kPictureSize}});
  Kit::AddBoxCollider(slotObject, {.size = {kPictureSize, kPictureSize}});
  slotObject.AddComponent<Common::Interface::UIDefaultDroppable>();
  auto& slot = slotObject.AddComponent<Interface::DropCharacter>();
  slot.sprite = slotSprite;
  slot.tutorialItem = AddHint(slotObject, UITutorialItem::Icon::Drop, kSlotHintOffset);
  row.dropCharacter = slot;
  return row;
}

}  // namespace

void BuildScene(engine::World& world, engine::Scene& scene) {
  // Every widget sits under the second child, "UI", so every sound but the answers is an effect,
  // silenced while the help dialog speaks.
  auto root = Kit::BuildActivityRoot<Activity_2_1_2>(world, scene, kActivity);
  Activity_2_1_2& activity = root.activity;
  Kit::AddAudioSource(root.root);
  activity.okClip = root.files.SharedClip("audios/good");
  activity.wrongClip = root.files.SharedClip("audios/wrong");
  activity.numberCharacters = kAnimals;

  engine::Object& rows = Kit::Node(root.ui, "Rows");
  for (int n = 1; n <= kRows; ++n) activity.rows.emplace_back(BuildRow(rows, n));

  engine::Object& board = Kit::Node(root.ui, "TrayBoard", {kRowsX, kTrayY});
  Kit::AddSprite(board, {.sprite = "dialog/panel",
                         .depth = depth::kBoard,
                         .size = kTrayBoard,
                         .type = engine::UISprite::Type::Sliced});
  // The tray is a sibling of its board at the same position, not its child, so the board stays put
  // when the grid is moved or resized for the dance.
  engine::Object& tray = Kit::Node(root.ui, "Tray", {kRowsX, kTrayY});
  activity.dragGrid = Kit::AddGrid(
      tray, {.cellWidth = kTrayCell, .cellHeight = kCell, .pivot = engine::UIWidget::Pivot::Center});

  const auto pick = root.files.SharedClip("audios/pick");
  const auto drop = root.files.SharedClip("audios/drop");
  for (int id = 1; id <= kAnimals; ++id) {
    // A fresh set for each animal: the templates keep their set, so reusing one object would give
    // every copy the last animal's pictures.
    auto parts = std::make_shared<CharacterParts>();
    parts->activity = activity;
    parts->zoom = root.files.Picture("zoom/" + std::to_string(id) + ".png");
    for (int frame = 1; frame <= kDanceFrames; ++frame) {
      // File numbers have two digits: animal 3, frame 6 reads dance/3_06.png.
      const std::string number = (frame < 10 ? "0" : "") + std::to_string(frame);
      parts->dance.push_back(root.files.Picture("dance/" + std::to_string(id) + "_" + number + ".png"));
    }
    parts->pick = pick;
    parts->drop = drop;
    engine::Object& character = Kit::Node(tray, "Character" + std::to_string(id));
    BuildTrayCharacter(character, id, parts);
    // Tray order is identifier order here, so index 0 holds identifier 1.
    activity.dragCharacters.emplace_back(character.GetComponent<Interface::DragCharacter>());
  }

  engine::Object& check = Kit::Node(root.ui, "ButtonCheck", kCheckPosition);
  const Kit::Button checkButton = Kit::AddButton(check, {.sprite = "menu/button_check",
                                                         .depth = depth::kButton,
                                                         .enabled = false,
                                                         .clip = root.files.SharedClip("audios/click")});
  auto& validate = check.AddComponent<Common::Interface::UIValidateButton>();
  validate.activity = &activity;
  validate.root = checkButton.sprite;
  activity.validateButton = validate;
}

}  // namespace a_2_1_2

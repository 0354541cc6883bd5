/*
 * Builds the activity's widgets in code and stores handles to them in the activity's scene fields,
 * so the logic works on rows, trays and buttons that are already wired. BuildScene makes the root
 * first, because the pattern and group builders need its activity, its UI node and a clip from its
 * files. The pattern levels share one row and one tray whose pictures are left blank here, while
 * each later level gets its own group with fixed tray pictures. The small Add helpers keep frames,
 * colliders and layers alike across both layouts.
 */
#include "activities/maths/a_2_2_2/scene.h"

#include <string>

#include "activities/maths/a_2_2_2/interface/draggable_item.h"
#include "activities/maths/a_2_2_2/interface/groups.h"
#include "activities/maths/a_2_2_2/interface/item.h"
#include "activities/maths/a_2_2_2/logic/activity_2_2_2.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_widget.h"
#include "framework/interface/ui_animated_text.h"
#include "framework/interface/ui_default_droppable.h"
#include "framework/interface/ui_tutorial_item.h"
#include "framework/interface/ui_validate_button.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/activity_root.h"

namespace a_2_2_2 {

namespace {

namespace Kit = Common::Kit;
using Common::Interface::UITutorialItem;
using Logic::Activity_2_2_2;

// The three shown places plus one for each of the six tray items, so this and kPatternTray have to
// change together.
constexpr int kPlaces = 9;
constexpr int kPatternTray = 6;
constexpr int kGroupRow = 7;
constexpr int kGroupTray = 4;
constexpr int kGap = 4;  // the place of a group's row, 1-based

namespace depth {
// Layers rise from the boards through frames and pictures to the closing text. kItemPanel differs
// from the rest: it is the depth of a tray item's own panel, not of a sprite.
constexpr int kBoard = 1;
constexpr int kFrame = 3;
constexpr int kPicture = 5;
constexpr int kHint = 12;
constexpr int kButton = 20;
constexpr int kText = 40;
constexpr int kItemPanel = Interface::DraggableItem::kPlacedDepth;
}  // namespace depth

// Side of the square pictures, frames and colliders. It shares its name with depth::kPicture,
// which is a layer, so the qualifier decides which one is meant.
constexpr float kPicture = 150;
constexpr float kPlaceSpacing = 180;
constexpr float kRowY = 190;
constexpr float kTrayY = -170;
constexpr float kTraySpacing = 190;
constexpr float kGroupRowY = 280;
constexpr float kGroupRowSpacing = 210;
constexpr float kGroupSpacing = 175;
constexpr float kGroupTrayY = -200;
constexpr float kGroupTraySpacing = 210;
constexpr engine::Vec2 kCheckPosition{800, -400};
constexpr float kHintOffset = 120;

// Offset of the 1-based slot `i` in a row centred on 0. With 9 places 180 apart, slot 1 is at (1 -
// 5) * 180 = -720 and slot 5 at 0; with 4 items 210 apart, the ends are at -315 and 315.
float Centred(int i, int count, float spacing) {
  return (static_cast<float>(i) - static_cast<float>(count + 1) / 2.f) * spacing;
}

// The hint has no trigger of its own and starts inactive, so it stays unseen until other code
// brings it up through the returned item.
UITutorialItem& AddHint(engine::Object& parent, UITutorialItem::Icon icon) {
  engine::Object& hint = Kit::Node(parent, "Hint", {0, kHintOffset});
  Kit::AddSprite(Kit::Node(hint, "Icon"), {.sprite = UITutorialItem::kDragSprite, .depth = depth::kHint});
  auto& item = hint.AddComponent<UITutorialItem>();
  item.icon = icon;
  item.trigger = UITutorialItem::Trigger::None;
  item.moveAxis = UITutorialItem::Axis::Y;
  item.moveOffset = 25;
  hint.SetActive(false);
  return item;
}

engine::Object& AddBoard(engine::Object& parent, const std::string& name, engine::Vec2 at,
                         engine::Vec2 size) {
  engine::Object& board = Kit::Node(parent, name, at);
  // Sliced, so one panel sprite stretches to different boards, such as 1660 by 200 for the pattern
  // row and 880 by 200 for a group's tray, without distorting its corners.
  Kit::AddSprite(board, {.sprite = "dialog/panel",
                         .depth = depth::kBoard,
                         .size = size,
                         .type = engine::UISprite::Type::Sliced});
  return board;
}

// A place: its frame is its own widget and always shows, so it takes drops whatever its picture does.
Interface::DropItem& AddPlace(engine::Object& object, std::string_view frame, bool pictureOnFrame) {
  auto& frameSprite =
      Kit::AddSprite(object, {.sprite = frame, .depth = depth::kFrame, .size = {kPicture, kPicture}});
  Kit::AddBoxCollider(object, {.size = {kPicture, kPicture}});
  object.AddComponent<Common::Interface::UIDefaultDroppable>();
  auto& place = object.AddComponent<Interface::DropItem>();
  // Decides which widget the place's picture is written to: the frame itself, which then changes
  // its look, or a child one layer up, which leaves the frame as it is.
  if (pictureOnFrame) {
    place.sprite = frameSprite;
  } else {
    engine::Object& picture = Kit::Node(object, "Picture");
    auto& sprite = Kit::AddSprite(picture, {.depth = depth::kPicture});
    // Off at first, because it has no sprite name yet.
    sprite.SetEnabled(false);
    place.sprite = sprite;
  }
  return place;
}

// Pattern items come in with no sprite and id 0, as their mix of cats and mice changes with the
// level; group items get their final picture and id here.
Interface::DragItem& AddTrayItem(engine::Object& object, Activity_2_2_2& activity,
                                 const std::shared_ptr<engine::AudioClip>& drop, std::string_view sprite,
                                 int id) {
  // A panel of its own lets an item be moved between layers as a whole, without touching the
  // depths of its sprites.
  object.AddComponent<engine::UIPanel>().SetDepth(depth::kItemPanel);
  auto& picture = Kit::AddSprite(object, {.sprite = sprite, .depth = depth::kPicture});
  Kit::AddBoxCollider(object, {.size = {kPicture, kPicture}});
  Kit::AddAudioSource(object, {.clip = drop});
  auto& item = object.AddComponent<Interface::DragItem>();
  item.sprite = picture;
  item.identifier = id;
  auto& draggable = object.AddComponent<Interface::DraggableItem>();
  draggable.activity = activity;
  draggable.centerOnTarget = true;
  draggable.disableOnDrop = true;
  return item;
}

void BuildPattern(engine::Object& parent, Activity_2_2_2& activity,
                  const std::shared_ptr<engine::AudioClip>& drop) {
  engine::Object& pattern = Kit::Node(parent, "Pattern");
  pattern.AddComponent<engine::UIWidget>().SetDimensions(Kit::kVirtualWidth, Kit::kVirtualHeight);
  activity.group1 = pattern.AddComponent<Interface::Group1>();
  AddBoard(pattern, "RowBoard", {0, kRowY}, {kPlaceSpacing * kPlaces + 40, kPicture + 50});
  AddBoard(pattern, "TrayBoard", {0, kTrayY}, {kTraySpacing * kPatternTray + 40, kPicture + 50});

  engine::Object& row = Kit::Node(pattern, "Row", {0, kRowY});
  // Places 1 to 3 show the pattern; 4 to 9 are the slots the child fills.
  for (int p = 1; p <= kPlaces; ++p) {
    engine::Object& placeObject =
        Kit::Node(row, "Place" + std::to_string(p), {Centred(p, kPlaces, kPlaceSpacing), 0});
    Interface::DropItem& place =
        AddPlace(placeObject, p <= 3 ? "Characters1/Shown" : "Characters1/Slot", false);
    // Here kGap stands for the first open place after the three shown ones, not for a gap in a
    // group's row. Both happen to be 4, so changing it for the groups would move this hint too.
    if (p == kGap) place.tutorialItem = AddHint(placeObject, UITutorialItem::Icon::Drop);
  }
  activity.rowGroup1 = row.AddComponent<Interface::RowGroup1>();

  engine::Object& tray = Kit::Node(pattern, "Tray", {0, kTrayY});
  // The activity gets the tray object and no list of items, unlike a group, which holds its items
  // in dragItems. The six items therefore have to be children of this node.
  activity.dragGroup1 = tray;
  for (int i = 1; i <= kPatternTray; ++i) {
    engine::Object& itemObject =
        Kit::Node(tray, "Item" + std::to_string(i), {Centred(i, kPatternTray, kTraySpacing), 0});
    Interface::DragItem& item = AddTrayItem(itemObject, activity, drop, {}, 0);
    item.tutorialItem = AddHint(itemObject, UITutorialItem::Icon::Drag);
  }
}

// `index` must be a valid position in kSequences, as the lookup is unchecked. Index 0 builds
// "Group5" with sprites under "Characters2/Cats/", index 2 builds "Group7".
void BuildGroup(engine::Object& parent, Activity_2_2_2& activity,
                const std::shared_ptr<engine::AudioClip>& drop, int index) {
  const Activity_2_2_2::Sequences& data = Activity_2_2_2::kSequences[static_cast<std::size_t>(index)];
  const std::string prefix = "Characters2/" + std::string(data.set) + "/";
  engine::Object& groupObject =
      Kit::Node(parent, "Group" + std::to_string(Activity_2_2_2::kPatternLevels + 1 + index));
  groupObject.AddComponent<engine::UIWidget>().SetDimensions(Kit::kVirtualWidth, Kit::kVirtualHeight);
  auto& group = groupObject.AddComponent<Interface::Group>();
  for (int r = 1; r <= 2; ++r) {
    // Row 1 lies at 280 and row 2 at 70; the boards are 190 high, which leaves 20 between them.
    const float y = kGroupRowY - static_cast<float>(r - 1) * kGroupRowSpacing;
    AddBoard(groupObject, "Board" + std::to_string(r), {0, y},
             {kGroupSpacing * kGroupRow + 40, kPicture + 40});
    engine::Object& rowObject = Kit::Node(groupObject, "Row" + std::to_string(r), {0, y});
    auto& row = rowObject.AddComponent<Interface::RowGroup2>();
    for (int i = 1; i <= kGroupRow; ++i) {
      engine::Object& itemObject =
          Kit::Node(rowObject, "Item" + std::to_string(i), {Centred(i, kGroupRow, kGroupSpacing), 0});
      auto& sprite = Kit::AddSprite(itemObject, {.depth = depth::kPicture});
      auto& item = itemObject.AddComponent<Interface::Item>();
      item.sprite = sprite;
      // The gap's picture is written but never shown: the place stands over it.
      if (i == kGap) sprite.SetEnabled(false);
      // The hidden gap item is added as well, so that positions in row.items match those in the
      // seven-value sequences: the gap is items[3], the fourth value.
      row.items.emplace_back(item);
    }
    // Centred(4, 7, 175) is 0, the same spot as the hidden fourth item, so the place fills the
    // hole in the row exactly.
    engine::Object& placeObject = Kit::Node(rowObject, "Place", {Centred(kGap, kGroupRow, kGroupSpacing), 0});
    AddPlace(placeObject, "Characters2/Slot", true);
    group.rows.emplace_back(row);
  }
  AddBoard(groupObject, "TrayBoard", {0, kGroupTrayY}, {kGroupTraySpacing * kGroupTray + 40, kPicture + 50});
  engine::Object& tray = Kit::Node(groupObject, "Tray", {0, kGroupTrayY});
  for (int id = 1; id <= kGroupTray; ++id) {
    engine::Object& itemObject =
        Kit::Node(tray, "Item" + std::to_string(id), {Centred(id, kGroupTray, kGroupTraySpacing), 0});
    // The id is also the sprite's number, so it can be compared with a sequence value. For "Cats"
    // the gaps hold 3 and 2, which leaves items 1 and 4 as the wrong choices.
    group.dragItems.emplace_back(AddTrayItem(itemObject, activity, drop, prefix + std::to_string(id), id));
  }
  activity.groups.emplace_back(group);
}

}  // namespace

void BuildScene(engine::World& world, engine::Scene& scene) {
  // Every widget sits under the second child, "UI", so every sound but the answers is an effect,
  // silenced while the help dialog speaks.
  auto root = Kit::BuildActivityRoot<Activity_2_2_2>(world, scene, kActivity);
  Activity_2_2_2& activity = root.activity;
  // Plays the answer sounds. It gets no clip here, because the logic picks between okClip and
  // wrongClip.
  Kit::AddAudioSource(root.root);
  // The closing text pops for 3 s (grow, hold, shrink) before the activity leads back to the menus.
  activity.selectorReturnDelay = 3;
  activity.okClip = root.files.SharedClip("audios/good");
  activity.wrongClip = root.files.SharedClip("audios/wrong");

  // Fetched once and shared by all 18 tray items: six for the patterns and four in each of three
  // groups.
  const auto drop = root.files.SharedClip("audios/drop");
  BuildPattern(root.ui, activity, drop);
  // Order matters: each call appends to activity.groups, so position 0 has to be level 5 and
  // position 2 level 7.
  for (int index = 0; index < static_cast<int>(Activity_2_2_2::kSequences.size()); ++index)
    BuildGroup(root.ui, activity, drop, index);

  engine::Object& check = Kit::Node(root.ui, "ButtonCheck", kCheckPosition);
  // The button starts disabled, since nothing has been dropped yet.
  const Kit::Button checkButton = Kit::AddButton(check, {.sprite = "menu/button_check",
                                                         .depth = depth::kButton,
                                                         .enabled = false,
                                                         .clip = root.files.SharedClip("audios/click")});
  auto& validate = check.AddComponent<Common::Interface::UIValidateButton>();
  validate.activity = &activity;
  validate.root = checkButton.sprite;
  activity.validateButton = validate;

  engine::Object& text = Kit::Node(root.ui, "AnimatedText");
  auto& label = Kit::AddLabel(
      text, {.fontSize = 120, .width = 1500, .height = 180, .bold = true, .depth = depth::kText});
  Kit::AddAudioSource(text, {.clip = root.files.SharedClip("audios/complete")});
  auto& animated = text.AddComponent<Common::Interface::UIAnimatedText>();
  animated.label = label;
  activity.animatedText = animated;
}

}  // namespace a_2_2_2

/*
 * Builds the board in code: the activity root comes first, then the slots, pictures, check button
 * and closing text are hung under its UI node and written into the activity's fields. Slots and
 * pictures are appended from left to right, which makes dropItems.front() the slot with the hint.
 * The activity checks both lists when it loads, so they have to be filled by then.
 */
#include "activities/nature/a_8_2_3/scene.h"

#include <string>

#include "activities/nature/a_8_2_3/interface/draggable_item.h"
#include "activities/nature/a_8_2_3/interface/drop_item.h"
#include "activities/nature/a_8_2_3/logic/activity_8_2_3.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_widget.h"
#include "framework/interface/ui_default_droppable.h"
#include "framework/interface/ui_tutorial_item.h"
#include "framework/interface/ui_validate_button.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/activity_root.h"
#include "framework/scene/activity_widgets.h"

namespace a_8_2_3 {

namespace {

namespace Kit = Common::Kit;
using Common::Interface::UITutorialItem;
using Interface::DraggableItem;
using Interface::DropItem;
using Logic::Activity_8_2_3;

namespace depth {
// These order the widgets, the number over its frame and the hint over the picture; kPicturePanel
// is a panel depth, on the scale of DraggableItem's depths.
constexpr int kFrame = 2;
constexpr int kNumber = 3;
constexpr int kPicture = 5;
constexpr int kHint = 12;
constexpr int kButton = 20;
constexpr int kPicturePanel = 10;  // under the placed (20) and dragged (30) pictures
}  // namespace depth

// Taken from the activity, whose load check refuses a scene with any other number of slots or
// pictures.
constexpr int kCount = Activity_8_2_3::totalImages;
// Centre to centre: slots 250 wide stand 90 apart, pictures 220 wide 120 apart.
constexpr float kSpacing = 340;
// Row centres, y pointing up: the slots end at 170 - 125 = 45 and the pictures begin at -250 + 110
// = -140, so 185 units lie between the rows.
constexpr float kSlotsY = 170;
constexpr float kPicturesY = -250;
constexpr float kSlot = 250;
constexpr float kPicture = 220;
constexpr float kHintOffset = 170;
constexpr engine::Vec2 kCheckPosition{800, -420};
const engine::Color kNumberColour{0.35f, 0.52f, 0.28f, 0.8f};

// Centres the row on x = 0: for four columns the middle index is 1.5, which gives -510, -170, 170
// and 510.
float Column(int i) { return (static_cast<float>(i) - (kCount - 1) / 2.f) * kSpacing; }

UITutorialItem& AddHint(engine::Object& parent, UITutorialItem::Icon icon, std::string_view sprite) {
  engine::Object& hint = Kit::Node(parent, "Hint", {0, kHintOffset});
  Kit::AddSprite(Kit::Node(hint, "Icon"), {.sprite = sprite, .depth = depth::kHint});
  auto& item = hint.AddComponent<UITutorialItem>();
  item.icon = icon;
  // No trigger of its own: the activity calls Show on the hint when a cycle starts, and until then
  // it stays inactive.
  item.trigger = UITutorialItem::Trigger::None;
  item.moveAxis = UITutorialItem::Axis::Y;
  item.moveOffset = 25;
  hint.SetActive(false);
  return item;
}

void BuildSlots(engine::Object& parent, Activity_8_2_3& activity) {
  engine::Object& slots = Kit::Node(parent, "Slots", {0, kSlotsY});
  for (int i = 0; i < kCount; ++i) {
    engine::Object& object = Kit::Node(slots, "Slot" + std::to_string(i + 1), {Column(i), 0});
    // DropItem::Awake looks for this widget on the slot's own object; Show and Hide tween its
    // alpha.
    object.AddComponent<engine::UIWidget>().SetDimensions(static_cast<int>(kSlot), static_cast<int>(kSlot));
    Kit::AddSprite(Kit::Node(object, "Frame"),
                   {.sprite = "slot", .depth = depth::kFrame, .size = {kSlot, kSlot}});
    auto& number = Kit::AddLabel(Kit::Node(object, "Number"), {.fontSize = 150,
                                                               .width = static_cast<int>(kSlot),
                                                               .height = static_cast<int>(kSlot),
                                                               .bold = true,
                                                               .color = kNumberColour,
                                                               .depth = depth::kNumber,
                                                               .text = std::to_string(i + 1)});
    Kit::AddBoxCollider(object, {.size = {kSlot, kSlot}});
    object.AddComponent<Common::Interface::UIDefaultDroppable>();
    auto& slot = object.AddComponent<DropItem>();
    slot.number = number;
    slot.order = i + 1;
    // The other slots keep an empty handle, which the activity skips when it shows hints.
    if (i == 0) slot.tutorialItem = AddHint(object, UITutorialItem::Icon::Drop, UITutorialItem::kDropSprite);
    activity.dropItems.emplace_back(slot);
  }
}

void BuildPictures(engine::Object& parent, Activity_8_2_3& activity,
                   const std::shared_ptr<engine::AudioClip>& drop) {
  engine::Object& pictures = Kit::Node(parent, "Pictures", {0, kPicturesY});
  for (int i = 0; i < kCount; ++i) {
    engine::Object& object = Kit::Node(pictures, "Picture" + std::to_string(i + 1), {Column(i), 0});
    // A panel for each picture lets one be raised above its neighbours without touching their
    // depths.
    object.AddComponent<engine::UIPanel>().SetDepth(depth::kPicturePanel);
    auto& image = Kit::AddSprite(object, {.sprite = "frog/1", .depth = depth::kPicture});
    // "frog/1" only fills the sprite until the first cycle deals the real stage, so the picture
    // starts transparent.
    image.SetAlpha(0);
    Kit::AddBoxCollider(object, {.size = {kPicture, kPicture}});
    Kit::AddAudioSource(object, {.clip = drop});
    auto& item = object.AddComponent<DraggableItem>();
    item.activity = activity;
    item.image = image;
    // Each picture gets a hint because stage 1 is dealt at random and may land on any of them.
    item.tutorialItem = AddHint(object, UITutorialItem::Icon::Drag, UITutorialItem::kDragSprite);
    item.centerOnTarget = true;
    // A placed picture stays put: only a wrong check or the next cycle sends it home.
    item.disableOnDrop = true;
    activity.draggableItems.emplace_back(item);
  }
}

}  // namespace

void BuildScene(engine::World& world, engine::Scene& scene) {
  auto root = Kit::BuildActivityRoot<Activity_8_2_3>(world, scene, kActivity);
  Activity_8_2_3& activity = root.activity;
  // The ok and wrong clips play on the activity's own object.
  Kit::AddAudioSource(root.root);
  activity.okClip = root.files.SharedClip("audios/good");
  activity.wrongClip = root.files.SharedClip("audios/wrong");
  // The closing text pops for 3 s (grow, hold, shrink) before the activity leads back to the menus.
  activity.selectorReturnDelay = 3;

  BuildSlots(root.ui, activity);
  BuildPictures(root.ui, activity, root.files.SharedClip("audios/drop"));

  engine::Object& check = Kit::Node(root.ui, "ButtonCheck", kCheckPosition);
  // Starts disabled, as there is nothing to check yet; the activity enables it at the fourth drop.
  const Kit::Button checkButton = Kit::AddButton(check, {.sprite = "menu/button_check",
                                                         .depth = depth::kButton,
                                                         .enabled = false,
                                                         .clip = root.files.SharedClip("audios/click")});
  auto& validate = check.AddComponent<Common::Interface::UIValidateButton>();
  validate.activity = &activity;
  validate.root = checkButton.sprite;
  activity.validateButton = validate;

  activity.animatedText = Kit::AddAnimatedText(Kit::Node(root.ui, "AnimatedText"),
                                               {.clip = root.files.SharedClip("audios/complete")});
}

}  // namespace a_8_2_3

/*
 * Builds the activity's scene in code and hands its parts to the logic. BuildScene makes the
 * activity root first, because what it makes afterwards is stored in the activity's fields, then
 * adds sounds, pictures, speak button, caption, counter, sheep and closing text. BuildItems lays
 * the pictures out as a row and appends them to the activity's items from left to right. Marks and
 * colliders start switched off, so a picture shows no verdict and takes no taps until the logic
 * changes that.
 */
#include "activities/letters/a_1_2_3/scene.h"

#include <string>

#include "activities/letters/a_1_2_3/logic/activity_1_2_3.h"
#include "activities/letters/a_1_2_3/logic/image_item.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_button_scale.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/activity_root.h"
#include "framework/scene/activity_widgets.h"

namespace a_1_2_3 {

namespace {

namespace Kit = Common::Kit;
using Logic::Activity_1_2_3;
using Logic::ImageItem;

// Layout, in UI units of a 1920 × 1080 screen, origin at its centre; the header covers the top 130.
constexpr int kItemCount = 4;
// Cards 320 wide at this spacing leave gaps of 40.
constexpr float kItemSpacing = 360;
constexpr engine::Vec2 kItemsCentre{110, 60};
constexpr engine::Vec2 kCardSize{320, 320};
constexpr engine::Vec2 kPictureSize{260, 260};
// The mark hangs over the card's lower right corner: it reaches 110 + 60 = 170 from the centre, 10
// past the card's edge at 160.
constexpr engine::Vec2 kMarkOffset{110, -110};
constexpr engine::Vec2 kMarkSize{120, 120};
constexpr engine::Vec2 kHintOffset{0, 240};
constexpr engine::Vec2 kLocutionPosition{-760, 60};
constexpr engine::Vec2 kLocutionHintPosition{-560, 60};
// Shares the row's middle, x = 110. The cards end at y = 60 - 160 = -100 and their marks at -110;
// the caption, 120 high, starts at -150.
constexpr engine::Vec2 kCaptionPosition{110, -210};
constexpr engine::Vec2 kCounterPosition{820, 310};
constexpr engine::Vec2 kSheepPosition{-760, -300};
constexpr engine::Vec2 kClosingTextPosition{0, 40};
// Time to see the closing text and hear the applause before the menus come back.
constexpr float kReturnDelay = 3;

namespace depth {
// The marks must lie above the picture and the picture above the card, or the card would cover
// them.
constexpr int kCard = 5;
constexpr int kPicture = 6;
constexpr int kMark = 8;
}  // namespace depth

engine::UISprite& AddMark(engine::Object& parent, const char* name, std::string_view sprite) {
  engine::UISprite& mark = Kit::AddSprite(
      Kit::Node(parent, name, kMarkOffset),
      {.sprite = sprite, .depth = depth::kMark, .size = kMarkSize, .type = engine::UISprite::Type::Filled});
  mark.fillDirection = engine::UISprite::FillDirection::Horizontal;
  mark.SetFillAmount(0);
  mark.SetEnabled(false);
  return mark;
}

void BuildItems(engine::Object& parent, Activity_1_2_3& activity) {
  engine::Object& row = Kit::Node(parent, "Items", kItemsCentre);
  for (int i = 0; i < kItemCount; ++i) {
    // Centres the row on its node: the four offsets are -540, -180, 180 and 540, so with the row
    // at x = 110 the cards run from -590 to 810.
    const float x = (static_cast<float>(i) - (kItemCount - 1) / 2.f) * kItemSpacing;
    // Named by its place; the picture it shows changes every round.
    engine::Object& itemObject = Kit::Node(row, "Item" + std::to_string(i + 1), {x, 0});
    auto& collider = Kit::AddBoxCollider(itemObject, {.size = kCardSize, .enabled = false});
    itemObject.AddComponent<engine::UIButtonScale>();
    // Picture and marks hang under Root and so fade with the card; the collider and the hint stay
    // outside it.
    engine::Object& rootObject = Kit::Node(itemObject, "Root");
    auto& card = Kit::AddSprite(rootObject, {.sprite = "dialog/panel",
                                             .depth = depth::kCard,
                                             .size = kCardSize,
                                             .type = engine::UISprite::Type::Sliced});
    auto& item = itemObject.AddComponent<ImageItem>();
    item.root = card;
    item.texture =
        Kit::AddTexture(Kit::Node(rootObject, "Picture"), {.depth = depth::kPicture, .size = kPictureSize});
    item.ok = AddMark(rootObject, "Ok", "marks/ok");
    item.wrong = AddMark(rootObject, "Wrong", "marks/wrong");
    item.itemCollider = collider;
    item.tutorialItem = Kit::AddTutorialHint(Kit::Node(itemObject, "Hint", kHintOffset),
                                             {.target = &itemObject, .angle = 90});
    activity.items.emplace_back(&item);
  }
}

}  // namespace

void BuildScene(engine::World& world, engine::Scene& scene) {
  auto root = Kit::BuildActivityRoot<Activity_1_2_3>(world, scene, kActivity);
  Activity_1_2_3& activity = root.activity;
  activity.selectorReturnDelay = kReturnDelay;
  // The answer sounds and the applause are the activity's own effects.
  activity.effects = Kit::AddAudioSource(Kit::Node(root.sounds, "Effects"));
  activity.okClip = root.files.Clip("ok");
  activity.wrongClip = root.files.Clip("wrong");
  activity.applausesClip = root.files.Clip("applause");

  BuildItems(root.ui, activity);
  engine::Object& locution = Kit::Node(root.ui, "Locution", kLocutionPosition);
  activity.locutionButton = Kit::AddLocutionButton(locution, {.size = {170, 170}});
  // The first hint of the tutorial; ImageItem::Show later links the right picture's hint behind
  // it.
  activity.tutorialItem =
      Kit::AddTutorialHint(Kit::Node(root.ui, "LocutionHint", kLocutionHintPosition), {.target = &locution});
  activity.label = Kit::AddLabel(Kit::Node(root.ui, "Caption", kCaptionPosition),
                                 {.fontSize = 84, .width = 1300, .height = 120, .bold = true});
  activity.counter = Kit::AddCounter(Kit::Node(root.ui, "Counter", kCounterPosition), activity);
  activity.sheepController = Kit::AddSheep(Kit::Node(root.ui, "Sheep", kSheepPosition), root.files);
  activity.animatedText = Kit::AddAnimatedText(Kit::Node(root.ui, "AnimatedText", kClosingTextPosition));
}

}  // namespace a_1_2_3

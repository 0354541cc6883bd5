/*
 * Builds the activity's scene as a tree of nodes. The root comes first, since it supplies the
 * activity object, the file loader and the parent nodes for the widgets and sounds. The clips, the
 * row of items, the counter, the flock and the closing text are then made in turn, and each is
 * handed to a public field of the activity, through which the logic reaches it.
 */
#include "activities/maths/a_2_2_3/scene.h"

#include <string>

#include "activities/maths/a_2_2_3/interface/item.h"
#include "activities/maths/a_2_2_3/logic/activity_2_2_3.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_button_scale.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/activity_root.h"
#include "framework/scene/activity_widgets.h"

namespace a_2_2_3 {

namespace {

namespace Kit = Common::Kit;
using Logic::Activity_2_2_3;

// Layout, in UI units of a 1920 × 1080 screen, origin at its centre; the header covers the top 130.
constexpr int kItemCount = 5;
// Cards 310 wide at this spacing leave gaps of 40. The outer centres lie at ±700 and the outer
// edges at ±855, within the half width of 960.
constexpr float kItemSpacing = 350;
constexpr float kItemY = 20;
constexpr engine::Vec2 kCardSize{310, 310};
// Leaves a border of 30 units of card on each side of the picture.
constexpr engine::Vec2 kPictureSize{250, 250};
// Measured from the item's centre: the card reaches 155 up, so the hint's origin lies 50 above its
// edge.
constexpr engine::Vec2 kHintOffset{0, 205};
constexpr engine::Vec2 kCounterPosition{820, 310};
constexpr engine::Vec2 kFlockPosition{0, -330};
constexpr engine::Vec2 kClosingTextPosition{0, 40};

namespace depth {
constexpr int kCard = 5;
constexpr int kPicture = 6;
}  // namespace depth

// Adds the items to activity.items from left to right, so index 0 is the leftmost one.
void BuildItems(engine::Object& parent, Activity_2_2_3& activity) {
  engine::Object& row = Kit::Node(parent, "Items", {0, kItemY});
  for (int i = 0; i < kItemCount; ++i) {
    // Centres the row on its parent: i = 0 gives (0 − 2) × 350 = −700, i = 2 gives 0 and i = 4
    // gives 700.
    const float x = (static_cast<float>(i) - (kItemCount - 1) / 2.f) * kItemSpacing;
    engine::Object& itemObject = Kit::Node(row, "Item" + std::to_string(i + 1), {x, 0});
    // Made disabled, so an item takes no taps until its collider is switched on.
    auto& collider = Kit::AddBoxCollider(itemObject, {.size = kCardSize, .enabled = false});
    itemObject.AddComponent<engine::UIButtonScale>();
    // Card and picture hang under Root, while the hint hangs from the item itself and so stays
    // apart from them.
    engine::Object& rootObject = Kit::Node(itemObject, "Root");
    auto& card = Kit::AddSprite(rootObject, {.sprite = "dialog/panel",
                                             .depth = depth::kCard,
                                             .size = kCardSize,
                                             .type = engine::UISprite::Type::Sliced});
    auto& picture =
        Kit::AddTexture(Kit::Node(rootObject, "Picture"), {.depth = depth::kPicture, .size = kPictureSize});
    auto& item = itemObject.AddComponent<Interface::Item>();
    item.root = card;
    item.texture = picture;
    item.itemCollider = collider;
    item.tutorialItem = Kit::AddTutorialHint(Kit::Node(itemObject, "Hint", kHintOffset),
                                             {.target = &itemObject, .angle = 90});
    activity.items.emplace_back(&item);
  }
}

}  // namespace

void BuildScene(engine::World& world, engine::Scene& scene) {
  auto root = Kit::BuildActivityRoot<Activity_2_2_3>(world, scene, kActivity);
  Activity_2_2_3& activity = root.activity;
  // Time to see the closing text before the menus come back.
  activity.selectorReturnDelay = 3;
  // The answer sounds are the activity's own effects.
  activity.effects = Kit::AddAudioSource(Kit::Node(root.sounds, "Effects"));
  activity.okClip = root.files.Clip("ok");
  activity.wrongClip = root.files.Clip("wrong");

  BuildItems(root.ui, activity);
  activity.counter = Kit::AddCounter(Kit::Node(root.ui, "Counter", kCounterPosition), activity);
  activity.sheepLauncher = Kit::AddFlock(
      Kit::Node(root.ui, "Sheeps", kFlockPosition),
      {.picture = root.files.Picture("sheep/still.png"), .count = 5, .spacing = 170, .size = {150, 150}});
  activity.animatedText = Kit::AddAnimatedText(Kit::Node(root.ui, "AnimatedText", kClosingTextPosition),
                                               {.clip = root.files.Clip("complete")});
}

}  // namespace a_2_2_3

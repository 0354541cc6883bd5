/*
 * Builds the odd-one-out scene in code: ten progress circles at the top, a three by three grid of
 * picture slots, the sheep and the closing text, all under the UI node. BuildScene makes the root
 * with its activity first, because the helpers that build the circles, slots and sheep each leave
 * a handle to their part in that activity. The pictures and the closing label get no content here;
 * positions, draw order, colours and animation frames come from the constants at the top.
 */
#include "activities/nature/a_8_1_3/scene.h"

#include <string>
#include <string_view>
#include <utility>

#include "activities/nature/a_8_1_3/interface/circle.h"
#include "activities/nature/a_8_1_3/interface/image.h"
#include "activities/nature/a_8_1_3/logic/activity_8_1_3.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_button_scale.h"
#include "engine/ui/ui_texture.h"
#include "engine/ui/ui_widget.h"
#include "framework/interface/sheep_animation_controller.h"
#include "framework/interface/ui_animated_text.h"
#include "framework/interface/ui_texture_animation.h"
#include "framework/interface/ui_tutorial_item.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/activity_root.h"
#include "framework/scene/activity_widgets.h"

namespace a_8_1_3 {

namespace {

namespace Kit = Common::Kit;
using Logic::Activity_8_1_3;

// The rows follow from these two, 9 / 3 = 3, so kSlots must stay a multiple of kColumns for the
// grid to stay centred. It also equals the activity's kSetSize, one slot for each picture of a
// set.
constexpr int kColumns = 3;
constexpr int kSlots = 9;
constexpr int kCircleCount = 10;
// The return waits for the pop-up text: its growth, its hold and its shrinking.
constexpr float kReturnDelay = 3.2f;

namespace depth {
// From back to front: the picture lies on its slot's panel, the hint over the slots and the
// closing text over all the rest.
constexpr int kSlot = 10;
constexpr int kPicture = 12;
constexpr int kCircle = 20;
constexpr int kSheep = 30;
constexpr int kHint = 40;
constexpr int kText = 50;
}  // namespace depth

constexpr engine::Vec2 kGridCentre{-80, -40};
// A cell is 20 wider than a slot, so a pressed slot can grow by 4 percent, from 212 to about 220,
// without touching its neighbour.
constexpr float kCell = 232;
constexpr engine::Vec2 kSlotSize{212, 212};
// Measured from the slot's centre: half a slot is 106, so the hint is centred 34 beyond the right
// edge. In the first two columns that is already over the next slot, which begins at 126.
constexpr float kHintOffset = 140;
constexpr float kCirclesY = 370;
constexpr float kCircleSpacing = 96;
constexpr engine::Vec2 kSheepPosition{580, -300};
constexpr engine::Vec2 kSheepSize{300, 300};

constexpr engine::Color kSlotDefault{1, 1, 1, 1};
constexpr engine::Color kSlotOk{0.55f, 0.86f, 0.55f, 1};
constexpr engine::Color kSlotWrong{0.96f, 0.55f, 0.52f, 1};
constexpr engine::Color kCircleDefault{0.93f, 0.91f, 0.86f, 1};
constexpr engine::Color kCircleActive{0.30f, 0.78f, 0.38f, 1};

// The sheep's frames, "sheep/<name>_NN.png"; one pass plays once.
constexpr Kit::FrameAnimationDef kSheepAnimations[] = {
    {.name = "right",
     .frames = 6,
     .id = Activity_8_1_3::kRightAnimation,
     .fps = 10,
     .loop = true,
     .loops = 2,
     .snap = false},
    {.name = "wrong",
     .frames = 4,
     .id = Activity_8_1_3::kWrongAnimation,
     .fps = 8,
     .loop = true,
     .loops = 2,
     .snap = false},
    {.name = "blink",
     .frames = 4,
     .id = Activity_8_1_3::kCloseEyesAnimation,
     .fps = 8,
     .loop = false,
     .loops = 1,
     .snap = false},
};

void BuildSlots(engine::Object& parent, Activity_8_1_3& activity) {
  engine::Object& grid = Kit::Node(parent, "Images", kGridCentre);
  for (int s = 0; s < kSlots; ++s) {
    // Column and row are counted from the middle one, so the grid is centred on its node and slot
    // 0 is at the top left. Slot 5 is column 2, row 1: x = (2 - 1) * 232 = 232 and y = (1 - 1) *
    // 232 = 0.
    const float x = (static_cast<float>(s % kColumns) - (kColumns - 1) / 2.f) * kCell;
    const float y = ((kSlots / kColumns - 1) / 2.f - static_cast<float>(s / kColumns)) * kCell;
    engine::Object& slot = Kit::Node(grid, "Image" + std::to_string(s + 1), {x, y});
    slot.AddComponent<engine::UIWidget>().SetDimensions(static_cast<int>(kSlotSize.x),
                                                        static_cast<int>(kSlotSize.y));
    // The collider has the size of the panel, so the whole slot can be tapped and not just the
    // picture.
    Kit::AddBoxCollider(slot, {.size = kSlotSize});
    slot.AddComponent<engine::UIButtonScale>().pressed = {1.04f, 1.04f, 1.f};
    auto& background =
        Kit::AddSprite(Kit::Node(slot, "Background"), {.sprite = "dialog/panel",
                                                       .depth = depth::kSlot,
                                                       .size = kSlotSize,
                                                       .type = engine::UISprite::Type::Sliced});
    auto& picture = Kit::AddTexture(Kit::Node(slot, "Picture"), {.depth = depth::kPicture});
    engine::Object& hint = Kit::Node(slot, "Hint", {kHintOffset, 0});
    Kit::AddSprite(hint, {.sprite = Common::Interface::UITutorialItem::kArrowSprite, .depth = depth::kHint});
    auto& item = hint.AddComponent<Common::Interface::UITutorialItem>();
    item.trigger = Common::Interface::UITutorialItem::Trigger::None;  // the activity hides it
    // Each slot has a hint of its own, and all nine start hidden.
    hint.SetActive(false);
    auto& image = slot.AddComponent<Interface::Image>();
    image.myImage = picture;
    image.background = background;
    image.defaultColor = kSlotDefault;
    image.okColor = kSlotOk;
    image.wrongColor = kSlotWrong;
    image.tutorialItem = item;
  }
  activity.imagesGrid = grid;
}

void BuildCircles(engine::Object& parent, Activity_8_1_3& activity) {
  engine::Object& row = Kit::Node(parent, "Circles", {0, kCirclesY});
  for (int c = 0; c < kCircleCount; ++c) {
    // An even count leaves no circle in the middle: the first is at (0 - 4.5) * 96 = -432, the
    // last at (9 - 4.5) * 96 = 432.
    const float x = (static_cast<float>(c) - (kCircleCount - 1) / 2.f) * kCircleSpacing;
    engine::Object& circleObject = Kit::Node(row, "Circle" + std::to_string(c + 1), {x, 0});
    auto& sprite = Kit::AddSprite(
        circleObject, {.sprite = "Progress/circle", .depth = depth::kCircle, .color = kCircleDefault});
    auto& circle = circleObject.AddComponent<Interface::Circle>();
    circle.colorSprite = sprite;
    circle.defaultColor = kCircleDefault;
    circle.activeColor = kCircleActive;
  }
  activity.circlesGrid = row;
}

void BuildSheep(engine::Object& parent, Activity_8_1_3& activity, Kit::SceneFiles& files) {
  engine::Object& sheepObject = Kit::Node(parent, "Sheep", kSheepPosition);
  // The first frame of the "right" animation is the sheep's picture until an animation plays. All
  // three animations share this one widget.
  auto& widget = Kit::AddTexture(
      sheepObject,
      {.texture = files.Picture("sheep/right_01.png"), .depth = depth::kSheep, .size = kSheepSize});
  for (const Kit::FrameAnimationDef& def : kSheepAnimations)
    Kit::AddFrameAnimation(sheepObject, widget, files, def);
  activity.sheepController = sheepObject.AddComponent<Common::Logic::SheepAnimationController>();
}

}  // namespace

void BuildScene(engine::World& world, engine::Scene& scene) {
  // Every widget sits under the second child, "UI": their sounds are effects the help dialog mutes.
  auto root = Kit::BuildActivityRoot<Activity_8_1_3>(world, scene, kActivity);
  Activity_8_1_3& activity = root.activity;
  activity.selectorReturnDelay = kReturnDelay;
  // The feedback sounds play on the activity's own object.
  Kit::AddAudioSource(root.root);
  activity.okClip = root.files.SharedClip("audios/good");
  activity.wrongClip = root.files.SharedClip("audios/wrong");
  activity.applauseClip = root.files.Clip("applause");

  BuildCircles(root.ui, activity);
  BuildSlots(root.ui, activity);
  BuildSheep(root.ui, activity, root.files);

  // Centred on the grid and not on the screen, so the closing words appear over the pictures.
  engine::Object& text = Kit::Node(root.ui, "EndText", kGridCentre);
  auto& label = Kit::AddLabel(
      text, {.fontSize = 150, .width = 1400, .height = 220, .bold = true, .depth = depth::kText});
  auto& animated = text.AddComponent<Common::Interface::UIAnimatedText>();
  animated.label = label;
  activity.animatedText = animated;
}

}  // namespace a_8_1_3

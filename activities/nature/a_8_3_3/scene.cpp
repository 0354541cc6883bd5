/*
 * Builds the scene in code: each builder creates one group of widgets under the UI node and stores
 * references to them in the activity's public fields, through which the activity later drives
 * them. BuildScene is the way in. It makes the root first, because the activity, the picture and
 * sound files and the UI node all come from it, then sets the sounds, the bulbs, the windows and
 * the sheep, and last the check button and the end text. A child's position is given relative to
 * its parent node.
 */
#include "activities/nature/a_8_3_3/scene.h"

#include <string>
#include <string_view>
#include <utility>

#include "activities/nature/a_8_3_3/interface/alpha_controller.h"
#include "activities/nature/a_8_3_3/interface/bulb.h"
#include "activities/nature/a_8_3_3/logic/activity_8_3_3.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_button_scale.h"
#include "engine/ui/ui_texture.h"
#include "framework/interface/sheep_animation_controller.h"
#include "framework/interface/ui_animated_text.h"
#include "framework/interface/ui_texture_animation.h"
#include "framework/interface/ui_tutorial_item.h"
#include "framework/interface/ui_validate_button.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/activity_root.h"
#include "framework/scene/activity_widgets.h"

namespace a_8_3_3 {

namespace {

namespace Kit = Common::Kit;
using Logic::Activity_8_3_3;

// Sets the length of the build loop and so of the activity's list of small windows. The layout
// below is made for three: a fourth would be centred at x = 780, with its frame reaching 905.
constexpr int kSmallWindows = 3;
// The return waits for the pop-up text: its growth, its hold and its shrinking.
constexpr float kReturnDelay = 3.2f;

namespace depth {
// Depths decide what is drawn in front, and the gaps of ten leave room for layers between, such as
// the bulb's light at 21. Bulbs and check button can share 20 because they lie far apart, at y =
// 340 and y = -300.
constexpr int kFrame = 0;
constexpr int kPicture = 10;
constexpr int kBulb = 20;
constexpr int kButton = 20;
constexpr int kSheep = 30;
constexpr int kHint = 40;
constexpr int kText = 50;
}  // namespace depth

// The big frame spans x from -660 to -240 and the first small frame starts at -60 - 125 = -185, so
// 55 units stay free between them. The small frames are 250 wide at a spacing of 280, which leaves
// 30 between neighbours. Change a size and its spacing together.
constexpr engine::Vec2 kBigCentre{-450, 70};
constexpr engine::Vec2 kBigFrame{420, 420};
constexpr float kSmallY = 70;
constexpr float kSmallFirstX = -60;
constexpr float kSmallSpacing = 280;
constexpr engine::Vec2 kSmallFrame{250, 250};
// Measured from the window's centre, not from its edge: half the frame is 125, so the hint is
// centred 50 above the frame's top.
constexpr float kHintAbove = 175;
constexpr float kBulbsY = 340;
constexpr float kBulbSpacing = 130;
// The x is that of the middle small window, -60 + 280 = 220, so the check stands centred under the
// row.
constexpr engine::Vec2 kCheckPosition{220, -300};
constexpr engine::Vec2 kSheepPosition{-470, -330};
constexpr engine::Vec2 kSheepSize{260, 260};

// The sheep's frames, "sheep/<name>_NN.png"; one pass plays once.
constexpr Kit::FrameAnimationDef kSheepAnimations[] = {
    {.name = "tap",
     .frames = 4,
     .id = Activity_8_3_3::kTapAnimation,
     .fps = 12,
     .loop = false,
     .loops = 1,
     .snap = false},
    {.name = "right",
     .frames = 6,
     .id = Activity_8_3_3::kRightAnimation,
     .fps = 10,
     .loop = true,
     .loops = 2,
     .snap = false},
};

// The frame is a sibling of the window, not its child, so scaling a window leaves its frame still.
// The sliced type lets one panel picture serve both the 420 and the 250 frame without stretching
// its corners.
void AddFrame(engine::Object& parent, engine::Vec2 position, engine::Vec2 size) {
  Kit::AddSprite(Kit::Node(parent, "Frame", position), {.sprite = "dialog/panel",
                                                        .depth = depth::kFrame,
                                                        .size = size,
                                                        .type = engine::UISprite::Type::Sliced});
}

void BuildWindows(engine::Object& parent, Activity_8_3_3& activity, Kit::SceneFiles& files) {
  AddFrame(parent, kBigCentre, kBigFrame);
  engine::Object& big = Kit::Node(parent, "BigWindow", kBigCentre);
  auto& bigWindow = big.AddComponent<Interface::BigWindow>();
  // No picture is given here, unlike the small windows, which start with the question mark.
  bigWindow.myTexture = Kit::AddTexture(big, {.depth = depth::kPicture});
  activity.bigWindow = bigWindow;

  // The picture and the tap sound are fetched once and shared by all the small windows.
  const engine::TexturePtr question = files.Picture("question.png");
  const auto tap = files.SharedClip("audios/pick");
  for (int k = 0; k < kSmallWindows; ++k) {
    // Gives the centres x = -60, 220 and 500 for k = 0, 1 and 2.
    const engine::Vec2 centre{kSmallFirstX + static_cast<float>(k) * kSmallSpacing, kSmallY};
    AddFrame(parent, centre, kSmallFrame);
    engine::Object& small = Kit::Node(parent, "SmallWindow" + std::to_string(k + 1), centre);
    auto& window = small.AddComponent<Interface::SmallWindow>();
    window.myTexture = Kit::AddTexture(small, {.texture = question, .depth = depth::kPicture});
    // The collider has the size of the frame, so the whole framed area takes the tap, whatever the
    // size of the picture in it.
    Kit::AddBoxCollider(small, {.size = kSmallFrame});
    Kit::AddAudioSource(small, {.clip = tap});
    small.AddComponent<engine::UIButtonScale>().pressed = {1.04f, 1.04f, 1.f};
    window.activity = activity;
    // The index counts from 0 and equals the window's place in activity.smallWindows, because the
    // windows are added there in this same order. The node names count from 1.
    window.index = k;
    window.question = question;
    // The other windows get no hint, so their tutorialItem stays unset.
    if (k == 0) {
      // Above the first window, pointing down at it, bobbing up and down.
      engine::Object& hint = Kit::Node(parent, "Hint", {centre.x, centre.y + kHintAbove});
      hint.transform().SetLocalEulerAngles({0, 0, 90});
      Kit::AddSprite(hint,
                     {.sprite = Common::Interface::UITutorialItem::kArrowSprite, .depth = depth::kHint});
      auto& item = hint.AddComponent<Common::Interface::UITutorialItem>();
      item.trigger = Common::Interface::UITutorialItem::Trigger::None;  // the activity hides it
      item.moveAxis = Common::Interface::UITutorialItem::Axis::Y;
      window.tutorialItem = item;
    }
    activity.smallWindows.emplace_back(window);
  }
}

// The row is totalLevels bulbs long even when the data holds fewer sets. Each bulb is an unlit
// sprite with the lit one as its child, one depth higher, so that the light covers it when shown.
void BuildBulbs(engine::Object& parent, Activity_8_3_3& activity) {
  engine::Object& row = Kit::Node(parent, "Bulbs", {0, kBulbsY});
  for (int b = 0; b < Activity_8_3_3::totalLevels; ++b) {
    // Centres the row on its node: with five bulbs the middle index is 2, which gives x = -260,
    // -130, 0, 130 and 260. Dividing by 2.f keeps the half that an even count needs, such as 1.5
    // for four bulbs.
    const float x = (static_cast<float>(b) - (Activity_8_3_3::totalLevels - 1) / 2.f) * kBulbSpacing;
    engine::Object& bulbObject = Kit::Node(row, "Bulb" + std::to_string(b + 1), {x, 0});
    Kit::AddSprite(bulbObject, {.sprite = "Bulb/off", .depth = depth::kBulb});
    auto& light =
        Kit::AddSprite(Kit::Node(bulbObject, "Light"), {.sprite = "Bulb/on", .depth = depth::kBulb + 1});
    bulbObject.AddComponent<Interface::Bulb>().myLight = light;
  }
  activity.bulbsContainer = row;
}

void BuildSheep(engine::Object& parent, Activity_8_3_3& activity, Kit::SceneFiles& files) {
  engine::Object& sheepObject = Kit::Node(parent, "Sheep", kSheepPosition);
  auto& widget = Kit::AddTexture(
      sheepObject,
      {.texture = files.Picture("sheep/right_01.png"), .depth = depth::kSheep, .size = kSheepSize});
  // Both animations draw into the same widget, and their ids are the activity's own constants. The
  // four frames of "tap" at 12 a second last a third of a second; the six of "right" at 10 a
  // second last 0.6 seconds a pass.
  for (const Kit::FrameAnimationDef& def : kSheepAnimations)
    Kit::AddFrameAnimation(sheepObject, widget, files, def);
  activity.sheepController = sheepObject.AddComponent<Common::Logic::SheepAnimationController>();
}

}  // namespace

void BuildScene(engine::World& world, engine::Scene& scene) {
  // Every widget sits under the second child, "UI": their sounds are effects the help dialog mutes.
  auto root = Kit::BuildActivityRoot<Activity_8_3_3>(world, scene, kActivity);
  Activity_8_3_3& activity = root.activity;
  activity.selectorReturnDelay = kReturnDelay;
  // The feedback sounds play on the activity's own object.
  Kit::AddAudioSource(root.root);
  activity.okClip = root.files.SharedClip("audios/good");
  activity.wrongClip = root.files.SharedClip("audios/wrong");
  activity.applauseClip = root.files.Clip("applause");

  // The three builders don't use each other's results; they need only the UI node, the activity
  // and, for two of them, the files.
  BuildBulbs(root.ui, activity);
  BuildWindows(root.ui, activity, root.files);
  BuildSheep(root.ui, activity, root.files);

  // The check waits, off, until every small window has been tapped.
  engine::Object& check = Kit::Node(root.ui, "ButtonCheck", kCheckPosition);
  const Kit::Button checkButton = Kit::AddButton(check, {.sprite = "menu/button_check",
                                                         .depth = depth::kButton,
                                                         .enabled = false,
                                                         .clip = root.files.SharedClip("audios/click")});
  auto& validate = check.AddComponent<Common::Interface::UIValidateButton>();
  // Button and activity refer to each other: the button reaches the activity's Validate through
  // this pointer, and the activity switches the button on and off through its handle.
  validate.activity = &activity;
  validate.root = checkButton.sprite;
  activity.validateButton = validate;

  // Lies at the height of the windows but at the highest depth, so the end text appears in front
  // of them. The label is created without text.
  engine::Object& text = Kit::Node(root.ui, "EndText", {0, kSmallY});
  auto& label = Kit::AddLabel(
      text, {.fontSize = 150, .width = 1400, .height = 220, .bold = true, .depth = depth::kText});
  auto& animated = text.AddComponent<Common::Interface::UIAnimatedText>();
  animated.label = label;
  activity.animatedText = animated;
}

}  // namespace a_8_3_3

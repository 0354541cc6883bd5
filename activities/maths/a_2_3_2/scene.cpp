/*
 * Builds the scene of the two-flock sum in code: layout constants first, then helpers for a number
 * box, a flock and an arrow, then BuildScene, which joins the parts. BuildScene makes the activity
 * and its clips, hangs flocks, number boxes, pager and check button under the UI node, and stores
 * them in the activity's fields. Each helper returns the component that its caller links up, so a
 * part must be built before the line that refers to it. Both flocks get the same steps clip, but
 * each plays it from an audio source of its own.
 */
#include "activities/maths/a_2_3_2/scene.h"

#include <string>

#include "activities/maths/a_2_3_2/logic/activity_2_3_2.h"
#include "activities/maths/a_2_3_2/logic/arrow.h"
#include "activities/maths/a_2_3_2/logic/result.h"
#include "activities/maths/a_2_3_2/logic/sheep.h"
#include "activities/maths/a_2_3_2/logic/sheep_group.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_texture.h"
#include "framework/interface/ui_validate_button.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/activity_root.h"
#include "framework/scene/activity_widgets.h"

namespace a_2_3_2 {

namespace {

namespace Kit = Common::Kit;
using Logic::Activity_2_3_2;

// Room for the largest first or second number the data may ask for ("max" up to 10, so 9 each).
constexpr int kFlockSize = 9;
// The 6 walk frames at 10 a second last 0.6 s, so the 3 s of SheepGroup::kWalkTime hold five whole
// cycles. The 8 cheer frames at 14 a second last about 0.57 s.
constexpr int kWalkFrames = 6;
constexpr int kCheerFrames = 8;
constexpr int kWalkFps = 10;
constexpr int kCheerFps = 14;

namespace depth {
constexpr int kTrack = 2;
// The sheep take the depths from kSheep + 1 to kSheep + kFlockSize, here 11 to 19. A flock of ten
// would put its front sheep at 20, the depth of the buttons.
constexpr int kSheep = 10;
constexpr int kPanel = 12;
constexpr int kText = 14;
constexpr int kButton = 20;
}  // namespace depth

// Each flock's place: its front sheep stands at the right, the others behind it to the left.
constexpr float kFlockX = -330;
// The two heights serve the flocks and their number boxes alike, so each number stays level with
// its flock when one of them is changed.
constexpr float kUpY = 250;
constexpr float kDownY = -90;
constexpr float kFrontX = 470;
// Less than the width of a sheep, so neighbours overlap by 150 - 118 = 32. Nine sheep reach from x
// 470 back to 470 - 8 * 118 = -474 inside the flock, which is 140 to -804 under the UI node.
constexpr float kSheepSpacing = 118;
constexpr engine::Vec2 kSheepSize{150, 150};
constexpr float kTrackBelow = 62;
constexpr engine::Vec2 kTrackSize{2700, 46};

constexpr float kNumbersX = 440;
constexpr engine::Vec2 kNumberBox{190, 170};
constexpr engine::Vec2 kResultPosition{440, -350};
// Measured from the middle of the result box. The arrow's inner edge lies at 185 - 70 = 115 and
// the box ends at 95, which leaves a gap of 20; a wider box or arrow needs a larger value here.
constexpr float kArrowX = 185;
constexpr engine::Vec2 kArrowSize{140, 140};
constexpr engine::Vec2 kCheckPosition{860, -350};
constexpr engine::Vec2 kCounterPosition{820, 310};

// Returns the label and not the box, because the number is what the callers keep a link to.
engine::UILabel& AddNumberBox(engine::Object& parent, std::string name, engine::Vec2 position,
                              std::string_view text = {}) {
  engine::Object& box = Kit::Node(parent, std::move(name), position);
  Kit::AddSprite(box, {.sprite = "dialog/panel",
                       .depth = depth::kPanel,
                       .size = kNumberBox,
                       .type = engine::UISprite::Type::Sliced});
  // The label is 20 smaller than the box each way, 170 by 150, so the digits keep clear of the
  // border.
  return Kit::AddLabel(Kit::Node(box, "Value"), {.fontSize = 120,
                                                 .width = static_cast<int>(kNumberBox.x) - 20,
                                                 .height = static_cast<int>(kNumberBox.y) - 20,
                                                 .bold = true,
                                                 .depth = depth::kText,
                                                 .text = text});
}

// The flock object itself stays at its place; only the child "Movement" is meant to travel, and
// whatever must walk along has to hang under that child.
Logic::SheepGroup& BuildFlock(Kit::ActivityRoot<Activity_2_3_2>& root, std::string name, float y,
                              Kit::SceneFiles& files, const std::shared_ptr<engine::AudioClip>& steps) {
  engine::Object& flockObject = Kit::Node(root.ui, std::move(name), {kFlockX, y});
  // The track hangs under the flock object, so it lies still while the sheep walk. Its x of
  // -kFlockX cancels the flock's own offset and centres the track on the UI node.
  engine::Object& track = Kit::Node(flockObject, "Track", {-kFlockX, -kTrackBelow});
  Kit::AddTexture(track, {.texture = files.Picture("track.png"), .depth = depth::kTrack, .size = kTrackSize});
  auto& group = flockObject.AddComponent<Logic::SheepGroup>();
  group.activity = root.activity;
  group.uiCamera = root.camera;
  group.fxSound = Kit::AddAudioSource(flockObject, {.clip = steps, .loop = true});

  // Starts a full walk to the left of the flock's place, local x 0. The front sheep then stands at
  // -330 - 1700 + 470 = -1560 under the UI node.
  engine::Object& movement = Kit::Node(flockObject, "Movement", {-Logic::SheepGroup::kWalkDistance, 0});
  group.sheepMovement = movement;
  // Half a sheep's width ahead of the front sheep's middle, at 470 + 75 = 545, so the point marks
  // the leading edge of the flock.
  group.point = Kit::Node(movement, "Front", {kFrontX + kSheepSize.x / 2, 0});
  for (int id = 0; id < kFlockSize; ++id) {
    engine::Object& sheepObject = Kit::Node(movement, "Sheep - " + std::to_string(id + 1),
                                            {kFrontX - kSheepSpacing * static_cast<float>(id), 0});
    engine::Object& picture = Kit::Node(sheepObject, "Picture");
    // Each sheep has its own depth, falling from 19 for id 0 to 11 for id 8, which settles the
    // order where neighbours overlap.
    auto& widget = Kit::AddTexture(picture, {.texture = files.Picture(Kit::FramePicture("sheep/", "walk", 1)),
                                             .depth = depth::kSheep + kFlockSize - id,
                                             .size = kSheepSize});
    // The picture starts switched off, so an unused sheep does not show.
    widget.SetEnabled(false);
    // Both animations draw on the same widget and are told apart by their ids, kCheer and kWalk.
    // The cheer runs once, while the walk repeats for as long as it is played.
    Kit::AddFrameAnimation(sheepObject, widget, files,
                           {.name = "cheer",
                            .frames = kCheerFrames,
                            .id = Logic::Sheep::kCheer,
                            .fps = kCheerFps,
                            .loop = false,
                            .snap = false});
    Kit::AddFrameAnimation(sheepObject, widget, files,
                           {.name = "walk",
                            .frames = kWalkFrames,
                            .id = Logic::Sheep::kWalk,
                            .fps = kWalkFps,
                            .loops = -1,
                            .snap = false});
    auto& sheep = sheepObject.AddComponent<Logic::Sheep>();
    // Id 0 is the front sheep. Since the group shows the first n by id, a small flock fills the
    // places from the right and leaves no gap at its head.
    sheep.id = id;
    group.sheepList.emplace_back(sheep);
  }
  return group;
}

// The arrow starts disabled, in line with a flock that has yet to walk in; the group that lists it
// in its buttons switches it on.
Logic::Arrow& AddArrow(engine::Object& parent, std::string name, float x, std::string_view sprite,
                       const std::shared_ptr<engine::AudioClip>& click) {
  engine::Object& object = Kit::Node(parent, std::move(name), {x, 0});
  const Kit::Button parts = Kit::AddButton(object, {.sprite = sprite,
                                                    .depth = depth::kButton,
                                                    .size = kArrowSize,
                                                    .enabled = false,
                                                    .audioSource = true,
                                                    .clip = click});
  auto& arrow = object.AddComponent<Logic::Arrow>();
  arrow.root = parts.sprite;
  return arrow;
}

}  // namespace

void BuildScene(engine::World& world, engine::Scene& scene) {
  // Every widget sits under the second child, "UI", so every sound but the answers is an effect,
  // silenced while the help dialog speaks.
  auto root = Kit::BuildActivityRoot<Activity_2_3_2>(world, scene, kActivity);
  Activity_2_3_2& activity = root.activity;
  // This source sits on the root and not under "UI", which keeps it apart from the effects.
  Kit::AddAudioSource(root.root);
  activity.ok = root.files.Clip("ok");
  activity.wrong = root.files.Clip("wrong");
  const auto steps = root.files.Clip("steps");
  const auto click = root.files.SharedClip("audios/click");

  Logic::SheepGroup& up = BuildFlock(root, "UpSheepGroup", kUpY, root.files, steps);
  Logic::SheepGroup& down = BuildFlock(root, "DownSheepGroup", kDownY, root.files, steps);
  activity.upSheepGroup = up;
  activity.downSheepGroup = down;

  engine::Object& numbers = Kit::Node(root.ui, "Numbers", {kNumbersX, 0});
  activity.upNumber = AddNumberBox(numbers, "UpNumber", {0, kUpY});
  activity.downNumber = AddNumberBox(numbers, "DownNumber", {0, kDownY});
  // The signs stand halfway between their neighbours: the plus at (250 - 90) / 2 = 80, the equals
  // sign below at (-90 - 350) / 2 = -220. They follow when a row is moved.
  Kit::AddLabel(
      Kit::Node(numbers, "Plus", {0, (kUpY + kDownY) / 2}),
      {.fontSize = 110, .width = 120, .height = 120, .bold = true, .depth = depth::kText, .text = "+"});
  Kit::AddLabel(
      Kit::Node(numbers, "Equals", {0, (kDownY + kResultPosition.y) / 2}),
      {.fontSize = 110, .width = 120, .height = 120, .bold = true, .depth = depth::kText, .text = "="});

  engine::Object& resultObject = Kit::Node(root.ui, "Result", kResultPosition);
  engine::UILabel& resultLabel = AddNumberBox(resultObject, "Number", {});
  Logic::Arrow& previous = AddArrow(resultObject, "Previous", -kArrowX, "menu/arrow_left", click);
  Logic::Arrow& next = AddArrow(resultObject, "Next", kArrowX, "menu/arrow_right", click);
  auto& result = resultObject.AddComponent<Logic::Result>();
  result.activity = activity;
  result.resultNumber = resultLabel;
  result.loop = true;
  // The result takes the arrows' scene objects, while the lower flock below takes their Arrow
  // components, so both arrows must exist before either link is made.
  result.previousButton = previous.object();
  result.nextButton = next.object();
  activity.result = result;
  // The lower flock arrives last: the arrows wait for it.
  down.buttons = {previous, next};

  engine::Object& check = Kit::Node(root.ui, "ButtonCheck", kCheckPosition);
  const Kit::Button checkButton = Kit::AddButton(
      check, {.sprite = "menu/button_check", .depth = depth::kButton, .enabled = false, .clip = click});
  auto& validate = check.AddComponent<Common::Interface::UIValidateButton>();
  validate.activity = &activity;
  validate.root = checkButton.sprite;
  activity.validateButton = validate;

  activity.counter = Kit::AddCounter(Kit::Node(root.ui, "Counter", kCounterPosition), activity);
}

}  // namespace a_2_3_2

/*
 * Builds the activity's objects in code and hands them to the activity as handles. The root comes
 * first, because it supplies the activity, the sound files and the UI node that the later steps
 * use. Circles, board, buttons, sheep and closing text follow, each wired where it is created: a
 * button gets its hint, a sheep its head and clips. The circles, the board and the buttons are
 * made invisible by their own Awake, so nothing here sets their alpha.
 */
#include "activities/creative/a_7_1_3/scene.h"

#include <memory>
#include <string>

#include "activities/creative/a_7_1_3/interface/board_texture.h"
#include "activities/creative/a_7_1_3/interface/circle.h"
#include "activities/creative/a_7_1_3/interface/common_button.h"
#include "activities/creative/a_7_1_3/interface/sheep.h"
#include "activities/creative/a_7_1_3/logic/activity_7_1_3.h"
#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_button_scale.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_texture.h"
#include "framework/interface/ui_animated_text.h"
#include "framework/interface/ui_tutorial_item.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/activity_root.h"

namespace a_7_1_3 {

namespace {

namespace Kit = Common::Kit;
using Logic::Activity_7_1_3;

// This also caps the game's length: raising the activity's totalIconsGame above 10 has no effect
// unless more circles are built.
constexpr int kCircleCount = 10;
// Also sizes kSheepPositions, so a fourth sheep needs a fourth position there; it would share the
// heads of sheep 3.
constexpr int kSheepCount = 3;
// The return waits for the pop-up text: its growth, its hold and its shrinking.
constexpr float kReturnDelay = 3.2f;

namespace depth {
// Higher depths are drawn in front: the picture covers its frame, the start button covers the
// picture, and the closing text covers the rest.
constexpr int kFrame = 0;
constexpr int kBoard = 10;
constexpr int kButton = 20;
constexpr int kSheep = 30;
constexpr int kHint = 40;
constexpr int kText = 50;
}  // namespace depth

constexpr engine::Vec2 kBoardCentre{0, 20};
constexpr engine::Vec2 kFrameSize{600, 600};
// Distance of either face from the middle, the good one at -460 and the bad one at 460. The frame
// reaches 300 to each side, which leaves 160 between its edge and a face's centre.
constexpr float kFaceX = 460;
constexpr float kFaceScale = 0.85f;
constexpr float kHintOffset = 190;
constexpr float kCirclesY = 360;
constexpr float kCircleSpacing = 104;
constexpr engine::Color kCircleDefault{0.93f, 0.91f, 0.86f, 1};
constexpr engine::Color kCircleActive{0.30f, 0.78f, 0.38f, 1};
// Two sheep stand left of the board and one right of it; sheep n takes entry n - 1.
constexpr engine::Vec2 kSheepPositions[kSheepCount] = {{-600, -370}, {-400, -400}, {600, -370}};

engine::Object& AddHint(engine::Object& parent, std::string name, engine::Vec2 position) {
  engine::Object& hint = Kit::Node(parent, std::move(name), position);
  Kit::AddSprite(hint, {.sprite = Common::Interface::UITutorialItem::kArrowSprite, .depth = depth::kHint});
  // The buttons dismiss their hints themselves.
  hint.AddComponent<Common::Interface::UITutorialItem>().trigger =
      Common::Interface::UITutorialItem::Trigger::None;
  return hint;
}

Interface::FaceButton& BuildFace(engine::Object& parent, std::string name, std::string_view sprite, float x,
                                 Kit::SceneFiles& files) {
  engine::Object& face = Kit::Node(parent, name, {x, kBoardCentre.y});
  Kit::AddButton(face, {.sprite = sprite,
                        .depth = depth::kButton,
                        .scale = kFaceScale,
                        .audioSource = true,
                        .clip = files.SharedClip("audios/click")});
  auto& button = face.AddComponent<Interface::FaceButton>();
  // The hint is a sibling of its face, not a child, so its position is counted from the parent:
  // the good face at -460 has its hint at -270, the bad one at 460 has it at 650.
  engine::Object& hint = AddHint(parent, name + "Hint", {x + kHintOffset, kBoardCentre.y});
  button.tutorialItem = *hint.GetComponent<Common::Interface::UITutorialItem>();
  return button;
}

// A hop and a cheer, a droop and a sad shake: curves on the sheep's head.
engine::AnimationClipPtr Reaction(std::string_view name) {
  // Keys are pairs of seconds and value. Each curve below ends on the value it starts with, so a
  // clip played to its end leaves the head at rest for the next reaction.
  auto clip = std::make_shared<engine::AnimationClip>(std::string(name), engine::WrapMode::Once);
  // The curves find their target by this name, which must match the child node made in BuildSheep;
  // renaming one alone would leave the head still.
  const std::string head = "Head";
  if (name == "happy1") {
    clip->SetCurve(head, "localPosition.y", {{0, 0}, {0.2f, 60}, {0.4f, 0}, {0.6f, 40}, {0.8f, 0}});
    clip->SetCurve(head, "localScale.y", {{0, 1}, {0.2f, 1.06f}, {0.4f, 0.92f}, {0.6f, 1.04f}, {0.8f, 1}});
  } else if (name == "happy2") {
    clip->SetCurve(head, "localPosition.y", {{0, 0}, {0.25f, 50}, {0.5f, 0}, {0.75f, 50}, {1, 0}});
    clip->SetCurve(head, "localEulerAngles.z", {{0, 0}, {0.25f, 10}, {0.5f, 0}, {0.75f, -10}, {1, 0}});
  } else if (name == "unhappy1") {
    // Sinks by 24, holds from 0.4 to 1.2 s and rises again; at 1.6 s this is the longest of the
    // four clips.
    clip->SetCurve(head, "localPosition.y", {{0, 0}, {0.4f, -24}, {1.2f, -24}, {1.6f, 0}});
    clip->SetCurve(head, "localScale.y", {{0, 1}, {0.4f, 0.9f}, {1.2f, 0.9f}, {1.6f, 1}});
  } else {
    // Any other name ends up here; BuildSheep passes just "unhappy2".
    clip->SetCurve(head, "localEulerAngles.z",
                   {{0, 0}, {0.2f, 8}, {0.4f, -8}, {0.6f, 8}, {0.8f, -8}, {1, 0}});
    clip->SetCurve(head, "localPosition.y", {{0, 0}, {0.3f, -16}, {0.8f, -16}, {1, 0}});
  }
  return clip;
}

void BuildSheep(engine::Object& parent, Activity_7_1_3& activity) {
  for (int n = 1; n <= kSheepCount; ++n) {
    engine::Object& sheepObject = Kit::Node(parent, "Sheep" + std::to_string(n), kSheepPositions[n - 1]);
    // The happy head is also the resting look, kept until the first answer is judged.
    auto& head = Kit::AddSprite(Kit::Node(sheepObject, "Head"),
                                {.sprite = Interface::Sheep::HeadSprite(n, true), .depth = depth::kSheep});
    auto& animation = sheepObject.AddComponent<engine::Animation>();
    // The sheep stay still until Sheep::Play asks for a clip by name.
    animation.playAutomatically = false;
    // Each sheep holds all four clips, though its number selects two of them: sheep 1 plays
    // "happy1" and "unhappy1".
    for (std::string_view name : {"happy1", "happy2", "unhappy1", "unhappy2"})
      animation.AddClip(Reaction(name));
    auto& sheep = sheepObject.AddComponent<Interface::Sheep>();
    sheep.number = n;
    sheep.head = head;
    activity.sheeps.emplace_back(sheep);
  }
}

}  // namespace

void BuildScene(engine::World& world, engine::Scene& scene) {
  // Every widget sits under the second child, "UI": their sounds are effects the help dialog mutes.
  auto root = Kit::BuildActivityRoot<Activity_7_1_3>(world, scene, kActivity);
  Activity_7_1_3& activity = root.activity;
  activity.selectorReturnDelay = kReturnDelay;
  // The feedback sounds play on the activity's own object.
  Kit::AddAudioSource(root.root);
  activity.counterClip = root.files.SharedClip("audios/star");
  activity.okClip = root.files.SharedClip("audios/good");
  activity.wrongClip = root.files.SharedClip("audios/wrong");
  activity.applauseClip = root.files.Clip("applause");
  engine::Object& ui = root.ui;

  engine::Object& circles = Kit::Node(ui, "Circles", {0, kCirclesY});
  for (int c = 0; c < kCircleCount; ++c) {
    // Centres the row on 0: ten circles run from -4.5 to 4.5 spacings, so the first stands at -468
    // and the last at 468.
    const float x = (static_cast<float>(c) - (kCircleCount - 1) / 2.f) * kCircleSpacing;
    engine::Object& circleObject = Kit::Node(circles, "Circle" + std::to_string(c + 1), {x, 0});
    // The sprite needs the unlit colour from the start, since Circle::Awake touches the alpha
    // alone.
    Kit::AddSprite(circleObject,
                   {.sprite = "Progress/circle", .depth = depth::kButton, .color = kCircleDefault});
    auto& circle = circleObject.AddComponent<Interface::Circle>();
    circle.defaultColor = kCircleDefault;
    circle.activeColor = kCircleActive;
  }
  // The activity collects its circles from below this node once the icons have loaded, so a circle
  // placed elsewhere would not count.
  activity.circlesGrid = circles;

  Kit::AddSprite(Kit::Node(ui, "Frame", kBoardCentre), {.sprite = "dialog/panel",
                                                        .depth = depth::kFrame,
                                                        .size = kFrameSize,
                                                        .type = engine::UISprite::Type::Sliced});
  engine::Object& board = Kit::Node(ui, "Board", kBoardCentre);
  // No picture is given here; SetTexture brings one, with its size, at each draw.
  Kit::AddTexture(board, {.depth = depth::kBoard});
  activity.boardTexture = board.AddComponent<Interface::BoardTexture>();

  // Shares the board's centre, as it fades out while the first picture fades in at the same place.
  engine::Object& start = Kit::Node(ui, "ButtonStart", kBoardCentre);
  Kit::AddButton(start, {.sprite = "menu/button_start", .depth = depth::kButton, .scale = 1.4f});
  auto& startButton = start.AddComponent<Interface::StartButton>();
  startButton.tutorialItem = *AddHint(ui, "ButtonStartHint", {kBoardCentre.x + 170, kBoardCentre.y})
                                  .GetComponent<Common::Interface::UITutorialItem>();
  activity.startButton = startButton;

  activity.goodButton = BuildFace(ui, "ButtonGood", "Faces/good", -kFaceX, root.files);
  activity.badButton = BuildFace(ui, "ButtonBad", "Faces/bad", kFaceX, root.files);

  BuildSheep(ui, activity);

  engine::Object& text = Kit::Node(ui, "EndText", kBoardCentre);
  auto& label = Kit::AddLabel(
      text, {.fontSize = 150, .width = 1400, .height = 220, .bold = true, .depth = depth::kText});
  auto& animated = text.AddComponent<Common::Interface::UIAnimatedText>();
  // The label is built without words; TakeIcons supplies them through SetText when the icons have
  // loaded.
  animated.label = label;
  activity.animatedText = animated;
}

}  // namespace a_7_1_3

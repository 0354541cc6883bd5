/*
 * Builds the cassette scene: the deck with its body, reels and buttons, the waves on both sides,
 * the title, the case button and the sheep. Helpers make the animation data, the waves and the
 * buttons, and BuildScene ties the parts to one Cassette through its handles. Some links go by
 * name alone: the reels' curves find their objects by name, and the sheep's transitions follow the
 * parameter that Cassette sets.
 */
#include "activities/music/a_3_1_2/scene.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "activities/music/a_3_1_2/logic/activity_3_1_2.h"
#include "activities/music/a_3_1_2/logic/cassette.h"
#include "activities/music/a_3_1_2/logic/waves_controller.h"
#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "framework/interface/text_case_switcher.h"
#include "framework/interface/ui_case_switch_button.h"
#include "framework/interface/ui_multiple_label.h"
#include "framework/interface/ui_player_button.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/activity_root.h"
#include "framework/scene/screen_anchors.h"

namespace a_3_1_2 {

namespace {

namespace Kit = Common::Kit;
using Common::Interface::UIPlayerButton;
using Logic::Activity_3_1_2;
using Logic::Cassette;

constexpr engine::Vec2 kCassettePosition{0, 40};
constexpr engine::Vec2 kCassetteSize{760, 480};
// The reels sit in the cassette's windows, in its own units.
constexpr std::array<engine::Vec2, 2> kReels{{{-152, 72}, {152, 72}}};
constexpr float kReelTurnTime = 1.6f;
constexpr float kTitleY = 335;
constexpr float kButtonsY = -290;
constexpr float kButtonSpacing = 150;
// Centre of the innermost wave, 40 beyond the cassette's edge at 380. With a width of 135 its
// inner side reaches back to 352.5, under the body.
constexpr float kWavesX = 420;
constexpr float kWaveSpacing = 60;
// Half as large again as drawn: the waves beside the cassette are seen from across the room.
constexpr engine::Vec2 kWaveSize{135, 330};
constexpr int kWaveCount = 3;
// A little slower than the default pulse, so that each wave is seen growing and fading.
constexpr float kWaveTime = 0.7f;
// The four idle frames at 4 a second take 1 s; the eight playing frames at 12 a second take about
// 0.67 s.
constexpr int kIdleFrames = 4;
constexpr int kPlayFrames = 8;
constexpr float kIdleFps = 4;
constexpr float kPlayFps = 12;

namespace depth {
// Higher numbers are drawn over lower ones: the reels show on the body, and the waves come out
// from behind it.
constexpr int kWave = 5;
constexpr int kCassette = 10;
constexpr int kReel = 12;
constexpr int kButton = 20;
constexpr int kTitle = 30;
constexpr int kSheep = 30;
}  // namespace depth

struct DeckButton {
  const char* name;
  const char* sprite;
  UIPlayerButton::ControlType type;
};
// The order here is the order on screen from left to right, with the third entry in the middle.
constexpr std::array<DeckButton, 5> kDeck{{
    {"ButtonRewind", "controls/rewind", UIPlayerButton::ControlType::Rewind},
    {"ButtonPlay", "controls/play", UIPlayerButton::ControlType::Play},
    {"ButtonPause", "controls/pause", UIPlayerButton::ControlType::Pause},
    {"ButtonStop", "controls/stop", UIPlayerButton::ControlType::Stop},
    {"ButtonForward", "controls/forward", UIPlayerButton::ControlType::Forward},
}};

// Pads the number to two digits, as the sprite names have it: frame 4 of the idle set is
// "Sheep/idle_04".
std::string Frame(const char* prefix, int frame) {
  return std::string(prefix) + (frame < 10 ? "0" : "") + std::to_string(frame);
}

// Both reels turn a full circle clockwise every kReelTurnTime, for ever.
engine::AnimationClipPtr ReelsClip() {
  auto clip = std::make_shared<engine::AnimationClip>("Reels", engine::WrapMode::Loop);
  // The names BuildScene gives the reel objects; a reel renamed in one place alone would no longer
  // turn.
  for (const char* reel : {"ReelLeft", "ReelRight"}) {
    // 0 and -360 degrees look the same, so the loop shows no jump. One turn in 1.6 s is 225
    // degrees a second.
    clip->SetCurve(reel, "localEulerAngles.z", {{0, 0}, {kReelTurnTime, -360}});
  }
  return clip;
}

engine::AnimatorControllerPtr SheepController() {
  auto controller = std::make_shared<engine::AnimatorController>("Sheep");
  controller->AddBool(std::string(Cassette::kOnParameter));
  auto& layer = controller->AddLayer();
  std::vector<std::string> idle, playing;
  for (int f = 1; f <= kIdleFrames; ++f) idle.push_back(Frame("Sheep/idle_", f));
  for (int f = 1; f <= kPlayFrames; ++f) playing.push_back(Frame("Sheep/play_", f));
  // The two states leave on opposite values of one flag, so the sheep stays in Playing while the
  // flag is set and in Idle while it is not.
  layer.AddSpriteState("Idle", idle, kIdleFps)
      .AddTransition("Playing")
      .If(std::string(Cassette::kOnParameter));
  layer.AddSpriteState("Playing", playing, kPlayFps)
      .AddTransition("Idle")
      .IfNot(std::string(Cassette::kOnParameter));
  return controller;
}

// The side is -1 for the left and 1 for the right, and mirrors both the offsets and the picture.
// The waves are listed from the cassette outwards, on the right at x = 420, 480 and 540, and
// WavesController pulses them in that order.
Logic::WavesController& BuildWaves(engine::Object& parent, const std::string& name, float side) {
  engine::Object& holder = Kit::Node(parent, name, {side * kWavesX, kCassettePosition.y});
  auto& waves = holder.AddComponent<Logic::WavesController>();
  waves.animTime = kWaveTime;
  for (int k = 1; k <= kWaveCount; ++k) {
    engine::Object& wave = Kit::Node(holder, "Wave" + std::to_string(k), {side * kWaveSpacing * (k - 1), 0});
    engine::UISprite& sprite = Kit::AddSprite(
        wave, {.sprite = "Waves/" + std::to_string(k), .depth = depth::kWave, .size = kWaveSize});
    if (side < 0) sprite.flip = engine::UIFlip::Horizontally;
    waves.waves.emplace_back(sprite);
  }
  return waves;
}

void BuildDeck(engine::Object& cassetteObject, Kit::SceneFiles& files) {
  const auto click = files.SharedClip("audios/click");
  for (std::size_t i = 0; i < kDeck.size(); ++i) {
    // The cast comes before the subtraction because i is unsigned and 0 - 2 would wrap round. The
    // five buttons land at -300, -150, 0, 150 and 300.
    const float x = (static_cast<float>(i) - 2) * kButtonSpacing;
    // The button's parent is the cassette, so the cassette's own height is taken off: -290 - 40 =
    // -330.
    engine::Object& object = Kit::Node(cassetteObject, kDeck[i].name, {x, kButtonsY - kCassettePosition.y});
    const Kit::Button parts =
        Kit::AddButton(object, {.sprite = kDeck[i].sprite, .depth = depth::kButton, .clip = click});
    auto& button = object.AddComponent<UIPlayerButton>();
    button.type = kDeck[i].type;
    button.icon = parts.sprite;
  }
}

}  // namespace

void BuildScene(engine::World& world, engine::Scene& scene) {
  // The songs play on the cassette's own source under "UI": the help dialog mutes them with the rest.
  auto root = Kit::BuildActivityRoot<Activity_3_1_2>(world, scene, kActivity);
  Activity_3_1_2& activity = root.activity;

  engine::Object& cassetteObject = Kit::Node(root.ui, "Cassette", kCassettePosition);
  Kit::AddSprite(cassetteObject,
                 {.sprite = "Cassette/body", .depth = depth::kCassette, .size = kCassetteSize});
  for (std::size_t i = 0; i < kReels.size(); ++i) {
    engine::Object& reel = Kit::Node(cassetteObject, i == 0 ? "ReelLeft" : "ReelRight", kReels[i]);
    Kit::AddSprite(reel, {.sprite = "Cassette/reel", .depth = depth::kReel});
  }
  // Must sit on the same object as the Cassette, whose Toggle looks for it there and starts it
  // when a song plays.
  auto& reels = cassetteObject.AddComponent<engine::Animation>();
  reels.clip = ReelsClip();
  reels.playAutomatically = false;
  // Silent until the first play fades it in.
  auto& music = Kit::AddAudioSource(cassetteObject, {.volume = 0});
  auto& cassette = cassetteObject.AddComponent<Cassette>();
  cassette.musicSource = music;
  cassette.activity = &activity;
  // The link goes both ways: the cassette marks the activity completed, and the activity hands the
  // cassette its songs.
  activity.cassette = cassette;
  BuildDeck(cassetteObject, root.files);
  cassette.wavesControllers.emplace_back(BuildWaves(root.ui, "WavesLeft", -1));
  cassette.wavesControllers.emplace_back(BuildWaves(root.ui, "WavesRight", 1));

  // The title, in capitals or in ordinary writing as the case button sets.
  engine::Object& title = Kit::Node(root.ui, "Title", {0, kTitleY});
  // Both labels share one place and one size, so the title stays put when the case changes.
  auto& pair = title.AddComponent<Common::Interface::UIMultipleLabel>();
  pair.labelUp.label =
      Kit::AddLabel(Kit::Node(title, "Upper"),
                    {.fontSize = 72, .width = 1300, .height = 110, .bold = true, .depth = depth::kTitle});
  pair.labelDown.label =
      Kit::AddLabel(Kit::Node(title, "Lower"),
                    {.fontSize = 72, .width = 1300, .height = 110, .bold = true, .depth = depth::kTitle});
  cassette.label = pair;

  engine::Object& corner = Kit::AnchoredNode(
      root.ui, "BottomRight", {.target = &root.root, .point = Kit::at::kBottomRight, .offset = {-110, 110}});
  engine::Object& caseObject = Kit::Node(corner, "ButtonCase");
  Kit::AddButton(
      caseObject,
      {.sprite = "menu/button_case", .depth = depth::kButton, .clip = root.files.SharedClip("audios/click")});
  auto& switcher = caseObject.AddComponent<Common::Interface::TextCaseSwitcher>();
  // The same pair the cassette writes its titles to; Toggle refreshes the switcher after setting
  // the text.
  switcher.targetsMultiple.emplace_back(pair);
  caseObject.AddComponent<Common::Interface::UICaseSwitchButton>();
  cassette.caseSwitcher = switcher;

  engine::Object& left = Kit::AnchoredNode(
      root.ui, "BottomLeft", {.target = &root.root, .point = Kit::at::kBottomLeft, .offset = {150, 150}});
  engine::Object& sheep = Kit::Node(left, "Sheep");
  // The same picture the Idle state begins with.
  Kit::AddSprite(sheep, {.sprite = "Sheep/idle_01", .depth = depth::kSheep});
  auto& animator = sheep.AddComponent<engine::Animator>();
  animator.SetController(SheepController());
  cassette.sheepAnimator = animator;
}

}  // namespace a_3_1_2

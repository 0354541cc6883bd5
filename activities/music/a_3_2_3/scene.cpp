/*
 * Builds the stage, a row of sheep, the darkness over them, the intro's source and the end text,
 * and fills the activity's handles. Nothing starts here: the sheep are built with their colliders
 * off and their voices without clips, and the activity supplies both once its data is loaded.
 */
#include "activities/music/a_3_2_3/scene.h"

#include <array>
#include <string>

#include "activities/music/a_3_2_3/logic/activity_3_2_3.h"
#include "activities/music/a_3_2_3/logic/singer.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_texture.h"
#include "framework/interface/sheep_animation_controller.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/activity_root.h"
#include "framework/scene/activity_widgets.h"

namespace a_3_2_3 {

namespace {

namespace Kit = Common::Kit;
using Logic::Activity_3_2_3;

// The return waits for the pop-up text: its growth, its hold and its shrinking.
constexpr float kReturnDelay = 3;

namespace depth {
// The darkness must stay above the sheep as well as the stage, for its fade is what brings both to
// light.
constexpr int kStage = 2;
constexpr int kSheep = 10;
constexpr int kDarkness = 50;
}  // namespace depth

// Ids run from 1 to this count, and each needs a table of the same id in the activity's data; one
// more sheep without one stops the round from starting.
constexpr int kSingers = 4;
constexpr float kSingerSize = 330;
constexpr float kSingerPitch = 400;
constexpr float kSingersY = -170;
// Smaller than the 330 picture, so a tap near the picture's corner misses; at a pitch of 400 the
// tap areas lie 140 apart.
constexpr float kSingerCollider = 260;
// Four frames at 8 per second: one pass of the singing mouth takes half a second.
constexpr int kSingFrames = 4;
constexpr int kSingFps = 8;
// Wider and taller than every screen shape shows: the stage and its darkness cover it all.
constexpr engine::Vec2 kStageSize{2600, 1480};
constexpr float kDarkAlpha = 0.93f;
constexpr engine::Color kEndTextColour{1.f, 0.88f, 0.45f, 1.f};
constexpr engine::Color kEndTextOutline{0.30f, 0.10f, 0.22f, 1.f};

void BuildSinger(Kit::ActivityRoot<Activity_3_2_3>& root, engine::Object& choir, int n) {
  // Centres the row for n from 1: (1 - 2.5) * 400 = -600, then -200, 200 and 600. The 2.f matters,
  // as whole-number division would make the middle 2 and push the row to the right.
  const float x = (static_cast<float>(n) - (kSingers + 1) / 2.f) * kSingerPitch;
  engine::Object& object = Kit::Node(choir, "Sheep" + std::to_string(n), {x, kSingersY});
  auto& widget = Kit::AddTexture(object, {.depth = depth::kSheep, .size = {kSingerSize, kSingerSize}});
  const std::string name = "s" + std::to_string(n);
  // The animation ids 0 and 1 here and below have to equal Singer::kMouthClosed and
  // Singer::kSinging, by which the singer plays and stops them.
  Kit::AddFrameAnimation(object, widget, root.files,
                         {.prefix = "singers/", .name = name + "_closed", .frames = 1, .id = 0, .loops = -1});
  Kit::AddFrameAnimation(object, widget, root.files,
                         {.prefix = "singers/",
                          .name = name + "_sing",
                          .frames = kSingFrames,
                          .id = 1,
                          .fps = kSingFps,
                          .loops = -1});
  // Gives the sheep its closed mouth as the starting picture, before any animation has played.
  widget.SetMainTexture(root.files.Picture(Kit::FramePicture("singers/", name + "_closed", 1)));
  auto& anims = object.AddComponent<Common::Logic::SheepAnimationController>();
  auto& collider =
      Kit::AddBoxCollider(object, {.size = {kSingerCollider, kSingerCollider}, .enabled = false});
  auto& voice = Kit::AddAudioSource(object);
  auto& singer = object.AddComponent<Logic::Singer>();
  singer.id = n;
  singer.activity = root.activity;
  singer.song = voice;
  singer.sheepAnims = anims;
  singer.singerCollider = collider;
  // The order counts: the activity times the end of the song by the first singer in this list.
  root.activity.sheepsingers.emplace_back(&singer);
}

}  // namespace

void BuildScene(engine::World& world, engine::Scene& scene) {
  auto root = Kit::BuildActivityRoot<Activity_3_2_3>(world, scene, kActivity);
  Activity_3_2_3& activity = root.activity;
  activity.selectorReturnDelay = kReturnDelay;

  Kit::AddSprite(Kit::Node(root.ui, "Stage"),
                 {.sprite = "Stage/stage", .depth = depth::kStage, .size = kStageSize});
  engine::Object& choir = Kit::Node(root.ui, "Choir");
  for (int n = 1; n <= kSingers; ++n) BuildSinger(root, choir, n);

  auto& darkness = Kit::AddSprite(Kit::Node(root.ui, "Darkness"),
                                  {.sprite = "Stage/dark", .depth = depth::kDarkness, .size = kStageSize});
  darkness.SetAlpha(kDarkAlpha);
  activity.startFade = darkness;
  // Left without a clip; the activity sets it just before the lights come up.
  activity.introFade = Kit::AddAudioSource(Kit::Node(root.ui, "Intro"));

  engine::Object& text = Kit::Node(root.ui, "EndText", {0, 250});
  activity.animatedText = Kit::AddAnimatedText(text, {.clip = root.files.SharedClip("audios/complete")});
  // Light letters with a dark edge: the stage behind them is dark.
  if (auto* label = text.GetComponent<engine::UILabel>()) {
    label->SetColor(kEndTextColour);
    label->SetOutline(8, kEndTextOutline);
  }
}

}  // namespace a_3_2_3

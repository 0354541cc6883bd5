/*
 * Builds the jukebox: a player node carrying the audio source, the portrait, two labels and a deck
 * of five buttons, with a blinking sheep in the corner. BuildScene creates the parts first and
 * then hands them to the CompositorsPlayer as handles, through which it later shows each composer.
 * The activity gets the player last of all, and fills it once its data is loaded.
 */
#include "activities/music/a_3_3_3/scene.h"

#include <array>
#include <string>

#include "activities/music/a_3_3_3/logic/activity_3_3_3.h"
#include "activities/music/a_3_3_3/logic/compositors_player.h"
#include "activities/music/a_3_3_3/logic/sheep.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_texture.h"
#include "foundation/ui/stretch_texture.h"
#include "framework/interface/ui_player_button.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/activity_root.h"
#include "framework/scene/screen_anchors.h"

namespace a_3_3_3 {

namespace {

namespace Kit = Common::Kit;
using Common::Interface::UIPlayerButton;
using Logic::Activity_3_3_3;
using Logic::CompositorsPlayer;

namespace depth {
// Higher depths are drawn in front; the closed eyes need to stay above the sheep to cover its open
// ones.
constexpr int kPortrait = 10;
constexpr int kLabel = 12;
constexpr int kButton = 20;
constexpr int kSheep = 30;
constexpr int kEyes = 31;
}  // namespace depth

constexpr engine::Vec2 kPortraitPosition{-330, 90};
constexpr engine::Vec2 kPortraitSize{360, 440};
constexpr engine::Vec2 kNamePosition{300, 190};
constexpr engine::Vec2 kTitlePosition{300, 40};
constexpr float kButtonsY = -300;
constexpr float kButtonSpacing = 160;
// The sheep, from the bottom left corner of the screen.
constexpr engine::Vec2 kSheepOffset{170, 160};
constexpr float kBlinkRate = 2.5f;

// One button of the deck: its node's name, its picture and the control it stands for.
struct DeckButton {
  const char* name;
  const char* sprite;
  UIPlayerButton::ControlType type;
};
// The order here is the order on screen, from left to right.
constexpr std::array<DeckButton, 5> kDeck{{
    {"ButtonRewind", "controls/rewind", UIPlayerButton::ControlType::Rewind},
    {"ButtonPlay", "controls/play", UIPlayerButton::ControlType::Play},
    {"ButtonPause", "controls/pause", UIPlayerButton::ControlType::Pause},
    {"ButtonStop", "controls/stop", UIPlayerButton::ControlType::Stop},
    {"ButtonForward", "controls/forward", UIPlayerButton::ControlType::Forward},
}};

void BuildDeck(engine::Object& player, Kit::SceneFiles& files) {
  // One click clip is fetched once and shared by the five buttons.
  const auto click = files.SharedClip("audios/click");
  for (std::size_t i = 0; i < kDeck.size(); ++i) {
    // Index 2 is the middle of five, so the row runs -320, -160, 0, 160, 320. A deck of six would
    // need 2.5 here to stay centred.
    const float x = (static_cast<float>(i) - 2) * kButtonSpacing;
    engine::Object& object = Kit::Node(player, kDeck[i].name, {x, kButtonsY});
    const Kit::Button parts =
        Kit::AddButton(object, {.sprite = kDeck[i].sprite, .depth = depth::kButton, .clip = click});
    auto& button = object.AddComponent<UIPlayerButton>();
    // The player looks its buttons up by this type when it enables or disables Play, Pause and
    // Stop.
    button.type = kDeck[i].type;
    button.icon = parts.sprite;
  }
}

void BuildSheep(Kit::ActivityRoot<Activity_3_3_3>& root) {
  // Hung from the corner, so the sheep keeps its distance from the screen's edges whatever the
  // screen's width.
  engine::Object& corner = root.Anchored(root.ui, "BottomLeft", Kit::at::kBottomLeft, kSheepOffset);
  engine::Object& object = Kit::Node(corner, "Sheep");
  Kit::AddTexture(object, {.texture = root.files.Picture("sheep/open.png"), .depth = depth::kSheep});
  // A child of the sheep without an offset, so that the closed eyes lie exactly over the open
  // picture.
  engine::Object& eyes = Kit::Node(object, "EyesClosed");
  Kit::AddTexture(eyes, {.texture = root.files.Picture("sheep/closed.png"), .depth = depth::kEyes});
  // Starts with the eyes open. The first flip comes after 2.5 s and shows the closed eyes for
  // another 2.5 s, which makes a cycle of 5 s.
  eyes.SetActive(false);
  // Placed on the sheep and not on the eyes, so the object that runs the blinking stays active
  // while the eyes are switched off.
  auto& sheep = object.AddComponent<Logic::Sheep>();
  sheep.eyes = &eyes;
  sheep.rate = kBlinkRate;
}

}  // namespace

void BuildScene(engine::World& world, engine::Scene& scene) {
  // The introductions and pieces play on the player's own source under "UI": the help dialog mutes
  // them with the rest.
  auto root = Kit::BuildActivityRoot<Activity_3_3_3>(world, scene, kActivity);
  Activity_3_3_3& activity = root.activity;

  engine::Object& playerObject = Kit::Node(root.ui, "Player");
  // Silent until the first play fades it in.
  auto& music = Kit::AddAudioSource(playerObject, {.volume = 0});

  engine::Object& portrait = Kit::Node(playerObject, "Portrait", kPortraitPosition);
  auto& picture = Kit::AddTexture(portrait, {.depth = depth::kPortrait, .size = kPortraitSize});
  auto& fit = portrait.AddComponent<StretchTexture>();
  // The same size as the widget's: ScaleToFit keeps a portrait's proportions inside this 360 by
  // 440 box, so pictures of other shapes are not distorted.
  fit.width = kPortraitSize.x;
  fit.height = kPortraitSize.y;
  fit.scaleMode = StretchTexture::ScaleMode::ScaleToFit;

  auto& name =
      Kit::AddLabel(Kit::Node(playerObject, "Name", kNamePosition),
                    {.fontSize = 72, .width = 900, .height = 200, .bold = true, .depth = depth::kLabel});
  auto& title = Kit::AddLabel(Kit::Node(playerObject, "Title", kTitlePosition),
                              {.fontSize = 60, .width = 900, .height = 100, .depth = depth::kLabel});

  auto& player = playerObject.AddComponent<CompositorsPlayer>();
  // Introductions and pieces take turns on this one source; without it Play returns at once.
  player.musicSource = music;
  player.activity = &activity;
  player.uiTexture = picture;
  player.stretch = fit;
  player.nameLabel = name;
  player.titleLabel = title;
  // Has to be set before the activity's data arrives, because OnActivityLoaded fills the jukebox
  // through this handle and gives up when it is empty.
  activity.player = player;
  BuildDeck(playerObject, root.files);

  BuildSheep(root);
}

}  // namespace a_3_3_3

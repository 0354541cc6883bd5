/*
 * Builds the activity's node tree in code and ties its parts together with handles. The picture
 * node carries the background, frame, tears, bats and monster; the buttons, the music player and
 * the gallery corner hang from the UI root beside it. Order matters in BuildScene(): the monster
 * and the hint must exist before the button handlers capture them, and the background, frame and
 * hint before the save button receives them. The tables at the top hold the positions, files and
 * depths that the builders loop over.
 */
#include "activities/creative/a_7_2_3/scene.h"

#include <array>
#include <string>
#include <string_view>

#include "activities/creative/a_7_2_3/interface/ui_monster_gallery_save_button.h"
#include "activities/creative/a_7_2_3/interface/ui_monster_print_button.h"
#include "activities/creative/a_7_2_3/logic/activity_7_2_3.h"
#include "activities/creative/a_7_2_3/logic/monster.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_event_listener.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_texture.h"
#include "framework/interface/ui_player_button.h"
#include "framework/interface/ui_texture_animation.h"
#include "framework/logic/audio_player.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/activity_root.h"
#include "framework/scene/activity_widgets.h"
#include "framework/scene/gallery_corner.h"

namespace a_7_2_3 {

namespace {

namespace Kit = Common::Kit;
using Common::Interface::UIPlayerButton;
using Logic::Activity_7_2_3;
using Logic::Monster;

// Layout, in UI units of a 1920 x 1080 screen, origin at its centre. The shell's header covers the
// top 130 units: the picture (what a save keeps) stays below it.
constexpr engine::Vec2 kPictureAt{0, -20};
// The top edge lies at -20 + 780 / 2 = 370, and the header reaches down to 540 - 130 = 410, so 40
// units stay free between them. The rectangle kept by a save is computed from this size too.
constexpr engine::Vec2 kPictureSize{880, 780};
// Measured from the screen centre like kPictureAt, although the monster's node is a child of the
// picture; BuildMonster() converts it.
constexpr engine::Vec2 kMonsterAt{0, -40};
constexpr float kButtonsX = -650;
constexpr float kHeadButtonY = 150;
constexpr float kBodyButtonY = -170;
constexpr float kPlayerX = 650;
constexpr float kPlayerStep = 170;

// The six monsters, in the order of their names: the picture files and where each half stands on
// the monster, the body's shoulders meeting the head's chin.
struct MonsterEntry {
  Monster::MonsterName name;
  // The stem of both picture files: "mummy" gives monsters/mummy_head.png and
  // monsters/mummy_body.png.
  std::string_view file;
  // Both offsets count from the monster's own node. Dracula's halves stand 175 + 140 = 315 units
  // apart, the witch's 190 + 140 = 330.
  engine::Vec2 headOffset;
  engine::Vec2 bodyOffset;
};
// The first entry must stay the one whose name is 0: BuildMonster() shows the front entry while
// the monster's indices start at 0, so the first press moves on to Frankenstein.
constexpr std::array<MonsterEntry, 6> kMonsters{{
    {Monster::MonsterName::Dracula, "dracula", {0, 175}, {0, -140}},
    {Monster::MonsterName::Frankenstein, "frankenstein", {0, 175}, {0, -140}},
    {Monster::MonsterName::Mummy, "mummy", {0, 175}, {0, -140}},
    {Monster::MonsterName::Swamp, "swamp", {0, 175}, {0, -140}},
    {Monster::MonsterName::Werewolf, "werewolf", {0, 175}, {0, -140}},
    {Monster::MonsterName::Witch, "witch", {0, 190}, {0, -140}},
}};

// The bats over the night, each with its flap, in the order they start.
constexpr std::array<engine::Vec2, 4> kBats{{{-320, 250}, {110, 320}, {-340, -10}, {340, 40}}};
constexpr int kBatFrames = 4;
// Four frames at this rate make one flap last 0.4 seconds.
constexpr int kBatFps = 10;

// The moon's tears, under its eyes.
constexpr engine::Vec2 kMoonAt{310, 230};
// Relative to kMoonAt, so in the picture's units the tears stand at (282, 205) and (338, 205).
constexpr std::array<engine::Vec2, 2> kTears{{{-28, -25}, {28, -25}}};

struct DeckButton {
  const char* name;
  const char* sprite;
  UIPlayerButton::ControlType type;
};
constexpr std::array<DeckButton, 3> kDeck{{
    {"ButtonPlay", "controls/play", UIPlayerButton::ControlType::Play},
    {"ButtonPause", "controls/pause", UIPlayerButton::ControlType::Pause},
    {"ButtonStop", "controls/stop", UIPlayerButton::ControlType::Stop},
}};

namespace depth {
// Within the picture the bats lie behind the body, the body behind the head, and the frame in
// front of them all. New layers fit into the gaps between the values.
constexpr int kBackground = 1;
constexpr int kBat = 4;
constexpr int kBody = 6;
constexpr int kHead = 8;
constexpr int kFrame = 10;
constexpr int kButton = 20;
constexpr int kHint = 70;
// The tears' own panel, over the night and under the monster's frame.
constexpr int kTearsPanel = 3;
}  // namespace depth

// Returns the parent node rather than the bats, as that is what the activity keeps in
// batsContainer.
engine::Object& BuildBats(engine::Object& picture, Kit::SceneFiles& files) {
  engine::Object& bats = Kit::Node(picture, "Bats");
  for (std::size_t i = 0; i < kBats.size(); ++i) {
    engine::Object& bat = Kit::Node(bats, "Bat" + std::to_string(i + 1), kBats[i]);
    // The widget already holds frame 1, so a bat has a picture to show while its flap is still
    // disabled.
    engine::UITexture& widget = Kit::AddTexture(
        bat, {.texture = files.Picture(Kit::FramePicture("bats/", "bat", 1)), .depth = depth::kBat});
    auto& flap = Kit::AddFrameAnimation(
        bat, widget, files,
        {.prefix = "bats/", .name = "bat", .frames = kBatFrames, .fps = kBatFps, .loops = -1});
    // Still until its turn comes.
    flap.SetEnabled(false);
  }
  return bats;
}

// One panel holds both tears, so a single alpha governs the pair. It starts at 0, which keeps them
// unseen until the alpha is raised through the returned panel.
engine::UIPanel& BuildTears(engine::Object& picture) {
  engine::Object& holder = Kit::Node(picture, "Tears", kMoonAt);
  auto& panel = holder.AddComponent<engine::UIPanel>();
  panel.SetDepth(depth::kTearsPanel);
  panel.SetAlpha(0);
  for (std::size_t i = 0; i < kTears.size(); ++i) {
    Kit::AddSprite(Kit::Node(holder, "Tear" + std::to_string(i + 1), kTears[i]), {.sprite = "Night/Tear"});
  }
  return panel;
}

Monster& BuildMonster(engine::Object& picture, Activity_7_2_3& activity, Kit::SceneFiles& files) {
  // The picture's position is taken off to get a local one: (0, -40) - (0, -20) = (0, -20). Moving
  // the picture alone therefore leaves the monster where it is on the screen.
  engine::Object& object = Kit::Node(picture, "Monster", kMonsterAt - kPictureAt);
  // The source has to sit on the monster's own object, because Monster::Changed() looks for it
  // there.
  Kit::AddAudioSource(object, {.clip = files.Clip("change")});
  auto& monster = object.AddComponent<Monster>();
  monster.activity = activity;
  for (const MonsterEntry& entry : kMonsters) {
    const std::string file(entry.file);
    monster.data.push_back({.name = entry.name,
                            .headTexture = files.Picture("monsters/" + file + "_head.png"),
                            .bodyTexture = files.Picture("monsters/" + file + "_body.png"),
                            .headOffset = entry.headOffset,
                            .bodyOffset = entry.bodyOffset});
  }
  // The starting monster: Dracula, whole.
  const Monster::MonsterData& first = monster.data.front();
  // The widgets are filled straight from the entry, not through ChangeHead() and ChangeBody(), so
  // the start plays no sound and sets neither changed flag: both halves still have to be changed
  // before the activity completes.
  engine::UITexture& body = Kit::AddTexture(Kit::Node(object, "Body", first.bodyOffset),
                                            {.texture = first.bodyTexture.lock(), .depth = depth::kBody});
  engine::UITexture& head = Kit::AddTexture(Kit::Node(object, "Head", first.headOffset),
                                            {.texture = first.headTexture.lock(), .depth = depth::kHead});
  monster.headTexture = head;
  monster.bodyTexture = body;
  return monster;
}

void BuildPlayer(engine::Object& ui, Activity_7_2_3& activity, Kit::SceneFiles& files) {
  engine::Object& object = Kit::Node(ui, "MusicPlayer", {kPlayerX, 0});
  auto& source = Kit::AddAudioSource(object, {.volume = 0});
  // The buttons before the player: it gathers them when it is created.
  const auto click = files.SharedClip("audios/click");
  for (std::size_t i = 0; i < kDeck.size(); ++i) {
    // The factor 1 - i puts the buttons at y = 170, 0 and -170. The index is cast to float first,
    // since 1 - i in an unsigned type would wrap round at i = 2.
    engine::Object& buttonObject =
        Kit::Node(object, kDeck[i].name, {0, kPlayerStep * (1 - static_cast<float>(i))});
    const Kit::Button parts =
        Kit::AddButton(buttonObject, {.sprite = kDeck[i].sprite, .depth = depth::kButton, .clip = click});
    auto& button = buttonObject.AddComponent<UIPlayerButton>();
    button.type = kDeck[i].type;
    button.icon = parts.sprite;
  }
  auto& player = object.AddComponent<Common::Logic::AudioPlayer>();
  player.musicSource = source;
  activity.audioPlayer = player;
}

// Each button steps its half; the first press of either puts the hint away.
void BuildButtons(engine::Object& ui, Monster& monster, engine::Object& hintObject, Kit::SceneFiles& files) {
  // The handlers run long after this function has returned, so they capture handles and check them
  // for null at each press instead of holding references.
  const engine::Handle<Monster> handle(&monster);
  const engine::Handle<engine::Object> hint(&hintObject);
  engine::Object& head = Kit::Node(ui, "ButtonHead", {kButtonsX, kHeadButtonY});
  Kit::AddButton(
      head, {.sprite = "Buttons/Head", .depth = depth::kButton, .clip = files.SharedClip("audios/click")});
  engine::UIEventListener::Get(head).SetOnClick([handle, hint](engine::Object& sender) {
    if (auto* shown = hint.Get()) shown->SetActive(false);
    // Passing the sender picks the overload that steps to the next monster, not the one that takes
    // a name.
    if (auto* m = handle.Get()) m->ChangeHead(sender);
  });
  engine::Object& body = Kit::Node(ui, "ButtonBody", {kButtonsX, kBodyButtonY});
  Kit::AddButton(
      body, {.sprite = "Buttons/Body", .depth = depth::kButton, .clip = files.SharedClip("audios/click")});
  engine::UIEventListener::Get(body).SetOnClick([handle, hint](engine::Object& sender) {
    if (auto* shown = hint.Get()) shown->SetActive(false);
    if (auto* m = handle.Get()) m->ChangeBody(sender);
  });
}

}  // namespace

void BuildScene(engine::World& world, engine::Scene& scene) {
  auto root = Kit::BuildActivityRoot<Activity_7_2_3>(world, scene, kActivity);
  Activity_7_2_3& activity = root.activity;

  engine::Object& picture = Kit::Node(root.ui, "Picture", kPictureAt);
  auto& background =
      Kit::AddSprite(Kit::Node(picture, "Background"),
                     {.sprite = "Night/Background", .depth = depth::kBackground, .size = kPictureSize});
  auto& frame = Kit::AddSprite(Kit::Node(picture, "Frame"),
                               {.sprite = "Night/Frame", .depth = depth::kFrame, .size = kPictureSize});
  // Transparent during play; the save button is given this widget further down as nameFrame.
  frame.SetAlpha(0);
  activity.panelTears = BuildTears(picture);
  activity.batsContainer = BuildBats(picture, root.files);
  Monster& monster = BuildMonster(picture, activity, root.files);
  // The first hint: the head button, until a button is first pressed.
  auto& hint = Kit::AddTutorialHint(
      Kit::Node(root.ui, "Hint", {kButtonsX + 170, kHeadButtonY}),
      {.angle = 0, .depth = depth::kHint, .trigger = Common::Interface::UITutorialItem::Trigger::None});
  // The hint has no trigger, so it is switched on by hand here and off by the handlers that
  // BuildButtons() installs.
  hint.object().SetActive(true);
  BuildButtons(root.ui, monster, hint.object(), root.files);
  BuildPlayer(root.ui, activity, root.files);

  // The capture corners are the picture's own edges in root units: top left (-440, 370) and bottom
  // right (440, -410). Being derived from the picture's position and size, they follow a change to
  // either.
  auto corner =
      Kit::BuildGalleryCorner<Interface::UIMonsterGallerySaveButton, Interface::UIMonsterPrintButton>(
          root.ui, activity, root.camera,
          {.captureTopLeft = kPictureAt + engine::Vec2{-kPictureSize.x / 2, kPictureSize.y / 2},
           .captureBottomRight = kPictureAt + engine::Vec2{kPictureSize.x / 2, -kPictureSize.y / 2},
           .click = root.files.SharedClip("audios/click")});
  activity.captureManager = corner.captureManager;
  activity.gallery = corner.gallery;
  // The cast is unchecked and holds only while the template argument above names this same button
  // type, so change the two together.
  auto& save = static_cast<Interface::UIMonsterGallerySaveButton&>(corner.saveButton);
  save.background = background;
  save.nameFrame = frame;
  save.tutorialItem = hint.object();
}

}  // namespace a_7_2_3

/*
 * Builds the whole screen in code and wires its components together through handles. BuildScene
 * asks the kit for the root, which brings the activity, the UI node and the scene's files, and
 * passes that node to one builder per part. The creator has to exist before the sheep, the pop-up
 * and the press hint, because these are stored in its handles. Positions count from the parent
 * node, so those of nested nodes are offsets, not places on the screen.
 */
#include "activities/creative/a_7_3_1/scene.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "activities/creative/a_7_3_1/logic/activity_7_3_1.h"
#include "activities/creative/a_7_3_1/logic/container.h"
#include "activities/creative/a_7_3_1/logic/item_draggable.h"
#include "activities/creative/a_7_3_1/logic/items_creator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_texture.h"
#include "engine/ui/ui_widget.h"
#include "framework/interface/ui_animated_text.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/activity_root.h"
#include "framework/scene/activity_widgets.h"
#include "framework/scene/gallery_corner.h"

namespace a_7_3_1 {

namespace {

namespace Kit = Common::Kit;
using Logic::Activity_7_3_1;

// Layout, in UI units of a 1920 x 1080 screen, origin at its centre, within the 1440 units a 4:3
// screen shows. The shell's header covers the top 130 units.
constexpr int kItems = 5;
// Twice kItems, so either container alone has room for every picture dealt.
constexpr int kPlaces = 10;
// Places the creator, the node that receives the dealt pictures and, through an offset, the press
// hint, so all three move together.
constexpr engine::Vec2 kCreatorAt{0, 250};
constexpr float kCreatorSize = 220;
// Counted from the creator: the offered picture starts centred at 250 + 220 = 470, inside the
// header's band from 410 to 540.
constexpr float kStartPosY = 220;
constexpr float kPictureSize = 200;
constexpr engine::Vec2 kSheepAt{-540, 250};
constexpr float kSheepSize = 260;
constexpr engine::Vec2 kLocution1At{430, 270};
constexpr engine::Vec2 kLocution2At{600, 270};
constexpr engine::Vec2 kContainerSize{640, 420};
// The grid within a container: its body, below the rim.
constexpr engine::Vec2 kGridAt{0, -45};
// With kGridAt the area spans -190 to 100 inside a container reaching from -210 to 210, which
// leaves 110 units for the rim and 20 at the bottom.
constexpr engine::Vec2 kGridSize{560, 290};

struct ContainerEntry {
  std::string_view name;
  std::string_view sprite;
  engine::Vec2 at;
};
// Each is 640 wide, so the basket covers x from -650 to -10 and the box from 10 to 650, 20 units
// apart.
constexpr std::array<ContainerEntry, 2> kContainers{{
    {"Basket", "Containers/Basket", {-330, -170}},
    {"Box", "Containers/Box", {330, -170}},
}};

// The pictures handed out lie on a panel of their own, over the containers.
constexpr int kPicturesPanelDepth = 300;
// Higher than the pictures panel, so the pop-up also covers pictures already dealt.
constexpr int kPopupPanelDepth = 600;

namespace depth {
constexpr int kContainer = 4;
constexpr int kOffered = 10;
constexpr int kSheep = 12;
constexpr int kPicture = 5;
constexpr int kHint = 70;
constexpr int kPopup = 50;
}  // namespace depth

// The lambda captures nothing, so the prefab stays valid after BuildCreator has returned. The
// texture gets its size and depth here but no picture yet.
engine::Prefab PicturePrefab() {
  return {"Picture", [](engine::Object& root) {
            root.layer = Kit::kActivityLayer;
            Kit::AddBoxCollider(root, {.size = {kPictureSize, kPictureSize}});
            engine::Object& look = Kit::Node(root, "Look");
            auto& texture =
                Kit::AddTexture(look, {.depth = depth::kPicture, .size = {kPictureSize, kPictureSize}});
            auto& picture = root.AddComponent<Logic::ItemDraggable>();
            picture.uiTexture = texture;
            picture.returnOnMiss = true;
            picture.disableOnDrop = true;
            picture.centerOnTarget = false;
            picture.centerTime = Logic::ItemDraggable::kResizeTime;
          }};
}

// Both containers share one drop clip, fetched once, but each has an audio source of its own on a
// child node.
void BuildContainers(engine::Object& ui, Kit::SceneFiles& files) {
  const auto drop = files.Clip("drop");
  for (const ContainerEntry& entry : kContainers) {
    engine::Object& object = Kit::Node(ui, std::string(entry.name), entry.at);
    Kit::AddSprite(object, {.sprite = entry.sprite, .depth = depth::kContainer, .size = kContainerSize});
    Kit::AddBoxCollider(object, {.size = kContainerSize});
    engine::Object& grid = Kit::Node(object, "Places", kGridAt);
    auto& area = grid.AddComponent<engine::UIWidget>();
    area.SetDimensions(static_cast<int>(kGridSize.x), static_cast<int>(kGridSize.y));
    auto& container = object.AddComponent<Logic::Container>();
    container.capacity = kPlaces;
    container.root = area;
    container.clip = Kit::AddAudioSource(Kit::Node(object, "Drop"), {.clip = drop});
  }
}

// Two branches meet at the same spot: the press box and the offered picture hang under the
// creator's own node, while the dealt pictures go to a node on the raised panel. The creator is
// returned so that later builders can fill in more of its handles.
Logic::ItemsCreator& BuildCreator(engine::Object& ui, Activity_7_3_1& activity) {
  engine::Object& pictures = Kit::Node(ui, "Pictures");
  pictures.AddComponent<engine::UIPanel>().SetDepth(kPicturesPanelDepth);
  engine::Object& object = Kit::Node(ui, "Creator", kCreatorAt);
  Kit::AddBoxCollider(object, {.size = {kCreatorSize, kCreatorSize}});
  engine::Object& offered = Kit::Node(object, "Picture", {0, kStartPosY});
  auto& texture = Kit::AddTexture(offered, {.depth = depth::kOffered, .size = {kPictureSize, kPictureSize}});
  engine::Object& container = Kit::Node(pictures, "Dealt", kCreatorAt);
  auto& creator = object.AddComponent<Logic::ItemsCreator>();
  creator.activity = activity;
  // With 5 the creator deals five distinct ids out of 1 to 10, so the data needs a picture for
  // each of the ten.
  creator.itemMaxCount = kItems;
  creator.itemTemplate = PicturePrefab();
  creator.container = container;
  creator.startPosY = kStartPosY;
  creator.uiTexture = texture;
  activity.creator = creator;
  return creator;
}

void BuildSheep(engine::Object& ui, Logic::ItemsCreator& creator, Kit::SceneFiles& files) {
  engine::Object& sheep = Kit::Node(ui, "Sheep", kSheepAt);
  struct Pose {
    const char* name;
    std::string_view frames;
    int count;
  };
  // At 8 frames a second the idle cycle lasts 4 / 8 = 0.5 s and the happy one 6 / 8 = 0.75 s.
  for (const Pose& pose : {Pose{"Idle", "stand", 4}, Pose{"Happy", "happy", 6}}) {
    engine::Object& object = Kit::Node(sheep, pose.name);
    auto& widget =
        Kit::AddTexture(object, {.texture = files.Picture(Kit::FramePicture("sheep/", pose.frames, 1)),
                                 .depth = depth::kSheep,
                                 .size = {kSheepSize, kSheepSize}});
    Kit::AddFrameAnimation(
        object, widget, files,
        {.prefix = "sheep/", .name = pose.frames, .frames = pose.count, .fps = 8, .loops = -1});
  }
  // These names have to match the ones in the loop above, since the found objects are dereferenced
  // directly.
  creator.sheepIdle = *sheep.Find("Idle");
  creator.sheepHappy = *sheep.Find("Happy");
  sheep.Find("Happy")->SetActive(false);
}

void BuildCongratulation(engine::Object& ui, Logic::ItemsCreator& creator, Kit::SceneFiles& files) {
  engine::Object& object = Kit::Node(ui, "Congratulation", {0, 60});
  object.AddComponent<engine::UIPanel>().SetDepth(kPopupPanelDepth);
  Kit::AddAudioSource(object, {.clip = files.SharedClip("audios/complete")});
  auto& label = Kit::AddLabel(object, {.fontSize = 150,
                                       .width = 1200,
                                       .height = 220,
                                       .bold = true,
                                       .color = engine::Color::White(),
                                       .depth = depth::kPopup,
                                       .textId = "menu_well_done"});
  label.SetOutline(12, Kit::kTextColour);
  auto& popup = object.AddComponent<Common::Interface::UIAnimatedText>();
  popup.label = label;
  creator.animatedText = popup;
}

}  // namespace

void BuildScene(engine::World& world, engine::Scene& scene) {
  auto root = Kit::BuildActivityRoot<Activity_7_3_1>(world, scene, kActivity);
  Activity_7_3_1& activity = root.activity;

  BuildContainers(root.ui, root.files);
  Logic::ItemsCreator& creator = BuildCreator(root.ui, activity);
  BuildSheep(root.ui, creator, root.files);
  BuildCongratulation(root.ui, creator, root.files);
  auto& hint = Kit::AddTutorialHint(
      Kit::Node(root.ui, "HintPress", {kCreatorAt.x + 190, kCreatorAt.y}),
      {.angle = 0, .depth = depth::kHint, .trigger = Common::Interface::UITutorialItem::Trigger::None});
  creator.tutorialItemPress = hint;

  activity.locutionButton1 =
      Kit::AddLocutionButton(Kit::Node(root.ui, "Locution1", kLocution1At), {.enabled = false});
  activity.locutionButton2 =
      Kit::AddLocutionButton(Kit::Node(root.ui, "Locution2", kLocution2At), {.enabled = false});

  // The captured area frames both containers, which together span x -650 to 650 and y 40 to -380,
  // with a margin of 30 units at the sides and 20 above and below.
  auto corner = Kit::BuildGalleryCorner(root.ui, activity, root.camera,
                                        {.captureTopLeft = {-680, 60},
                                         .captureBottomRight = {680, -400},
                                         .click = root.files.SharedClip("audios/click")});
  activity.gallerySaveButton = corner.saveButton;
}

}  // namespace a_7_3_1

/*
 * Builds the object tree of the face game and wires its components together; the playing itself is
 * left to those components. BuildFace runs once for the girl and once for the boy and hands back
 * pointers, which BuildScene stores in the activity's handles. The parts, the hair, the gender
 * buttons and the bulb each get a handle back to the activity, so a tap or a drag can reach it.
 * The colliders of the parts, the hair and the bulb are built switched off and take no touch until
 * they are enabled during play.
 */
#include "activities/body/a_5_2_3/scene.h"

#include <array>
#include <string>
#include <string_view>

#include "activities/body/a_5_2_3/interface/bulb.h"
#include "activities/body/a_5_2_3/interface/child.h"
#include "activities/body/a_5_2_3/interface/draggable_face_part.h"
#include "activities/body/a_5_2_3/interface/drop_panel.h"
#include "activities/body/a_5_2_3/interface/hair.h"
#include "activities/body/a_5_2_3/logic/activity_5_2_3.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_texture.h"
#include "framework/interface/sheep_animation_controller.h"
#include "framework/interface/ui_default_droppable.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/activity_root.h"
#include "framework/scene/activity_widgets.h"

namespace a_5_2_3 {

namespace {

namespace Kit = Common::Kit;
using Logic::Activity_5_2_3;

// Face units: the origin is the middle of the head; every face picture is drawn around it.
constexpr float kFaceY = -20;
// Half the distance between the two columns: parts wait at x -500 and 500, on either side of the
// board, whose own edges lie at -320 and 320.
constexpr float kColumnX = 500;
constexpr std::array<float, 3> kRowsY{260, 40, -180};

// One entry serves both genders: the name is the node's name and the end of the sprite path, as in
// "parts/girl/nose", and the collider is the same size for girl and boy.
struct PartDef {
  std::string_view name;
  engine::Vec2 box;  // the collider
};
// Three in the left column, three in the right; the first is the one the hint shows.
constexpr std::array<PartDef, 6> kParts{{{"eyes", {260, 120}},
                                         {"eyebrows", {270, 110}},
                                         {"nose", {130, 130}},
                                         {"mouth", {170, 110}},
                                         {"ears", {420, 130}},
                                         {"cheeks", {300, 110}}}};

constexpr engine::Color kShowColor = engine::Color::White();
// Opaque like the show colour, so it greys a widget without making it transparent.
constexpr engine::Color kHideColor{0.72f, 0.74f, 0.82f, 1};
constexpr engine::Color kLit{1, 0.88f, 0.25f, 1};
constexpr engine::Color kUnlit{0.62f, 0.62f, 0.68f, 1};

namespace depth {
// The depth of a face's panel; the other values here are depths of single widgets.
constexpr int kInterface = 1;
constexpr int kBoard = 0;
constexpr int kFace = 2;
constexpr int kHair = 3;
constexpr int kPart = 5;
constexpr int kButton = 20;
}  // namespace depth

// What BuildFace hands back. The pointers own nothing: the objects belong to the scene tree, and
// BuildScene passes them on to the activity's handles.
struct FaceObjects {
  engine::UIPanel* interface;
  engine::Object* parts;
  Interface::DropPanel* dropPanel;
  Interface::Hair* hair;
};

// Builds one gender's face in an order set by the links: the outline and the board come before the
// drop panel that recolours them, and the drop panel before the parts that refer to it.
FaceObjects BuildFace(engine::Object& faces, Activity_5_2_3& activity, Kit::SceneFiles& files, bool girl) {
  const std::string gender = girl ? "girl" : "boy";
  engine::Object& root = Kit::Node(faces, girl ? "GirlInterface" : "BoyInterface");
  auto& panel = root.AddComponent<engine::UIPanel>();
  panel.SetDepth(depth::kInterface);

  engine::Object& boardObject = Kit::Node(root, "Board", {0, -40});
  auto& board = Kit::AddSprite(boardObject, {.sprite = "dialog/panel",
                                             .depth = depth::kBoard,
                                             .size = {640, 940},
                                             .type = engine::UISprite::Type::Sliced});
  // The face sits 90 below the root and the hair 90 above the face, so the two cancel out and the
  // hair's offsets can be read in the root's own units.
  engine::Object& faceObject = Kit::Node(root, "Face", {0, -90});
  auto& outline = Kit::AddSprite(faceObject, {.sprite = "face/" + gender, .depth = depth::kFace});

  // The hair belongs to the face and fades with it. Its collider covers the top of the head, so a part
  // dropped on the brow lands on the face.
  engine::Object& hairObject = Kit::Node(faceObject, "Hair", {0, 90});
  // Covers y 190 to 340 in the root's units, inside the drop area, which reaches from -490 to 410.
  // It starts disabled, so the hair takes no taps until the activity allows it.
  Kit::AddBoxCollider(hairObject, {.size = {380, 150}, .offset = {0, 265}, .enabled = false});
  // The style number gives both the height and the sprite name, so the two must be built from the
  // same value or the picture sits at another style's height.
  const int firstStyle = 1;
  engine::Object& styleObject =
      Kit::Node(hairObject, "Style", {0, Interface::Hair::Height(girl, firstStyle)});
  const std::string style = std::string(girl ? Interface::Hair::kGirlSprite : Interface::Hair::kBoySprite) +
                            std::to_string(firstStyle);
  auto& hairSprite = Kit::AddSprite(styleObject, {.sprite = style, .depth = depth::kHair});
  auto& hair = hairObject.AddComponent<Interface::Hair>();
  // The picture is on the child node while the component and the collider are on the parent, so
  // the style's height does not shift the area that is tapped.
  hair.myHair = hairSprite;
  hair.girl = girl;
  hair.activity = activity;

  // The drop target has no picture of its own, so it takes drops while the outline is faded out.
  engine::Object& dropObject = Kit::Node(root, "DropArea", {0, -40});
  // Shares the board's centre and is slightly smaller: 10 units less on the left and right, 20
  // less at the top and bottom.
  Kit::AddBoxCollider(dropObject, {.size = {620, 900}});
  dropObject.AddComponent<Common::Interface::UIDefaultDroppable>();
  auto& dropPanel = dropObject.AddComponent<Interface::DropPanel>();
  dropPanel.widget = outline;
  dropPanel.background = board;
  dropPanel.showColor = kShowColor;
  dropPanel.hideColor = kHideColor;
  dropPanel.tutorialItem = Kit::AddTutorialHint(
      Kit::Node(root, "DropHint", {250, 20}),
      {.target = &dropObject, .trigger = Common::Interface::UITutorialItem::Trigger::None});

  // The activity takes the children of this node as the parts of the face, so nothing else may be
  // put directly under it. Their number must also agree with the activity's totalFaceParts, which
  // is 6.
  engine::Object& parts = Kit::Node(root, "Parts");
  const auto press = files.SharedClip("audios/pick");
  const auto drop = files.SharedClip("audios/drop");
  for (std::size_t i = 0; i < kParts.size(); ++i) {
    const PartDef& def = kParts[i];
    // Indexes 0 to 2 go left and 3 to 5 right, and i % 3 picks the row. For i = 4, the ears, x is
    // 500 and y is kRowsY[1], 40.
    const float x = i < 3 ? -kColumnX : kColumnX;
    engine::Object& object = Kit::Node(parts, std::string(def.name), {x, kRowsY[i % 3]});
    // Each part has a panel of its own, so its fading and depth can be set apart from the face and
    // from the other parts.
    object.AddComponent<engine::UIPanel>().SetDepth(Interface::DraggableFacePart::kPlacedDepth);
    auto& sprite = Kit::AddSprite(
        object, {.sprite = "parts/" + gender + "/" + std::string(def.name), .depth = depth::kPart});
    Kit::AddBoxCollider(object, {.size = def.box, .enabled = false});
    Kit::AddAudioSource(object);
    auto& part = object.AddComponent<Interface::DraggableFacePart>();
    part.widget = sprite;
    part.dropPanel = dropPanel;
    part.pressClip = press;
    part.dropClip = drop;
    part.activity = activity;
    // The eyes alone get a hint; for the other five parts tutorialItem stays empty, and code that
    // reads it must allow for that.
    if (i == 0) {
      part.tutorialItem = Kit::AddTutorialHint(
          Kit::Node(object, "Hint", {0, 110}),
          {.target = &object, .angle = 90, .trigger = Common::Interface::UITutorialItem::Trigger::None});
    }
  }
  return {&panel, &parts, &dropPanel, &hair};
}

// Builds one gender button. Its link to the other button is left open, because the second button
// does not exist yet when the first is made.
Interface::Child& AddChild(engine::Object& parent, Activity_5_2_3& activity, Kit::SceneFiles& files,
                           bool girl, engine::Vec2 at) {
  engine::Object& object = Kit::Node(parent, girl ? "Girl" : "Boy", at);
  auto button = Kit::AddButton(object, {.sprite = girl ? "buttons/girl" : "buttons/boy",
                                        .depth = depth::kButton,
                                        .audioSource = true,
                                        .clip = files.SharedClip("audios/select")});
  auto& child = object.AddComponent<Interface::Child>();
  child.activity = activity;
  child.girl = girl;
  // Set on the girl's button alone, in line with the activity, whose gender is the girl until a
  // choice is made.
  child.first = girl;
  child.sprite = button.sprite;
  return child;
}

}  // namespace

void BuildScene(engine::World& world, engine::Scene& scene) {
  // Every widget sits under the second child, "UI", so every sound is an effect the help mutes.
  auto root = Kit::BuildActivityRoot<Activity_5_2_3>(world, scene, kActivity);
  Activity_5_2_3& activity = root.activity;

  // Both faces hang under this node at the same place, one over the other, and both remain in the
  // scene; choosing a gender is a matter of showing one of them.
  engine::Object& faces = Kit::Node(root.ui, "Faces", {0, kFaceY});
  const FaceObjects girl = BuildFace(faces, activity, root.files, true);
  const FaceObjects boy = BuildFace(faces, activity, root.files, false);
  activity.girlInterface = *girl.interface;
  activity.boyInterface = *boy.interface;
  activity.girlPanel = *girl.parts;
  activity.boyPanel = *boy.parts;
  activity.girlDropPanel = *girl.dropPanel;
  activity.boyDropPanel = *boy.dropPanel;
  activity.girlHair = *girl.hair;
  activity.boyHair = *boy.hair;

  engine::Object& children = Kit::Node(root.ui, "Children", {-830, 0});
  Interface::Child& girlButton = AddChild(children, activity, root.files, true, {0, 150});
  Interface::Child& boyButton = AddChild(children, activity, root.files, false, {0, -150});
  // Linked only now that both buttons exist, since each refers to the other.
  girlButton.other = boyButton;
  boyButton.other = girlButton;

  engine::Object& bulbObject = Kit::Node(root.ui, "Bulb", {820, 200});
  // Switched off at first: the bulb has nothing to offer a tap until a face is finished.
  Kit::AddBoxCollider(bulbObject, {.size = {180, 250}, .enabled = false});
  Kit::AddAudioSource(bulbObject, {.clip = root.files.SharedClip("audios/star")});
  auto& bulbSprite =
      Kit::AddSprite(Kit::Node(bulbObject, "Light"), {.sprite = "bulb", .depth = depth::kButton});
  auto& icon = Kit::AddSprite(Kit::Node(bulbObject, "Icon"), {.sprite = "icon", .depth = depth::kButton});
  auto& bulb = bulbObject.AddComponent<Interface::Bulb>();
  bulb.bulb = bulbSprite;
  bulb.icon = icon;
  bulb.hight = kLit;
  bulb.low = kUnlit;
  bulb.activity = activity;
  activity.bulb = bulb;

  // Rundela hops every 4 s.
  engine::Object& sheepObject = Kit::Node(root.ui, "Sheep", {820, -250});
  // The first frame is loaded as the starting picture, so that MakePixelPerfect has a texture to
  // take the size from.
  auto& sheepTexture = Kit::AddTexture(
      sheepObject,
      {.texture = root.files.Picture(Kit::FramePicture("sheep/", "happy", 1)), .depth = depth::kButton});
  sheepTexture.MakePixelPerfect();
  Kit::AddFrameAnimation(sheepObject, sheepTexture, root.files, {.name = "happy", .frames = 6, .loops = 2});
  activity.sheep = sheepObject.AddComponent<Common::Logic::SheepAnimationController>();
}

}  // namespace a_5_2_3

/*
 * Builds the scene in code and ties its parts together by handles. BuildScene sets up the view and
 * the controller first, then the clip buttons, the slots and the play and pause buttons, adding
 * each to the controller's lists as it is made. Copies are not built along with the rest: each
 * clip button carries a creator whose template calls BuildCopy. The clip number links the parts,
 * being the id both of a button and of the animation that holds its pictures.
 */
#include "activities/maths/a_2_1_3/scene.h"

#include <string>

#include "activities/maths/a_2_1_3/interface/ui_anim_button.h"
#include "activities/maths/a_2_1_3/interface/ui_anim_draggable.h"
#include "activities/maths/a_2_1_3/interface/ui_anim_draggable_creator.h"
#include "activities/maths/a_2_1_3/interface/ui_anim_droppable.h"
#include "activities/maths/a_2_1_3/interface/ui_state_button.h"
#include "activities/maths/a_2_1_3/logic/activity_2_1_3.h"
#include "activities/maths/a_2_1_3/logic/frame_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_texture.h"
#include "foundation/ui/stretch_texture.h"
#include "framework/interface/ui_texture_animation.h"
#include "framework/interface/ui_tutorial_item.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/activity_root.h"

namespace a_2_1_3 {

namespace {

namespace Kit = Common::Kit;
using Common::Interface::UITutorialItem;
using Logic::Activity_2_1_3;
using Logic::FrameController;

// The six clips, by number 1 to 6, and how many pictures each has.
constexpr int kClipFrames[] = {14, 14, 12, 12, 14, 15};
// Has to match the length of kClipFrames, which is indexed by clip number less one, and to be
// twice kPerColumn, so that the two columns cover every clip.
constexpr int kClips = 6;
constexpr int kPerColumn = 3;
// Most copies of one clip in use at once: the four slots could all hold it.
constexpr int kCopiesPerClip = FrameController::kSlots;

namespace depth {
constexpr int kBoard = 1;
constexpr int kSlot = 3;
constexpr int kView = 5;
constexpr int kButton = 10;
constexpr int kHint = 12;
// Copies draw in panels of their own, above the rest, each new one above the last.
}  // namespace depth

constexpr float kColumnX = 780;
constexpr float kButtonCell = 230;
constexpr engine::Vec2 kViewAt{0, 150};
// Centred at 150, the view reaches from -85 to 385 and its board from -110 to 410, which leaves 75
// down to the slots' top edge at -185.
constexpr engine::Vec2 kViewBox{620, 470};
constexpr float kSlotsY = -250;
constexpr float kSlotSpacing = 200;
constexpr engine::Vec2 kSlotSize{170, 130};
// Smaller than a slot by 20 each way, so a centred card leaves 10 of the slot showing on every
// side.
constexpr engine::Vec2 kCardSize{150, 110};
constexpr float kStateY = -420;
constexpr float kStateSpacing = 100;

// The collider has the card's size, so the card can be taken hold of anywhere. No picture is
// chosen here, as the same function serves all six clips; the draggable gets handles to both
// sprites.
void BuildCopy(engine::Object& copy) {
  copy.AddComponent<engine::UIPanel>().SetDepth(Interface::UIAnimDraggable::defaultDepth);
  auto& card = Kit::AddSprite(copy, {.sprite = "Slots/Card", .size = kCardSize});
  Kit::AddBoxCollider(copy, {.size = kCardSize});
  engine::Object& picture = Kit::Node(copy, "Picture");
  auto& sprite = Kit::AddSprite(picture, {.depth = 1});
  auto& draggable = copy.AddComponent<Interface::UIAnimDraggable>();
  draggable.background = card;
  draggable.sprite = sprite;
  // Back to the pool when dropped on nothing; placed for good in a slot.
  draggable.returnOnMiss = true;
  draggable.centerOnTarget = true;
  draggable.centerTime = 0.2f;
  draggable.disableOnDrop = true;
}

Interface::UIAnimButton& BuildButton(engine::Object& parent, int clip) {
  engine::Object& object = Kit::Node(parent, "Clip" + std::to_string(clip));
  // The picture is a child, so the copies (children of the button) never take its dimming.
  engine::Object& picture = Kit::Node(object, "Picture");
  auto& sprite =
      Kit::AddSprite(picture, {.sprite = Interface::UIAnimButton::SpriteName(clip), .depth = depth::kButton});
  // In a cell of 230 this leaves 40 between the colliders of neighbouring buttons.
  Kit::AddBoxCollider(object, {.size = {190, 190}});
  auto& button = object.AddComponent<Interface::UIAnimButton>();
  button.id = clip;
  button.sprite = sprite;
  auto& creator = object.AddComponent<Interface::UIAnimDraggableCreator>();
  creator.itemMaxCount = kCopiesPerClip;
  // The function is handed over, not run here. When it runs, the copy first takes the layer of its
  // parent, if it has one, and then gets its parts.
  creator.itemTemplate = engine::Prefab{"Copy", [](engine::Object& copy) {
                                          if (const engine::Object* owner = copy.parent())
                                            copy.layer = owner->layer;
                                          BuildCopy(copy);
                                        }};
  return button;
}

}  // namespace

void BuildScene(engine::World& world, engine::Scene& scene) {
  auto root = Kit::BuildActivityRoot<Activity_2_1_3>(world, scene, kActivity, {.musicSource = true});
  Activity_2_1_3& activity = root.activity;
  // The source is used without a null check, so the root has to provide it. Looping lets the music
  // last through a sequence of any length; the controller fades it out and stops it at the end.
  engine::AudioSource* music = root.music.GetComponent<engine::AudioSource>();
  music->SetClip(root.files.Clip("music"));
  music->SetLoop(true);

  // The sequencer, with one frame animation per clip on its own object, drawing in the view.
  engine::Object& board = Kit::Node(root.ui, "ViewBoard", kViewAt);
  Kit::AddSprite(board, {.sprite = "dialog/panel",
                         .depth = depth::kBoard,
                         .size = {kViewBox.x + 60, kViewBox.y + 50},
                         .type = engine::UISprite::Type::Sliced});
  engine::Object& view = Kit::Node(root.ui, "View", kViewAt);
  auto& viewTexture = Kit::AddTexture(view, {.depth = depth::kView, .size = kViewBox});
  // Fits the pictures into the 620 by 470 box; the controller asks for this again at each picture
  // change.
  auto& stretch = view.AddComponent<StretchTexture>();
  stretch.width = kViewBox.x;
  stretch.height = kViewBox.y;
  stretch.scaleMode = StretchTexture::ScaleMode::ScaleToFit;

  engine::Object& controllerObject = Kit::Node(root.ui, "FrameController");
  // The animations sit on the controller's own object because its Awake looks for them there. All
  // six draw into the same texture, which works because the controller plays them one at a time.
  for (int clip = 1; clip <= kClips; ++clip) {
    auto& animation = controllerObject.AddComponent<Common::Interface::UITextureAnimation>();
    animation.id = clip;
    animation.target = viewTexture;
    animation.snap = false;
    animation.restartOnEnd = false;
    for (int frame = 1; frame <= kClipFrames[clip - 1]; ++frame) {
      // File numbers start at 1 and have at least two digits, so clip 3 runs from clips/3/01.png
      // to clips/3/12.png. The counts in kClipFrames have to agree with the files.
      const std::string number = (frame < 10 ? "0" : "") + std::to_string(frame);
      animation.textures.push_back(
          root.files.Picture("clips/" + std::to_string(clip) + "/" + number + ".png"));
    }
    // Gives the view a picture to show before anything has been played.
    if (clip == 1 && !animation.textures.empty()) viewTexture.SetMainTexture(animation.textures.front());
  }
  auto& controller = controllerObject.AddComponent<FrameController>();
  controller.activity = &activity;
  controller.stretch = stretch;
  controller.animAudio = music;

  // The clip buttons in two columns.
  for (int side = 0; side < 2; ++side) {
    engine::Object& column = Kit::Node(root.ui, side == 0 ? "LeftGrid" : "RightGrid",
                                       {side == 0 ? -kColumnX : kColumnX, kButtonCell});
    auto& grid = Kit::AddGrid(column, {.arrangement = engine::UIGrid::Arrangement::Vertical,
                                       .cellWidth = kButtonCell,
                                       .cellHeight = kButtonCell});
    (side == 0 ? activity.leftGrid : activity.rightGrid) = grid;
    // Side 0 takes clips 1 to 3, side 1 clips 4 to 6.
    for (int clip = side * kPerColumn + 1; clip <= (side + 1) * kPerColumn; ++clip)
      controller.animButtons.emplace_back(BuildButton(column, clip));
  }

  // The four frame slots, in playing order.
  engine::Object& slots = Kit::Node(root.ui, "Slots", {0, kSlotsY});
  for (int i = 0; i < FrameController::kSlots; ++i) {
    // Centres the row on 0: the first slot is at (0 - 1.5) * 200 = -300, the others at -100, 100
    // and 300.
    const float x = (static_cast<float>(i) - (FrameController::kSlots - 1) / 2.f) * kSlotSpacing;
    engine::Object& slotObject = Kit::Node(slots, "Slot" + std::to_string(i + 1), {x, 0});
    engine::Object& frame = Kit::Node(slotObject, "Frame");
    Kit::AddSprite(frame, {.sprite = "Slots/Frame", .depth = depth::kSlot, .size = kSlotSize});
    Kit::AddBoxCollider(slotObject, {.size = kSlotSize});
    auto& slot = slotObject.AddComponent<Interface::UIAnimDroppable>();
    // Counts from 0, as the controller's position in the sequence does, while the object names
    // count from 1.
    slot.id = i;
    slot.root = &frame;
    controller.droppables.emplace_back(slot);
  }

  // Play and pause.
  for (const auto type :
       {Interface::UIStateButton::StateType::Play, Interface::UIStateButton::StateType::Pause}) {
    const bool play = type == Interface::UIStateButton::StateType::Play;
    engine::Object& object = Kit::Node(root.ui, play ? "ButtonPlay" : "ButtonPause",
                                       {play ? -kStateSpacing : kStateSpacing, kStateY});
    const Kit::Button parts = Kit::AddButton(object, {.sprite = play ? "controls/play" : "controls/pause",
                                                      .depth = depth::kButton,
                                                      .clip = root.files.SharedClip("audios/click")});
    auto& button = object.AddComponent<Interface::UIStateButton>();
    // The controller finds the button by this type, so the order in its list does not matter.
    button.type = type;
    button.widget = parts.sprite;
    controller.stateButtons.emplace_back(button);
  }

  // The hint by the first clip button, until the first copy is dropped.
  engine::Object& hint = Kit::Node(root.ui, "Hint", {-kColumnX + 150, kButtonCell});
  Kit::AddSprite(Kit::Node(hint, "Icon"), {.sprite = UITutorialItem::kDragSprite, .depth = depth::kHint});
  auto& item = hint.AddComponent<UITutorialItem>();
  item.icon = UITutorialItem::Icon::Drag;
  item.trigger = UITutorialItem::Trigger::None;
  item.moveOffset = 30;
  // Starts hidden; the activity shows it when the clip buttons wake. The controller holds the same
  // item, because it is the one that hides it when a copy is placed.
  hint.SetActive(false);
  activity.tutorialItem = item;
  controller.tutorialItem = item;
}

}  // namespace a_2_1_3

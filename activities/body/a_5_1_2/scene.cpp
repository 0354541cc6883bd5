/*
 * Builds the object tree of one activity in code: two dummies, two view buttons and a blinking
 * picture, all under the UI node of the activity root. BuildScene is the entry and has BuildDummy
 * assemble each dummy, which in turn uses AddArm, AddLeg and AddLimb. A lower limb is a child of
 * its upper limb, so turning the upper one carries the lower one along. Each limb has its sprite,
 * collider and DragBodyPart on one object. The buttons hold both dummies and each other, so they
 * are linked last.
 */
#include "activities/body/a_5_1_2/scene.h"

#include <string>
#include <string_view>

#include "activities/body/a_5_1_2/interface/view_button.h"
#include "activities/body/a_5_1_2/logic/activity_5_1_2.h"
#include "activities/body/a_5_1_2/logic/drag_body_part.h"
#include "activities/body/a_5_1_2/logic/sheep_controller.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_sprite.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/activity_root.h"
#include "framework/scene/activity_widgets.h"

namespace a_5_1_2 {

namespace {

namespace Kit = Common::Kit;
using Logic::Activity_5_1_2;
using Logic::DragBodyPart;
using Pivot = engine::UIWidget::Pivot;

// The dummy's measures, those its pictures are drawn to: every limb hangs from its joint, the head
// stands on its neck.
constexpr engine::Vec2 kDummyAt{0, -10};
// Relative to the dummy's node: with kDummyAt.y at -10, the torso's origin lands at y = 80 under
// "Dummies".
constexpr float kTorsoY = 90;
constexpr float kNeckY = 150;  // on the torso
// The front view mirrors x, so its left shoulder is at -118. The side view takes only y and puts
// its arms at x = 0; the hip works the same way.
constexpr engine::Vec2 kShoulder{118, 125};
constexpr engine::Vec2 kHip{48, -140};
// Counted from the upper arm's own joint: with the arm hanging straight, the elbow is at 125 - 175
// = -50 on the torso. The upper arm's picture is 180 high and so reaches 5 past the elbow, which
// keeps the two parts overlapping as they turn.
constexpr float kElbow = -175;  // on the upper arm
constexpr float kKnee = -200;   // on the upper leg
constexpr engine::Color kFar{0.78f, 0.74f, 0.70f, 1};

namespace depth {
// Higher numbers draw over lower ones. The far limbs lie behind everything else, the near legs
// still behind the torso, and the near arms in front of it. A near lower arm covers its upper arm
// (13 over 12), while a lower leg goes under its upper leg (6 under 7).
constexpr int kFarLowerLeg = 1;
constexpr int kFarUpperLeg = 2;
constexpr int kFarLowerArm = 3;
constexpr int kFarUpperArm = 4;
constexpr int kLowerLeg = 6;
constexpr int kUpperLeg = 7;
constexpr int kLegJoint = 8;
constexpr int kNeck = 9;
constexpr int kTorso = 10;
constexpr int kHead = 11;
constexpr int kUpperArm = 12;
constexpr int kLowerArm = 13;
constexpr int kArmJoint = 14;
constexpr int kButton = 20;
}  // namespace depth

// What differs between one limb and another. The defaults fit arms and legs, which hang from their
// top edge; `at` is the joint's place in the parent's space, not the middle of the picture.
struct LimbDef {
  std::string_view name;
  std::string_view sprite;
  engine::Vec2 at;
  engine::Vec2 size;  // of its picture, for the collider
  Pivot pivot = Pivot::Top;
  int depth = 0;
  engine::Color color = engine::Color::White();
  Range range{-90, 90};
};

// The pivot puts the joint at the object's origin, so turning the object swings the limb about its
// joint. The returned object serves as the parent of the next limb down.
engine::Object& AddLimb(engine::Object& parent, std::string_view view, const LimbDef& def) {
  engine::Object& object = Kit::Node(parent, std::string(def.name), def.at);
  auto& sprite =
      Kit::AddSprite(object, {.sprite = "dummy/" + std::string(view) + "/" + std::string(def.sprite),
                              .depth = def.depth,
                              .color = def.color});
  sprite.pivot = def.pivot;
  // The collider lies along the limb, from its joint.
  const float along = def.pivot == Pivot::Top ? -def.size.y / 2 : def.size.y / 2;
  // The box is 30 wider than the picture, 15 on each side, which makes a thin limb easier to grab.
  // Its centre is half the height from the joint: -90 for the upper arm of 180, +95 for the head
  // of 190, which stands on its pivot.
  Kit::AddBoxCollider(object, {.size = {def.size.x + 30, def.size.y}, .offset = {0, along}});
  auto& part = object.AddComponent<DragBodyPart>();
  part.range = def.range;
  return object;
}

// The ball is added to the limb's parent, beside the limb, so it stays in place while the limb
// turns around it.
void AddJoint(engine::Object& parent, std::string name, engine::Vec2 at, int depth,
              engine::Color color = {}) {
  Kit::AddSprite(Kit::Node(parent, std::move(name), at),
                 {.sprite = "dummy/joint", .depth = depth, .color = color});
}

// An arm from a shoulder: the upper arm, its elbow ball and the lower arm.
engine::Object& AddArm(engine::Object& torso, std::string_view view, std::string_view side, float x,
                       bool far) {
  // The side goes into the object names only, as in "RightUpperArm"; the picture path holds just
  // the view, so both arms of a dummy share "dummy/front/upper_arm".
  const std::string name(side);
  engine::Object& upper = AddLimb(torso, view,
                                  {.name = name + "UpperArm",
                                   .sprite = "upper_arm",
                                   .at = {x, kShoulder.y},
                                   .size = {56, 180},
                                   .depth = far ? depth::kFarUpperArm : depth::kUpperArm,
                                   .color = far ? kFar : engine::Color::White()});
  AddJoint(torso, name + "Shoulder", {x, kShoulder.y}, far ? depth::kFarUpperArm : depth::kArmJoint,
           far ? kFar : engine::Color::White());
  AddLimb(upper, view,
          {.name = name + "LowerArm",
           .sprite = "lower_arm",
           .at = {0, kElbow},
           .size = {52, 190},
           .depth = far ? depth::kFarLowerArm : depth::kLowerArm,
           .color = far ? kFar : engine::Color::White()});
  // A child of the upper arm, so the elbow follows when the shoulder turns. At depth 14 a near
  // ball covers both parts of the arm.
  AddJoint(upper, name + "Elbow", {0, kElbow}, far ? depth::kFarLowerArm : depth::kArmJoint,
           far ? kFar : engine::Color::White());
  return upper;
}

// Nested like an arm, but without a ball at the hip: BuildDummy adds the hips itself, for the
// front view only.
void AddLeg(engine::Object& torso, std::string_view view, std::string_view side, float x, bool far) {
  const std::string name(side);
  engine::Object& upper = AddLimb(torso, view,
                                  {.name = name + "UpperLeg",
                                   .sprite = "upper_leg",
                                   .at = {x, kHip.y},
                                   .size = {70, 210},
                                   .depth = far ? depth::kFarUpperLeg : depth::kUpperLeg,
                                   .color = far ? kFar : engine::Color::White()});
  AddLimb(upper, view,
          {.name = name + "LowerLeg",
           .sprite = "lower_leg",
           .at = {0, kKnee},
           .size = {62, 230},
           .depth = far ? depth::kFarLowerLeg : depth::kLowerLeg,
           .color = far ? kFar : engine::Color::White()});
  AddJoint(upper, name + "Knee", {0, kKnee}, far ? depth::kFarUpperLeg : depth::kLegJoint,
           far ? kFar : engine::Color::White());
}

// One dummy: "Right" and "Left" are the sides of the screen. The front dummy's right upper arm
// carries the hint.
engine::Object& BuildDummy(engine::Object& parent, std::string_view view,
                           Common::Interface::UITutorialItem* hint) {
  // Any view but "front" gets the side layout, yet the view's text also names the picture folder,
  // so a new view needs its own set of pictures.
  const bool front = view == "front";
  engine::Object& dummy = Kit::Node(parent, front ? "FrontDummy" : "SideDummy", kDummyAt);
  engine::Object& torso = Kit::Node(dummy, "Torso", {0, kTorsoY});
  Kit::AddSprite(torso, {.sprite = "dummy/" + std::string(view) + "/torso", .depth = depth::kTorso});
  AddJoint(torso, "Neck", {0, kNeckY}, depth::kNeck);
  // Pivoted at the bottom, the head tilts on the neck instead of hanging from it, with half the
  // range of the other limbs.
  AddLimb(torso, view,
          {.name = "Head",
           .sprite = "head",
           .at = {0, kNeckY},
           .size = {150, 190},
           .pivot = Pivot::Bottom,
           .depth = depth::kHead,
           .range = {-45, 45}});
  if (front) {
    engine::Object& right = AddArm(torso, view, "Right", kShoulder.x, false);
    // AddLimb puts a DragBodyPart on every limb it makes, so the pointer needs no check here.
    right.GetComponent<DragBodyPart>()->tutorialItem = hint;
    AddArm(torso, view, "Left", -kShoulder.x, false);
    AddLeg(torso, view, "Right", kHip.x, false);
    AddLeg(torso, view, "Left", -kHip.x, false);
    AddJoint(torso, "RightHip", {kHip.x, kHip.y}, depth::kLegJoint);
    AddJoint(torso, "LeftHip", {-kHip.x, kHip.y}, depth::kLegJoint);
  } else {
    // Seen from the side, both arms share one shoulder point and both legs one hip point. Until a
    // limb is turned, only depth and tint tell near from far.
    AddArm(torso, view, "Near", 0, false);
    AddArm(torso, view, "Far", 0, true);
    AddLeg(torso, view, "Near", 0, false);
    AddLeg(torso, view, "Far", 0, true);
  }
  return dummy;
}

// Leaves the dummies and the other button unset; BuildScene fills them in once both buttons exist.
Interface::View_Button& AddViewButton(engine::Object& parent, Kit::SceneFiles& files, std::string_view view,
                                      engine::Vec2 at) {
  engine::Object& object = Kit::Node(parent, view == "front" ? "FrontView" : "SideView", at);
  auto button = Kit::AddButton(object, {.sprite = "view/" + std::string(view),
                                        .depth = depth::kButton,
                                        .audioSource = true,
                                        .clip = files.SharedClip("audios/click")});
  auto& viewButton = object.AddComponent<Interface::View_Button>();
  viewButton.root = button.sprite;
  viewButton.View = std::string(view);
  return viewButton;
}

}  // namespace

void BuildScene(engine::World& world, engine::Scene& scene) {
  // Every widget sits under the second child, "UI", so every sound is an effect the help mutes.
  auto root = Kit::BuildActivityRoot<Activity_5_1_2>(world, scene, kActivity);

  engine::Object& dummies = Kit::Node(root.ui, "Dummies");
  // The hint stays where it is while the arm turns: it is the dummies', not the arm's.
  auto& hint = Kit::AddTutorialHint(Kit::Node(dummies, "Hint", {kShoulder.x + 130, kDummyAt.y + 120}),
                                    {.trigger = Common::Interface::UITutorialItem::Trigger::None});
  // The hint stands at (118 + 130, -10 + 120) = (248, 110), to the right of the shoulder, and
  // starts switched on.
  hint.object().SetActive(true);
  engine::Object& front = BuildDummy(dummies, "front", &hint);
  engine::Object& side = BuildDummy(dummies, "side", nullptr);
  // Built complete but switched off, so the front view is the one seen first. The start state of
  // the buttons below has to agree with this.
  side.SetActive(false);

  engine::Object& views = Kit::Node(root.ui, "Views", {790, 0});
  auto& frontView = AddViewButton(views, root.files, "front", {0, 160});
  auto& sideView = AddViewButton(views, root.files, "side", {0, -160});
  for (Interface::View_Button* button : {&frontView, &sideView}) {
    button->frontDummy = front;
    button->sideDummy = side;
  }
  frontView.other = sideView;
  sideView.other = frontView;
  // Only the button of the hidden view starts enabled, since the front is already showing.
  sideView.startsEnabled = true;

  // Quelvina closes her eyes for half a second every 5 s.
  engine::Object& sheepObject = Kit::Node(root.ui, "Sheep", {-760, -250});
  auto& picture = Kit::AddSprite(sheepObject, {.sprite = "sheep/open", .depth = depth::kButton});
  engine::Object& names = Kit::Node(sheepObject, "Pictures");
  // The two sprites under this inactive node are not drawn; they only supply the controller with
  // its open and closed pictures. The visible one is `picture`.
  names.SetActive(false);
  auto& open = Kit::AddSprite(Kit::Node(names, "Open"), {.sprite = "sheep/open"});
  auto& closed = Kit::AddSprite(Kit::Node(names, "Closed"), {.sprite = "sheep/closed"});
  auto& sheep = sheepObject.AddComponent<Logic::SheepController>();
  sheep.sprite_01 = open;
  sheep.sprite_02 = closed;
  sheep.uiSprite = picture;
}

}  // namespace a_5_1_2

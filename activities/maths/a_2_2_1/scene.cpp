/*
 * Builds the domino scene from a table: each entry of kLevels becomes either a fixed domino or a
 * slot with a loose piece waiting in the tray. BuildScene creates the root and the activity, then
 * the levels, sheep, counter, check button and closing text, and links them to the activity
 * through its fields. BuildLevel walks one chain and calls AddFixed, AddLoose and AddSlot, while
 * AddPicture gives fixed and loose dominoes the same body. Press, drag and turn events reach a
 * loose piece through listeners that hold a handle to it. The first level gets tutorial types and
 * hints, and the casts in BuildLevel depend on that choice.
 */
#include "activities/maths/a_2_2_1/scene.h"

#include <array>
#include <span>
#include <string>
#include <vector>

#include "activities/maths/a_2_2_1/interface/animated_sheep.h"
#include "activities/maths/a_2_2_1/logic/activity_2_2_1.h"
#include "activities/maths/a_2_2_1/logic/domino_level.h"
#include "activities/maths/a_2_2_1/logic/domino_piece.h"
#include "activities/maths/a_2_2_1/logic/domino_piece_target.h"
#include "activities/maths/a_2_2_1/logic/domino_rules.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_event_listener.h"
#include "framework/interface/ui_validate_button.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/activity_root.h"
#include "framework/scene/activity_widgets.h"

namespace a_2_2_1 {

namespace {

namespace Kit = Common::Kit;
using Logic::Activity_2_2_1;
using Logic::DominoLevel;
using Logic::DominoPiece;
using Logic::DominoPieceTarget;
using Logic::InteractiveDominoPiece;
using Logic::TutorialInteractiveDominoPiece;

namespace depth {
// Drawing order from back to front. The halves must stay above the body or it would cover their
// pictures, and a slot outline stays below a domino laid on it.
constexpr int kSlot = 4;
constexpr int kBody = 10;
constexpr int kHalf = 11;
constexpr int kFlash = 12;
constexpr int kTurn = 14;
constexpr int kSheep = 30;
}  // namespace depth

constexpr float kHalfSide = 80;  // a domino is two squares, standing at angle 0
// 80 wide and 160 high, so neighbours in a straight run of kLevels lie 160 apart.
constexpr engine::Vec2 kDomino{kHalfSide, 2 * kHalfSide};
constexpr engine::Vec2 kButtonPlace{85, 0};  // the turn button beside a standing piece
constexpr engine::Vec2 kAcrossPlace{0, Logic::kButtonFar};
constexpr float kButtonSide = 64;
constexpr float kTrayY = 150;
constexpr engine::Vec2 kEnter{-1500, 700};
constexpr engine::Vec2 kExit{1500, 700};
constexpr engine::Vec2 kCounterPosition{820, 330};
constexpr engine::Vec2 kCheckPosition{820, -370};
constexpr engine::Vec2 kSheepPosition{-300, -400};
constexpr float kSheepSide = 230;

// A domino of a chain: where it lies, its angle and its two values (value1 on top at angle 0, on the
// left at 90). A slot names the loose piece that belongs there and where that piece waits.
struct Domino {
  // Centre of the domino. At a corner the centres follow the half that is joined: in level 2 the
  // lying domino at x = -120 has its right half centred at -80, so the standing one below it takes
  // x = -80 and y = 250 - 40 - 80 = 130.
  engine::Vec2 at;
  // Degrees counterclockwise: at 180 value1 is at the bottom, at 270 on the right.
  float angle;
  // Touching halves must show equal values once the angle is applied. In level 2, (6, 2) at 90
  // shows 6 left and 2 right, and its neighbour (3, 2) at 270 shows 2 left and 3 right, so 2 meets
  // 2 and the 3 meets the next domino's 3.
  int value1;
  int value2;
  // The two fields below count only when this is true; AddFixed does not read them.
  bool slot = false;
  // Only x is given because the loose pieces all wait at the height kTrayY.
  float trayX = 0;
  bool buttonAbove = false;
};

// Level 1, the tutorial: a standing chain whose slot wants its piece turned half round. Level 2: a
// row turning a corner, one slot across and one standing. Level 3: three slots, the last standing
// upside down.
const std::array<std::vector<Domino>, 3> kLevels{{
    {{{-250, 170}, 0, 3, 1}, {{-250, 10}, 180, 5, 1, true, 350}, {{-250, -150}, 0, 5, 2}},
    {{{-440, 250}, 90, 6, 2},
     {{-280, 250}, 270, 3, 2, true, 520},
     {{-120, 250}, 90, 3, 4},
     {{-80, 130}, 0, 4, 1},
     {{-80, -30}, 0, 1, 5, true, 300},
     {{-80, -190}, 0, 5, 6}},
    {{{-600, 250}, 90, 1, 5},
     {{-440, 250}, 270, 0, 5, true, 660},
     {{-280, 250}, 90, 0, 3},
     {{-120, 250}, 270, 6, 3, true, 300, true},
     {{-80, 130}, 0, 6, 2},
     {{-80, -30}, 180, 4, 2, true, 480},
     {{-80, -190}, 0, 4, 1}},
}};

// The value is part of the sprite name: 3 gives domino/domino_3. A new value in kLevels therefore
// needs a picture of that name.
std::string Half(int value) { return "domino/domino_" + std::to_string(value); }

// The picture that turns: the body and its two halves, value1 above.
engine::Object& AddPicture(engine::Object& domino, DominoPiece& piece, int value1, int value2) {
  // A separate child, so that a loose domino can turn its picture while the turn button, a child
  // of the domino object itself, stays where it is.
  engine::Object& picture = Kit::Node(domino, "Picture");
  Kit::AddSprite(picture, {.sprite = "domino/body", .depth = depth::kBody, .size = kDomino});
  piece.valueSprite1 =
      Kit::AddSprite(Kit::Node(picture, "Half1", {0, kHalfSide / 2}),
                     {.sprite = Half(value1), .depth = depth::kHalf, .size = {kHalfSide, kHalfSide}});
  piece.valueSprite2 =
      Kit::AddSprite(Kit::Node(picture, "Half2", {0, -kHalfSide / 2}),
                     {.sprite = Half(value2), .depth = depth::kHalf, .size = {kHalfSide, kHalfSide}});
  // The numbers that chose the two sprites are also stored on the piece; set them together, or the
  // picture and the data disagree.
  piece.value1 = value1;
  piece.value2 = value2;
  piece.piece = picture;
  return picture;
}

// Turns the whole object rather than the picture, since a fixed domino has no button that must
// keep its place.
void AddFixed(engine::Object& level, const Domino& d, int n) {
  engine::Object& object = Kit::Node(level, "Domino" + std::to_string(n), d.at);
  object.transform().SetLocalEulerAngles({0, 0, d.angle});
  AddPicture(object, object.AddComponent<DominoPiece>(), d.value1, d.value2);
}

// Makes the piece for one slot. It starts in the tray at angle 0: d.angle is not applied here, so
// the turning is left to the player. In level 1 the piece shows 5 above 1, while its slot at 180
// wants 1 above 5.
InteractiveDominoPiece& AddLoose(engine::Object& level, const Domino& d, int n, bool tutorial,
                                 Kit::SceneFiles& files) {
  engine::Object& object = Kit::Node(level, "Piece" + std::to_string(n), {d.trayX, kTrayY});
  // The flag decides the real type of the component. BuildLevel casts back to the tutorial type on
  // the strength of the same flag, so both places must agree.
  InteractiveDominoPiece& piece = tutorial ? object.AddComponent<TutorialInteractiveDominoPiece>()
                                           : object.AddComponent<InteractiveDominoPiece>();
  engine::Object& picture = AddPicture(object, piece, d.value1, d.value2);
  // 24 larger than the body each way, 104 by 184, which leaves a rim of 12 around it. As a child
  // of the picture it turns along.
  piece.feedback = Kit::AddSprite(
      Kit::Node(picture, "Flash"),
      {.sprite = "domino/flash", .depth = depth::kFlash, .size = kDomino + engine::Vec2{24, 24}});
  // The picture itself takes the press and the drag, so its collider turns with it.
  Kit::AddBoxCollider(picture, {.size = kDomino});
  // BuildLevel reads this handle to aim the first hint, so it has to be set before the function
  // returns.
  piece.dragEventHandler = picture;
  auto& listener = engine::UIEventListener::Get(picture);
  // The listeners capture a handle, not a reference, and drop the event when the handle no longer
  // leads to a piece.
  const engine::Handle<InteractiveDominoPiece> handle(&piece);
  listener.onPress.Connect([handle](engine::Object& sender, bool pressed) {
    if (auto* domino = handle.Get()) domino->OnPress(sender, pressed);
  });
  listener.onDrag.Connect([handle](engine::Object&, engine::Vec2 delta) {
    if (auto* domino = handle.Get()) domino->OnDrag(delta);
  });

  // Beside a standing piece there is a gap of 13: the button's left edge is at 85 - 32 = 53 and
  // the domino's right edge at 40.
  engine::Object& rotate = Kit::Node(object, "Rotate", kButtonPlace);
  piece.rotateButton = Kit::AddSprite(
      rotate, {.sprite = "domino/turn", .depth = depth::kTurn, .size = {kButtonSide, kButtonSide}});
  Kit::AddCircleCollider(rotate, {.radius = kButtonSide / 2});
  engine::UIEventListener::Get(rotate).onClick.Connect([handle](engine::Object&) {
    if (auto* domino = handle.Get()) domino->Rotate();
  });
  piece.horizontalTransform = Kit::Node(object, "Across", kAcrossPlace);
  piece.rotateSound = Kit::AddAudioSource(rotate, {.clip = files.Clip("turn")});
  piece.dropSound = Kit::AddAudioSource(object, {.clip = files.SharedClip("audios/drop")});
  return piece;
}

// Lays the outline and the collider at the final place and angle of the missing domino. The slot
// keeps its piece as the target, so AddLoose must have run first.
DominoPieceTarget& AddSlot(engine::Object& level, const Domino& d, int n, InteractiveDominoPiece& piece) {
  engine::Object& object = Kit::Node(level, "Slot" + std::to_string(n), d.at);
  object.transform().SetLocalEulerAngles({0, 0, d.angle});
  Kit::AddSprite(Kit::Node(object, "Outline"),
                 {.sprite = "domino/slot", .depth = depth::kSlot, .size = kDomino});
  Kit::AddBoxCollider(object, {.size = kDomino});
  auto& slot = object.AddComponent<DominoPieceTarget>();
  slot.targetPiece = piece;
  slot.isSpecialHorizontal = d.buttonAbove;
  return slot;
}

DominoLevel& BuildLevel(engine::Object& parent, std::span<const Domino> dominoes, int index,
                        Kit::SceneFiles& files, engine::Object& enter, engine::Object& exit) {
  engine::Object& object = Kit::Node(parent, "Level" + std::to_string(index + 1));
  const bool tutorial = index == 0;
  DominoLevel& level =
      tutorial ? object.AddComponent<Logic::TutorialDominoLevel>() : object.AddComponent<DominoLevel>();
  level.enterPosition = enter;
  level.exitPosition = exit;
  level.dominoesSound = Kit::AddAudioSource(object, {.clip = files.Clip("clack")});
  // Fixed dominoes and loose pieces are counted apart, so a piece and its slot share a number: in
  // level 3, Piece2 and Slot2 both stand for the domino (6, 3).
  int fixed = 0;
  int loose = 0;
  for (const Domino& d : dominoes) {
    if (!d.slot) {
      AddFixed(object, d, ++fixed);
      continue;
    }
    ++loose;
    InteractiveDominoPiece& piece = AddLoose(object, d, loose, tutorial, files);
    DominoPieceTarget& slot = AddSlot(object, d, loose, piece);
    // The casts below are valid only in the tutorial level, where both the level and the piece
    // were created with the tutorial types.
    if (!tutorial) continue;
    // The hints: an arrow at the loose piece when it has arrived, and one at its slot while it is
    // first dragged.
    auto& tutorialLevel = static_cast<Logic::TutorialDominoLevel&>(level);
    engine::Object& picture = *piece.dragEventHandler.Get();
    tutorialLevel.initialTutorialItems.emplace_back(Kit::AddTutorialHint(
        Kit::Node(piece.object(), "Hint", {0, 150}),
        {.target = &picture, .angle = 90, .trigger = Common::Interface::UITutorialItem::Trigger::OnPress}));
    // This hint is a child of the level and stays by the slot, whereas the first one is a child of
    // the piece and moves with it.
    static_cast<TutorialInteractiveDominoPiece&>(piece).tutorialItem = Kit::AddTutorialHint(
        Kit::Node(object, "SlotHint" + std::to_string(loose), d.at + engine::Vec2{150, 0}),
        {.target = &slot.object(), .angle = 0, .trigger = Common::Interface::UITutorialItem::Trigger::None});
  }
  return level;
}

// Names count from 1 with at least two digits: "walk" and 6 give Sheep/walk_01 to Sheep/walk_06. A
// count of 0 gives an empty list.
std::vector<std::string> Frames(std::string_view name, int count) {
  std::vector<std::string> out;
  for (int f = 1; f <= count; ++f) {
    out.push_back("Sheep/" + std::string(name) + "_" + (f < 10 ? "0" : "") + std::to_string(f));
  }
  return out;
}

// The parameter names come from AnimatedSheep, so the component that sets them and the graph that
// reads them use the same strings. Happy and Sad return to Idle when their flag is cleared, even
// if the speed is high; Walk then follows from Idle.
engine::AnimatorControllerPtr SheepController() {
  using Sheep = Interface::AnimatedSheep;
  auto controller = std::make_shared<engine::AnimatorController>("Rundela");
  controller->AddFloat(std::string(Sheep::kSpeed))
      .AddBool(std::string(Sheep::kHappy))
      .AddBool(std::string(Sheep::kSad));
  auto& layer = controller->AddLayer();
  layer.AddSpriteState("Idle", Frames("walk", 1), 10);
  // Walk ends below 0.5 and begins above it, so at exactly 0.5 the present state holds.
  layer.AddSpriteState("Walk", Frames("walk", 6), 10)
      .AddTransition("Idle")
      .Less(std::string(Sheep::kSpeed), 0.5f);
  layer.AddSpriteState("Happy", Frames("happy", 6), 10)
      .AddTransition("Idle")
      .IfNot(std::string(Sheep::kHappy));
  layer.AddSpriteState("Sad", Frames("sad", 8), 10).AddTransition("Idle").IfNot(std::string(Sheep::kSad));
  // Idle and Walk both lead to Happy and Sad, but no transition joins those two directly: going
  // from one to the other passes through Idle.
  auto* idle = layer.FindState("Idle");
  idle->AddTransition("Walk").Greater(std::string(Sheep::kSpeed), 0.5f);
  idle->AddTransition("Happy").If(std::string(Sheep::kHappy));
  idle->AddTransition("Sad").If(std::string(Sheep::kSad));
  auto* walk = layer.FindState("Walk");
  walk->AddTransition("Happy").If(std::string(Sheep::kHappy));
  walk->AddTransition("Sad").If(std::string(Sheep::kSad));
  return controller;
}

}  // namespace

void BuildScene(engine::World& world, engine::Scene& scene) {
  // Every widget and sound sits under the second child, "UI": the help dialog silences them all.
  auto root = Kit::BuildActivityRoot<Activity_2_2_1>(world, scene, kActivity);
  Activity_2_2_1& activity = root.activity;
  Kit::AddAudioSource(root.root);
  activity.correctSound = root.files.SharedClip("audios/good");
  activity.incorrectSound = root.files.SharedClip("audios/wrong");

  // One pair of markers serves all the levels. They must exist before the loop, because BuildLevel
  // stores them in each level.
  engine::Object& enter = Kit::Node(root.ui, "Enter", kEnter);
  engine::Object& exit = Kit::Node(root.ui, "Exit", kExit);
  for (int i = 0; i < static_cast<int>(kLevels.size()); ++i) {
    // The order of kLevels is the order of this list, and index 0 alone gets the tutorial types;
    // moving another chain to the front would make it the tutorial.
    activity.levels.emplace_back(
        BuildLevel(root.ui, kLevels[static_cast<std::size_t>(i)], i, root.files, enter, exit));
  }

  engine::Object& sheepObject = Kit::Node(root.ui, "Sheep", kSheepPosition);
  // The same picture as the single frame of the Idle state, so nothing jumps when the animator
  // takes over.
  auto& sheepSprite = Kit::AddSprite(
      sheepObject, {.sprite = "Sheep/walk_01", .depth = depth::kSheep, .size = {kSheepSide, kSheepSide}});
  sheepObject.AddComponent<engine::Animator>().SetController(SheepController());
  auto& sheep = sheepObject.AddComponent<Interface::AnimatedSheep>();
  sheep.sheepSprite = sheepSprite;
  activity.animatedSheep = sheep;

  activity.uiCounter = Kit::AddCounter(Kit::Node(root.ui, "Counter", kCounterPosition), activity);
  auto& slide = Kit::AddAudioSource(Kit::Node(root.ui, "CounterSlide"), {.clip = root.files.Clip("slide")});
  activity.counterSlideSound = slide;

  engine::Object& check = Kit::Node(root.ui, "ButtonCheck", kCheckPosition);
  // Starts disabled, since no slot is filled yet and there is nothing to check.
  const Kit::Button checkButton = Kit::AddButton(check, {.sprite = "menu/button_check",
                                                         .depth = 20,
                                                         .enabled = false,
                                                         .clip = root.files.SharedClip("audios/click")});
  auto& validate = check.AddComponent<Common::Interface::UIValidateButton>();
  // The link goes both ways, from the component to the activity and back; leaving out either half
  // would still compile.
  validate.activity = &activity;
  validate.root = checkButton.sprite;
  activity.validateButton = validate;

  // The closing text plays the finishing sound as it pops.
  activity.finishText = Kit::AddAnimatedText(Kit::Node(root.ui, "AnimatedText"),
                                             {.clip = root.files.SharedClip("audios/complete")});
}

}  // namespace a_2_2_1

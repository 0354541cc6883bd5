/*
 * Builds the whole sing-along scene in code and wires its parts together. BuildScene creates the
 * root first, then the choir, the song and the text, then the number buttons, and last the play
 * button, because each later part takes handles to earlier ones. AddSheep makes one sheep with its
 * own animator, and ChoirController supplies the looping movement for a singer or a listener.
 */
#include "activities/body/a_5_1_1/scene.h"

#include <array>
#include <string>

#include "activities/body/a_5_1_1/interface/ui_number_button.h"
#include "activities/body/a_5_1_1/interface/ui_play_button.h"
#include "activities/body/a_5_1_1/logic/activity_5_1_1.h"
#include "activities/body/a_5_1_1/logic/sheeps_controller.h"
#include "activities/body/a_5_1_1/logic/simple_sheep_controller.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_sprite.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/activity_root.h"
#include "framework/scene/activity_widgets.h"

namespace a_5_1_1 {

namespace {

namespace Kit = Common::Kit;
using Interface::UINumberButton;
using Logic::Activity_5_1_1;
using Logic::SimpleSheepController;

constexpr float kPlaceY = -150;
constexpr std::array<float, 3> kPlacesX{-420, 0, 420};  // left, middle, right
constexpr float kNumbersX = -780;
// Button heights from one to three, 180 units apart going down.
constexpr std::array<float, 3> kNumbersY{220, 40, -140};
// Long enough for the closing text to pop up, hold and go before the way back.
constexpr float kReturnDelay = 3.2f;

namespace depth {
constexpr int kStage = 1;
constexpr int kSheep = 10;
constexpr int kButton = 20;
}  // namespace depth

// Singing: a bob and a sway, 1.2 s a pass. Listening: a slow breath, 2 s a pass.
engine::AnimatorControllerPtr ChoirController(bool singing) {
  auto clip = std::make_shared<engine::AnimationClip>(singing ? "Sing" : "Listen", engine::WrapMode::Loop);
  if (singing) {
    // The body rises 22 units twice in each pass while it sways once from -5 to 5 degrees and
    // back. Every curve ends on the value it began with, so the loop has no jump.
    clip->SetCurve("Body", "localPosition.y", {{0, 0}, {0.3f, 22}, {0.6f, 0}, {0.9f, 22}, {1.2f, 0}});
    clip->SetCurve("Body", "localEulerAngles.z", {{0, -5}, {0.6f, 5}, {1.2f, -5}});
  } else {
    clip->SetCurve("Body", "localScale.y", {{0, 1}, {1, 1.03f}, {2, 1}});
  }
  auto controller = std::make_shared<engine::AnimatorController>(singing ? "Singer" : "Listener");
  controller->AddLayer().AddState(singing ? "Sing" : "Listen", clip);
  return controller;
}

SimpleSheepController& AddSheep(engine::Object& parent, const std::string& name, float x, bool singing) {
  engine::Object& object = Kit::Node(parent, name, {x, kPlaceY});
  // The picture sits on a child named "Body", the name the clips address. The clips move this
  // child while Show and Hide move its parent; with both on one object, the bob would overwrite
  // the sheep's height.
  Kit::AddSprite(Kit::Node(object, "Body"),
                 {.sprite = singing ? "sheep/sing" : "sheep/idle", .depth = depth::kSheep});
  auto& animator = object.AddComponent<engine::Animator>();
  animator.SetController(ChoirController(singing));
  auto& sheep = object.AddComponent<SimpleSheepController>();
  sheep.sheepAnimator = animator;
  // Singers start out of view and listeners in view, so the choir is silent to the eye until the
  // play button brings on the middle singer.
  sheep.startsVisible = !singing;
  return sheep;
}

}  // namespace

void BuildScene(engine::World& world, engine::Scene& scene) {
  // Every widget and sound sits under the second child, "UI": the song too, so the help mutes it.
  auto root = Kit::BuildActivityRoot<Activity_5_1_1>(world, scene, kActivity);
  Activity_5_1_1& activity = root.activity;
  activity.selectorReturnDelay = kReturnDelay;

  Kit::AddSprite(Kit::Node(root.ui, "Stage", {0, kPlaceY - 150}),
                 {.sprite = "stage", .depth = depth::kStage});
  engine::Object& choirObject = Kit::Node(root.ui, "Choir");
  auto& choir = choirObject.AddComponent<Logic::SheepsController>();
  // Both sheep of a place share the same x, so swapping them looks like one sheep changing what it
  // does.
  choir.leftSheep = AddSheep(choirObject, "LeftSheep", kPlacesX[0], true);
  choir.leftSheepIdle = AddSheep(choirObject, "LeftSheepIdle", kPlacesX[0], false);
  choir.middleSheep = AddSheep(choirObject, "MiddleSheep", kPlacesX[1], true);
  choir.middleSheepIdle = AddSheep(choirObject, "MiddleSheepIdle", kPlacesX[1], false);
  choir.rightSheep = AddSheep(choirObject, "RightSheep", kPlacesX[2], true);
  choir.rightSheepIdle = AddSheep(choirObject, "RightSheepIdle", kPlacesX[2], false);

  engine::Object& songObject = Kit::Node(root.ui, "Song");
  auto& song = Kit::AddAudioSource(songObject);
  // The activity and the play button hold the same source: the activity puts the clip in, the
  // button plays it.
  activity.aSource = song;

  engine::Object& textObject = Kit::Node(root.ui, "AnimatedText", {0, 200});
  auto& text = Kit::AddAnimatedText(textObject, {.clip = root.files.SharedClip("audios/complete")});
  activity.animatedText = text;

  engine::Object& numbers = Kit::Node(root.ui, "Numbers", {kNumbersX, 0});
  // Kept so that the buttons can be linked to each other and to the play button after the loop.
  std::array<UINumberButton*, 3> buttons{};
  for (int n = 1; n <= 3; ++n) {
    engine::Object& object =
        Kit::Node(numbers, "Number" + std::to_string(n), {0, kNumbersY[static_cast<std::size_t>(n - 1)]});
    // The button's sprite is made first because numberSprite, which shows the lit colour, refers
    // to it.
    auto button = Kit::AddButton(object, {.sprite = "numbers/" + std::to_string(n), .depth = depth::kButton});
    auto& number = object.AddComponent<UINumberButton>();
    // The enum counts from 0 and the names from 1: n = 2 gives "Number2", TypeOfNumber::Two and
    // the height 40. Reordering the enum would break this cast.
    number.numberType = static_cast<UINumberButton::TypeOfNumber>(n - 1);
    number.sheepController = choir;
    number.numberSprite = button.sprite;
    buttons[static_cast<std::size_t>(n - 1)] = &number;
  }
  // A second loop is needed because each button refers to all three, itself included, and they
  // exist only once the first loop is done.
  for (UINumberButton* number : buttons) {
    number->oneNumberButton = *buttons[0];
    number->twoNumberButton = *buttons[1];
    number->threeNumberButton = *buttons[2];
  }

  // Level with the second number button, and as far right of the centre as the numbers are left of
  // it.
  engine::Object& playObject = Kit::Node(root.ui, "Play", {780, 40});
  auto playButton = Kit::AddButton(
      playObject,
      {.sprite = Interface::UIPlayButton::playSpriteName, .depth = depth::kButton, .scale = 1.8f});
  auto& play = playObject.AddComponent<Interface::UIPlayButton>();
  // The same choir the number buttons hold, so both kinds of button act on the same six sheep.
  play.sheepsController = choir;
  play.audioSource = song;
  play.controlSprite = playButton.sprite;
  play.numberOneButton = *buttons[0];
  play.numberTwoButton = *buttons[1];
  play.numberThreeButton = *buttons[2];
  play.activity = activity;
  play.aimatedText = text;
}

}  // namespace a_5_1_1

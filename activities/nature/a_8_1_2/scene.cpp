/*
 * Builds the objects of the animal halves scene and wires them to the activity through its
 * handles. The root comes first, as the activity made with it is passed to each builder, which
 * fills in the handles for its own part. The halves start without a texture and the name without a
 * text or clip, since the activity sets these once its data is loaded. Components that look each
 * other up on their own object at run time have to be placed together here.
 */
#include "activities/nature/a_8_1_2/scene.h"

#include <string>
#include <utility>

#include "activities/nature/a_8_1_2/logic/activity_8_1_2.h"
#include "activities/nature/a_8_1_2/logic/animal_part.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_button_scale.h"
#include "engine/ui/ui_texture.h"
#include "framework/interface/text_case_switcher.h"
#include "framework/interface/ui_case_switch_button.h"
#include "framework/interface/ui_locution_button.h"
#include "framework/interface/ui_multiple_label.h"
#include "framework/interface/ui_texture_animation.h"
#include "framework/interface/ui_tutorial_item.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/activity_root.h"
#include "framework/scene/activity_widgets.h"

namespace a_8_1_2 {

namespace {

namespace Kit = Common::Kit;
using Common::Interface::TextCaseSwitcher;
using Logic::Activity_8_1_2;
using Logic::AnimalPart;

// Six frames at 10 a second, three times over, take 1.8 s, so the cheer fits in the 3 s before the
// next animal.
constexpr int kSheepFrames = 6;
constexpr int kSheepFps = 10;
constexpr int kSheepLoops = 3;

namespace depth {
// The halves need a greater depth than the frame they lie on, and the hint has the greatest so
// that nothing covers it.
constexpr int kFrame = 0;
constexpr int kHalf = 10;
constexpr int kLabel = 20;
constexpr int kButton = 20;
constexpr int kHint = 40;
constexpr int kSheep = 30;
}  // namespace depth

constexpr engine::Vec2 kNamePosition{0, 360};
constexpr engine::Vec2 kSpeakPosition{-480, 360};
constexpr engine::Vec2 kCasePosition{480, 360};
// The frame and both halves are placed from this point. The hint has its own position, so it must
// be moved by hand along with the picture.
constexpr engine::Vec2 kPictureCentre{0, -70};
// Each half is half of a square picture.
constexpr engine::Vec2 kHalfSize{300, 600};
// The two halves make a 600 by 600 picture, so the frame shows 60 at the left and right and 40
// above and below.
constexpr engine::Vec2 kFrameSize{720, 680};
// The picture ends at x = 300 and the frame at 360, so the centre of the hint lies just outside
// the frame, level with the middle of the picture.
constexpr engine::Vec2 kHintPosition{390, -70};
// At 300 wide the sheep spans x from 420 to 720, clear of the frame, which ends at 360.
constexpr engine::Vec2 kSheepPosition{570, -320};
constexpr engine::Vec2 kSheepSize{300, 300};

void BuildName(engine::Object& parent, Activity_8_1_2& activity, Kit::SceneFiles& files) {
  engine::Object& nameObject = Kit::Node(parent, "AnimalName", kNamePosition);
  // Both labels share one definition and one place, so the name keeps its position and size when
  // the case changes.
  const Kit::LabelDef def{.fontSize = 110, .width = 760, .height = 150, .bold = true, .depth = depth::kLabel};
  auto& upper = Kit::AddLabel(Kit::Node(nameObject, "Upper"), def);
  auto& lower = Kit::AddLabel(Kit::Node(nameObject, "Lower"), def);
  auto& pair = nameObject.AddComponent<Common::Interface::UIMultipleLabel>();
  // Each label is tied to its case here; the activity sets the text once, on the pair.
  pair.labelUp = {TextCaseSwitcher::Case::Upper, upper};
  pair.labelDown = {TextCaseSwitcher::Case::Lower, lower};
  activity.animalName = pair;

  // The speaking button says the name; the activity puts the clip on its source.
  engine::Object& speak = Kit::Node(parent, "ButtonSpeak", kSpeakPosition);
  const Kit::Button speakParts =
      Kit::AddButton(speak, {.sprite = "menu/button_speak", .depth = depth::kButton, .audioSource = true});
  auto& locution = speak.AddComponent<Common::Interface::UILocutionButton>();
  locution.root = speakParts.sprite;
  // The activity finds the UILocutionButton through the object of this source, so the component
  // has to be on the speaking button itself.
  activity.locutionButtonAudio = *speakParts.source;

  // Capitals first, for children who know them first; the case button switches.
  engine::Object& caseButton = Kit::Node(parent, "ButtonCase", kCasePosition);
  Kit::AddButton(
      caseButton,
      {.sprite = "menu/button_case", .depth = depth::kButton, .clip = files.SharedClip("audios/click")});
  auto& switcher = caseButton.AddComponent<TextCaseSwitcher>();
  switcher.defaultCase = TextCaseSwitcher::Case::Upper;
  // The switcher acts on the pair, not on the single labels.
  switcher.targetsMultiple.emplace_back(pair);
  caseButton.AddComponent<Common::Interface::UICaseSwitchButton>();
}

AnimalPart& BuildHalf(engine::Object& parent, Activity_8_1_2& activity, const std::string& name, float x,
                      std::string_view side, Kit::SceneFiles& files) {
  // The x offset is a quarter of the picture's width: centres at -150 and 150 with a width of 300
  // make the halves meet at x = 0.
  engine::Object& half = Kit::Node(parent, name, {kPictureCentre.x + x, kPictureCentre.y});
  auto& picture = Kit::AddTexture(half, {.depth = depth::kHalf, .size = kHalfSize});
  // As large as the picture half, so the two tap areas meet without overlapping and each tap
  // belongs to one half.
  auto& collider = Kit::AddBoxCollider(half, {.size = kHalfSize});
  // AnimalPart::OnClick looks for the tap sound on its own object, so the source goes on the half.
  Kit::AddAudioSource(half, {.clip = files.SharedClip("audios/pick")});
  half.AddComponent<engine::UIButtonScale>().pressed = {1.03f, 1.03f, 1.f};
  auto& part = half.AddComponent<AnimalPart>();
  // The half needs the activity for its textures, for the number of animals and to have each tap
  // judged.
  part.activity = activity;
  part.animalPartCollider = collider;
  part.textureImage = picture;
  // Decides the range of textures: "left" gives 1 to N, any other text N + 1 to 2N.
  part.animalPart = std::string(side);
  return part;
}

void BuildPicture(engine::Object& parent, Activity_8_1_2& activity, Kit::SceneFiles& files) {
  Kit::AddSprite(Kit::Node(parent, "Frame", kPictureCentre), {.sprite = "dialog/panel",
                                                              .depth = depth::kFrame,
                                                              .size = kFrameSize,
                                                              .type = engine::UISprite::Type::Sliced});
  // AnimalPart::kLeft is the text IsLeft compares with, so the left half must be given exactly
  // this value.
  AnimalPart& left = BuildHalf(parent, activity, "LeftHalf", -kHalfSize.x / 2, AnimalPart::kLeft, files);
  AnimalPart& right = BuildHalf(parent, activity, "RightHalf", kHalfSize.x / 2, "right", files);
  activity.leftAnimalPart = left;
  activity.rightAnimalPart = right;

  // The hint points at the right half; a tap on either half dismisses it. It shows once the game starts.
  engine::Object& hint = Kit::Node(parent, "Hint", kHintPosition);
  Kit::AddSprite(hint, {.sprite = Common::Interface::UITutorialItem::kArrowSprite, .depth = depth::kHint});
  auto& item = hint.AddComponent<Common::Interface::UITutorialItem>();
  // The left half is an additional target because a player may well start with it, although the
  // arrow is placed at the right one.
  item.SetTarget(&right.object());
  item.additionalTargets.emplace_back(&left.object());
  // OnActivityLoaded activates it after the data has been accepted.
  hint.SetActive(false);
  activity.tutorialItem = hint;
}

void BuildSheep(engine::Object& parent, Activity_8_1_2& activity, Kit::SceneFiles& files) {
  engine::Object& sheepObject = Kit::Node(parent, "FarmerSheep", kSheepPosition);
  // The first frame is the picture at rest, so the sheep is visible before its first cheer.
  auto& widget =
      Kit::AddTexture(sheepObject, {.texture = files.Picture(Kit::FramePicture("sheep/", "farmer", 1)),
                                    .depth = depth::kSheep,
                                    .size = kSheepSize});
  auto& animation = Kit::AddFrameAnimation(
      sheepObject, widget, files,
      {.name = "farmer", .frames = kSheepFrames, .fps = kSheepFps, .loops = kSheepLoops, .snap = false});
  // PlayFarmerSheep starts the animation through this handle at each success.
  activity.farmerSheep = animation;
}

}  // namespace

void BuildScene(engine::World& world, engine::Scene& scene) {
  // Every widget sits under the second child, "UI": their sounds are effects the help dialog mutes.
  auto root = Kit::BuildActivityRoot<Activity_8_1_2>(world, scene, kActivity);
  Activity_8_1_2& activity = root.activity;
  // The success sound plays on the activity's own object.
  Kit::AddAudioSource(root.root);
  // Validate plays this clip on the audio source of the activity's object, which is why the root
  // was given one.
  activity.ok = root.files.SharedClip("audios/good");

  BuildName(root.ui, activity, root.files);
  BuildPicture(root.ui, activity, root.files);
  BuildSheep(root.ui, activity, root.files);
}

}  // namespace a_8_1_2

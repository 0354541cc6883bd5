/*
 * Builds the whole object tree in code and stores handles to its parts in the activity, which
 * drives them from then on. BuildScene makes the root, then the projector, screen and word, then
 * the vowel row, and last the case button, the speak button and the flock. The order matters
 * because later steps read what earlier ones stored: the vowels' controller copies the case
 * switcher that BuildScreen has put in the activity. The screen, the word and the buttons each sit
 * under a panel of alpha 0, so at first only what lies outside those panels can be seen.
 */
#include "activities/letters/a_1_1_2/scene.h"

#include <string>

#include "activities/letters/a_1_1_2/interface/change_vowels.h"
#include "activities/letters/a_1_1_2/interface/vowel.h"
#include "activities/letters/a_1_1_2/interface/vowels_controller.h"
#include "activities/letters/a_1_1_2/logic/activity_1_1_2.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_button_scale.h"
#include "foundation/ui/stretch_texture.h"
#include "framework/interface/text_case_switcher.h"
#include "framework/interface/ui_multiple_label.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/activity_root.h"
#include "framework/scene/activity_widgets.h"

namespace a_1_1_2 {

namespace {

namespace Kit = Common::Kit;
using Common::Interface::TextCaseSwitcher;
using Interface::Vowel;
using Logic::Activity_1_1_2;

// Layout, in UI units of a 1920 × 1080 screen, origin at its centre; the header covers the top 130.
constexpr engine::Vec2 kScreenCentre{60, 150};
// The canvas spans 260 above and below its centre, so its top is at 150 + 260 = 410, exactly the
// lower edge of the header (540 − 130). A taller canvas or a higher centre would run under the
// header.
constexpr engine::Vec2 kScreenSize{860, 520};
constexpr engine::Vec2 kPictureCentre{60, 200};
// The picture's box reaches from y = 35 to 365, and the word's box, 140 high around −40, ends at
// 30. They clear each other by 5 units, so enlarging either means moving the other.
constexpr float kPictureSize = 330;
constexpr engine::Vec2 kWordCentre{60, -40};
constexpr engine::Vec2 kProjectorCentre{-700, 170};
constexpr engine::Vec2 kProjectorSize{300, 300};
constexpr float kVowelsY = -330;
// Must exceed the width of a vowel button; 230 against 190 leaves a gap of 40.
constexpr float kVowelSpacing = 230;
constexpr engine::Vec2 kVowelSize{190, 190};
constexpr engine::Vec2 kHintOffset{0, 150};
constexpr engine::Vec2 kWrongOffset{60, -60};
constexpr engine::Vec2 kCasePosition{-790, -330};
constexpr engine::Vec2 kLocutionPosition{790, -330};
constexpr engine::Vec2 kFlockPosition{740, 10};

// The vowels' colours, a to u.
const std::vector<engine::Color> kVowelColours = {{0.89f, 0.25f, 0.25f, 1},
                                                  {0.22f, 0.66f, 0.30f, 1},
                                                  {0.20f, 0.47f, 0.86f, 1},
                                                  {0.95f, 0.55f, 0.10f, 1},
                                                  {0.58f, 0.30f, 0.78f, 1}};

namespace depth {
// Layers from back to front. A vowel button uses three of them: its tile, the letter on it, and
// the wrong mark over both.
constexpr int kScreen = 0;
constexpr int kPicture = 5;
constexpr int kWord = 10;
constexpr int kButton = 20;
constexpr int kLetter = 22;
constexpr int kMark = 24;
}  // namespace depth

// A plain widget whose alpha fades everything under it.
engine::UIWidget& AddPanel(engine::Object& object, float alpha) {
  // The widget is as large as the virtual screen and sits at its object's own position; children
  // are placed relative to that object.
  auto& widget = object.AddComponent<engine::UIWidget>();
  widget.SetDimensions(Kit::kVirtualWidth, Kit::kVirtualHeight);
  widget.SetAlpha(alpha);
  return widget;
}

// Fills the activity's Screen, screenImage, textBox, textImage and caseSwitcher. The projector and
// the word hang from the parent and not from the screen panel, so the screen's alpha leaves them
// alone and the word can be shown or hidden separately.
void BuildScreen(engine::Object& parent, Activity_1_1_2& activity, Kit::SceneFiles& files) {
  Kit::AddTexture(
      Kit::Node(parent, "Projector", kProjectorCentre),
      {.texture = files.Picture("projector.png"), .depth = depth::kScreen, .size = kProjectorSize});
  engine::Object& screen = Kit::Node(parent, "Screen");
  activity.Screen = AddPanel(screen, 0);
  Kit::AddTexture(Kit::Node(screen, "Canvas", kScreenCentre),
                  {.texture = files.Picture("screen.png"), .depth = depth::kScreen, .size = kScreenSize});
  engine::Object& picture = Kit::Node(screen, "Picture", kPictureCentre);
  // Made without a texture; a picture's texture is only known once the activity has its data.
  activity.screenImage =
      Kit::AddTexture(picture, {.depth = depth::kPicture, .size = {kPictureSize, kPictureSize}});
  // Fits pictures of any proportions into the square without distorting them: one twice as wide as
  // high would take 330 × 165.
  auto& fit = picture.AddComponent<StretchTexture>();
  fit.width = kPictureSize;
  fit.height = kPictureSize;
  fit.scaleMode = StretchTexture::ScaleMode::ScaleToFit;

  // The word, in capitals and in ordinary writing, on the screen under the picture.
  engine::Object& word = Kit::Node(parent, "Word", kWordCentre);
  activity.textBox = AddPanel(word, 0);
  const Kit::LabelDef wordLabel{
      .fontSize = 110, .width = 760, .height = 140, .bold = true, .depth = depth::kWord};
  // Both labels lie at the same spot and share one definition, so only one of them may be visible
  // at a time; the switcher decides which by the case paired with each label below.
  auto& upper = Kit::AddLabel(Kit::Node(word, "Upper"), wordLabel);
  auto& lower = Kit::AddLabel(Kit::Node(word, "Lower"), wordLabel);
  upper.SetOutline(4, engine::Color::White());
  lower.SetOutline(4, engine::Color::White());
  auto& pair = word.AddComponent<Common::Interface::UIMultipleLabel>();
  pair.labelUp = {TextCaseSwitcher::Case::Upper, upper};
  pair.labelDown = {TextCaseSwitcher::Case::Lower, lower};
  auto& switcher = word.AddComponent<TextCaseSwitcher>();
  switcher.defaultCase = TextCaseSwitcher::Case::Upper;
  // The switcher works on the pair, while the activity writes the word through the same pair, so
  // text and case can change independently.
  switcher.targetsMultiple.emplace_back(&pair);
  activity.textImage = pair;
  activity.caseSwitcher = switcher;
}

// Builds the row of five vowels and returns its controller, still without its switcher, case
// button and flock, which BuildScene links once they exist.
Interface::VowelsController& BuildVowels(engine::Object& panel, Activity_1_1_2& activity,
                                         Kit::SceneFiles& files) {
  engine::Object& row = Kit::Node(panel, "Vowels", {0, kVowelsY});
  Kit::AddAudioSource(row);
  auto& controller = row.AddComponent<Interface::VowelsController>();
  controller.activity = activity;
  // Fetched once, outside the loop, and shared by the five vowels.
  const auto ok = files.Clip("ok");
  const auto wrong = files.Clip("wrong");
  // Ids run from 1 because the activity looks up the colour of vowel v at entry v − 1; the colour
  // table therefore needs five entries in this same order.
  for (int id = 1; id <= 5; ++id) {
    // Centres the row on vowel 3: ids 1, 3 and 5 land at x = −460, 0 and 460.
    const float x = (static_cast<float>(id) - 3) * kVowelSpacing;
    engine::Object& vowelObject = Kit::Node(row, "Vowel" + std::to_string(id), {x, 0});
    Kit::AddSprite(vowelObject,
                   {.sprite = "selector/tile/background", .depth = depth::kButton, .size = kVowelSize});
    auto& collider = Kit::AddBoxCollider(vowelObject, {.size = kVowelSize});
    Kit::AddAudioSource(vowelObject);
    vowelObject.AddComponent<engine::UIButtonScale>();
    // The letter's sprite is named after the id, so vowel 2 uses "2_may".
    auto& letter = Kit::AddSprite(Kit::Node(vowelObject, "Letter"),
                                  {.sprite = std::to_string(id) + "_may", .depth = depth::kLetter});
    engine::Object& mark = Kit::Node(vowelObject, "Wrong", kWrongOffset);
    Kit::AddSprite(mark, {.sprite = "marks/wrong", .depth = depth::kMark});
    // Starts inactive so that no vowel looks wrong before the child has answered.
    mark.SetActive(false);
    auto& vowel = vowelObject.AddComponent<Vowel>();
    vowel.vowelId = id;
    vowel.sprite = letter;
    vowel.collider2d = collider;
    vowel.wrong = &mark;
    vowel.OK = ok;
    vowel.NO_OK = wrong;
    vowel.tutorialItem = Kit::AddTutorialHint(Kit::Node(vowelObject, "Hint", kHintOffset),
                                              {.target = &vowelObject, .angle = 90});
  }
  return controller;
}

}  // namespace

void BuildScene(engine::World& world, engine::Scene& scene) {
  auto root = Kit::BuildActivityRoot<Activity_1_1_2>(world, scene, kActivity);
  Activity_1_1_2& activity = root.activity;
  // The projector's whirr and click are the activity's own effects.
  activity.audioSource = Kit::AddAudioSource(Kit::Node(root.sounds, "Effects"));
  activity.cameraSound = root.files.Clip("projector");
  activity.imageSound = root.files.Clip("slide");
  activity.VowelsColors = kVowelColours;

  // Has to run before the controller's switcher is set below, or the controller would copy an
  // empty handle.
  BuildScreen(root.ui, activity, root.files);
  engine::Object& buttons = Kit::Node(root.ui, "Buttons");
  // The vowels, the case button and the speak button are all placed under this panel, so one alpha
  // fades them in together.
  activity.Buttons = AddPanel(buttons, 0);
  Interface::VowelsController& controller = BuildVowels(buttons, activity, root.files);
  activity.vowelsController = controller;
  controller.switcher = activity.caseSwitcher;

  engine::Object& caseObject = Kit::Node(buttons, "Case", kCasePosition);
  const Kit::Button caseParts = Kit::AddButton(
      caseObject,
      {.sprite = "abc_may", .depth = depth::kButton, .clip = root.files.SharedClip("audios/click")});
  auto& caseButton = caseObject.AddComponent<Interface::ChangeVowels>();
  caseButton.activity = activity;
  caseButton.vowelsController = controller;
  caseButton.sprite = caseParts.sprite;
  caseButton.collider2d = caseParts.collider;
  // The link goes both ways: the case button knows the controller and the controller knows the
  // button.
  controller.changeVowels = caseButton;

  activity.locutionButton =
      Kit::AddLocutionButton(Kit::Node(buttons, "Locution", kLocutionPosition), {.size = {170, 170}});

  // Placed under the root and not under the buttons' panel, so the flock does not follow the
  // buttons' alpha.
  controller.sheepLauncher = Kit::AddFlock(
      Kit::Node(root.ui, "Sheeps", kFlockPosition),
      {.picture = root.files.Picture("sheep/still.png"), .count = 3, .spacing = 125, .size = {120, 120}});
}

}  // namespace a_1_1_2

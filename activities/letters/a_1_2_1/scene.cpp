/*
 * Builds the activity's whole scene in code: the board panel, the tile grid, the hidden letter
 * animations, the word label and the case button. BuildScene creates the objects first and then
 * stores them in the activity's handles, through which the activity reaches them at run time. The
 * tiles are described as a prefab only, since their number depends on the alphabet that is loaded
 * later. The animations are made here for both languages, but their pictures and sounds are left
 * to AnimationResources, which receives one entry for each.
 */
#include "activities/letters/a_1_2_1/scene.h"

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "activities/letters/a_1_2_1/interface/animation_resources.h"
#include "activities/letters/a_1_2_1/logic/activity_1_2_1.h"
#include "activities/letters/a_1_2_1/logic/animations_controller.h"
#include "activities/letters/a_1_2_1/logic/grid_controller.h"
#include "activities/letters/a_1_2_1/logic/item_animation.h"
#include "activities/letters/a_1_2_1/logic/item_letter.h"
#include "activities/letters/a_1_2_1/logic/letter_type.h"
#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_texture.h"
#include "framework/interface/text_case_switcher.h"
#include "framework/interface/ui_case_switch_button.h"
#include "framework/interface/ui_multiple_label.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/activity_root.h"

namespace {

namespace Kit = Common::Kit;
using a_1_2_1::Logic::LetterType;
using Common::Interface::TextCaseSwitcher;

// Layout, in UI units of a 1920 × 1080 screen, origin at its centre. The shell's header covers the top
// 130 units.
constexpr int kTileSize = 136;
// A 136-unit tile in a 150-unit cell leaves 14 units between neighbours, and nine to a line puts
// the 27 known letters on three lines.
constexpr float kCellSize = 150;
constexpr int kTilesPerLine = 9;
constexpr engine::Vec2 kBoardCentre{0, 150};
// Around its centre the panel reaches from -720 to 720 across and from -100 to 400 upwards, so its
// top stays just below the header, whose lower edge is at 540 - 130 = 410.
constexpr int kBoardWidth = 1440;
constexpr int kBoardHeight = 500;
// The picture, the word and the case button share the row at -310. A picture 320 units high spans
// -470 to -150 at rest, between the panel's lower edge at -100 and the bottom of the screen at
// -540.
constexpr engine::Vec2 kPictureCentre{-380, -310};
constexpr int kPictureSize = 320;
constexpr engine::Vec2 kWordLeft{-150, -310};
constexpr engine::Vec2 kCaseButton{-780, -310};
constexpr float kCaseButtonScale = 1.25f;

namespace depth {
// Higher numbers are meant to draw in front: a tile over the panel, its letter over the tile. The
// picture and the word come last, so a picture that moves up against the panel is not covered by
// it.
constexpr int kBoard = 0;
constexpr int kTile = 2;
constexpr int kTileLetter = 3;
constexpr int kForeground = 5;
}  // namespace depth

// Takes channels from 0 to 255 and gives an opaque colour; the float divisor keeps the division
// from truncating, so 120 becomes about 0.47 and not 0.
engine::Color Rgb(int r, int g, int b) { return {r / 255.f, g / 255.f, b / 255.f, 1.f}; }

const engine::Color kBoardColour = Rgb(255, 248, 236);
const engine::Color kWordColour = Rgb(120, 60, 35);

// How each letter's picture moves while it is shown.
enum class Motion { Bounce, Wobble, Pulse, Float, Sway, Spin, Fly };
// Must equal the number of Motion values: BuildAnimations makes its clips by casting 0 to 6 to
// Motion and later indexes them by the same values.
constexpr std::size_t kMotionCount = 7;

// There is one motion column per language, so a further language needs a column here as well as an
// entry in kLocales.
struct LetterMotion {
  LetterType letter;
  Motion es;
  Motion ca;
};

// One row per letter: the motion that suits its word's picture in Spanish and in Catalan (the shipped
// data's words: abeja / abella, ballena / balena ...).
constexpr std::array<LetterMotion, a_1_2_1::Logic::kLetterTypeCount> kMotions = {{
    {LetterType::A, Motion::Fly, Motion::Fly},        // abeja, abella
    {LetterType::B, Motion::Float, Motion::Float},    // ballena, balena
    {LetterType::C, Motion::Pulse, Motion::Pulse},    // casa
    {LetterType::D, Motion::Bounce, Motion::Bounce},  // delfín, dofí
    {LetterType::E, Motion::Sway, Motion::Sway},      // elefante, elefant
    {LetterType::F, Motion::Pulse, Motion::Wobble},   // fresa, flor
    {LetterType::G, Motion::Wobble, Motion::Wobble},  // gato, gat
    {LetterType::H, Motion::Wobble, Motion::Fly},     // helado, helicòpter
    {LetterType::I, Motion::Float, Motion::Float},    // isla, illa
    {LetterType::J, Motion::Sway, Motion::Wobble},    // jirafa, jaqueta
    {LetterType::K, Motion::Wobble, Motion::Spin},    // koala, kiwi
    {LetterType::L, Motion::Pulse, Motion::Pulse},    // león, lleó
    {LetterType::M, Motion::Bounce, Motion::Pulse},   // manzana, maduixa
    {LetterType::N, Motion::Spin, Motion::Float},     // naranja, núvol
    {LetterType::Ñ, Motion::Wobble, Motion::Wobble},  // piña (pinya)
    {LetterType::O, Motion::Bounce, Motion::Bounce},  // oso, ós
    {LetterType::P, Motion::Sway, Motion::Bounce},    // pato, poma
    {LetterType::Q, Motion::Pulse, Motion::Bounce},   // queso, quatre
    {LetterType::R, Motion::Sway, Motion::Sway},      // ratón, ratolí
    {LetterType::S, Motion::Spin, Motion::Spin},      // sol
    {LetterType::T, Motion::Sway, Motion::Sway},      // tortuga
    {LetterType::U, Motion::Bounce, Motion::Bounce},  // uva, unicorn
    {LetterType::V, Motion::Wobble, Motion::Wobble},  // vaca
    {LetterType::W, Motion::Spin, Motion::Wobble},    // kiwi, wàter
    {LetterType::X, Motion::Sway, Motion::Pulse},     // taxi, xocolata
    {LetterType::Y, Motion::Bounce, Motion::Bounce},  // yoyó
    {LetterType::Z, Motion::Wobble, Motion::Sway},    // zanahoria, zebra
}};

// These codes are compared exactly with the two-letter code of the current culture when a tile
// looks for its animation.
constexpr std::array<std::string_view, 2> kLocales = {"es", "ca"};

// `steps` linear keys of f over one period, the last equal to the first so the loop has no seam.
std::vector<engine::Keyframe> Sampled(float period, int steps, const std::function<float(float)>& f) {
  std::vector<engine::Keyframe> keys;
  // Both ends are included: 16 steps over 0.8 s push 17 keys, 0.05 s apart.
  for (int i = 0; i <= steps; ++i) {
    const float share = static_cast<float>(i) / static_cast<float>(steps);
    // The last key reuses f(0) because f(1) may differ slightly through float rounding, as the
    // sine of a rounded full turn does.
    keys.push_back({share * period, f(i == steps ? 0.f : share)});
  }
  return keys;
}

// Makes a looping clip whose curves act on the child named "Picture", not on the object that
// carries the animation. That leaves the object's own scale to ItemAnimation's pop, so the pop and
// the motion can run together without overwriting each other.
engine::AnimationClipPtr MakeMotion(Motion motion) {
  constexpr float kTau = 6.2831853f;
  constexpr std::string_view kPicture = "Picture";
  auto clip = std::make_shared<engine::AnimationClip>("", engine::WrapMode::Loop);
  // Captures by value, since the returned function outlives this call's parameters. Its argument
  // is the share of the period, 0 to 1, not seconds.
  const auto sine = [](float amplitude, float cycles = 1) {
    return [=](float t) { return amplitude * std::sin(kTau * cycles * t); };
  };
  switch (motion) {
    case Motion::Bounce: {
      clip->name = "Bounce";
      // Half a sine wave per period gives one hop: 0 at the start, 45 units at the middle and 0
      // again. The height scale below follows it, 0.92 at the bottom and 1.08 at the top, for a
      // squash and a stretch.
      clip->SetCurve(std::string(kPicture), "localPosition.y",
                     Sampled(0.8f, 16, [](float t) { return 45.f * std::abs(std::sin(kTau * t / 2)); }));
      clip->SetCurve(std::string(kPicture), "localScale.y",
                     Sampled(0.8f, 16, [](float t) { return 1.f - 0.08f * std::cos(kTau * t); }));
      break;
    }
    case Motion::Wobble:
      clip->name = "Wobble";
      clip->SetCurve(std::string(kPicture), "localEulerAngles.z", Sampled(1.2f, 16, sine(10)));
      break;
    case Motion::Pulse:
      clip->name = "Pulse";
      // Both axes get the same curve, so the picture keeps its proportions; it grows from 1 to
      // 1.12 at half the period and never shrinks below its normal size.
      for (std::string_view axis : {"localScale.x", "localScale.y"}) {
        clip->SetCurve(std::string(kPicture), axis,
                       Sampled(0.9f, 12, [](float t) { return 1.f + 0.06f * (1 - std::cos(kTau * t)); }));
      }
      break;
    case Motion::Float:
      clip->name = "Float";
      clip->SetCurve(std::string(kPicture), "localPosition.y", Sampled(2.4f, 16, sine(18)));
      clip->SetCurve(std::string(kPicture), "localEulerAngles.z", Sampled(2.4f, 16, sine(3)));
      break;
    case Motion::Sway:
      clip->name = "Sway";
      clip->SetCurve(std::string(kPicture), "localPosition.x", Sampled(1.6f, 16, sine(30)));
      // The negative amplitude ties the tilt to the movement: at a quarter of the period the
      // picture is at x = 30 with an angle of -4, and at three quarters at -30 with 4.
      clip->SetCurve(std::string(kPicture), "localEulerAngles.z", Sampled(1.6f, 16, sine(-4)));
      break;
    case Motion::Spin:
      clip->name = "Spin";
      // Written as two keys because Sampled would make the end equal the start and cancel the
      // turn. The loop still shows no jump, as -360 degrees looks the same as 0.
      clip->SetCurve(std::string(kPicture), "localEulerAngles.z", {{0, 0}, {4.f, -360.f}});
      break;
    case Motion::Fly:
      clip->name = "Fly";
      // One cycle across against two cycles up and down draws a lying figure of eight: at an
      // eighth of the period the picture is near (35, 25), at a quarter at (50, 0), at half back
      // in the centre.
      clip->SetCurve(std::string(kPicture), "localPosition.x", Sampled(2.f, 20, sine(50)));
      clip->SetCurve(std::string(kPicture), "localPosition.y", Sampled(2.f, 20, sine(25, 2)));
      break;
  }
  return clip;
}

// A letter tile: the sprite that lights up, the letter in capitals and in small writing (the pair shows
// one of them), a collider for taps and the press-scale.
engine::Prefab LetterTile() {
  return {"Letter", [](engine::Object& root) {
            root.layer = Kit::kActivityLayer;
            const Kit::Button tile = Kit::AddButton(root, {.sprite = "selector/tile/background",
                                                           .depth = depth::kTile,
                                                           .size = {kTileSize, kTileSize},
                                                           .pressed = {1.08f, 1.08f, 1.f}});
            const Kit::LabelDef letter{.fontSize = 92,
                                       .width = kTileSize - 12,
                                       .height = kTileSize - 12,
                                       .bold = true,
                                       .color = a_1_2_1::Logic::ItemLetter::defaultLetterColor.ToColor(),
                                       .depth = depth::kTileLetter};
            // The two labels share one position because the pair shows a single one at a time.
            // ItemLetter writes both texts in Init, so switching case needs no new text.
            auto& upper = Kit::AddLabel(Kit::Node(root, "Upper", {0, 4}), letter);
            auto& lower = Kit::AddLabel(Kit::Node(root, "Lower", {0, 4}), letter);
            auto& pair = root.AddComponent<Common::Interface::UIMultipleLabel>();
            pair.labelUp = {TextCaseSwitcher::Case::Upper, upper};
            pair.labelDown = {TextCaseSwitcher::Case::Lower, lower};
            auto& item = root.AddComponent<a_1_2_1::Logic::ItemLetter>();
            item.textUpper = upper;
            item.textLower = lower;
            // The button's own sprite is the background that SetColor tints when the tile is
            // highlighted.
            item.background = tile.sprite;
          }};
}

// One inactive object per letter and language: its picture, its motion and its sound, the word spoken.
a_1_2_1::Logic::AnimationsController& BuildAnimations(engine::Object& uiRoot,
                                                      a_1_2_1::Logic::Activity_1_2_1& activity) {
  using namespace a_1_2_1::Logic;
  // The nodes below are added without a position of their own, so the holder's position places all
  // the pictures on the same spot; PlayAnimation hides the last one before it shows another.
  engine::Object& holder = Kit::Node(uiRoot, "Animations", kPictureCentre);
  auto& controller = holder.AddComponent<AnimationsController>();
  auto& resources = holder.AddComponent<a_1_2_1::Interface::AnimationResources>();
  resources.activity = activity;

  std::array<engine::AnimationClipPtr, kMotionCount> motions;
  // Seven clips are made once and shared by the 54 animations, so a change to one clip changes
  // every letter that uses it.
  for (std::size_t m = 0; m < motions.size(); ++m) motions[m] = MakeMotion(static_cast<Motion>(m));

  // Each row names its letter, so the order of rows does not affect the lookup. The table's size
  // is fixed by kLetterTypeCount, and a row left out would still compile, as a last row with the
  // letter A and Bounce.
  for (const LetterMotion& row : kMotions) {
    const std::string letter(LetterTypeName(row.letter));
    LetterLocalizedAnimation entry{row.letter, {}};
    for (std::string_view locale : kLocales) {
      engine::Object& node = Kit::Node(holder, letter + "_" + std::string(locale));
      // Its picture comes with the activity's resources, once they have loaded.
      auto& picture = Kit::AddTexture(Kit::Node(node, "Picture"),
                                      {.depth = depth::kForeground, .size = {kPictureSize, kPictureSize}});
      auto& motion = node.AddComponent<engine::Animation>();
      // Every locale other than "es" takes the Catalan column.
      motion.clip = motions[static_cast<std::size_t>(locale == "es" ? row.es : row.ca)];
      motion.playAutomatically = true;
      auto& animation = node.AddComponent<ItemAnimation>();
      // Activation is the trigger for ItemAnimation's OnEnable, so the object must wait inactive
      // for a tap to start it.
      node.SetActive(false);
      entry.localizedAnimations.push_back({std::string(locale), animation});
      // The picture's id is the bare letter and the sound's id adds a prefix: "A" asks for the
      // picture "A" and the clip "word_A". Both languages use the same ids, and the entry's locale
      // tells them apart.
      resources.entries.push_back({std::string(locale), animation, picture, letter, "word_" + letter});
    }
    controller.localizedAnimations.push_back(std::move(entry));
  }
  return controller;
}

}  // namespace

namespace a_1_2_1 {

void BuildScene(engine::World& world, engine::Scene& scene) {
  using namespace a_1_2_1::Logic;
  // The activity's object: the music source first, the letters' and the animations' sources under the
  // second child; the board is a UI root of its own beside it.
  auto root = Kit::BuildActivityRoot<Activity_1_2_1>(
      world, scene, kActivity, {.soundsName = "Sounds", .uiRootName = "Alphabet Board", .musicSource = true});
  Activity_1_2_1& activity = root.activity;
  // Two sources are needed because PlayAnimation stops the animations' source just after OnClick
  // has started the letter's clip; with a single one the letter would be cut off.
  activity.fxAudioSource = Kit::AddAudioSource(Kit::Node(root.sounds, "Letters"));
  activity.animationFxAudioSource = Kit::AddAudioSource(Kit::Node(root.sounds, "Animations"));
  engine::Object& board = root.ui;

  Kit::AddSprite(Kit::Node(board, "Board", kBoardCentre), {.sprite = "dialog/panel",
                                                           .depth = depth::kBoard,
                                                           .size = {kBoardWidth, kBoardHeight},
                                                           .color = kBoardColour,
                                                           .type = engine::UISprite::Type::Sliced});

  // The grid's first cell is the top-left one; nine to a line, lines going down.
  const float firstX = -kCellSize * (kTilesPerLine - 1) / 2.f;
  // Starting one cell above the panel's centre centres three lines, at 300, 150 and 0. Across,
  // nine cells run from -600 to 600. An alphabet that needs a different number of lines would sit
  // off centre until this offset is changed.
  const float firstY = kBoardCentre.y + kCellSize;
  engine::Object& gridObject = Kit::Node(board, "Grid", {firstX, firstY});
  auto& grid = Kit::AddGrid(gridObject,
                            {.maxPerLine = kTilesPerLine, .cellWidth = kCellSize, .cellHeight = kCellSize});
  auto& gridController = gridObject.AddComponent<GridController>();
  gridController.itemTemplate = LetterTile();
  // BuildBoard asks for one tile per letter once the data is there, so no count is set in advance.
  gridController.initialSize = 0;

  AnimationsController& animations = BuildAnimations(board, activity);

  auto& word = Kit::AddLabel(Kit::Node(board, "Word", kWordLeft), {.fontSize = 150,
                                                                   .width = 900,
                                                                   .height = 220,
                                                                   .bold = true,
                                                                   .color = kWordColour,
                                                                   .pivot = engine::UIWidget::Pivot::Left,
                                                                   .depth = depth::kForeground});

  // The case button: one switcher decides both the tiles' letters and the word.
  engine::Object& caseButton = Kit::Node(board, "ButtonCase", kCaseButton);
  Kit::AddButton(caseButton, {.sprite = "menu/button_case",
                              .depth = depth::kForeground,
                              .size = {120, 120},
                              .scale = kCaseButtonScale,
                              .clip = root.files.SharedClip("audios/click")});
  auto& switcher = caseButton.AddComponent<TextCaseSwitcher>();
  // Capitals are the default for the tiles and the word alike, as both follow this switcher.
  switcher.defaultCase = TextCaseSwitcher::Case::Upper;
  caseButton.AddComponent<Common::Interface::UICaseSwitchButton>();

  activity.grid = grid;
  activity.gridController = gridController;
  activity.animationsController = animations;
  activity.caseSwitcher = switcher;
  activity.wordLabel = word;
  // The same switcher is stored under both names: as caseSwitcher it receives each tile's label
  // pair, and as textWitcher it tells the activity to write the word again. Two separate ones
  // would let the letters and the word differ in case.
  activity.textWitcher = switcher;
}

}  // namespace a_1_2_1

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
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/files/files.h"
#include "engine/files/paths.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_button_scale.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_texture.h"
#include "framework/interface/text_case_switcher.h"
#include "framework/interface/ui_case_switch_button.h"
#include "framework/interface/ui_multiple_label.h"
#include "framework/logic/activity_helper.h"

namespace {

using a_1_2_1::Logic::LetterType;
using Common::Interface::TextCaseSwitcher;

// The activity draws on its own layer under its own camera: the shell's menus (layer 5, a camera of
// higher depth) draw over it, and neither camera sees the other's widgets.
constexpr int kLayer = 9;
constexpr int kVirtualHeight = 1080;
constexpr float kCameraDepth = 0;

// Layout, in UI units of a 1920 × 1080 screen, origin at its centre. The shell's header covers the top
// 130 units.
constexpr int kTileSize = 136;
constexpr float kCellSize = 150;
constexpr int kTilesPerLine = 9;
constexpr engine::Vec3 kBoardCentre{0, 150, 0};
constexpr int kBoardWidth = 1440;
constexpr int kBoardHeight = 500;
constexpr engine::Vec3 kPictureCentre{-380, -310, 0};
constexpr int kPictureSize = 320;
constexpr engine::Vec3 kWordLeft{-150, -310, 0};
constexpr engine::Vec3 kCaseButton{-780, -310, 0};
constexpr float kCaseButtonScale = 1.25f;

namespace depth {
constexpr int kBackground = -10;
constexpr int kBoard = 0;
constexpr int kTile = 2;
constexpr int kTileLetter = 3;
constexpr int kForeground = 5;
}  // namespace depth

engine::Color Rgb(int r, int g, int b) { return {r / 255.f, g / 255.f, b / 255.f, 1.f}; }

const engine::Color kBoardColour = Rgb(255, 248, 236);
const engine::Color kWordColour = Rgb(120, 60, 35);

// How each letter's picture moves while it is shown.
enum class Motion { Bounce, Wobble, Pulse, Float, Sway, Spin, Fly };
constexpr std::size_t kMotionCount = 7;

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

constexpr std::array<std::string_view, 2> kLocales = {"es", "ca"};

std::string DataPath(std::string_view relative) {
  return engine::Paths::Join(engine::Paths::ShippedDataFolder(), relative);
}

std::string BoldFont() { return DataPath("fonts/Andika-Bold.ttf"); }

std::shared_ptr<engine::AudioClip> LoadClip(std::string_view relative) {
  const auto bytes = engine::Files::ReadBytes(DataPath(relative));
  if (!bytes) return nullptr;
  return engine::AudioClip::FromMp3(*bytes, std::string(relative));
}

engine::Object& Node(engine::Object& parent, std::string name, engine::Vec3 position = {}) {
  engine::Object& node = parent.AddChild(std::move(name));
  node.layer = parent.layer;
  node.transform().SetLocalPosition(position);
  return node;
}

engine::UISprite& Sprite(engine::Object& object, std::string_view name, int width, int height,
                         int widgetDepth, engine::Color colour = engine::Color::White()) {
  auto& sprite = object.AddComponent<engine::UISprite>();
  sprite.SetSpriteName(name);
  sprite.SetDimensions(width, height);
  sprite.SetDepth(widgetDepth);
  sprite.SetColor(colour);
  return sprite;
}

engine::UILabel& Label(engine::Object& object, int fontSize, int width, int height, int widgetDepth,
                       engine::Color colour) {
  auto& label = object.AddComponent<engine::UILabel>();
  label.SetFont(BoldFont());
  label.SetFontSize(fontSize);
  label.SetDimensions(width, height);
  label.SetDepth(widgetDepth);
  label.SetColor(colour);
  label.SetOverflowMethod(engine::UILabel::Overflow::ShrinkContent);
  return label;
}

// `steps` linear keys of f over one period, the last equal to the first so the loop has no seam.
std::vector<engine::Keyframe> Sampled(float period, int steps, const std::function<float(float)>& f) {
  std::vector<engine::Keyframe> keys;
  for (int i = 0; i <= steps; ++i) {
    const float share = static_cast<float>(i) / static_cast<float>(steps);
    keys.push_back({share * period, f(i == steps ? 0.f : share)});
  }
  return keys;
}

engine::AnimationClipPtr MakeMotion(Motion motion) {
  constexpr float kTau = 6.2831853f;
  constexpr std::string_view kPicture = "Picture";
  auto clip = std::make_shared<engine::AnimationClip>("", engine::WrapMode::Loop);
  const auto sine = [](float amplitude, float cycles = 1) {
    return [=](float t) { return amplitude * std::sin(kTau * cycles * t); };
  };
  switch (motion) {
    case Motion::Bounce: {
      clip->name = "Bounce";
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
      clip->SetCurve(std::string(kPicture), "localEulerAngles.z", Sampled(1.6f, 16, sine(-4)));
      break;
    case Motion::Spin:
      clip->name = "Spin";
      clip->SetCurve(std::string(kPicture), "localEulerAngles.z", {{0, 0}, {4.f, -360.f}});
      break;
    case Motion::Fly:
      clip->name = "Fly";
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
            root.layer = kLayer;
            auto& background = Sprite(root, "selector/tile/background", kTileSize, kTileSize, depth::kTile);
            auto& collider = root.AddComponent<engine::BoxCollider2D>();
            collider.size = {static_cast<float>(kTileSize), static_cast<float>(kTileSize)};
            root.AddComponent<engine::UIButtonScale>().pressed = {1.08f, 1.08f, 1.f};
            const engine::Color letterColour = a_1_2_1::Logic::ItemLetter::defaultLetterColor.ToColor();
            auto& upper = Label(Node(root, "Upper", {0, 4, 0}), 92, kTileSize - 12, kTileSize - 12,
                                depth::kTileLetter, letterColour);
            auto& lower = Label(Node(root, "Lower", {0, 4, 0}), 92, kTileSize - 12, kTileSize - 12,
                                depth::kTileLetter, letterColour);
            auto& pair = root.AddComponent<Common::Interface::UIMultipleLabel>();
            pair.labelUp = {TextCaseSwitcher::Case::Upper, upper};
            pair.labelDown = {TextCaseSwitcher::Case::Lower, lower};
            auto& item = root.AddComponent<a_1_2_1::Logic::ItemLetter>();
            item.textUpper = upper;
            item.textLower = lower;
            item.background = background;
          }};
}

engine::Object& BuildUIRoot(engine::World& world, engine::Scene& scene) {
  engine::Object& root = world.CreateObject("Alphabet Board", scene);
  root.layer = kLayer;
  root.AddComponent<engine::UIRoot>().manualHeight = kVirtualHeight;
  engine::AddUICamera(Node(root, "Camera"),
                      {.depth = kCameraDepth,
                       .clearFlags = engine::CameraClearFlags::SolidColor,
                       .backgroundColor = Common::Logic::Activity::GetLevelColor(2).ToColor(),
                       .cullingMask = engine::LayerMask(kLayer),
                       .eventReceiverMask = engine::LayerMask(kLayer)});
  return root;
}

// One inactive object per letter and language: its picture, its motion and its sound, the word spoken.
a_1_2_1::Logic::AnimationsController& BuildAnimations(engine::Object& uiRoot,
                                                      a_1_2_1::Logic::Activity_1_2_1& activity) {
  using namespace a_1_2_1::Logic;
  engine::Object& holder = Node(uiRoot, "Animations", kPictureCentre);
  auto& controller = holder.AddComponent<AnimationsController>();
  auto& resources = holder.AddComponent<a_1_2_1::Interface::AnimationResources>();
  resources.activity = activity;

  std::array<engine::AnimationClipPtr, kMotionCount> motions;
  for (std::size_t m = 0; m < motions.size(); ++m) motions[m] = MakeMotion(static_cast<Motion>(m));

  for (const LetterMotion& row : kMotions) {
    const std::string letter(LetterTypeName(row.letter));
    LetterLocalizedAnimation entry{row.letter, {}};
    for (std::string_view locale : kLocales) {
      engine::Object& node = Node(holder, letter + "_" + std::string(locale));
      auto& picture = Node(node, "Picture").AddComponent<engine::UITexture>();
      picture.SetDimensions(kPictureSize, kPictureSize);
      picture.SetDepth(depth::kForeground);
      auto& motion = node.AddComponent<engine::Animation>();
      motion.clip = motions[static_cast<std::size_t>(locale == "es" ? row.es : row.ca)];
      motion.playAutomatically = true;
      auto& animation = node.AddComponent<ItemAnimation>();
      node.SetActive(false);
      entry.localizedAnimations.push_back({std::string(locale), animation});
      resources.entries.push_back({std::string(locale), animation, picture, letter, "word_" + letter});
    }
    controller.localizedAnimations.push_back(std::move(entry));
  }
  return controller;
}

}  // namespace

namespace a_1_2_1 {

void BuildScene_1_2_1(engine::World& world, engine::Scene& scene) {
  using namespace a_1_2_1::Logic;
  auto& ui = world.Service<engine::UISystem>();
  if (!ui.defaultAtlas) ui.defaultAtlas = ui.LoadAtlas(DataPath("atlas"));
  if (ui.defaultFontPath.empty()) ui.defaultFontPath = DataPath("fonts/Andika-Regular.ttf");

  // The activity's object: the music source first, the effect sources under the second child.
  engine::Object& root = world.CreateObject("Activity_1_2_1", scene);
  root.AddChild("Music").AddComponent<engine::AudioSource>();
  engine::Object& sounds = root.AddChild("Sounds");
  auto& letterSource = sounds.AddChild("Letters").AddComponent<engine::AudioSource>();
  auto& animationSource = sounds.AddChild("Animations").AddComponent<engine::AudioSource>();
  auto& activity = root.AddComponent<Activity_1_2_1>();
  activity.category = 1;
  activity.level = 2;
  activity.id = 1;
  activity.musicVolume = 1;
  activity.fxAudioSource = letterSource;
  activity.animationFxAudioSource = animationSource;

  engine::Object& uiRoot = BuildUIRoot(world, scene);
  auto& helper = root.AddComponent<Common::Logic::ActivityHelper>();
  helper.activity = activity;
  helper.uiCamera = uiRoot.Find("Camera")->GetComponent<engine::UICamera>();

  Sprite(Node(uiRoot, "Background"), "menu/background", 2400, kVirtualHeight, depth::kBackground,
         Common::Logic::Activity::GetLevelColor(2).ToColor());
  auto& board = Sprite(Node(uiRoot, "Board", kBoardCentre), "dialog/panel", kBoardWidth, kBoardHeight,
                       depth::kBoard, kBoardColour);
  board.type = engine::UISprite::Type::Sliced;

  // The grid's first cell is the top-left one; nine to a line, lines going down.
  const float firstX = -kCellSize * (kTilesPerLine - 1) / 2.f;
  const float firstY = kBoardCentre.y + kCellSize;
  engine::Object& gridObject = Node(uiRoot, "Grid", {firstX, firstY, 0});
  auto& grid = gridObject.AddComponent<engine::UIGrid>();
  grid.arrangement = engine::UIGrid::Arrangement::Horizontal;
  grid.maxPerLine = kTilesPerLine;
  grid.cellWidth = kCellSize;
  grid.cellHeight = kCellSize;
  grid.pivot = engine::UIWidget::Pivot::TopLeft;
  grid.hideInactive = true;
  auto& gridController = gridObject.AddComponent<GridController>();
  gridController.itemTemplate = LetterTile();
  gridController.initialSize = 0;

  AnimationsController& animations = BuildAnimations(uiRoot, activity);

  auto& word = Label(Node(uiRoot, "Word", kWordLeft), 150, 900, 220, depth::kForeground, kWordColour);
  word.pivot = engine::UIWidget::Pivot::Left;

  // The case button: one switcher decides both the tiles' letters and the word.
  engine::Object& caseButton = Node(uiRoot, "ButtonCase", kCaseButton);
  caseButton.transform().SetLocalScale({kCaseButtonScale, kCaseButtonScale, 1});
  Sprite(caseButton, "menu/button_case", 120, 120, depth::kForeground);
  caseButton.AddComponent<engine::BoxCollider2D>().size = {120, 120};
  caseButton.AddComponent<engine::UIButtonScale>();
  caseButton.AddComponent<engine::AudioSource>().SetClip(LoadClip("audios/click.mp3"));
  auto& switcher = caseButton.AddComponent<TextCaseSwitcher>();
  switcher.defaultCase = TextCaseSwitcher::Case::Upper;
  caseButton.AddComponent<Common::Interface::UICaseSwitchButton>();

  activity.grid = grid;
  activity.gridController = gridController;
  activity.animationsController = animations;
  activity.caseSwitcher = switcher;
  activity.wordLabel = word;
  activity.textWitcher = switcher;
}

}  // namespace a_1_2_1

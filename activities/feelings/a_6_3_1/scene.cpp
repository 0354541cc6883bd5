/*
 * Builds the sun hunt in code: the music, two name fields with their circles, the board of 25
 * squares, the sheep with its three reactions, the start button and the pop-up. Each Build
 * function makes one of these groups and stores what the game needs in the activity's scene
 * values. The start button, the hints and the squares' pictures are built inactive, and the game
 * shows them when their moment comes.
 */
#include "activities/feelings/a_6_3_1/scene.h"

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "activities/feelings/a_6_3_1/interface/ui_game_start_button.h"
#include "activities/feelings/a_6_3_1/logic/activity_6_3_1.h"
#include "activities/feelings/a_6_3_1/logic/cell.h"
#include "activities/feelings/a_6_3_1/logic/player.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_texture.h"
#include "engine/ui/ui_widget.h"
#include "framework/interface/ui_animated_text.h"
#include "framework/interface/ui_texture_animation.h"
#include "framework/interface/ui_tutorial_item.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/activity_root.h"

namespace a_6_3_1 {

namespace {

namespace Kit = Common::Kit;
using Common::Interface::UITextureAnimation;
using Common::Interface::UITutorialItem;
using Logic::Activity_6_3_1;

// Layout, in UI units of a 1920 x 1080 screen, origin at its centre, within the 1440 units a 4:3
// screen shows. The shell's header covers the top 130 units; its keyboard, while a field is focused,
// the bottom 500.
constexpr float kNamesY = 345;
// The field reaches from 155 to 575 and the circle from 582 to 678, so both stay within the 720
// units on each side of the centre that a 4:3 screen shows.
constexpr float kFieldX = 365;
constexpr engine::Vec2 kFieldSize{420, 104};
constexpr float kCircleX = 630;
constexpr float kCircleSize = 96;
constexpr engine::Vec2 kStartAt{0, kNamesY};
constexpr float kStartScale = 0.72f;
// Five squares at this pitch make a board 4 * 124 + 116 = 612 units wide and high. It spans -186
// to 426 across and -381 to 231 upwards, which leaves 62 units below the name fields.
constexpr engine::Vec2 kBoardAt{120, -75};
constexpr int kSquares = 25;
constexpr int kSquaresPerLine = 5;
constexpr float kSquarePitch = 124;
// Eight units less than the pitch, which is the gap between two squares.
constexpr float kSquareSize = 116;
constexpr float kPictureSize = 96;
// At 300 units wide the sheep ends at -370, well left of the board's edge at -186.
constexpr engine::Vec2 kSheepAt{-520, -130};
constexpr float kSheepSize = 300;
constexpr int kSheepFps = 8;
// The pop-up shows and holds before the way back to the selector.
constexpr float kReturnDelay = 3.5f;

// The reactions: "sheep/<name>_NN.png", NN from 01.
struct Reaction {
  std::string_view name;
  // Must match the number of picture files, as BuildReaction asks for each frame up to this
  // number.
  int frames;
};
constexpr Reaction kCold{"shiver", 6};
constexpr Reaction kNormal{"stand", 4};
constexpr Reaction kSunny{"happy", 6};

// Hints and pop-up each get a panel of their own, with the pop-up's the higher, so the
// congratulation isn't ordered by the widget depths below.
constexpr int kHintPanelDepth = 500;
constexpr int kPopupPanelDepth = 600;

namespace depth {
// The picture lies over its square's background, and a field's text and caret lie over the field.
constexpr int kSquare = 4;
constexpr int kPicture = 6;
constexpr int kSheep = 6;
constexpr int kField = 10;
constexpr int kFieldText = 12;
constexpr int kButton = 20;
constexpr int kHint = 40;
constexpr int kPopup = 50;
}  // namespace depth

// The strong colours go to the player and its caret; the paler tints below go to the activity for
// the board.
const engine::Color kPlayer1{0.96f, 0.52f, 0.16f, 1};
const engine::Color kPlayer2{0.16f, 0.64f, 0.78f, 1};
// The board's tint on each child's turn: their colours, paler.
const engine::Color kPlayer1Tint{1.f, 0.80f, 0.62f, 1};
const engine::Color kPlayer2Tint{0.68f, 0.88f, 0.96f, 1};
const engine::Color kFieldBack{1, 1, 1, 0.95f};

// Makes an arrow that starts hidden. The angle turns the whole node and the icon with it: 90
// points the arrow down, -90 up.
UITutorialItem& Hint(engine::Object& parent, std::string name, engine::Vec2 at, float angle,
                     UITutorialItem::Axis axis) {
  engine::Object& object = Kit::Node(parent, std::move(name), at);
  object.AddComponent<engine::UIPanel>().SetDepth(kHintPanelDepth);
  object.transform().SetLocalEulerAngles({0, 0, angle});
  Kit::AddSprite(Kit::Node(object, "Icon"), {.sprite = UITutorialItem::kArrowSprite, .depth = depth::kHint});
  auto& hint = object.AddComponent<UITutorialItem>();
  // No trigger of its own: the activity calls Show and Hide at the right steps of the game.
  hint.trigger = UITutorialItem::Trigger::None;
  hint.moveAxis = axis;
  hint.moveOffset = 30;
  object.SetActive(false);
  return hint;
}

// The side is -1 or 1 and mirrors the layout: player 1 gets the field at -365 and the circle at
// -630, player 2 the same on the right.
Logic::Player& BuildPlayer(engine::Object& ui, int number, float side, engine::Color colour,
                           Kit::SceneFiles& files) {
  engine::Object& object = Kit::Node(ui, "Player" + std::to_string(number));
  Kit::AddAudioSource(object, {.clip = files.Clip("turn")});
  auto& circle = Kit::AddSprite(
      Kit::Node(object, "Circle", {side * kCircleX, kNamesY}),
      {.sprite = "Players/Circle", .depth = depth::kField, .size = {kCircleSize, kCircleSize}});
  engine::Object& fieldObject = Kit::Node(object, "Name", {side * kFieldX, kNamesY});
  Kit::AddSprite(fieldObject, {.sprite = "dialog/panel",
                               .depth = depth::kField,
                               .size = kFieldSize,
                               .color = kFieldBack,
                               .type = engine::UISprite::Type::Sliced});
  Kit::AddBoxCollider(fieldObject, {.size = kFieldSize});
  engine::Object& labelObject = Kit::Node(fieldObject, "Label");
  // The label is 50 units narrower and 24 lower than the field, 370 by 80, which leaves a margin
  // around the name.
  auto& label = Kit::AddLabel(labelObject, {.fontSize = 64,
                                            .width = static_cast<int>(kFieldSize.x) - 50,
                                            .height = static_cast<int>(kFieldSize.y) - 24,
                                            .bold = true,
                                            .depth = depth::kFieldText});
  // The caret is a child of the label, so its position is relative to the text and not to the
  // field.
  auto& caret = Kit::AddSprite(
      Kit::Node(labelObject, "Caret"),
      {.sprite = "dialog/panel", .depth = depth::kFieldText, .size = {7, 64}, .color = colour});
  auto& field = fieldObject.AddComponent<engine::UIInput>();
  field.label = label;
  field.caret = caret;
  field.characterLimit = 10;
  auto& player = object.AddComponent<Logic::Player>();
  player.circle = circle;
  player.input = field;
  player.color = colour;
  return player;
}

// A picture a square hides, hidden until it is turned over.
engine::Object& Hidden(engine::Object& square, std::string name, Kit::SceneFiles& files) {
  // The name is passed on without a move because the texture's path is built from it just below.
  engine::Object& object = Kit::Node(square, name);
  Kit::AddTexture(object, {.texture = files.Picture("pictures/" + name + ".png"),
                           .depth = depth::kPicture,
                           .size = {kPictureSize, kPictureSize}});
  object.SetActive(false);
  return object;
}

// Builds the squares in one container, which serves twice: the grid lays them out, and the
// activity searches it for its cells in Awake.
void BuildBoard(engine::Object& ui, Activity_6_3_1& activity, Kit::SceneFiles& files) {
  engine::Object& board = Kit::Node(ui, "Board", kBoardAt);
  engine::Object& squares = Kit::Node(board, "Cells");
  // Sorting by name here matches the order in which Awake numbers the squares, so a square's row
  // and column agree with its place on the screen. The line length is also what the activity's
  // PerLine reads.
  activity.grid = Kit::AddGrid(squares, {.maxPerLine = kSquaresPerLine,
                                         .cellWidth = kSquarePitch,
                                         .cellHeight = kSquarePitch,
                                         .pivot = engine::UIWidget::Pivot::Center,
                                         .sorting = engine::UIGrid::Sorting::Alphabetic});
  activity.cellsContainer = squares;
  const auto flip = files.Clip("flip");
  for (int i = 0; i < kSquares; ++i) {
    char name[16];
    // The two digits make the order of the names the order of the numbers; without the zero, "Cell
    // 10" would come before "Cell 2".
    std::snprintf(name, sizeof name, "Cell %02d", i);
    engine::Object& square = Kit::Node(squares, name);
    auto& look = square.AddComponent<engine::UIWidget>();
    look.SetDimensions(kSquareSize, kSquareSize);
    auto& back =
        Kit::AddSprite(Kit::Node(square, "Background"),
                       {.sprite = "Board/Back", .depth = depth::kSquare, .size = {kSquareSize, kSquareSize}});
    Kit::AddBoxCollider(square, {.size = {kSquareSize, kSquareSize}});
    Kit::AddAudioSource(square, {.clip = flip});
    auto& cell = square.AddComponent<Logic::Cell>();
    cell.root = look;
    cell.background = back;
    // All three pictures are made for every square, since the place of the sun is drawn only when
    // the game starts; the flip then shows the one that fits the square's type.
    cell.snow = Hidden(square, "snow", files);
    cell.cloudy = Hidden(square, "cloud", files);
    cell.sun = Hidden(square, "sun", files);
  }
  // 2.5 pitches is 310, and 40 more puts the hint 350 above the board's centre, 44 above the top
  // edge of the squares.
  activity.tutorialItemPress =
      Hint(board, "HintPress", {0, 2.5f * kSquarePitch + 40}, 90, UITutorialItem::Axis::Y);
}

// Loads one reaction's frames in order, for example "sheep/shiver_01.png" to
// "sheep/shiver_06.png", and sets them to play on the picture passed in.
UITextureAnimation& BuildReaction(engine::Object& sheep, engine::UITexture& target, const Reaction& reaction,
                                  Kit::SceneFiles& files) {
  engine::Object& object = Kit::Node(sheep, std::string(reaction.name));
  auto& animation = object.AddComponent<UITextureAnimation>();
  animation.target = target;
  animation.fps = kSheepFps;
  animation.snap = false;
  // Counts from 1 up to and including the last frame, as the file numbers start at 01.
  for (int frame = 1; frame <= reaction.frames; ++frame) {
    char file[48];
    std::snprintf(file, sizeof file, "sheep/%s_%02d.png", std::string(reaction.name).c_str(), frame);
    animation.textures.push_back(files.Picture(file));
  }
  return animation;
}

void BuildSheep(engine::Object& ui, Activity_6_3_1& activity, Kit::SceneFiles& files) {
  engine::Object& sheep = Kit::Node(ui, "Sheep", kSheepAt);
  // The three reactions draw on this one picture, so only one may play at a time; Advance stops
  // the old one before it starts the next. The first texture is the first frame of the standing
  // reaction, which Awake plays.
  auto& picture = Kit::AddTexture(sheep, {.texture = files.Picture("sheep/stand_01.png"),
                                          .depth = depth::kSheep,
                                          .size = {kSheepSize, kSheepSize}});
  activity.coldAnimation = BuildReaction(sheep, picture, kCold, files);
  activity.normalAnimation = BuildReaction(sheep, picture, kNormal, files);
  activity.sunnyAnimation = BuildReaction(sheep, picture, kSunny, files);
}

void BuildStart(engine::Object& ui, Activity_6_3_1& activity, Kit::SceneFiles& files) {
  engine::Object& start = Kit::Node(ui, "ButtonStart", kStartAt);
  const Kit::Button parts = Kit::AddButton(start, {.sprite = "menu/button_start",
                                                   .depth = depth::kButton,
                                                   .scale = kStartScale,
                                                   .clip = files.Clip("start")});
  auto& button = start.AddComponent<Interface::UIGameStartButton>();
  button.activity = activity;
  button.root = parts.sprite;
  activity.startButton = button;
  // The hint hangs on the UI and not on the button, so it is shown and hidden apart from it. It
  // sits 120 below the button's centre and points up at it.
  activity.tutorialItemStart =
      Hint(ui, "HintStart", kStartAt + engine::Vec2{0, -120}, -90, UITutorialItem::Axis::Y);
  // Hidden until OnInputChanged finds that both children have a name.
  start.SetActive(false);
}

void BuildCongratulation(engine::Object& ui, Activity_6_3_1& activity, Kit::SceneFiles& files) {
  engine::Object& object = Kit::Node(ui, "Congratulation", {0, 0});
  // The panel sits on the same object as the label, so the text takes the pop-up's place above the
  // hints.
  object.AddComponent<engine::UIPanel>().SetDepth(kPopupPanelDepth);
  Kit::AddAudioSource(object, {.clip = files.Clip("congratulation")});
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
  activity.animatedText = popup;
}

}  // namespace

// Creates the root first, as every other part hangs on its UI object or loads through its files.
void BuildScene(engine::World& world, engine::Scene& scene) {
  auto root = Kit::BuildActivityRoot<Activity_6_3_1>(world, scene, kActivity, {.musicSource = true});
  Activity_6_3_1& activity = root.activity;
  activity.selectorReturnDelay = kReturnDelay;
  // Without a music source audioLoop stays unset, and the activity then skips the music and shows
  // the pop-up without a fade.
  if (auto* music = root.music.GetComponent<engine::AudioSource>()) {
    music->SetClip(root.files.Clip("music"));
    // The music has to last as long as the children play, so it loops until End fades it out.
    music->SetLoop(true);
    activity.audioLoop = music;
  }
  // Number 1 goes on the left and 2 on the right. Their tints must be paired in the same way,
  // since the activity picks the board's colour by comparing the current player with player1.
  activity.player1 = BuildPlayer(root.ui, 1, -1, kPlayer1, root.files);
  activity.player2 = BuildPlayer(root.ui, 2, 1, kPlayer2, root.files);
  activity.player1Color = kPlayer1Tint;
  activity.player2Color = kPlayer2Tint;
  BuildBoard(root.ui, activity, root.files);
  BuildSheep(root.ui, activity, root.files);
  BuildStart(root.ui, activity, root.files);
  BuildCongratulation(root.ui, activity, root.files);
}

}  // namespace a_6_3_1

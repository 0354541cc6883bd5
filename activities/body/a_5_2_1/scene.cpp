/*
 * Builds the scene in one pass: activity root, game logic, card board, sheep row and end text. The
 * game logic comes before the parts that depend on it, because the cards controller and the sheep
 * take a handle to it, and it is given handles to the cards controller, the grid, the row's
 * controller and the end text in return. For the cards only a template is made here, which goes to
 * the cards controller together with their number.
 */
#include "activities/body/a_5_2_1/scene.h"

#include <memory>
#include <string>
#include <utility>

#include "activities/body/a_5_2_1/interface/sprite_frames.h"
#include "activities/body/a_5_2_1/logic/activity_5_2_1.h"
#include "activities/body/a_5_2_1/logic/card.h"
#include "activities/body/a_5_2_1/logic/cards_controller.h"
#include "activities/body/a_5_2_1/logic/game_logic.h"
#include "activities/body/a_5_2_1/logic/sheeps_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "framework/interface/ui_animated_text.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/activity_root.h"

namespace a_5_2_1 {

namespace {

namespace Kit = Common::Kit;
using namespace a_5_2_1::Logic;

// The return waits for the pop-up text: its delay, its growth, its hold and its shrinking.
constexpr float kReturnDelay = 5;

namespace depth {
// The end text crosses both the board and the sheep row, so it has the highest depth of the three.
constexpr int kCard = 10;
constexpr int kSheep = 30;
constexpr int kText = 50;
}  // namespace depth

constexpr int kColumns = 4;
// The distance from one card's centre to the next; cards of 192 leave a gap of 18.
constexpr float kCell = 210;
constexpr float kCardSize = 192;
// Below the header bar, which covers the top of the content area.
constexpr engine::Vec2 kBoardCentre{-220, -50};
constexpr int kSheepCount = 3;
constexpr float kSheepSize = 240;
// Smaller than a sheep, so neighbours overlap by 50. With the row at x 450 the sheep stand at 450,
// 640 and 830.
constexpr float kSheepSpacing = 190;
constexpr engine::Vec2 kFirstSheep{450, -300};
constexpr int kDanceFrames = 6;
constexpr float kDanceFps = 10;

engine::Prefab CardTemplate(engine::TexturePtr back, std::shared_ptr<engine::AudioClip> turn,
                            std::shared_ptr<engine::AudioClip> vanish) {
  // The texture and the clips are captured by value, since the function is used after this call
  // has returned.
  return {"Card",
          [back = std::move(back), turn = std::move(turn), vanish = std::move(vanish)](engine::Object& root) {
            root.layer = Kit::kActivityLayer;
            Kit::AddTexture(root, {.texture = back, .depth = depth::kCard, .size = {kCardSize, kCardSize}});
            Kit::AddBoxCollider(root, {.size = {kCardSize, kCardSize}});
            auto& card = root.AddComponent<Card>();
            card.clip = turn;
            card.disappearFx = vanish;
            card.hide = true;
          }};
}

// Sheep are placed relative to the row, so moving kFirstSheep moves them all. The controller on
// the row collects its sheep from the objects below it, so each one has to be built under the row.
void BuildSheep(engine::Object& parent, GameLogic& game) {
  engine::Object& row = Kit::Node(parent, "Sheep", kFirstSheep);
  auto& sheeps = row.AddComponent<SheepsController>();
  sheeps.gLogic = game;
  game.sheepsController = sheeps;
  for (int s = 0; s < kSheepCount; ++s) {
    engine::Object& one =
        Kit::Node(row, "Sheep" + std::to_string(s + 1), {kSheepSpacing * static_cast<float>(s), 0});
    auto& sprite = Kit::AddSprite(
        one,
        {.sprite = SheepController::kStillSprite, .depth = depth::kSheep, .size = {kSheepSize, kSheepSize}});
    auto& dance = one.AddComponent<Interface::SpriteFrames>();
    dance.sprite = sprite;
    dance.fps = kDanceFps;
    // Each sheep starts its dance at another pose, so the row does not move as one.
    for (int f = 0; f < kDanceFrames; ++f) {
      // Shifts the start by two poses per sheep, wraps round and counts from 1: the first sheep
      // runs 1 to 6, the second 3 4 5 6 1 2, the third 5 6 1 2 3 4.
      const int frame = (f + 2 * s) % kDanceFrames + 1;
      // The fixed 0 before the number suits one-digit frames only, so kDanceFrames must stay below
      // 10.
      dance.frames.push_back("animation/Rundela_dancing_01_0" + std::to_string(frame));
    }
    // Off at first, because enabling it is how SheepController begins a dance.
    dance.SetEnabled(false);
    auto& sheep = one.AddComponent<SheepController>();
    sheep.gLogic = game;
    sheep.happyAnimation = dance;
  }
}

}  // namespace

void BuildScene(engine::World& world, engine::Scene& scene) {
  auto root = Kit::BuildActivityRoot<Activity_5_2_1>(world, scene, kActivity);
  Activity_5_2_1& activity = root.activity;
  activity.selectorReturnDelay = kReturnDelay;
  auto& game = root.root.AddComponent<GameLogic>();
  // As many rows as columns, 16 cards in all. The placing below relies on the square, using one
  // half width for both axes.
  game.maxCards = kColumns * kColumns;

  // The grid's first cell is the top-left one; four to a line, lines going down.
  const float half = kCell * (kColumns - 1) / 2.f;
  engine::Object& board = Kit::Node(root.ui, "Cards", {kBoardCentre.x - half, kBoardCentre.y + half});
  auto& grid = Kit::AddGrid(board, {.maxPerLine = kColumns, .cellWidth = kCell, .cellHeight = kCell});
  Kit::AddAudioSource(board, {.clip = root.files.Clip("mismatch")});
  auto& cards = board.AddComponent<CardsController>();
  cards.itemTemplate =
      CardTemplate(root.files.Picture("cards/back.png"), root.files.Clip("turn"), root.files.Clip("vanish"));
  // Taken from the game, so that both counts follow kColumns.
  cards.initialSize = game.maxCards;
  cards.gLogic = game;
  game.cardsController = cards;
  game.grid = grid;

  BuildSheep(root.ui, game);

  // Across the middle of the content area: the text is wider than the board.
  engine::Object& text = Kit::Node(root.ui, "EndText");
  auto& label = Kit::AddLabel(
      text, {.fontSize = 120, .width = 1800, .height = 220, .bold = true, .depth = depth::kText});
  auto& animated = text.AddComponent<Common::Interface::UIAnimatedText>();
  animated.label = label;
  Kit::AddAudioSource(text, {.clip = root.files.SharedClip("audios/complete")});
  game.animatedText = animated;
}

}  // namespace a_5_2_1

/*
 * Builds the scene in code and hands its parts to the activity. BuildScene makes the root with the
 * activity on it, then adds the audio sources, the cards, the band and the end text. The cards
 * reach the logic through the panel, whose children Deal collects, while the sheep go one by one
 * into animControllers.
 */
#include "activities/music/a_3_3_1/scene.h"

#include <array>
#include <string>

#include "activities/music/a_3_3_1/interface/card.h"
#include "activities/music/a_3_3_1/logic/activity_3_3_1.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_texture.h"
#include "engine/ui/ui_widget.h"
#include "framework/interface/ui_animated_text.h"
#include "framework/interface/ui_tutorial_item.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/activity_root.h"
#include "framework/scene/activity_widgets.h"

namespace a_3_3_1 {

namespace {

namespace Kit = Common::Kit;
using Logic::Activity_3_3_1;

// The return waits for the pop-up text: its growth, its hold and its shrinking.
constexpr float kReturnDelay = 3;

namespace depth {
// The higher number is drawn in front: the instrument (9) covers its sheep (8), and the hint (40)
// stays above the cards (12).
constexpr int kBand = 8;
constexpr int kInstrument = 9;
constexpr int kCard = 12;
constexpr int kHint = 40;
}  // namespace depth

// 4 x 2 = 8 cards, room for two fragments of each of four songs. LoadAudios gives up when the
// fragments outnumber the cards, so a smaller grid needs fewer songs and a lower pairsToWin.
constexpr int kColumns = 4;
constexpr int kRows = 2;
constexpr float kCell = 260;
constexpr float kRowGap = 300;
constexpr float kCardSize = 200;
constexpr float kTopRowY = 250;
// Below its card, pointing up: above the top row the header would cover it.
constexpr float kHintOffset = -150;
constexpr float kBandY = -360;
constexpr float kBandGap = 330;
constexpr int kBandSheep = 3;
constexpr int kBandFrames = 8;
// Each sheep's instrument, held in front of it, low and to its side.
constexpr engine::Vec2 kInstrumentOffset{70, -50};

void BuildCards(engine::Object& parent, Activity_3_3_1& activity) {
  engine::Object& panel = Kit::Node(parent, "Cards");
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      // Columns are centred on 0: (0 - 1.5) x 260 = -390, then -130, 130 and 390. Rows lie at 250
      // and 250 - 300 = -50. Names count from 1 across the rows, so row 1, column 2 is Card7.
      const float x = (static_cast<float>(column) - (kColumns - 1) / 2.f) * kCell;
      const float y = kTopRowY - static_cast<float>(row) * kRowGap;
      engine::Object& object = Kit::Node(panel, "Card" + std::to_string(row * kColumns + column + 1), {x, y});
      object.AddComponent<engine::UIWidget>().SetDimensions(static_cast<int>(kCardSize),
                                                            static_cast<int>(kCardSize));
      Kit::AddBoxCollider(object, {.size = {kCardSize, kCardSize}});
      auto& icon = Kit::AddSprite(Kit::Node(object, "Icon"),
                                  {.sprite = Interface::Card::kNoSelectedIcon, .depth = depth::kCard});
      // Trigger::None leaves the hint to the activity, which shows and hides it while guiding the
      // first pair.
      auto& hint = Kit::AddTutorialHint(
          Kit::Node(object, "Hint", {0, kHintOffset}),
          {.angle = -90, .depth = depth::kHint, .trigger = Common::Interface::UITutorialItem::Trigger::None});
      auto& card = object.AddComponent<Interface::Card>();
      card.activity = activity;
      card.icon = icon;
      card.tutorialItem = hint;
    }
  }
  // Deal finds the cards through this handle; without it there is no card to deal to and
  // LoadAudios fails.
  activity.panel = panel;
}

void BuildBand(Kit::ActivityRoot<Activity_3_3_1>& root) {
  engine::Object& band = Kit::Node(root.ui, "Band", {0, kBandY});
  for (int k = 1; k <= kBandSheep; ++k) {
    // k counts from 1 to match the picture names, so the middle is (3 + 1) / 2 = 2 and the sheep
    // stand at -330, 0 and 330.
    const float x = (static_cast<float>(k) - (kBandSheep + 1) / 2.f) * kBandGap;
    engine::Object& sheep = Kit::Node(band, "Sheep" + std::to_string(k), {x, 0});
    auto& widget = Kit::AddTexture(sheep, {.depth = depth::kBand});
    const std::string name = "s" + std::to_string(k);
    Kit::AddFrameAnimation(sheep, widget, root.files,
                           {.prefix = "band/", .name = name, .frames = kBandFrames, .fps = 12, .loops = -1});
    widget.SetMainTexture(root.files.Picture(Kit::FramePicture("band/", name, 1)));
    widget.MakePixelPerfect();
    Kit::AddTexture(Kit::Node(sheep, "Instrument", kInstrumentOffset),
                    {.texture = root.files.Picture("band/instrument_" + std::to_string(k) + ".png"),
                     .depth = depth::kInstrument});
    root.activity.animControllers.emplace_back(
        &sheep.AddComponent<Common::Logic::SheepAnimationController>());
  }
}

}  // namespace

void BuildScene(engine::World& world, engine::Scene& scene) {
  auto root = Kit::BuildActivityRoot<Activity_3_3_1>(world, scene, kActivity);
  Activity_3_3_1& activity = root.activity;
  activity.selectorReturnDelay = kReturnDelay;
  // The positive sound, the whole song and the applause play on the activity's own object.
  Kit::AddAudioSource(root.root);
  activity.positiveClip = root.files.SharedClip("audios/good");
  activity.applauseClip = root.files.Clip("applause");
  // The fragments are songs, not effects: at full volume, played once, beside the activity's music.
  activity.audioSource = Kit::AddAudioSource(Kit::Node(root.music, "Fragments"));

  BuildCards(root.ui, activity);
  BuildBand(root);

  engine::Object& text = Kit::Node(root.ui, "EndText", {0, 160});
  // The sound is given here; OnActivityLoaded sets the words and Applauses shows them.
  activity.animatedText = Kit::AddAnimatedText(text, {.clip = root.files.SharedClip("audios/complete")});
}

}  // namespace a_3_3_1

/*
 * Builds the scene of the matching game: the activity's root, two rows of ten cards, the walking
 * animals and the end text. BuildCard makes what a word card and a face card have in common, and
 * BuildCards adds the component that tells them apart and hands it those parts. The activity gets
 * the two rows, the feedback clips and the end text through its scene values. No feeling is chosen
 * here: within a row the cards differ only in name and place.
 */
#include "activities/feelings/a_6_2_3/scene.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "activities/feelings/a_6_2_3/interface/card.h"
#include "activities/feelings/a_6_2_3/logic/activity_6_2_3.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_texture.h"
#include "engine/ui/ui_widget.h"
#include "framework/interface/ui_animated_text.h"
#include "framework/interface/ui_tutorial_item.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/activity_root.h"
#include "framework/scene/activity_widgets.h"

namespace a_6_2_3 {

namespace {

namespace Kit = Common::Kit;
using Logic::Activity_6_2_3;

// The return waits for the pop-up text: its growth, its hold and its shrinking.
constexpr float kReturnDelay = 3.2f;

namespace depth {
// The icon and the face picture share kCardFront, so both lie over the card's background; the
// animals, the hints and the end text follow above them in that order.
constexpr int kCard = 10;
constexpr int kCardFront = 12;
constexpr int kAnimal = 30;
constexpr int kHint = 40;
constexpr int kText = 50;
}  // namespace depth

constexpr int kCards = 10;
// The cell is 20 units wider than the card, which leaves that gap between neighbours in a row.
constexpr float kCell = 180;
constexpr float kCardSize = 160;
constexpr float kIconSize = 96;
// With cards 160 high, the words reach from 120 to 280 and the faces from -210 to -50, so 170
// units stay free between the rows for the faces' hints.
constexpr float kWordsY = 200;
constexpr float kFacesY = -130;
constexpr float kHintOffset = 125;

constexpr engine::Color kWordBack{0.70f, 0.84f, 1.00f, 1};
constexpr engine::Color kWordTurned{1.00f, 0.93f, 0.60f, 1};
constexpr engine::Color kFaceBack{1.00f, 0.80f, 0.87f, 1};
constexpr engine::Color kFaceTurned{1.00f, 0.98f, 0.90f, 1};

// The walking line along the foot of the screen, starting off its left side.
constexpr float kAnimalY = -420;
constexpr std::array<std::string_view, 4> kAnimals = {"hen", "rabbit", "cow", "goat"};

// References, not copies: BuildCards wires these very parts into the component of the card.
struct CardParts {
  engine::Object& object;
  engine::UISprite& background;
  engine::UISprite& icon;
  Common::Interface::UITutorialItem& hint;
};

CardParts BuildCard(engine::Object& row, const std::string& name, int index, std::string_view iconSprite,
                    const std::shared_ptr<engine::AudioClip>& click) {
  // Centres the row on its node: index 0 lands at (0 - 4.5) * 180 = -810 and index 9 at 810. The
  // 2.f keeps the half; with an integer division the whole row would sit 90 units too far right.
  const float x = (static_cast<float>(index) - (kCards - 1) / 2.f) * kCell;
  engine::Object& card = Kit::Node(row, name, {x, 0});
  card.AddComponent<engine::UIWidget>().SetDimensions(static_cast<int>(kCardSize),
                                                      static_cast<int>(kCardSize));
  Kit::AddBoxCollider(card, {.size = {kCardSize, kCardSize}});
  Kit::AddAudioSource(card, {.clip = click});
  auto& background = Kit::AddSprite(Kit::Node(card, "Background"), {.sprite = "dialog/panel",
                                                                    .depth = depth::kCard,
                                                                    .size = {kCardSize, kCardSize},
                                                                    .type = engine::UISprite::Type::Sliced});
  auto& icon =
      Kit::AddSprite(Kit::Node(card, "Icon"),
                     {.sprite = iconSprite, .depth = depth::kCardFront, .size = {kIconSize, kIconSize}});
  // 125 above the card's centre is 45 above its top edge, as the card is 160 high.
  engine::Object& hintObject = Kit::Node(card, "Hint", {0, kHintOffset});
  Kit::AddSprite(hintObject,
                 {.sprite = Common::Interface::UITutorialItem::kArrowSprite, .depth = depth::kHint});
  hintObject.transform().SetLocalEulerAngles({0, 0, 90});  // pointing down at the card
  auto& hint = hintObject.AddComponent<Common::Interface::UITutorialItem>();
  hint.trigger = Common::Interface::UITutorialItem::Trigger::None;  // the activity hides it
  return {card, background, icon, hint};
}

void BuildCards(engine::Object& parent, Activity_6_2_3& activity, Kit::SceneFiles& files) {
  const auto click = files.SharedClip("audios/click");
  engine::Object& words = Kit::Node(parent, "Words", {0, kWordsY});
  engine::Object& faces = Kit::Node(parent, "Faces", {0, kFacesY});
  for (int i = 0; i < kCards; ++i) {
    CardParts word = BuildCard(words, "Word" + std::to_string(i + 1), i, "Cards/speaker", click);
    auto& audio = word.object.AddComponent<Interface::AudioCard>();
    audio.background = word.background;
    audio.noSelectedColor = kWordBack;
    audio.selectedColor = kWordTurned;
    audio.tutorialItem = word.hint;
    audio.clickClip = click;

    CardParts faceParts = BuildCard(faces, "Face" + std::to_string(i + 1), i, "Cards/face", click);
    // No texture yet: this loop doesn't settle which of the faces the card shows.
    auto& picture = Kit::AddTexture(Kit::Node(faceParts.object, "Face"), {.depth = depth::kCardFront});
    auto& face = faceParts.object.AddComponent<Interface::FaceCard>();
    face.background = faceParts.background;
    face.noSelectedColor = kFaceBack;
    face.selectedColor = kFaceTurned;
    face.tutorialItem = faceParts.hint;
    face.face = picture;
    // A face card is given both its icon and its picture, while a word card is given neither.
    face.icon = faceParts.icon;
  }
  // The activity is handed the row objects, not the cards, so a card must be a child of its row to
  // belong to the game.
  activity.audioGrid = words;
  activity.faceGrid = faces;
}

}  // namespace

void BuildScene(engine::World& world, engine::Scene& scene) {
  auto root = Kit::BuildActivityRoot<Activity_6_2_3>(world, scene, kActivity);
  Activity_6_2_3& activity = root.activity;
  activity.selectorReturnDelay = kReturnDelay;
  // The feedback sounds play on the activity's own object.
  Kit::AddAudioSource(root.root);
  activity.okClip = root.files.SharedClip("audios/good");
  activity.wrongClip = root.files.SharedClip("audios/wrong");

  BuildCards(root.ui, activity, root.files);
  Kit::AddWalkingAnimals(root.ui, root.files, {.names = kAnimals, .y = kAnimalY, .depth = depth::kAnimal});

  engine::Object& text = Kit::Node(root.ui, "EndText", {0, 40});
  auto& label = Kit::AddLabel(
      text, {.fontSize = 150, .width = 1400, .height = 220, .bold = true, .depth = depth::kText});
  auto& animated = text.AddComponent<Common::Interface::UIAnimatedText>();
  animated.label = label;
  Kit::AddAudioSource(text, {.clip = root.files.SharedClip("audios/complete")});
  activity.animatedText = animated;
}

}  // namespace a_6_2_3

/*
 * Builds the whole scene in code and wires it to the activity. BuildScene creates the root, then
 * the card rows, the sheep, the name label and the end text, and stores each in the activity's
 * handle fields. Cards are reached indirectly: only their two parent nodes are stored, and
 * OnActivityLoaded collects the card components beneath them. Clips, pictures and texts that
 * depend on the game's data are left blank here and filled in by the activity.
 */
#include "activities/music/a_3_2_1/scene.h"

#include <array>
#include <string>
#include <string_view>

#include "activities/music/a_3_2_1/interface/card.h"
#include "activities/music/a_3_2_1/logic/activity_3_2_1.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_texture.h"
#include "engine/ui/ui_widget.h"
#include "framework/interface/ui_animated_text.h"
#include "framework/interface/ui_tutorial_item.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/activity_root.h"
#include "framework/scene/activity_widgets.h"

namespace a_3_2_1 {

namespace {

namespace Kit = Common::Kit;
using Logic::Activity_3_2_1;

// The return waits for the pop-up text: its growth, its hold and its shrinking.
constexpr float kReturnDelay = 3;

namespace depth {
// The values rise from the sheep through the card's background, front, icon and frame to the hint
// and the name label. Keep that order when adding a layer.
constexpr int kSheep = 8;
constexpr int kCard = 10;
constexpr int kCardFront = 12;
constexpr int kCardIcon = 14;
constexpr int kFrame = 16;
constexpr int kHint = 40;
constexpr int kLabel = 45;
}  // namespace depth

// Cards per row. It must not fall below the activity's numCards, 6 by default, or Playable refuses
// to deal.
constexpr int kCards = 6;
// A cell of 240 leaves 40 between cards of 200 and 16 between their frames of 224.
constexpr float kCell = 240;
constexpr float kCardSize = 200;
constexpr float kFrameSize = 224;
constexpr float kSoundsY = 330;
constexpr float kImagesY = 60;
// Measured from the card's centre. Over a picture card the arrow sits at y 60 + 150 = 210, between
// that card's top edge at 160 and the sound card's bottom edge at 230.
constexpr float kHintOffset = 150;
constexpr float kNameY = -140;
constexpr float kConductorY = -330;
constexpr int kConductFrames = 8;
constexpr int kGreetFrames = 6;
constexpr int kAudienceFrames = 6;
// The audience at the foot of the screen, from its corners.
constexpr engine::Vec2 kAudienceLeft{130, 110};
// Negative x leads inward from the right-hand corner.
constexpr engine::Vec2 kAudienceRight{-150, 110};
constexpr float kAudienceGap = 190;

// What both kinds of card share. The references point to parts that belong to the card's node; the
// caller hands them to the AudioCard or ImageCard it adds.
struct CardParts {
  engine::Object& object;
  engine::UISprite& background;
  engine::UISprite& frame;
  Common::Interface::UITutorialItem& hint;
};

CardParts BuildCard(engine::Object& row, const std::string& name, int index) {
  // Centres the row on x 0: index 0 gives (0 - 2.5) * 240 = -600 and index 5 gives 600. The
  // division must be by a float, since 5 / 2 in whole numbers is 2 and would shift the row by 120.
  const float x = (static_cast<float>(index) - (kCards - 1) / 2.f) * kCell;
  engine::Object& card = Kit::Node(row, name, {x, 0});
  card.AddComponent<engine::UIWidget>().SetDimensions(static_cast<int>(kCardSize),
                                                      static_cast<int>(kCardSize));
  // The collider has the size of the card, not of the larger frame, so neighbouring click areas
  // stay 40 apart.
  Kit::AddBoxCollider(card, {.size = {kCardSize, kCardSize}});
  auto& background = Kit::AddSprite(
      Kit::Node(card, "Background"),
      {.sprite = Interface::Card::kSelectedSprite, .depth = depth::kCard, .size = {kCardSize, kCardSize}});
  auto& frame =
      Kit::AddSprite(Kit::Node(card, "Frame"),
                     {.sprite = "Cards/frame", .depth = depth::kFrame, .size = {kFrameSize, kFrameSize}});
  engine::Object& hintObject = Kit::Node(card, "Hint", {0, kHintOffset});
  Kit::AddSprite(hintObject,
                 {.sprite = Common::Interface::UITutorialItem::kArrowSprite, .depth = depth::kHint});
  hintObject.transform().SetLocalEulerAngles({0, 0, 90});  // pointing down at the card
  auto& hint = hintObject.AddComponent<Common::Interface::UITutorialItem>();
  hint.trigger = Common::Interface::UITutorialItem::Trigger::None;  // the activity hides it
  return {card, background, frame, hint};
}

// Builds the two rows side by side in one loop. The node order within a row does not reveal a
// pair, since Deal draws the positions at random.
void BuildCards(engine::Object& parent, Activity_3_2_1& activity) {
  engine::Object& sounds = Kit::Node(parent, "Sounds", {0, kSoundsY});
  engine::Object& images = Kit::Node(parent, "Images", {0, kImagesY});
  for (int i = 0; i < kCards; ++i) {
    CardParts soundParts = BuildCard(sounds, "Sound" + std::to_string(i + 1), i);
    Kit::AddSprite(Kit::Node(soundParts.object, "Icon"),
                   {.sprite = "Cards/sound", .depth = depth::kCardIcon});
    // Each sound card has a source of its own, apart from the applause on the activity's object.
    Kit::AddAudioSource(soundParts.object);
    auto& sound = soundParts.object.AddComponent<Interface::AudioCard>();
    sound.background = soundParts.background;
    sound.frame = soundParts.frame;
    sound.tutorialItem = soundParts.hint;

    CardParts imageParts = BuildCard(images, "Image" + std::to_string(i + 1), i);
    auto& circle =
        Kit::AddSprite(Kit::Node(imageParts.object, "Circle"),
                       {.sprite = "Cards/circle", .depth = depth::kCardFront, .color = {1, 1, 1, 0.6f}});
    auto& icon = Kit::AddSprite(Kit::Node(imageParts.object, "Icon"),
                                {.sprite = "Cards/image", .depth = depth::kCardIcon});
    // Created without a picture; Deal passes the instrument's texture to the card through SetCard.
    auto& picture = Kit::AddTexture(Kit::Node(imageParts.object, "Picture"), {.depth = depth::kCardFront});
    auto& image = imageParts.object.AddComponent<Interface::ImageCard>();
    image.background = imageParts.background;
    image.frame = imageParts.frame;
    image.tutorialItem = imageParts.hint;
    image.image = picture;
    image.circle = circle;
    image.icon = icon;
  }
  // OnActivityLoaded searches below these two nodes, so a card placed elsewhere would not be
  // dealt.
  activity.audioGrid = sounds;
  activity.imageGrid = images;
}

// Gives a sheep up to two frame animations, whose ids are their indexes in the arrays. A frame
// count of 0 skips the entry: the audience passes {6, 0} and gets id 0 only. At 10 frames per
// second the conductor's 8 conducting frames take 0.8 seconds a pass.
Common::Logic::SheepAnimationController& AddAnimatedSheep(engine::Object& object, Kit::SceneFiles& files,
                                                          std::string_view prefix,
                                                          std::array<std::string_view, 2> names,
                                                          std::array<int, 2> frames) {
  auto& widget = Kit::AddTexture(object, {.depth = depth::kSheep});
  for (int id = 0; id < 2; ++id) {
    if (frames[id] == 0) continue;
    Kit::AddFrameAnimation(
        object, widget, files,
        {.prefix = prefix, .name = names[id], .frames = frames[id], .id = id, .fps = 10, .loops = 2});
  }
  // Shows the first frame of the first animation while nothing plays. It is set before
  // MakePixelPerfect, which needs a picture to size the widget by.
  widget.SetMainTexture(files.Picture(Kit::FramePicture(prefix, names[0], 1)));
  widget.MakePixelPerfect();
  return object.AddComponent<Common::Logic::SheepAnimationController>();
}

void BuildSheep(Kit::ActivityRoot<Activity_3_2_1>& root) {
  Activity_3_2_1& activity = root.activity;
  engine::Object& conductor = Kit::Node(root.ui, "Conductor", {0, kConductorY});
  activity.conductor = AddAnimatedSheep(conductor, root.files, "conductor/", {"conduct", "greet"},
                                        {kConductFrames, kGreetFrames});
  engine::Object& left = root.Anchored(root.ui, "BottomLeft", Kit::at::kBottomLeft, kAudienceLeft);
  engine::Object& right = root.Anchored(root.ui, "BottomRight", Kit::at::kBottomRight, kAudienceRight);
  // Parent node and x offset of each sheep. The left pair stands 130 and 130 + 190 = 320 from the
  // left edge, the third 150 in from the right edge.
  const std::array<std::pair<engine::Object*, float>, 3> places = {
      {{&left, 0}, {&left, kAudienceGap}, {&right, 0}}};
  for (int k = 0; k < 3; ++k) {
    engine::Object& sheep =
        Kit::Node(*places[k].first, "Audience" + std::to_string(k + 1), {places[k].second, 0});
    // Kept in a local because AddAnimatedSheep takes string views, which need the text to stay
    // alive during the call.
    const std::string name = "s" + std::to_string(k + 1);
    activity.audience.emplace_back(
        &AddAnimatedSheep(sheep, root.files, "audience/", {name, ""}, {kAudienceFrames, 0}));
  }
}

}  // namespace

void BuildScene(engine::World& world, engine::Scene& scene) {
  auto root = Kit::BuildActivityRoot<Activity_3_2_1>(world, scene, kActivity);
  Activity_3_2_1& activity = root.activity;
  activity.selectorReturnDelay = kReturnDelay;
  // The applause plays on the activity's own object.
  Kit::AddAudioSource(root.root, {.clip = root.files.Clip("applause")});

  BuildCards(root.ui, activity);
  BuildSheep(root);

  auto& name =
      Kit::AddLabel(Kit::Node(root.ui, "InstrumentName", {0, kNameY}),
                    {.fontSize = 90, .width = 900, .height = 120, .bold = true, .depth = depth::kLabel});
  // Starts invisible, so the fade to 0 on loading shows nothing; the first right pair brings the
  // label up.
  name.SetAlpha(0);
  activity.instrumentName = name;

  engine::Object& text = Kit::Node(root.ui, "EndText", {0, 40});
  // The text itself is set in OnActivityLoaded.
  activity.animatedText = Kit::AddAnimatedText(text, {.clip = root.files.SharedClip("audios/complete")});
}

}  // namespace a_3_2_1

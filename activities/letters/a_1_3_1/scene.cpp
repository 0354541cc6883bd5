/*
 * Builds the activity's scene: BuildScene makes the root, fills in the activity's public fields
 * and calls a helper for each word card, sound card and car. The references set here are what
 * joins the parts: nextCar chains the cars, the case switcher gets the label pair of every word
 * card, and the sheep's controller shares an object with its walking component. Counts and places
 * come from the constants at the top, so a change there has to keep the rows, the lanes and the
 * depths from running into each other.
 */
#include "activities/letters/a_1_3_1/scene.h"

#include <array>
#include <string>

#include "activities/letters/a_1_3_1/interface/car.h"
#include "activities/letters/a_1_3_1/interface/card_controller.h"
#include "activities/letters/a_1_3_1/interface/sheep.h"
#include "activities/letters/a_1_3_1/logic/activity_1_3_1.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_texture.h"
#include "framework/interface/text_case_switcher.h"
#include "framework/interface/ui_multiple_label.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/activity_root.h"
#include "framework/scene/activity_widgets.h"

namespace a_1_3_1 {

namespace {

namespace Kit = Common::Kit;
using Common::Interface::TextCaseSwitcher;
using Logic::Activity_1_3_1;

namespace depth {
constexpr int kRoad = 2;
// A car takes the depths 5 to 8: scarf, body, wheels, smoke. That range has to stay between the
// road at 2 and the sheep at 12.
constexpr int kCar = 6;
constexpr int kSheep = 12;
constexpr int kCard = 20;
constexpr int kLabel = 22;
constexpr int kHint = 70;
}  // namespace depth

constexpr int kPairs = 8;
// Cards are 190 wide, so a spacing of 215 leaves a gap of 25 between neighbours.
constexpr float kCardSpacing = 215;
constexpr engine::Vec2 kCardSize{190, 150};
constexpr float kWordsY = 240;
constexpr float kSoundsY = 50;
// Both kinds of card use these two colours, so a selected word and a selected sound look alike.
constexpr engine::Color kNoSelected{0.93f, 0.95f, 1.f, 1.f};
constexpr engine::Color kSelected{1.f, 0.86f, 0.45f, 1.f};
constexpr engine::Color kWordColour{0.20f, 0.22f, 0.38f, 1.f};
// The street: two lanes, the upper driven leftwards, the lower rightwards.
constexpr engine::Vec2 kRoadAt{0, -300};
constexpr engine::Vec2 kRoadSize{2700, 300};
// The lanes lie 155 apart and a car's body is 150 high, so cars passing each other in the two
// lanes miss by 5 units.
constexpr float kUpperLane = -235;
constexpr float kLowerLane = -390;
constexpr engine::Vec2 kCarSize{260, 150};
constexpr engine::Vec2 kSheepAt{-820, -60};
constexpr float kSheepSize = 170;
constexpr int kWalkFrames = 6;
constexpr float kReturnDelay = 0.5f;

struct CarDef {
  const char* name;
  Interface::Car::Direction direction;
  float x;      // where it starts, off the screen on the side it comes from
  float speed;  // UI units a second
  bool startMoving;
};
// Half a car is 130, so a waiting car's body begins at 1370, just beyond the road's end at 1350.
constexpr float kOff = 1500;
// The order is the order of the chain: Red drives from the start and each later car waits for the
// one before it. Directions alternate, which puts two cars in each lane.
constexpr std::array<CarDef, 4> kCars{{{"Red", Interface::Car::Direction::left, kOff, 420, true},
                                       {"Green", Interface::Car::Direction::right, -kOff, 380, false},
                                       {"Blue", Interface::Car::Direction::left, kOff, 460, false},
                                       {"Yellow", Interface::Car::Direction::right, -kOff, 400, false}}};

Interface::WordCard& BuildWordCard(engine::Object& parent, int n, engine::Vec2 at) {
  engine::Object& object = Kit::Node(parent, "Word_" + std::to_string(n), at);
  auto& sprite = Kit::AddSprite(object, {.sprite = "Cards/Card", .depth = depth::kCard, .size = kCardSize});
  Kit::AddBoxCollider(object, {.size = kCardSize});
  const Kit::LabelDef def{.fontSize = 56, .width = 170, .height = 90, .bold = true, .depth = depth::kLabel};
  // Both labels lie at the same spot, one for each case. The UIMultipleLabel joins them, so the
  // card and the switcher deal with a single target.
  auto& upper = Kit::AddLabel(Kit::Node(object, "Upper"), def);
  auto& lower = Kit::AddLabel(Kit::Node(object, "Lower"), def);
  auto& pair = object.AddComponent<Common::Interface::UIMultipleLabel>();
  pair.labelUp = {TextCaseSwitcher::Case::Upper, upper};
  pair.labelDown = {TextCaseSwitcher::Case::Lower, lower};
  auto& card = object.AddComponent<Interface::WordCard>();
  card.spriteCard = sprite;
  card.cardNoSelected = kNoSelected;
  card.cardSelected = kSelected;
  card.labelCard = pair;
  card.labelColor = kWordColour;
  // The hint stands above the word card and, in BuildAudioCard, below the sound card, which keeps
  // both out of the space between the rows.
  card.tutorialItem = Kit::AddTutorialHint(Kit::Node(object, "Hint", {0, 120}),
                                           {.target = &object, .angle = 90, .depth = depth::kHint});
  return card;
}

Interface::AudioCard& BuildAudioCard(engine::Object& parent, int n, engine::Vec2 at) {
  engine::Object& object = Kit::Node(parent, "Sound_" + std::to_string(n), at);
  auto& sprite = Kit::AddSprite(object, {.sprite = "Cards/Card", .depth = depth::kCard, .size = kCardSize});
  Kit::AddSprite(Kit::Node(object, "Speaker"), {.sprite = "Cards/Speaker", .depth = depth::kLabel});
  Kit::AddBoxCollider(object, {.size = kCardSize});
  // No clip is given here; the activity hands each card its clip through SetCard when it deals the
  // pairs.
  Kit::AddAudioSource(object);
  auto& card = object.AddComponent<Interface::AudioCard>();
  card.spriteCard = sprite;
  card.cardNoSelected = kNoSelected;
  card.cardSelected = kSelected;
  card.tutorialItem = Kit::AddTutorialHint(Kit::Node(object, "Hint", {0, -120}),
                                           {.target = &object, .angle = -90, .depth = depth::kHint});
  return card;
}

Interface::Car& BuildCar(engine::Object& cars, const CarDef& def, float y) {
  engine::Object& object = Kit::Node(cars, def.name, {def.x, y});
  // A car drawn facing left; one that drives right is mirrored.
  engine::Object& body = Kit::Node(object, "Body");
  // Only the body is scaled, not the car's own object. Wheels, scarf and smoke are its children
  // and are mirrored with it.
  if (def.direction == Interface::Car::Direction::right) body.transform().SetLocalScale({-1, 1, 1});
  Kit::AddSprite(body, {.sprite = std::string("Cars/") + def.name, .depth = depth::kCar, .size = kCarSize});
  // Places are those of the car as drawn, facing left: the front wheel is at -78. On a mirrored
  // car it comes out at 78, again at the leading end.
  for (const float x : {-78.f, 78.f}) {
    engine::Object& wheel = Kit::Node(body, x < 0 ? "FrontWheel" : "BackWheel", {x, -58});
    Kit::AddSprite(wheel, {.sprite = "Cars/Wheel", .depth = depth::kCar + 1, .size = {62, 62}});
    wheel.AddComponent<Interface::Wheel>().velocity = 540;
  }
  // The cloth hangs on a child node 26 units to the side, so it reaches from -4 to 56 and turning
  // the scarf swings it about one end instead of its middle.
  engine::Object& scarf = Kit::Node(body, "Scarf", {22, 52});
  Kit::AddSprite(Kit::Node(scarf, "Cloth", {26, 0}),
                 {.sprite = "Cars/Scarf", .depth = depth::kCar - 1, .size = {60, 22}});
  scarf.AddComponent<Interface::Scarf>().degrees = 14;
  for (int i = 0; i < 2; ++i) {
    // The puffs sit at 150 and 180, behind the body, whose rear edge is at 130.
    engine::Object& puff =
        Kit::Node(body, "Smoke_" + std::to_string(i + 1), {150.f + 30.f * static_cast<float>(i), -40});
    Kit::AddSprite(puff, {.sprite = "Cars/Smoke", .depth = depth::kCar + 2, .size = {50, 40}});
    // True for the second puff only, so Smoke_2 gets the delay and Smoke_1 does not.
    puff.AddComponent<Interface::Smoke>().delay = i == 1;
  }
  auto& car = object.AddComponent<Interface::Car>();
  car.direction = def.direction;
  car.velocity = def.speed;
  car.startMoving = def.startMoving;
  return car;
}

}  // namespace

void BuildScene(engine::World& world, engine::Scene& scene) {
  auto root = Kit::BuildActivityRoot<Activity_1_3_1>(world, scene, kActivity);
  Activity_1_3_1& activity = root.activity;
  activity.selectorReturnDelay = kReturnDelay;
  // The activity looks for an audio source on its own object to play the right, wrong and bird
  // clips.
  Kit::AddAudioSource(root.root);
  activity.okClip = root.files.SharedClip("audios/good");
  activity.wrongClip = root.files.SharedClip("audios/wrong");
  activity.birdClip = root.files.Clip("bird");
  // The same constant sets how many cards of each kind are built, so the activity's check of the
  // card counts holds; the words in the data must number at least 8 too.
  activity.totalPairs = kPairs;

  // The street and its cars: each sets the next going, and the first drives from the start, so every
  // car is moving before the game can end.
  Kit::AddSprite(Kit::Node(root.ui, "Road", kRoadAt),
                 {.sprite = "Cars/Road", .depth = depth::kRoad, .size = kRoadSize});
  engine::Object& cars = Kit::Node(root.ui, "Cars");
  Interface::Car* previous = nullptr;
  for (std::size_t i = 0; i < kCars.size(); ++i) {
    const CarDef& def = kCars[i];
    Interface::Car& car =
        BuildCar(cars, def, def.direction == Interface::Car::Direction::left ? kUpperLane : kLowerLane);
    // The first car has no predecessor to link from, and the last is left without a nextCar.
    if (previous != nullptr) previous->nextCar = car;
    previous = &car;
  }
  // Awake collects the cars from under this node. A car built elsewhere would not be told to
  // disappear or counted at the end.
  activity.carsParent = cars;

  // The cards, and the switcher of their words' case.
  engine::Object& words = Kit::Node(root.ui, "Words", {0, kWordsY});
  engine::Object& sounds = Kit::Node(root.ui, "Sounds", {0, kSoundsY});
  for (int i = 0; i < kPairs; ++i) {
    // Centres the row on its parent: the first card is at 215 * (0 - 3.5) = -752.5 and the last at
    // 752.5.
    const float x = kCardSpacing * (static_cast<float>(i) - (kPairs - 1) / 2.f);
    activity.wordCards.emplace_back(&BuildWordCard(words, i + 1, {x, 0}));
    activity.audioCards.emplace_back(&BuildAudioCard(sounds, i + 1, {x, 0}));
  }
  engine::Object& switcherObject = Kit::Node(root.ui, "CaseSwitcher");
  auto& switcher = switcherObject.AddComponent<TextCaseSwitcher>();
  // Only a starting value: SetUp sets the case again from the Var once the data is read.
  switcher.defaultCase = TextCaseSwitcher::Case::Upper;
  // Runs after the cards are built, since it takes the label pair from each of them.
  for (const auto& card : activity.wordCards) switcher.targetsMultiple.emplace_back(card->labelCard);
  activity.caseSwitcher = switcher;

  // The sheep at the roadside, walking off at the end.
  engine::Object& sheepObject = Kit::Node(root.ui, "Sheep", kSheepAt);
  engine::UITexture& picture = Kit::AddTexture(
      sheepObject, {.texture = root.files.Picture(Kit::FramePicture("sheep/", "walk_right", 1)),
                    .depth = depth::kSheep,
                    .size = {kSheepSize, kSheepSize}});
  // Six frames at 10 a second make a walking cycle of 0.6 s.
  Kit::AddFrameAnimation(
      sheepObject, picture, root.files,
      {.name = "walk_right", .frames = kWalkFrames, .id = 0, .fps = 10, .loops = -1, .snap = false});
  activity.sheepController = sheepObject.AddComponent<Common::Logic::SheepAnimationController>();
  // The sheep plays this source once, on the first frame of its walk, so the clip has to loop for
  // the steps to last until it is gone.
  Kit::AddAudioSource(sheepObject, {.clip = root.files.Clip("steps"), .loop = true});
  sheepObject.AddComponent<Interface::Sheep>().velocity = 320;
}

}  // namespace a_1_3_1

/*
 * Builds the whole activity in code: the activity root first, then the container, the speak button
 * with its hint, and the sheep, each tied to the activity by handles. The two template functions
 * only describe a bubble; the copies are made later, when the container instantiates them. The
 * container and the button also get a handle back to the activity, because both sides call each
 * other.
 */
#include "activities/letters/a_1_1_1/scene.h"

#include <memory>

#include "activities/letters/a_1_1_1/interface/bubble.h"
#include "activities/letters/a_1_1_1/interface/locution_button.h"
#include "activities/letters/a_1_1_1/interface/middle_bubble.h"
#include "activities/letters/a_1_1_1/logic/activity_1_1_1.h"
#include "activities/letters/a_1_1_1/logic/container.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_button_scale.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/activity_root.h"
#include "framework/scene/activity_widgets.h"

namespace a_1_1_1 {

namespace {

namespace Kit = Common::Kit;
using Logic::Activity_1_1_1;

// Layout, in UI units of a 1920 × 1080 screen, origin at its centre; the header covers the top 130.
// Places in the container, which rises from a screen's height below to the origin.
const std::vector<engine::Vec3> kPlaces = {{-470, 190, 0},  {0, 190, 0},  {470, 190, 0},
                                           {-470, -150, 0}, {0, -150, 0}, {470, -150, 0}};
// Three places in each list, one for each decorative bubble of that scale. At half scale a bubble
// is 300 × 0.5 = 150 units wide, at quarter scale 75.
const std::vector<engine::Vec3> kMiddlePlaces = {{-235, 25, 0}, {235, 25, 0}, {760, 250, 0}};
const std::vector<engine::Vec3> kLittlePlaces = {{-760, 300, 0}, {-110, 340, 0}, {730, -100, 0}};
// With columns 470 apart and rows 340 apart, bubbles of 300 leave gaps of 170 and 40. A larger
// size soon makes neighbouring colliders overlap, as they share this size.
constexpr float kBubbleSize = 300;
constexpr float kPictureSize = 190;
// The bubble's top edge is 150 above its centre, so the hint sits 50 units clear of it.
constexpr engine::Vec2 kHintOffset{0, 200};
constexpr engine::Vec2 kLocutionPosition{-780, -330};
constexpr engine::Vec2 kLocutionHintPosition{-590, -330};
constexpr engine::Vec2 kSheepPosition{790, -320};

namespace depth {
// The picture lies one step in front of its bubble; the decorative bubbles use kBack - 1 = 4,
// behind both.
constexpr int kBack = 5;
constexpr int kPicture = 6;
}  // namespace depth

// The clips are fetched once and captured by value: all copies share them, and the builder keeps
// no reference to files, which belongs to a local of BuildScene and is gone when the copies are
// made.
engine::Prefab BubbleTemplate(Kit::SceneFiles& files) {
  auto ok = files.Clip("ok");
  auto wrong = files.Clip("wrong");
  return {
      "Bubble", [ok, wrong](engine::Object& root) {
        root.layer = Kit::kActivityLayer;
        auto& back = Kit::AddSprite(
            Kit::Node(root, "Back"),
            {.sprite = "bubbles/back", .depth = depth::kBack, .size = {kBubbleSize, kBubbleSize}});
        auto& picture = Kit::AddSprite(Kit::Node(root, "Picture"),
                                       {.depth = depth::kPicture, .size = {kPictureSize, kPictureSize}});
        // Off from the start, so a bubble takes no taps until its collider is switched on.
        auto& collider = Kit::AddBoxCollider(root, {.size = {kBubbleSize, kBubbleSize}, .enabled = false});
        Kit::AddAudioSource(root);
        root.AddComponent<engine::UIButtonScale>();
        auto& bubble = root.AddComponent<Interface::Bubble>();
        bubble.sprite = picture;
        bubble.backBubble = back;
        bubble.collider2d = collider;
        bubble.ok = ok;
        bubble.wrong = wrong;
        // The hint hangs under the bubble and targets that same bubble, so it moves with it.
        bubble.tutorialItem =
            Kit::AddTutorialHint(Kit::Node(root, "Hint", kHintOffset), {.target = &root, .angle = 90});
      }};
}

// It has neither collider nor picture, so it can't be tapped. It is built at full size; the
// container scales each copy.
engine::Prefab MiddleBubbleTemplate() {
  return {"MiddleBubble", [](engine::Object& root) {
            root.layer = Kit::kActivityLayer;
            Kit::AddSprite(root, {.sprite = "bubbles/back",
                                  .depth = depth::kBack - 1,
                                  .size = {kBubbleSize, kBubbleSize},
                                  .color = {0.85f, 0.95f, 1.f, 0.8f}});
            root.AddComponent<Interface::MiddleBubble>();
          }};
}

}  // namespace

void BuildScene(engine::World& world, engine::Scene& scene) {
  auto root = Kit::BuildActivityRoot<Activity_1_1_1>(world, scene, kActivity);
  Activity_1_1_1& activity = root.activity;
  activity.positionsList = kPlaces;
  activity.middlePositionsList = kMiddlePlaces;
  activity.littlePositionsList = kLittlePlaces;

  // Below the screen until a group rises; its bubbling sound is one of the activity's effects.
  engine::Object& containerObject =
      Kit::Node(root.ui, "Container", {0, -static_cast<float>(Kit::kVirtualHeight)});
  auto& container = containerObject.AddComponent<Logic::Container>();
  container.activity = activity;
  container.templateBubble = BubbleTemplate(root.files);
  container.templateMiddleBubble = MiddleBubbleTemplate();
  container.audioSource = Kit::AddAudioSource(containerObject, {.clip = root.files.Clip("bubbles")});
  activity.bubbleContainer = container;

  engine::Object& locution = Kit::Node(root.ui, "Locution", kLocutionPosition);
  // Depth 20 keeps the button in front of bubbles that pass it. The little one at x = -760 climbs
  // from y = 300 - 1080 = -780 to 300 and so crosses the button at (-780, -330).
  const Kit::Button parts = Kit::AddButton(
      locution, {.sprite = "menu/button_speak", .depth = 20, .size = {170, 170}, .audioSource = true});
  auto& button = locution.AddComponent<Interface::LocutionButton>();
  button.root = parts.sprite;
  button.activity = activity;
  activity.locutionButton = button;
  activity.tutorialItem =
      Kit::AddTutorialHint(Kit::Node(root.ui, "LocutionHint", kLocutionHintPosition), {.target = &locution});
  activity.sheepController = Kit::AddSheep(Kit::Node(root.ui, "Sheep", kSheepPosition), root.files);
}

}  // namespace a_1_1_1

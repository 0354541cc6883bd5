/*
 * Builds the whole activity in code: the root with its sounds, the hens, the nests, the sheep, the
 * counter, the final text and the opening instructions. Each builder makes its objects under the
 * UI node and stores handles to them in the activity, which is how the game logic reaches them.
 * Hens and nests are only given places and stand-by pictures here; their numbers come later
 * through Init.
 */
#include "activities/puzzles/a_4_1_1/scene.h"

#include <string>

#include "activities/puzzles/a_4_1_1/logic/activity_4_1_1.h"
#include "activities/puzzles/a_4_1_1/logic/chicken.h"
#include "activities/puzzles/a_4_1_1/logic/egg.h"
#include "activities/puzzles/a_4_1_1/logic/egg_creator.h"
#include "activities/puzzles/a_4_1_1/logic/ui_custom_sprite_animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_widget.h"
#include "foundation/windows/ui_animated_window.h"
#include "foundation/windows/ui_window_panel_fade_effect.h"
#include "framework/interface/ui_button.h"
#include "framework/interface/ui_tutorial_window.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/activity_root.h"
#include "framework/scene/activity_widgets.h"

namespace a_4_1_1 {

namespace {

namespace Kit = Common::Kit;
using Logic::Activity_4_1_1;

// Layout, in UI units of a 1920 x 1080 screen, origin at its centre; everything but the counter stays
// within the 1440 units of a 4:3 screen. The header covers the top 130.
constexpr int kPlaces = 4;
// The outer hens stand at x = -480 and 480, so their boxes reach 615 from the centre, inside the
// 720 of a 4:3 half screen. A box 270 wide at a spacing of 320 leaves 50 units between neighbours.
constexpr float kHenY = 110;
constexpr float kHenSpacing = 320;
constexpr engine::Vec2 kHenBox{270, 300};
// The head sits on the hen's shoulders, to the right of its body.
constexpr engine::Vec2 kHeadOffset{78, 92};
constexpr float kNestY = -330;
constexpr float kNestSpacing = 225;
// Left of the centre, which leaves room for the sheep at x = 500: the last nest stands at 17.5.
constexpr float kNestsX = -320;  // the middle of the row of nests
constexpr engine::Vec2 kNestBox{170, 190};
constexpr engine::Vec2 kSheepPosition{500, -330};
constexpr int kHeadFps = 12;
// The return waits for the pop-up: its growth, its hold and its shrinking.
constexpr float kReturnDelay = 3;

namespace depth {
constexpr int kHen = 10;
constexpr int kHead = 11;
constexpr int kSheep = 30;
constexpr int kHint = 70;
constexpr int kEggsPanel = 20;
// The nest, its egg and the taken egg lie under the panel of the nest row, so these small depths
// order them among themselves. A pressed egg rises from 5 to 15.
constexpr int kNest = 1;
constexpr int kNestEgg = 2;
constexpr int kEgg = 5;
constexpr int kInstructionsPanel = 60;
}  // namespace depth

// Spreads the places evenly about the middle, index 0 being the leftmost. The half must stay a
// float: (4 - 1) / 2 is 1.5, so a spacing of 320 gives -480, -160, 160 and 480, where a
// whole-number half of 1 would shift the row.
float Place(int index, float spacing, float middle = 0) {
  return middle + (static_cast<float>(index) - (kPlaces - 1) / 2.f) * spacing;
}

void BuildHens(engine::Object& ui, Activity_4_1_1& activity,
               const std::shared_ptr<const engine::TextureAtlas>& atlas) {
  engine::Object& row = Kit::Node(ui, "Chickens");
  for (int n = 1; n <= kPlaces; ++n) {
    engine::Object& henObject =
        Kit::Node(row, "Chicken" + std::to_string(n), {Place(n - 1, kHenSpacing), kHenY});
    Kit::AddBoxCollider(henObject, {.size = kHenBox});
    // Each body starts with the same picture; Chicken::Init sets the one for the number dealt.
    auto& body = Kit::AddSprite(Kit::Node(henObject, "Body"), {.sprite = "Chickens/1", .depth = depth::kHen});
    engine::Object& headObject = Kit::Node(henObject, "Head", kHeadOffset);
    // The head belongs to the place in the row, not to the dealt number. The underscore closes the
    // number, so a prefix for 1 cannot also match names of 10 and above.
    const std::string heads = "Heads/" + std::to_string(n) + "_";
    auto& head = Kit::AddSprite(headObject, {.sprite = heads + "idle", .depth = depth::kHead});
    // The animator walks the names of the sprite's own atlas.
    head.SetAtlas(atlas);
    auto& animation = headObject.AddComponent<Logic::UICustomSpriteAnimation>();
    animation.mFPS = kHeadFps;
    // A single pass, so that the animation stops and raises OnCompleted after its last frame; an
    // endless loop would never raise it.
    animation.mLoop = false;
    // Must begin the names of the turning frames only: with just the head's number the idle and
    // pecking pictures would join the sequence.
    animation.mPrefix = heads + "turn_";
    auto& chicken = henObject.AddComponent<Logic::Chicken>();
    chicken.sprite = body;
    chicken.head = head;
    chicken.headAnimPrefix = heads + "turn_";
    chicken.mouthAnimPrefix = heads + "peck_";
    chicken.headAnimation = animation;
    chicken.chickenArrow =
        Kit::AddTutorialHint(Kit::Node(henObject, "Hint", {0, kHenBox.y / 2 + 70}),
                             {.target = &henObject,
                              .angle = 90,
                              .depth = depth::kHint,
                              .trigger = Common::Interface::UITutorialItem::Trigger::None});
    // The list keeps the order of the row, left to right.
    activity.chickensList.emplace_back(chicken);
  }
}

// The builder captures the clip by value, so the shared pointer keeps the sound alive as long as
// the prefab may still make eggs.
engine::Prefab EggPrefab(std::shared_ptr<engine::AudioClip> drop) {
  return {"Egg", [drop](engine::Object& root) {
            root.layer = Kit::kActivityLayer;
            // Its picture comes with its nest's number when it is taken.
            Kit::AddSprite(root, {.depth = depth::kEgg});
            // A starting size; Egg::Init fits the box to the picture.
            Kit::AddBoxCollider(root, {.size = kNestBox});
            Kit::AddAudioSource(root, {.clip = drop});
            // Added after the sprite and the collider, which Egg::Awake looks up on this same
            // object.
            root.AddComponent<Logic::Egg>();
          }};
}

void BuildNests(engine::Object& ui, Activity_4_1_1& activity, Kit::SceneFiles& files) {
  engine::Object& row = Kit::Node(ui, "Eggs");
  auto& panel = row.AddComponent<engine::UIPanel>();
  panel.SetDepth(depth::kEggsPanel);
  activity.eggsPanel = panel;
  const auto drop = files.Clip("drop");
  for (int n = 1; n <= kPlaces; ++n) {
    engine::Object& nest =
        Kit::Node(row, "EggCreator" + std::to_string(n), {Place(n - 1, kNestSpacing, kNestsX), kNestY});
    // The nest picture is a child, 60 units lower, because the nest object itself carries the
    // egg's sprite.
    Kit::AddSprite(Kit::Node(nest, "Nest", {0, -60}), {.sprite = "Nest", .depth = depth::kNest});
    // Starts disabled: no egg can be taken by touch until EggCreator::EnableColliders turns it on.
    Kit::AddBoxCollider(nest, {.size = kNestBox, .enabled = false});
    auto& egg = Kit::AddSprite(nest, {.sprite = "Eggs/1", .depth = depth::kNestEgg});
    auto& creator = nest.AddComponent<Logic::EggCreator>();
    creator.sprite = egg;
    // Eggs are made under the nest, so local zero, where a missed egg slides to, is the nest's
    // middle.
    creator.eggsContainer = nest;
    creator.itemTemplate = EggPrefab(drop);
    creator.initialSize = 2;
    activity.eggsList.emplace_back(creator);
  }
  // Points at the first nest, 175 units above its centre, at x = -657.5.
  activity.firstArrow = Kit::AddTutorialHint(
      Kit::Node(ui, "FirstHint", {Place(0, kNestSpacing, kNestsX), kNestY + 175}),
      {.angle = 90, .depth = depth::kHint, .trigger = Common::Interface::UITutorialItem::Trigger::None});
}

// The opening instructions: the level's sheep beside a picture of an egg going to its hen, closed by
// its button; play waits for its panel to fade out.
void BuildInstructions(engine::Object& ui, Activity_4_1_1& activity, Kit::SceneFiles& files) {
  engine::Object& object = Kit::Node(ui, "Instructions");
  object.AddComponent<engine::UIWidget>();
  engine::Object& panelObject = Kit::Node(object, "Panel");
  auto& panel = panelObject.AddComponent<engine::UIPanel>();
  panel.SetDepth(depth::kInstructionsPanel);
  auto& window = object.AddComponent<UIAnimatedWindow>();
  // The window sits on the outer object but animates the child panel that holds all the visible
  // parts.
  window.target = panelObject;
  window.startsVisible = true;
  window.animTime = 0.5f;
  window.ease = engine::Ease::OutQuad;
  object.AddComponent<UIWindowPanelFadeEffect>();
  auto& tutorial = object.AddComponent<Common::Interface::UITutorialWindow>();
  tutorial.activity = &activity;
  // Takes the taps meant for the game while it shows.
  auto& blocker = Kit::AddSprite(
      Kit::Node(panelObject, "Blocker"),
      {.sprite = "dialog/panel", .depth = 0, .size = {4000, 2400}, .color = {0.1f, 0.1f, 0.2f, 0.35f}});
  // Much larger than the 1920 x 1080 layout, so taps beside it on wider screens are caught too.
  // Its sprite has the lowest depth in the panel, which leaves the button at depth 4 in front.
  Kit::AddBoxCollider(blocker.object(), {.size = {4000, 2400}});
  Kit::AddSprite(Kit::Node(panelObject, "Background"), {.sprite = "tutorial/background",
                                                        .depth = 1,
                                                        .size = {980, 560},
                                                        .type = engine::UISprite::Type::Sliced});
  // Sliced, so the corners keep their size when the picture is stretched to 980 x 560.
  tutorial.border = Kit::AddSprite(
      Kit::Node(panelObject, "Border"),
      {.sprite = "tutorial/border", .depth = 2, .size = {980, 560}, .type = engine::UISprite::Type::Sliced});
  Kit::AddSprite(Kit::Node(panelObject, "Picture", {90, 20}), {.sprite = "Instructions", .depth = 3});
  engine::Object& sheep = Kit::Node(panelObject, "Quelvina", {-330, -20});
  Kit::AddSprite(sheep, {.sprite = "animation/Quelvina_bounce_01", .depth = 3, .size = {220, 220}});
  // Starts hidden; the tutorial window gets its handle and can still reach it while inactive.
  sheep.SetActive(false);
  tutorial.quelvina = sheep;
  engine::Object& buttonObject = Kit::Node(panelObject, "ButtonOk", {380, -200});
  Kit::AddButton(buttonObject,
                 {.sprite = "menu/button_ok", .depth = 4, .clip = files.SharedClip("audios/click")});
  auto& button = buttonObject.AddComponent<Common::Interface::UIButton>();
  // The listener holds a handle, not the pointer, so a press after the window is gone does
  // nothing.
  const engine::Handle<Common::Interface::UITutorialWindow> hide(&tutorial);
  button.OnSelected.Connect([hide](Common::Interface::UIButton&) {
    if (auto* shown = hide.Get()) shown->Hide();
  });
  tutorial.button = buttonObject;
  activity.tutorialPanel = panel;
}

}  // namespace

// The root must come first, because it supplies the activity, the atlas, the files and the UI node
// that the other builders take.
void BuildScene(engine::World& world, engine::Scene& scene) {
  // Every widget sits under the second child, "UI": their sounds are effects the help dialog mutes.
  auto root = Kit::BuildActivityRoot<Activity_4_1_1>(world, scene, kActivity);
  Activity_4_1_1& activity = root.activity;
  activity.selectorReturnDelay = kReturnDelay;
  // The feedback sounds play on the activity's own object.
  Kit::AddAudioSource(root.root);
  activity.sheep = root.files.Clip("sheep");
  activity.Ok = root.files.Clip("ok");
  activity.applause = root.files.Clip("applause");

  BuildHens(root.ui, activity, root.atlas);
  BuildNests(root.ui, activity, root.files);

  engine::Object& sheepObject = Kit::Node(root.ui, "Sheep", kSheepPosition);
  activity.sheepAnimationController = Kit::AddSheep(sheepObject, root.files, {.depth = depth::kSheep});

  // Anchored to the corner, so the counter follows the screen's edge on any width. On a 1080 high
  // screen it sits at y = 320, below the header, which ends at 410.
  engine::Object& corner = root.Anchored(root.ui, "TopRight", Kit::at::kTopRight, {-110, -220});
  activity.counter = Kit::AddCounter(Kit::Node(corner, "Counter"), activity);
  activity.finalText = Kit::AddAnimatedText(Kit::Node(root.ui, "FinalText", {0, 120}));

  BuildInstructions(root.ui, activity, root.files);
}

}  // namespace a_4_1_1

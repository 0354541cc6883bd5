/*
 * Builds the whole object tree of the activity in one pass: two boards, nine drop targets on the
 * right, nine home slots with their characters on the left, a closing sound and an instructions
 * panel. The activity component made with the root is handed its references as each part appears,
 * so BuildScene is also where its fields are wired. Both grids use the same cell arithmetic, so an
 * index lies at the same place on either board.
 */
#include "activities/body/a_5_1_3/scene.h"

#include <string>

#include "activities/body/a_5_1_3/interface/character.h"
#include "activities/body/a_5_1_3/interface/colour_character.h"
#include "activities/body/a_5_1_3/interface/draggable_character.h"
#include "activities/body/a_5_1_3/interface/instructions_panel.h"
#include "activities/body/a_5_1_3/logic/activity_5_1_3.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_texture.h"
#include "framework/interface/ui_default_droppable.h"
#include "framework/interface/ui_texture_animation.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/activity_root.h"
#include "framework/scene/activity_widgets.h"

namespace a_5_1_3 {

namespace {

namespace Kit = Common::Kit;
using Logic::Activity_5_1_3;

// Fills the grid of three columns and three rows exactly. Cell centres on row 1 and column 1, so
// another count needs its offsets changed too.
constexpr int kCharacters = 9;
constexpr int kHopFrames = 6;
constexpr int kHopLoops = 3;
constexpr int kColumns = 3;
constexpr float kCell = 230;
constexpr float kGridY = -30;
constexpr float kHomesX = -520;
constexpr float kShadesX = 520;
// Smaller than a cell: 230 - 180 leaves 50 units between neighbouring boxes, so a point never
// falls in two slots.
constexpr engine::Vec2 kBox{180, 180};
// 230 * 3 + 50 = 740 a side, a margin of 25 around the cells. Centred at -520 and 520, the boards
// end at -150 and 150 and keep 300 units between them.
constexpr engine::Vec2 kBoardSize{kCell * kColumns + 50, kCell* kColumns + 50};

namespace depth {
constexpr int kBoard = 1;
constexpr int kShade = 5;
constexpr int kCopy = 6;
constexpr int kHop = 8;
constexpr int kInstructions = 40;
}  // namespace depth

// Index runs row by row from the top left, with y falling as the row grows. Index 0 around -520
// gives column 0, row 0 and so (-750, 200); index 5 around 520 gives column 2, row 1 and so (750,
// -30).
engine::Vec3 Cell(float centreX, int index) {
  const int column = index % kColumns;
  const int row = index / kColumns;
  return {centreX + static_cast<float>(column - 1) * kCell, kGridY - static_cast<float>(row - 1) * kCell, 0};
}

void AddBoard(engine::Object& parent, std::string name, float x) {
  engine::Object& board = Kit::Node(parent, std::move(name), {x, kGridY});
  Kit::AddSprite(board, {.sprite = "dialog/panel",
                         .depth = depth::kBoard,
                         .size = kBoardSize,
                         .type = engine::UISprite::Type::Sliced});
}

}  // namespace

void BuildScene(engine::World& world, engine::Scene& scene) {
  // Every widget sits under the second child, "UI", so every sound is an effect the help mutes.
  auto root = Kit::BuildActivityRoot<Activity_5_1_3>(world, scene, kActivity);
  Activity_5_1_3& activity = root.activity;
  AddBoard(root.ui, "HomeBoard", kHomesX);
  AddBoard(root.ui, "ShadeBoard", kShadesX);

  engine::Object& shades = Kit::Node(root.ui, "Shades");
  activity.shadeParent = shades;
  for (int i = 0; i < kCharacters; ++i) {
    const engine::Vec3 at = Cell(kShadesX, i);
    // Object names count from 1 while the grid index counts from 0: Shade1 lies in cell 0.
    engine::Object& object = Kit::Node(shades, "Shade" + std::to_string(i + 1), {at.x, at.y});
    auto& sprite = Kit::AddSprite(object, {.sprite = "Shade/1", .depth = depth::kShade});
    Kit::AddBoxCollider(object, {.size = kBox});
    object.AddComponent<Common::Interface::UIDefaultDroppable>();
    auto& shadow = object.AddComponent<Interface::Character>();
    shadow.mySprite = sprite;
    shadow.widget = sprite;
    shadow.tutorialItem = Kit::AddTutorialHint(
        Kit::Node(object, "Hint", {0, 130}),
        {.target = &object, .angle = 90, .trigger = Common::Interface::UITutorialItem::Trigger::None});
  }

  engine::Object& characters = Kit::Node(root.ui, "Characters");
  for (int i = 0; i < kCharacters; ++i) {
    const engine::Vec3 at = Cell(kHomesX, i);
    // Positions are stored in grid order, so positions[i] is the place of cell i, and Home1 is
    // positions[0].
    activity.positions.emplace_back(Kit::Node(characters, "Home" + std::to_string(i + 1), {at.x, at.y}));
  }
  // Both clips are fetched once, before the loop, and shared by the nine characters.
  const auto drop = root.files.SharedClip("audios/drop");
  const auto back = root.files.SharedClip("audios/wrong");
  for (int n = 1; n <= kCharacters; ++n) {
    const std::string sprite = std::string(Activity_5_1_3::COLOUR_NAME) + std::to_string(n);
    // The copy is a sibling of the character, not its child, so it stays behind when the character
    // is dragged. Both show the same sprite.
    engine::Object& copyObject = Kit::Node(characters, "Copy" + std::to_string(n));
    auto& copy = Kit::AddSprite(copyObject, {.sprite = sprite, .depth = depth::kCopy});

    engine::Object& object = Kit::Node(characters, "Character" + std::to_string(n));
    object.AddComponent<engine::UIPanel>().SetDepth(Interface::DraggableCharacter::kPlacedDepth);
    auto& picture = Kit::AddSprite(object, {.sprite = sprite, .depth = depth::kShade});
    // The collider starts switched off, so a character takes no touch until something enables it.
    Kit::AddBoxCollider(object, {.size = kBox, .enabled = false});
    Kit::AddAudioSource(object);

    engine::Object& hopObject = Kit::Node(object, "Hop");
    const std::string name = std::to_string(n);
    // The texture starts on frame 1 of the same prefix and name that the animation below plays, so
    // the two must be changed together.
    auto& hopTexture = Kit::AddTexture(
        hopObject, {.texture = root.files.Picture(Kit::FramePicture("hop/", name, 1)), .depth = depth::kHop});
    auto& hop =
        Kit::AddFrameAnimation(hopObject, hopTexture, root.files,
                               {.prefix = "hop/", .name = name, .frames = kHopFrames, .loops = kHopLoops});

    auto& colour = object.AddComponent<Interface::ColourCharacter>();
    colour.mySprite = picture;
    colour.widget = picture;
    colour.copy = copy;
    colour.animationContainer = hopTexture;
    colour.textureAnimation = hop;
    // Only the first character gets a hint, though each shade has one; the other eight keep the
    // default tutorialItem.
    if (n == 1) {
      colour.tutorialItem = Kit::AddTutorialHint(
          Kit::Node(object, "Hint", {0, 130}),
          {.target = &object, .angle = 90, .trigger = Common::Interface::UITutorialItem::Trigger::None});
    }
    auto& draggable = object.AddComponent<Interface::DraggableCharacter>();
    draggable.activity = activity;
    draggable.centerOnTarget = true;
    draggable.disableOnDrop = true;
    draggable.dropClip = drop;
    draggable.returnClip = back;
    // Added in number order, so dragCharacters[n - 1] is Character n.
    activity.dragCharacters.emplace_back(draggable);
  }

  engine::Object& closing = Kit::Node(root.ui, "Closing");
  auto& source = Kit::AddAudioSource(closing);
  source.SetClip(root.files.SharedClip("audios/complete"));
  activity.audioSource = source;

  engine::Object& instructions = Kit::Node(root.ui, "Instructions", {0, kGridY});
  instructions.AddComponent<engine::UIPanel>().SetDepth(depth::kInstructions);
  auto& panelSprite = Kit::AddSprite(instructions, {.sprite = "Instructions"});
  instructions.AddComponent<Interface::InstructionsPanel>().widget = panelSprite;
  // The activity and the InstructionsPanel component refer to the same sprite, so a change made
  // through one shows in the other.
  activity.tutorialPanel = panelSprite;
}

}  // namespace a_5_1_3

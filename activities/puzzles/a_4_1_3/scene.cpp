/*
 * Builds the whole activity in code: two hands of pegs, a palette of six slots, the check button,
 * hints, counter and final text. BuildScene makes the root first, then stores the hands, slots and
 * widgets it builds in the activity's fields, through which the logic reaches them. The helpers
 * share one set of layout constants, so a peg's spacing, its band pictures and its offsets stay
 * matched. Both hands come from BuildHand, told apart by the sign of the side and by whether their
 * pegs take bands.
 */
#include "activities/puzzles/a_4_1_3/scene.h"

#include <string>

#include "activities/puzzles/a_4_1_3/logic/activity_4_1_3.h"
#include "activities/puzzles/a_4_1_3/logic/hand.h"
#include "activities/puzzles/a_4_1_3/logic/rubber.h"
#include "activities/puzzles/a_4_1_3/logic/rubber_creator.h"
#include "activities/puzzles/a_4_1_3/logic/rubber_draggable.h"
#include "activities/puzzles/a_4_1_3/logic/rubber_drop.h"
#include "activities/puzzles/a_4_1_3/logic/rubber_row.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_panel.h"
#include "framework/interface/ui_validate_button.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/activity_root.h"
#include "framework/scene/activity_widgets.h"

namespace a_4_1_3 {

namespace {

namespace Kit = Common::Kit;
using Logic::Activity_4_1_3;
using Logic::Rubber;

// Layout, in UI units of a 1920 x 1080 screen, origin at its centre; everything but the counter stays
// within the 1440 units of a 4:3 screen. The header covers the top 130.
constexpr int kRows = 3;
constexpr int kPegs = 4;
constexpr float kHandX = 380;
constexpr float kHandY = 70;
// From its place, out of view on every screen up to 21:9, whose half width is 1260 units.
constexpr float kHandOutX = 1400;
// A single band covers one peg, a double band two: the pegs are one single band apart.
constexpr float kPegSpacing = 95;
constexpr float kRowSpacing = 105;
constexpr float kFirstRowY = 60;
// Smaller than the spacing of 95 by 105, which leaves 5 units between the boxes in a row and 10
// between rows, so a point lies in one peg's box at most.
constexpr engine::Vec2 kPegBox{90, 95};
constexpr float kPaletteY = -385;
constexpr float kPaletteX = -90;
constexpr float kPaletteGap = 45;
constexpr engine::Vec2 kCheckPosition{600, -385};
constexpr int kSlotPool = 4;

namespace depth {
// In growing order, so a pattern's band covers its peg and a peg covers the hand; a dragged band
// lies over all three.
constexpr int kHand = 2;
constexpr int kPeg = 4;
constexpr int kPattern = 6;
constexpr int kBand = 8;
constexpr int kPalettePanel = 20;
constexpr int kButton = 30;
constexpr int kHint = 70;
}  // namespace depth

// Centres the row on x 0: dividing by 2.f keeps the half, (4 - 1) / 2 = 1.5, so columns 0 to 3 lie
// at -142.5, -47.5, 47.5 and 142.5.
float PegX(int column) { return (static_cast<float>(column) - (kPegs - 1) / 2.f) * kPegSpacing; }

void BuildPeg(engine::Object& rowObject, int column, bool takesBands) {
  engine::Object& pegObject = Kit::Node(rowObject, "Peg" + std::to_string(column + 1), {PegX(column), 0});
  Kit::AddSprite(pegObject, {.sprite = "Peg", .depth = depth::kPeg});
  if (takesBands) Kit::AddBoxCollider(pegObject, {.size = kPegBox});
  auto& peg = pegObject.AddComponent<Logic::RubberDrop>();
  // Must rise by one along the row: sorting, neighbours and the answer check all go by this
  // number.
  peg.columnIndex = column;
  // Half a spacing, 47.5 units, is the midpoint between two pegs, where a double band's centre has
  // to lie; the two wide pictures below use the same points.
  peg.offsetLeft = Kit::Node(pegObject, "OffsetLeft", {-kPegSpacing / 2, 0});
  peg.offsetRight = Kit::Node(pegObject, "OffsetRight", {kPegSpacing / 2, 0});
  peg.one = Kit::AddSprite(Kit::Node(pegObject, "One"), {.sprite = "Band_1", .depth = depth::kPattern});
  peg.twoLeft = Kit::AddSprite(Kit::Node(pegObject, "TwoLeft", {-kPegSpacing / 2, 0}),
                               {.sprite = "Band_2", .depth = depth::kPattern});
  peg.twoRight = Kit::AddSprite(Kit::Node(pegObject, "TwoRight", {kPegSpacing / 2, 0}),
                                {.sprite = "Band_2", .depth = depth::kPattern});
}

Logic::Hand& BuildHand(engine::Object& ui, const char* name, float side, bool takesBands) {
  // The hand slides between local x 0 (in view) and startPosX under a holder at its place.
  engine::Object& holder = Kit::Node(ui, std::string(name) + "Place", {side * kHandX, kHandY});
  // Starts out of view: for the right hand 380 + 1400 puts it at x 1780 on the screen, and for the
  // left at -1780.
  engine::Object& handObject = Kit::Node(holder, name, {side * kHandOutX, 0});
  engine::Object& picture = Kit::Node(handObject, "Picture");
  Kit::AddSprite(picture, {.sprite = "Hand", .depth = depth::kHand});
  // The picture is a left hand: the right one is its mirror.
  if (side > 0) picture.transform().SetLocalScale({-1, 1, 1});
  // Rows go downwards from y 60 to -45 and -150 on the hand, with index 0 at the top.
  for (int r = 0; r < kRows; ++r) {
    engine::Object& rowObject = Kit::Node(handObject, "Row" + std::to_string(r + 1),
                                          {0, kFirstRowY - static_cast<float>(r) * kRowSpacing});
    rowObject.AddComponent<Logic::RubberRow>().index = r;
    for (int c = 0; c < kPegs; ++c) BuildPeg(rowObject, c, takesBands);
  }
  auto& hand = handObject.AddComponent<Logic::Hand>();
  hand.collidersEnabled = takesBands;
  // The same x the node was built at, so the hand begins in its hidden place.
  hand.startPosX = side * kHandOutX;
  return hand;
}

engine::Prefab BandPrefab(Rubber::RubberSize size, std::shared_ptr<engine::AudioClip> snap) {
  // size and snap are captured by value, because this function runs later, when a band is made,
  // and BandPrefab's arguments are gone by then.
  return {"Band", [size, snap](engine::Object& root) {
            root.layer = Kit::kActivityLayer;
            const auto width = static_cast<float>(Rubber::Sizes[static_cast<std::size_t>(size)]);
            // Its picture comes with its slot's band when it is taken.
            auto& sprite = Kit::AddSprite(root, {.depth = depth::kBand});
            auto& collider = Kit::AddBoxCollider(root, {.size = {width, kPegBox.y}});
            Kit::AddAudioSource(root, {.clip = snap});
            auto& rubber = root.AddComponent<Rubber>();
            rubber.size = size;
            rubber.sprite = sprite;
            rubber.rubberCollider = collider;
            auto& band = root.AddComponent<Logic::RubberDraggable>();
            band.rubberCollider = collider;
            band.returnOnMiss = true;
          }};
}

void BuildPalette(engine::Object& ui, Activity_4_1_3& activity, Kit::SceneFiles& files) {
  engine::Object& palette = Kit::Node(ui, "Palette");
  palette.AddComponent<engine::UIPanel>().SetDepth(depth::kPalettePanel);
  const auto snap = files.Clip("snap");
  const Rubber::RubberSize sizes[] = {Rubber::RubberSize::OneOne, Rubber::RubberSize::OneOne,
                                      Rubber::RubberSize::OneOne, Rubber::RubberSize::OneTwo,
                                      Rubber::RubberSize::OneTwo, Rubber::RubberSize::OneTwo};
  // Starts one gap below zero because the loop adds a gap for every slot, one too many. Three
  // singles and three doubles make 855, five gaps 225, so the width is 1080.
  float width = -kPaletteGap;
  for (const auto size : sizes)
    width += static_cast<float>(Rubber::Sizes[static_cast<std::size_t>(size)]) + kPaletteGap;
  // The left edge, -90 - 540 = -630. The first slot is centred at -582.5, and x then moves on to
  // -490 for the next one's edge.
  float x = kPaletteX - width / 2;
  int n = 0;
  for (const auto size : sizes) {
    const auto w = static_cast<float>(Rubber::Sizes[static_cast<std::size_t>(size)]);
    engine::Object& slot = Kit::Node(palette, "Creator" + std::to_string(++n), {x + w / 2, kPaletteY});
    x += w + kPaletteGap;
    auto& sprite = Kit::AddSprite(
        slot, {.sprite = size == Rubber::RubberSize::OneOne ? "Band_1" : "Band_2", .depth = 1});
    auto& collider = Kit::AddBoxCollider(slot, {.size = {w, kPegBox.y}});
    auto& rubber = slot.AddComponent<Rubber>();
    rubber.size = size;
    rubber.color = Rubber::RubberColor::White;
    rubber.sprite = sprite;
    rubber.rubberCollider = collider;
    auto& creator = slot.AddComponent<Logic::RubberCreator>();
    creator.activity = activity;
    creator.itemTemplate = BandPrefab(size, snap);
    creator.initialSize = kSlotPool;
    activity.rubbers.emplace_back(rubber);
  }
  // Stands over the first slot: 47.5 is half a single band's width.
  activity.tutorialItemPress = Kit::AddTutorialHint(
      Kit::Node(palette, "HintPress", {kPaletteX - width / 2 + 47.5f, kPaletteY + 110}),
      {.angle = 90, .depth = depth::kHint, .trigger = Common::Interface::UITutorialItem::Trigger::None});
}

}  // namespace

void BuildScene(engine::World& world, engine::Scene& scene) {
  // Every widget sits under the second child, "UI": their sounds are effects the help dialog mutes.
  auto root = Kit::BuildActivityRoot<Activity_4_1_3>(world, scene, kActivity);
  Activity_4_1_3& activity = root.activity;
  activity.selectorReturnDelay = 3;
  // The answer sounds play on the activity's own object.
  Kit::AddAudioSource(root.root);
  activity.okClip = root.files.Clip("ok");
  activity.wrongClip = root.files.Clip("wrong");

  // The left hand is the model and has no colliders on its pegs; the right one is the child's,
  // under which RubberCreator puts dropped bands.
  activity.handLeft = BuildHand(root.ui, "HandLeft", -1, false);
  activity.handRight = BuildHand(root.ui, "HandRight", 1, true);
  activity.tutorialItemDrop = Kit::AddTutorialHint(
      Kit::Node(root.ui, "HintDrop", {kHandX, kHandY + 250}),
      {.angle = 90, .depth = depth::kHint, .trigger = Common::Interface::UITutorialItem::Trigger::None});
  BuildPalette(root.ui, activity, root.files);

  engine::Object& check = Kit::Node(root.ui, "ButtonCheck", kCheckPosition);
  const Kit::Button checkButton = Kit::AddButton(check, {.sprite = "menu/button_check",
                                                         .depth = depth::kButton,
                                                         .enabled = false,
                                                         .clip = root.files.Clip("check")});
  auto& validate = check.AddComponent<Common::Interface::UIValidateButton>();
  validate.activity = &activity;
  validate.root = checkButton.sprite;
  activity.validateButton = validate;

  // Hung from the screen's corner, not placed from the centre, so it follows the width of the
  // screen.
  engine::Object& corner = root.Anchored(root.ui, "TopRight", Kit::at::kTopRight, {-110, -220});
  activity.counter = Kit::AddCounter(Kit::Node(corner, "Counter"), activity);
  activity.animatedText = Kit::AddAnimatedText(Kit::Node(root.ui, "FinalText", {0, 120}));
}

}  // namespace a_4_1_3

/*
 * Builds the activity's objects in code and wires the handles its logic works through. The stage
 * comes first, with the curtain, the peg and the sheep; then the three rows with their blocker and
 * hint; then the check and replay buttons. The activity object collects the handles on the way,
 * and a later step may read what an earlier one stored, as the replay button does with the
 * curtain. The rest state set here is that of dressing: curtain closed, blocker off, replay button
 * hidden.
 */
#include "activities/creative/a_7_1_1/scene.h"

#include <string>
#include <utility>

#include "activities/creative/a_7_1_1/logic/activity_7_1_1.h"
#include "activities/creative/a_7_1_1/logic/cloths.h"
#include "activities/creative/a_7_1_1/logic/curtain.h"
#include "activities/creative/a_7_1_1/logic/sheep_cloth.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_button_scale.h"
#include "engine/ui/ui_texture.h"
#include "engine/ui/ui_widget.h"
#include "framework/interface/ui_texture_animation.h"
#include "framework/interface/ui_tutorial_item.h"
#include "framework/interface/ui_validate_button.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/activity_root.h"

namespace a_7_1_1 {

namespace {

namespace Kit = Common::Kit;
using Logic::Activity_7_1_1;
using Logic::SheepCloth;

// Also the length of kRowY and kOnSheep, and the number of row ids that the activity knows.
constexpr int kRows = 3;
constexpr int kSlotsPerRow = 3;
constexpr int kDanceFrames = 6;
// With six frames at 6 a second, one pass of the dance lasts 1 s.
constexpr int kDanceFps = 6;
constexpr int kDancePasses = 4;

namespace depth {
constexpr int kStage = 0;
// Below the sheep: the curtain moves behind it and does not cover it.
constexpr int kCurtain = 2;
constexpr int kPeg = 4;
constexpr int kSheep = 10;
constexpr int kSheepCloth = 12;
constexpr int kSlot = 20;
constexpr int kPiece = 22;
constexpr int kMarker = 24;
constexpr int kButton = 30;
// Above the slots and the arrows, so that it covers both, but below the hint.
constexpr int kBlocker = 35;
constexpr int kHint = 40;
}  // namespace depth

constexpr engine::Vec2 kStageCentre{-400, -10};
constexpr engine::Vec2 kStageSize{640, 800};
// -400 - 640 / 2 = -720, the edge the curtain is gathered to.
constexpr float kStageLeft = kStageCentre.x - kStageSize.x / 2;
// The closed curtain reaches from -720 to -80, so the peg stands 30 inside its right edge.
constexpr engine::Vec2 kPegClosed{-110, -10};
// x is -680, within the 64 units (-720 to -656) that the gathered curtain still takes.
constexpr engine::Vec2 kPegOpen{kStageLeft + 40, -10};
constexpr engine::Vec2 kSheepCentre{-400, -110};
constexpr engine::Vec2 kSheepSize{480, 480};
constexpr float kRowsX = 330;
constexpr float kRowY[kRows] = {250, 0, -250};
// Slots 176 wide at steps of 190 leave a gap of 14.
constexpr float kSlotSpacing = 190;
constexpr engine::Vec2 kSlotSize{176, 176};
constexpr engine::Vec2 kPieceSize{150, 150};
// The outer slot ends at 190 + 88 = 278 from the row's centre, so the arrow's centre lies 57
// beyond it.
constexpr float kArrowOffset = 335;
constexpr engine::Vec2 kButtonPosition{330, -430};

// Where each kind sits on the sheep (from the sheep's centre) and how big.
struct Place {
  engine::Vec2 position;
  engine::Vec2 size;
};
// Indexed by row id - 1, so the order has to stay T-shirt, trousers, hat.
constexpr Place kOnSheep[kRows] = {
    {{70, -50}, {220, 220}},   // the T-shirt on the body
    {{70, -150}, {210, 160}},  // the trousers over the legs
    {{-90, 140}, {170, 170}},  // the hat on the head
};

// `row` counts from 0 here. The slot gets neither marker, row nor collider, since it only
// displays.
SheepCloth& AddSheepSlot(engine::Object& sheep, Activity_7_1_1& activity, int row, const std::string& name) {
  engine::Object& slot = Kit::Node(sheep, name, kOnSheep[row].position);
  auto& sprite = Kit::AddSprite(
      slot, {.sprite = "Cloths/shirt_1", .depth = depth::kSheepCloth, .size = kOnSheep[row].size});
  // The sprite named above is just a start value; it stays invisible until SetImage picks a piece.
  sprite.SetAlpha(0);
  auto& cloth = slot.AddComponent<SheepCloth>();
  cloth.activity = activity;
  cloth.sprite = sprite;
  // Listed with the activity as well, so that StartActivity can hide the sheep's clothes at the
  // start of a dressing.
  activity.sheepClothes.emplace_back(sprite);
  return cloth;
}

void BuildStage(engine::Object& parent, Activity_7_1_1& activity, Kit::SceneFiles& files) {
  Kit::AddSprite(Kit::Node(parent, "Stage", kStageCentre),
                 {.sprite = "Stage/back", .depth = depth::kStage, .size = kStageSize});
  // The node stands on the stage's left edge and the pivot is Left, so scaling x gathers the
  // curtain to that side. With a centred pivot it would shrink to the middle.
  engine::Object& curtainObject = Kit::Node(parent, "Curtain", {kStageLeft, kStageCentre.y});
  auto& cloth = Kit::AddSprite(curtainObject,
                               {.sprite = "Stage/curtain", .depth = depth::kCurtain, .size = kStageSize});
  cloth.pivot = engine::UIWidget::Pivot::Left;
  Kit::AddAudioSource(curtainObject);
  auto& curtain = curtainObject.AddComponent<Logic::Curtain>();
  curtain.curtainTransform = curtainObject;
  curtain.activity = activity;
  // Dereferenced without a check: the audio source has to be added before this line.
  curtain.curtainSound = *curtainObject.GetComponent<engine::AudioSource>();

  // An empty node that just marks the open place. It shares its parent with the peg because
  // Peg::MovePeg copies its local position.
  engine::Object& pegOpen = Kit::Node(parent, "PegOpen", kPegOpen);
  engine::Object& pegObject = Kit::Node(parent, "Peg", kPegClosed);
  Kit::AddSprite(pegObject, {.sprite = "Stage/peg", .depth = depth::kPeg});
  auto& peg = pegObject.AddComponent<Logic::Peg>();
  peg.peg01Transform = pegOpen;
  curtain.peg = peg;

  // The sheep with its three slots, dancing when the curtain is open.
  engine::Object& sheepObject = Kit::Node(parent, "Sheep", kSheepCentre);
  Common::Interface::UITextureAnimation::TextureList frames;
  for (int frame = 1; frame <= kDanceFrames; ++frame) {
    // The name has a fixed 0 before the number, which fits frames 1 to 9.
    frames.push_back(files.Picture("sheep/dance_0" + std::to_string(frame) + ".png"));
  }
  // Shows the first frame until the dance runs; it must be read before `frames` is moved into the
  // animation below.
  auto& widget = Kit::AddTexture(
      sheepObject, {.texture = frames.front().lock(), .depth = depth::kSheep, .size = kSheepSize});
  auto& dance = sheepObject.AddComponent<Common::Interface::UITextureAnimation>();
  dance.target = widget;
  dance.textures = std::move(frames);
  dance.fps = kDanceFps;
  dance.loop = true;
  dance.loopCount = kDancePasses;
  dance.snap = false;
  dance.restartOnEnd = true;
  curtain.sheepWithCloths = dance;
  auto& sheep = sheepObject.AddComponent<Logic::CurtainSheep>();
  // Drawn in this order, the hat over the shirt over the trousers.
  sheep.pants = AddSheepSlot(sheepObject, activity, 1, "Pants");
  sheep.tshirt = AddSheepSlot(sheepObject, activity, 0, "Tshirt");
  sheep.hat = AddSheepSlot(sheepObject, activity, 2, "Hat");
  activity.curtainSheep = sheep;
  activity.curtain = curtain;
}

void BuildRows(engine::Object& parent, Activity_7_1_1& activity, Kit::SceneFiles& files) {
  const auto arrowClip = files.SharedClip("audios/pop");
  const auto pieceClip = files.SharedClip("audios/pick");
  std::vector<engine::Handle<engine::Object>> slots;
  for (int r = 0; r < kRows; ++r) {
    engine::Object& rowObject = Kit::Node(parent, "Row" + std::to_string(r + 1), {kRowsX, kRowY[r]});
    // ChangeClothsAlpha looks for this widget on the row's own object to dim the row.
    rowObject.AddComponent<engine::UIWidget>();
    auto& row = rowObject.AddComponent<Logic::Cloths>();
    row.activity = activity;
    // The id chooses both the range and the sheep's slot, so it has to run from 1 to 3 in the
    // order T-shirt, trousers, hat.
    row.id = r + 1;
    row.arrowSound = Kit::AddAudioSource(rowObject, {.clip = arrowClip});
    for (int s = 0; s < kSlotsPerRow; ++s) {
      // Centres the slots on the row: s = 0, 1, 2 gives x = -190, 0, 190.
      const float x = (static_cast<float>(s) - (kSlotsPerRow - 1) / 2.f) * kSlotSpacing;
      engine::Object& slot = Kit::Node(rowObject, "Slot" + std::to_string(s + 1), {x, 0});
      Kit::AddSprite(slot, {.sprite = "selector/tile/background", .depth = depth::kSlot, .size = kSlotSize});
      engine::Object& marker = Kit::Node(slot, "Selection");
      Kit::AddSprite(marker, {.sprite = "selector/tile/border",
                              .depth = depth::kMarker,
                              .size = kSlotSize,
                              .color = {0.3f, 0.75f, 0.35f, 1}});
      // Off means not worn: SheepCloth::Selected reads this very flag.
      marker.SetActive(false);
      auto& piece = Kit::AddSprite(Kit::Node(slot, "Piece"),
                                   {.sprite = "Cloths/shirt_1", .depth = depth::kPiece, .size = kPieceSize});
      // The collider and the audio source go on the slot itself, where SheepCloth looks them up.
      Kit::AddBoxCollider(slot, {.size = kSlotSize});
      Kit::AddAudioSource(slot, {.clip = pieceClip});
      slot.AddComponent<engine::UIButtonScale>().pressed = {1.05f, 1.05f, 1.f};
      auto& cloth = slot.AddComponent<SheepCloth>();
      cloth.activity = activity;
      cloth.sprite = piece;
      cloth.selection = marker;
      cloth.cloths = row;
      // The order of adding is the order in which Cloths::Fill hands out positions; the first slot
      // on the left leads the row.
      row.sheepCloths.emplace_back(cloth);
      slots.emplace_back(slot);
    }
    for (const bool next : {false, true}) {
      engine::Object& arrow = Kit::Node(rowObject, next ? "ButtonNext" : "ButtonPrevious",
                                        {next ? kArrowOffset : -kArrowOffset, 0});
      Kit::AddButton(arrow,
                     {.sprite = next ? "menu/arrow_right" : "menu/arrow_left", .depth = depth::kButton});
      (next ? row.nextButton : row.previousButton) = arrow;
    }
    activity.allCloths.emplace_back(row);
  }

  // Over the rows while the curtain is open: they take no taps.
  engine::Object& blocker = Kit::Node(parent, "ClothsPanel", {kRowsX, 0});
  auto& cover = blocker.AddComponent<engine::UIWidget>();
  // Centred on the rows, it spans x -50 to 710 and y -380 to 380. That takes in the arrows'
  // centres at -5 and 665 and the outer slots up to y 338, while the buttons' centre at y -430
  // stays outside.
  cover.SetDimensions(760, 760);
  cover.SetDepth(depth::kBlocker);
  cover.SetAlpha(0.01f);
  Kit::AddBoxCollider(blocker, {.size = {760, 760}});
  // Off while dressing; Validate turns it on and StartActivity off again.
  blocker.SetActive(false);
  activity.clothsPanel = blocker;

  // Above the first T-shirt, pointing down at it; the first piece tapped dismisses it.
  engine::Object& hint = Kit::Node(parent, "Hint", {kRowsX - kSlotSpacing, kRowY[0] + 130});
  hint.transform().SetLocalEulerAngles({0, 0, 90});
  Kit::AddSprite(hint, {.sprite = Common::Interface::UITutorialItem::kArrowSprite, .depth = depth::kHint});
  auto& item = hint.AddComponent<Common::Interface::UITutorialItem>();
  item.moveAxis = Common::Interface::UITutorialItem::Axis::Y;
  item.SetTarget(slots.front().Get());
  // Starts at 1 because slot 0 is already the main target.
  for (std::size_t i = 1; i < slots.size(); ++i) item.additionalTargets.push_back(slots[i]);
  activity.tutorialItems.emplace_back(hint);
}

void BuildButtons(engine::Object& parent, Activity_7_1_1& activity, Kit::SceneFiles& files) {
  engine::Object& checkPanel = Kit::Node(parent, "CheckPanel", kButtonPosition);
  // The widget to fade sits on the parent and the button on the child, so FadeCheckButton can fade
  // the one and disable the other.
  auto& panel = checkPanel.AddComponent<engine::UIWidget>();
  engine::Object& check = Kit::Node(checkPanel, "ButtonCheck");
  const Kit::Button checkParts = Kit::AddButton(
      check,
      {.sprite = "menu/button_check", .depth = depth::kButton, .clip = files.SharedClip("audios/click")});
  auto& validate = check.AddComponent<Common::Interface::UIValidateButton>();
  validate.activity = &activity;
  validate.root = checkParts.sprite;
  activity.validateButton = validate;
  activity.validateButtonPanel = panel;

  // Shares its place with the check: one is offered while dressing, the other once the curtain is
  // open.
  engine::Object& replayPanel = Kit::Node(parent, "ReplayPanel", kButtonPosition);
  auto& replayWidget = replayPanel.AddComponent<engine::UIWidget>();
  // Together with the disabled collider below this is the hidden state. It is set directly because
  // ShowHideReplayButton(true) would also close the curtain.
  replayWidget.SetAlpha(0);
  engine::Object& replay = Kit::Node(replayPanel, "ButtonReplay");
  const Kit::Button replayParts = Kit::AddButton(replay, {.sprite = "menu/button_start",
                                                          .depth = depth::kButton,
                                                          .enabled = false,
                                                          .clip = files.SharedClip("audios/click")});
  auto& replayButton = replay.AddComponent<Logic::ReplayButton>();
  replayButton.activity = activity;
  replayButton.replayButtonPanel = replayWidget;
  replayButton.replayButtonCollider = replayParts.collider;
  replayButton.curtain = activity.curtain;
  // The curtain and the replay button refer to each other; the link back can be made only now that
  // both exist.
  if (auto* curtain = activity.curtain.Get()) curtain->replayButton = replayButton;
}

}  // namespace

void BuildScene(engine::World& world, engine::Scene& scene) {
  // Every widget sits under the second child, "UI": their sounds are effects the help dialog mutes.
  auto root = Kit::BuildActivityRoot<Activity_7_1_1>(world, scene, kActivity);
  Activity_7_1_1& activity = root.activity;
  // BuildStage has to precede BuildButtons, which reads activity.curtain; otherwise the replay
  // button would have no curtain to close.
  BuildStage(root.ui, activity, root.files);
  BuildRows(root.ui, activity, root.files);
  BuildButtons(root.ui, activity, root.files);
}

}  // namespace a_7_1_1

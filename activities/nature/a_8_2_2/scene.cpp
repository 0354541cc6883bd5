/*
 * Builds the activity's objects at fixed positions and hands the activity its clips, number lists
 * and element handles. The activity reads the element lists by index, so the order in which they
 * are filled counts: top to bottom for the side list, left to right for each row. BuildScene only
 * prepares; the pictures are dealt later by the activity, which also decides when they appear.
 */
#include "activities/nature/a_8_2_2/scene.h"

#include <string>

#include "activities/nature/a_8_2_2/interface/element.h"
#include "activities/nature/a_8_2_2/logic/activity_8_2_2.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_button_scale.h"
#include "engine/ui/ui_widget.h"
#include "framework/interface/ui_tutorial_item.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/activity_root.h"
#include "framework/scene/activity_widgets.h"

namespace a_8_2_2 {

namespace {

namespace Kit = Common::Kit;
using Interface::Element;
using Logic::Activity_8_2_2;

// Room for the activity's kPicks bad and kPicks good pictures, 3 + 3; in a shorter row some listed
// pictures might not be dealt.
constexpr int kRowLength = 6;
// Three places for each row's bad pictures, as the activity splits the side list in half. It
// should stay even and twice kPicks.
constexpr int kSideLength = 6;

namespace depth {
constexpr int kPanel = 10;
constexpr int kPicture = 20;
constexpr int kSheep = 30;
}  // namespace depth

// Left of the middle to make room for the side list: the last picture of a row ends at -220 + 500
// + 90 = 370, and the side panel begins at 740 - 100 = 640.
constexpr float kRowsX = -220;
constexpr float kCell = 200;
constexpr float kUpY = 210;
constexpr float kDownY = -110;
// Smaller than kCell by 20, which is the gap between neighbours in a row.
constexpr engine::Vec2 kPictureSize{180, 180};
constexpr float kSideX = 740;
constexpr float kSideTop = 375;
// The picture's height of 118 and a gap of 20.
constexpr float kSideStep = 138;
constexpr engine::Vec2 kSideSize{118, 118};
// The six pictures span 5 * 138 + 118 = 808, so a height of 880 leaves 36 above and below them.
constexpr engine::Vec2 kSidePanelSize{200, 880};
// The arrow stands this far above the hint's own place, clear of the picture it points at.
constexpr float kArrowRaise = 100;
// On the same x as the rows and below them: the lower row's pictures end at -110 - 90 = -200.
constexpr engine::Vec2 kFlockPosition{-220, -390};

// The picture numbers: bad ones 1 to 12, good ones 13 to 24, never shared.
const std::vector<int> kBadUp{1, 2, 3, 4, 5, 6};
const std::vector<int> kBadDown{7, 8, 9, 10, 11, 12};
const std::vector<int> kGoodUp{13, 14, 15, 16, 17, 18};
const std::vector<int> kGoodDown{19, 20, 21, 22, 23, 24};

Element& AddElement(engine::Object& parent, const std::string& name, engine::Vec2 at, engine::Vec2 size,
                    bool clickeable) {
  engine::Object& object = Kit::Node(parent, name, at);
  auto& widget = object.AddComponent<engine::UIWidget>();
  widget.SetDimensions(static_cast<int>(size.x), static_cast<int>(size.y));
  // Side pictures get no collider at all; Element::EnableCollider passes over a missing one.
  if (clickeable) {
    Kit::AddBoxCollider(object, {.size = size});
    object.AddComponent<engine::UIButtonScale>().pressed = {1.05f, 1.05f, 1.f};
  }
  // The sprite named here only fills the place: SetPicture puts in the dealt one before the
  // element is faded in.
  auto& sprite = Kit::AddSprite(Kit::Node(object, "Picture"),
                                {.sprite = "bad/1", .depth = depth::kPicture, .size = size});
  auto& element = object.AddComponent<Element>();
  element.elementWidget = widget;
  element.sprite = sprite;
  element.clickeable = clickeable;
  return element;
}

void BuildRows(engine::Object& parent, Activity_8_2_2& activity) {
  engine::Object& rows = Kit::Node(parent, "Rows", {kRowsX, 0});
  for (int k = 0; k < kRowLength; ++k) {
    // Centres the row on its parent: k from 0 to 5 gives -500 to 500 in steps of 200. The division
    // must be in floats, since 5 / 2 in integers is 2 and would shift the row by 100.
    const float x = (static_cast<float>(k) - (kRowLength - 1) / 2.f) * kCell;
    activity.upScreenElements.emplace_back(
        &AddElement(rows, "Up" + std::to_string(k + 1), {x, kUpY}, kPictureSize, true));
  }
  for (int k = 0; k < kRowLength; ++k) {
    const float x = (static_cast<float>(k) - (kRowLength - 1) / 2.f) * kCell;
    activity.downScreenElements.emplace_back(
        &AddElement(rows, "Down" + std::to_string(k + 1), {x, kDownY}, kPictureSize, true));
  }
  // Beside the row pictures, so the activity can move it to one of them by its local position.
  engine::Object& hint = Kit::Node(rows, "Hint");
  // The arrow has a node of its own because the activity overwrites the position of the hint node;
  // the raise on the child survives that.
  engine::Object& arrow = Kit::Node(hint, "Arrow", {0, kArrowRaise});
  Kit::AddTutorialHint(arrow, {.angle = 90, .trigger = Common::Interface::UITutorialItem::Trigger::None});
  // Off until the activity shows it with the first set.
  hint.SetActive(false);
  activity.tutorialItem = hint;
}

void BuildSideList(engine::Object& parent, Activity_8_2_2& activity) {
  engine::Object& side = Kit::Node(parent, "Side", {kSideX, 0});
  // The centre of the list, where the panel goes: 375 - 5 * 138 / 2 = 30.
  const float middle = kSideTop - (kSideLength - 1) * kSideStep / 2;
  Kit::AddSprite(Kit::Node(side, "Panel", {0, middle}), {.sprite = "dialog/panel",
                                                         .depth = depth::kPanel,
                                                         .size = kSidePanelSize,
                                                         .type = engine::UISprite::Type::Sliced});
  for (int i = 0; i < kSideLength; ++i) {
    activity.sidesElements.emplace_back(&AddElement(side, "Element" + std::to_string(i + 1),
                                                    {0, kSideTop - static_cast<float>(i) * kSideStep},
                                                    kSideSize, false));
  }
}

}  // namespace

void BuildScene(engine::World& world, engine::Scene& scene) {
  auto root = Kit::BuildActivityRoot<Activity_8_2_2>(world, scene, kActivity);
  Activity_8_2_2& activity = root.activity;
  // The sounds play on the activity's own object.
  Kit::AddAudioSource(root.root);
  activity.cameraSound = root.files.Clip("camera");
  activity.ok = root.files.Clip("ok");
  activity.endOfRound = root.files.Clip("round");
  activity.wrong = root.files.Clip("wrong");
  activity.applause = root.files.Clip("applause");
  activity.badUp = kBadUp;
  activity.badDown = kBadDown;
  activity.goodUp = kGoodUp;
  activity.goodDown = kGoodDown;

  BuildSideList(root.ui, activity);
  BuildRows(root.ui, activity);
  activity.sheepLauncher = Kit::AddFlock(Kit::Node(root.ui, "Sheeps", kFlockPosition),
                                         {.picture = root.files.Picture("sheep/still.png"),
                                          .count = 3,
                                          .spacing = 190,
                                          .size = {150, 150},
                                          .depth = depth::kSheep});
  // Centred over the two rows, halfway between them: (210 - 110) / 2 = 50.
  activity.animatedText = Kit::AddAnimatedText(Kit::Node(root.ui, "EndText", {kRowsX, 50}));
}

}  // namespace a_8_2_2

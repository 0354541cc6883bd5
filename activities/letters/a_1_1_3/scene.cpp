/*
 * Builds the tablet and everything on it, and stores the parts in the activity. Picture, word,
 * speak button and arrows are all children of the tablet's object, so their positions are relative
 * to its centre and they move with it. The pager is added last and linked with the activity in
 * both directions: it asks the activity for the page count, and the activity asks it for the
 * current page.
 */
#include "activities/letters/a_1_1_3/scene.h"

#include "activities/letters/a_1_1_3/logic/activity_1_1_3.h"
#include "activities/letters/a_1_1_3/logic/tablet.h"
#include "engine/scene/world.h"
#include "framework/interface/text_case_switcher.h"
#include "framework/interface/ui_multiple_label.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/activity_root.h"
#include "framework/scene/activity_widgets.h"

namespace a_1_1_3 {

namespace {

namespace Kit = Common::Kit;
using Common::Interface::TextCaseSwitcher;
using Logic::Activity_1_1_3;

// Layout, in UI units of a 1920 × 1080 screen, origin at its centre; the header covers the top 130.
constexpr engine::Vec2 kTabletCentre{0, -40};
// Centred at y = −40, the tablet reaches up to 360, which leaves 50 units below the header's edge
// at 410.
constexpr engine::Vec2 kTabletSize{1120, 800};
constexpr engine::Vec2 kPictureCentre{0, 70};
constexpr engine::Vec2 kPictureSize{440, 440};
// The word's box, 640 wide, ends at x = 280, and the speak button, 140 wide, begins at 320.
// Widening the word by more than 80 would make them overlap.
constexpr engine::Vec2 kWordCentre{-40, -250};
constexpr engine::Vec2 kSpeakCentre{390, -250};
// Measured from the tablet's centre. The arrow's inner edge is at 720 − 85 = 635, outside the
// tablet's own edge at 560.
constexpr float kArrowX = 720;
constexpr engine::Vec2 kArrowSize{170, 170};

constexpr engine::Color kWordColour{0.16f, 0.20f, 0.42f, 1.f};

namespace depth {
constexpr int kTablet = 0;
constexpr int kPicture = 5;
constexpr int kWord = 10;
constexpr int kButton = 20;
}  // namespace depth

// Returns the object and not the button, since the pager's button fields take the object's
// address.
engine::Object& Arrow(engine::Object& parent, const char* name, float x, std::string_view sprite) {
  engine::Object& arrow = Kit::Node(parent, name, {x, 0});
  Kit::AddButton(arrow, {.sprite = sprite, .depth = depth::kButton, .size = kArrowSize});
  return arrow;
}

}  // namespace

void BuildScene(engine::World& world, engine::Scene& scene) {
  auto root = Kit::BuildActivityRoot<Activity_1_1_3>(world, scene, kActivity);
  Activity_1_1_3& activity = root.activity;
  // The page turn is one of the activity's own effects.
  activity.effects = Kit::AddAudioSource(Kit::Node(root.sounds, "Effects"));
  // Only stored here; the activity gives the clip to its source when the data arrives.
  activity.changeimageAudio = root.files.Clip("page");

  engine::Object& tabletObject = Kit::Node(root.ui, "Tablet", kTabletCentre);
  Kit::AddTexture(
      tabletObject,
      {.texture = root.files.Picture("tablet.png"), .depth = depth::kTablet, .size = kTabletSize});
  // Has no texture until the first page is selected.
  activity.screenImage = Kit::AddTexture(Kit::Node(tabletObject, "Picture", kPictureCentre),
                                         {.depth = depth::kPicture, .size = kPictureSize});

  // The word in capitals and in ordinary writing; the switcher shows the form of the case set at start.
  engine::Object& word = Kit::Node(tabletObject, "Word", kWordCentre);
  const Kit::LabelDef wordLabel{.fontSize = 120,
                                .width = 640,
                                .height = 150,
                                .bold = true,
                                .color = kWordColour,
                                .depth = depth::kWord};
  // The two labels overlap exactly, so the switcher must show just one of them.
  auto& upper = Kit::AddLabel(Kit::Node(word, "Upper"), wordLabel);
  auto& lower = Kit::AddLabel(Kit::Node(word, "Lower"), wordLabel);
  auto& pair = word.AddComponent<Common::Interface::UIMultipleLabel>();
  pair.labelUp = {TextCaseSwitcher::Case::Upper, upper};
  pair.labelDown = {TextCaseSwitcher::Case::Lower, lower};
  auto& switcher = word.AddComponent<TextCaseSwitcher>();
  switcher.defaultCase = TextCaseSwitcher::Case::Upper;
  switcher.targetsMultiple.emplace_back(&pair);
  activity.textImage = pair;
  activity.caseSwitcher = switcher;

  activity.locutionButton = Kit::AddLocutionButton(Kit::Node(tabletObject, "Locution", kSpeakCentre),
                                                   {.depth = depth::kButton, .size = {140, 140}});

  auto& tablet = tabletObject.AddComponent<Logic::Tablet>();
  tablet.activity = activity;
  tablet.loop = true;
  // The same distance with opposite signs puts the arrows symmetrically at x = −720 and 720.
  tablet.previousButton = &Arrow(tabletObject, "Previous", -kArrowX, "menu/arrow_left");
  tablet.nextButton = &Arrow(tabletObject, "Next", kArrowX, "menu/arrow_right");
  activity.tablet = tablet;
}

}  // namespace a_1_1_3

// Building a face, played through its scene on the fake clock: the hair styles until the first drop,
// the face fading while a part is held, six drops lighting the bulb, the bulb's two taps, the gender
// buttons wiring each face once, the hints and the sheep's beat.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "activities/body/a_5_2_3/interface/bulb.h"
#include "activities/body/a_5_2_3/interface/draggable_face_part.h"
#include "activities/body/a_5_2_3/interface/drop_panel.h"
#include "activities/body/a_5_2_3/interface/hair.h"
#include "activities/body/a_5_2_3/logic/activity_5_2_3.h"
#include "activities/body/a_5_2_3/scene.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_sprite.h"
#include "framework/interface/sheep_animation_controller.h"
#include "framework/interface/ui_tutorial_item.h"
#include "tests/activities/activity_fixture.h"
#include "tests/activities/drag_touch.h"

namespace {

using a_5_2_3::Interface::Bulb;
using a_5_2_3::Interface::DraggableFacePart;
using a_5_2_3::Interface::Hair;
using a_5_2_3::Logic::Activity_5_2_3;

constexpr const char* kFaces = "Activity_5_2_3/UI/Faces/";
// The tests place the parts in this order and keep the last, "cheeks", apart to see what the sixth
// drop changes.
constexpr std::array<const char*, 6> kParts{"eyes", "eyebrows", "nose", "mouth", "ears", "cheeks"};
// Away from every collider, in screen pixels of the fixture's 1024x768 screen.
constexpr engine::Vec2 kAside{139, 597};

// The base class is built before the members, so world already exists when touch takes it.
class A_5_2_3Face : public activity_test::ActivityTest {
 protected:
  A_5_2_3Face() : ActivityTest(a_5_2_3::kActivity, a_5_2_3::BuildScene), touch(world) {}

  // The two waits add up to 1.1 s, so 1.2 s leaves a tenth to spare and every test begins with the
  // girl's face fully shown. The sheep test counts this time into its beat.
  void Start() {
    UseShippedActivity();
    StartAlone("es");
    ASSERT_TRUE(RunUntilLoaded());
    world.Step();
    // Initialize: 0.6 s, then the cross-fade of 0.5 s.
    world.RunFor(1.2f);
  }
  // This hides the base's template of the same name, so the call has to be qualified to reach it.
  Activity_5_2_3& Activity() { return ActivityTest::Activity<Activity_5_2_3>(); }
  static std::string Face(bool girl) {
    return std::string(kFaces) + (girl ? "GirlInterface" : "BoyInterface");
  }
  engine::Object& Part(const char* name, bool girl = true) { return *Find(Face(girl) + "/Parts/" + name); }
  DraggableFacePart& Draggable(const char* name, bool girl = true) {
    return *Part(name, girl).GetComponent<DraggableFacePart>();
  }
  engine::Object& HairObject(bool girl = true) { return *Find(Face(girl) + "/Face/Hair"); }
  engine::UISprite& HairSprite(bool girl = true) {
    return *Find(Face(girl) + "/Face/Hair/Style")->GetComponent<engine::UISprite>();
  }
  float FaceAlpha(bool girl = true) {
    return Find(Face(girl) + "/Face")->GetComponent<engine::UISprite>()->alpha();
  }
  engine::Object& BulbObject() { return *Find("Activity_5_2_3/UI/Bulb"); }
  // Reads the collider alone, so it tells whether a tap can land, not which picture the bulb
  // shows.
  bool BulbTappable() { return BulbObject().GetComponent<engine::Collider2D>()->enabled(); }
  // Found by path only while active: an inactive hint or picture is reached from its owner.
  bool Shown(const Common::Interface::UITutorialItem* hint) { return hint->object().activeSelf(); }
  // The first bulb is the activity's component, the second the picture that component switches.
  // Only the picture's own active flag is read, not that of its parents.
  bool BulbShown() { return Activity().bulb.Get()->bulb.Get()->object().activeSelf(); }
  bool IconShown() { return Activity().bulb.Get()->icon.Get()->object().activeSelf(); }
  // The first hint belongs to the eyes, whichever part is pressed first.
  const Common::Interface::UITutorialItem* FirstHint(bool girl = true) {
    return Draggable("eyes", girl).TutorialItem();
  }
  const Common::Interface::UITutorialItem* DropHint(bool girl = true) {
    auto* panel = girl ? Activity().girlDropPanel.Get() : Activity().boyDropPanel.Get();
    return panel->TutorialItem();
  }
  // Drops a part on the face, beside the last so no two land on one spot.
  engine::Vec2 OnFace(bool girl = true) { return *engine::TouchPointOf(*Find(Face(girl) + "/DropArea")); }
  void Place(const char* name, bool girl = true) {
    // Six spots, 20 apart: -50, -30, -10, 10, 30, 50 from the middle, then -50 again for the
    // seventh drop. The count runs on across faces and genders and is not reset between them.
    const engine::Vec2 at = OnFace(girl) + engine::Vec2{-50 + 20 * static_cast<float>(placed++ % 6), 0};
    ASSERT_TRUE(touch.Drag(Part(name, girl), at));
    // The step lets the drop take effect before the caller reads counts or colliders.
    world.Step();
  }
  void PlaceAll(bool girl = true) {
    for (const char* name : kParts) Place(name, girl);
  }

  activity_test::DragTouch touch;
  int placed = 0;
};

TEST_F(A_5_2_3Face, TheHairCyclesThroughItsStylesAtTheirHeightsUntilAPartIsPlaced) {
  Start();
  EXPECT_EQ(HairSprite().spriteName(), "hair/girl/1");
  // A girl's 2, 5 and 8 sit 120 up, her others at 0; after 9 comes 1 again.
  const std::array<std::pair<int, float>, 9> girl{
      {{2, 120}, {3, 0}, {4, 0}, {5, 120}, {6, 0}, {7, 0}, {8, 120}, {9, 0}, {1, 0}}};
  // The hair begins at style 1, so each row is what one more tap must give, and the ninth tap
  // closes the circle.
  for (const auto& [style, height] : girl) {
    Tap(Face(true) + "/Face/Hair");
    EXPECT_EQ(HairSprite().spriteName(), "hair/girl/" + std::to_string(style));
    EXPECT_FLOAT_EQ(HairSprite().transform().localPosition().y, height) << "style " << style;
  }
  Tap(Face(true) + "/Face/Hair");
  Place("nose");
  world.RunFor(0.6f);
  EXPECT_TRUE(Activity().Started());
  const std::string before = HairSprite().spriteName();
  // The handler is called directly: a tap that changes nothing could also mean that the touch
  // never arrived, while this shows that the hair itself refuses.
  Activity().girlHair.Get()->OnClick();
  EXPECT_EQ(HairSprite().spriteName(), before) << "the hair stays once a part is placed";

  // A boy's 3, 6 and 9 sit at 70, his others at 90; a new face lets the hair change again.
  Tap("Activity_5_2_3/UI/Children/Boy");
  world.RunFor(1.2f);
  EXPECT_FALSE(Activity().Started());
  // The boy's hair begins at its own style 1, untouched by the girl's taps. Three taps are enough
  // to meet both heights.
  const std::array<std::pair<int, float>, 3> boy{{{2, 90}, {3, 70}, {4, 90}}};
  for (const auto& [style, height] : boy) {
    Tap(Face(false) + "/Face/Hair");
    EXPECT_EQ(HairSprite(false).spriteName(), "hair/boy/" + std::to_string(style));
    EXPECT_FLOAT_EQ(HairSprite(false).transform().localPosition().y, height);
  }
}

TEST_F(A_5_2_3Face, AHeldPartHidesTheFaceAndThePlacedPartsAndAPlacedPartStays) {
  Start();
  EXPECT_FLOAT_EQ(FaceAlpha(), 1);
  Place("eyes");
  DraggableFacePart& eyes = Draggable("eyes");
  EXPECT_TRUE(eyes.Placed());
  EXPECT_FALSE(Part("eyes").GetComponent<engine::Collider2D>()->enabled()) << "a placed part cannot move";
  // The count is compared again after the miss below, where it must still be 1.
  EXPECT_EQ(Activity().CurrentFaceParts(), 1);
  world.RunFor(0.6f);
  EXPECT_FLOAT_EQ(FaceAlpha(), 0) << "the face stays hidden after the drop";

  // Pressing the next part fades the placed one; a miss sends the held one home.
  const engine::Vec3 home = Draggable("mouth").DefaultPosition();
  ASSERT_TRUE(touch.Drag(Part("mouth"), kAside));
  world.RunFor(0.6f);
  EXPECT_FLOAT_EQ(eyes.widget.Get()->alpha(), 0);
  EXPECT_FALSE(Draggable("mouth").Placed());
  const engine::Vec3 at = Part("mouth").transform().localPosition();
  // The distances along x and y are added, so an offset of 0.2 in each, 0.4 in all, still counts
  // as home. The way back may end with such a small remainder.
  EXPECT_LT(std::abs(at.x - home.x) + std::abs(at.y - home.y), 0.5f);
  EXPECT_EQ(Activity().CurrentFaceParts(), 1);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(A_5_2_3Face, SixPartsLightTheBulbAndTheBulbShowsTheFaceThenStartsANewOne) {
  Start();
  EXPECT_FALSE(BulbTappable());
  // i + 1 < 6 lets i run from 0 to 4, which places five parts. The bulb must still be off then, so
  // that the sixth drop alone is seen to light it.
  for (std::size_t i = 0; i + 1 < kParts.size(); ++i) Place(kParts[i]);
  EXPECT_FALSE(BulbTappable());
  EXPECT_FALSE(Activity().Completed());
  Place(kParts.back());
  EXPECT_TRUE(BulbTappable());
  EXPECT_TRUE(Activity().Completed());

  // First tap: the finished face fades in, the icon shows instead of the bulb.
  Tap("Activity_5_2_3/UI/Bulb");
  world.RunFor(0.6f);
  EXPECT_FLOAT_EQ(FaceAlpha(), 1);
  for (const char* name : kParts) EXPECT_FLOAT_EQ(Draggable(name).widget.Get()->alpha(), 1) << name;
  EXPECT_TRUE(IconShown());
  EXPECT_FALSE(BulbShown());
  // The first tap only shows the face. The parts stay placed until the second tap sends them home.
  for (const char* name : kParts) EXPECT_TRUE(Draggable(name).Placed()) << name;

  // Second tap: every part goes home, and after 0.6 s the new face takes parts and hair taps again.
  Tap("Activity_5_2_3/UI/Bulb");
  EXPECT_FALSE(BulbTappable());
  // The two waits stand on either side of the 0.6 s. At 0.55 s the parts are already unplaced but
  // cannot be grabbed yet; at 0.65 s they can.
  world.RunFor(0.55f);
  for (const char* name : kParts) {
    EXPECT_FALSE(Draggable(name).Placed()) << name;
    EXPECT_FALSE(Part(name).GetComponent<engine::Collider2D>()->enabled()) << name;
  }
  world.RunFor(0.1f);
  for (const char* name : kParts)
    EXPECT_TRUE(Part(name).GetComponent<engine::Collider2D>()->enabled()) << name;
  EXPECT_TRUE(BulbShown());
  EXPECT_FALSE(IconShown());
  EXPECT_EQ(Activity().CurrentFaceParts(), 0);
  Tap(Face(true) + "/Face/Hair");
  // The hair was not tapped before in this test, so one tap that counts takes it from style 1 to
  // 2.
  EXPECT_EQ(HairSprite().spriteName(), "hair/girl/2");
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(A_5_2_3Face, EachGenderIsWiredOnceSoADropCountsOnce) {
  Start();
  Tap("Activity_5_2_3/UI/Children/Boy");
  // Checked before any time passes: the hidden face's hair must stop taking taps at once, not when
  // the cross-fade ends.
  EXPECT_FALSE(HairObject(true).GetComponent<engine::Collider2D>()->enabled()) << "the girl's hair is off";
  world.RunFor(1.2f);
  EXPECT_FLOAT_EQ(Activity().boyInterface.Get()->alpha(), 1);
  EXPECT_FLOAT_EQ(Activity().girlInterface.Get()->alpha(), 0);
  EXPECT_EQ(WholeAndTappable(*Find("Activity_5_2_3/UI/Children/Girl")), "");
  EXPECT_NE(WholeAndTappable(*Find("Activity_5_2_3/UI/Children/Boy")), "")
      << "the shown gender's button is dim";
  // Going back to the girl and again to the boy shows the boy's face a second time. Were its parts
  // wired again on that visit, the first drop would count 2 instead of 1, and six would be reached
  // after three drops.
  Tap("Activity_5_2_3/UI/Children/Girl");
  world.RunFor(1.2f);
  Tap("Activity_5_2_3/UI/Children/Boy");
  world.RunFor(1.2f);
  for (std::size_t i = 0; i + 1 < kParts.size(); ++i) {
    Place(kParts[i], false);
    EXPECT_EQ(Activity().CurrentFaceParts(), static_cast<int>(i) + 1);
  }
  // Five drops are in, so a count that ran ahead would show here as a bulb lit too early.
  EXPECT_FALSE(BulbTappable());
  Place(kParts.back(), false);
  EXPECT_TRUE(BulbTappable());
  EXPECT_TRUE(Activity().Completed());
}

TEST_F(A_5_2_3Face, TheDropHintShowsAtTheFirstPressOnly) {
  Start();
  const auto* eyesHint = FirstHint();
  const auto* dropHint = DropHint();
  EXPECT_TRUE(Shown(eyesHint));
  EXPECT_FALSE(Shown(dropHint));
  // The nose is pressed and held, not dragged in one go, because the drop hint is visible only
  // between press and release.
  touch.Press(*engine::TouchPointOf(Part("nose")));
  EXPECT_FALSE(Shown(eyesHint)) << "any press takes the first part's hint away";
  EXPECT_TRUE(Shown(dropHint));
  // The release lands on the face, so the nose is placed and the next press is truly a later one.
  touch.Release(OnFace());
  EXPECT_FALSE(Shown(dropHint));
  ASSERT_TRUE(touch.Drag(Part("mouth"), kAside));
  EXPECT_FALSE(Shown(dropHint)) << "later presses show no hint";

  // A new face keeps both hints away.
  Tap("Activity_5_2_3/UI/Children/Boy");
  world.RunFor(1.2f);
  // The boy has hint objects of his own, so their absence shows that the activity remembers the
  // hints across faces, not just that the girl's were switched off.
  EXPECT_FALSE(Shown(FirstHint(false)));
  touch.Press(*engine::TouchPointOf(Part("nose", false)));
  EXPECT_FALSE(Shown(DropHint(false)));
  touch.Release(OnFace(false));
}

TEST_F(A_5_2_3Face, TheSheepHopsEveryFourSeconds) {
  Start();
  auto& sheep = *Activity().sheep.Get();
  // Started with the activity, 1.2 s ago.
  world.RunFor(2.7f);
  EXPECT_FALSE(sheep.IsPlaying(0));
  world.RunFor(0.2f);
  EXPECT_TRUE(sheep.IsPlaying(0));
  world.RunFor(1.5f);
  EXPECT_FALSE(sheep.IsPlaying(0));
  world.RunFor(2.5f);
  EXPECT_TRUE(sheep.IsPlaying(0));
}

TEST_F(A_5_2_3Face, EveryPartAndButtonIsWholeAndTappableOnEveryScreen) {
  Start();
  // The girl's face is showing, so her parts and hair are checked along with the boy's button, the
  // one that can be tapped now. The step after each change of screen lets the layout follow before
  // anything is measured.
  for (const ScreenShape shape : kScreenShapes) {
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    SetScreen(shape);
    world.Step();
    for (const char* name : kParts) EXPECT_EQ(WholeAndTappable(Part(name)), "") << name;
    EXPECT_EQ(WholeAndTappable(*Find("Activity_5_2_3/UI/Children/Boy")), "");
    EXPECT_EQ(WholeAndTappable(HairObject()), "");
  }
}

}  // namespace

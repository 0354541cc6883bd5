// Characters and shadows, played through its scene: the wait for the instructions, the deal, the
// drops on the right and the wrong shadow, the closing sequence on the fake clock and the new deal.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "activities/body/a_5_1_3/interface/character.h"
#include "activities/body/a_5_1_3/interface/colour_character.h"
#include "activities/body/a_5_1_3/interface/draggable_character.h"
#include "activities/body/a_5_1_3/logic/activity_5_1_3.h"
#include "activities/body/a_5_1_3/scene.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider2d.h"
#include "engine/random/random.h"
#include "engine/ui/ui_sprite.h"
#include "framework/interface/ui_texture_animation.h"
#include "tests/activities/activity_fixture.h"
#include "tests/activities/drag_touch.h"

namespace {

using a_5_1_3::Interface::Character;
using a_5_1_3::Interface::ColourCharacter;
using a_5_1_3::Interface::DraggableCharacter;
using a_5_1_3::Logic::Activity_5_1_3;

constexpr const char* kRoot = "Activity_5_1_3/UI/";
// The instructions show 2.5 s and fade in 0.5 s.
constexpr float kPanelGone = 3.1f;

class ShadowsTest : public activity_test::ActivityTest {
 protected:
  ShadowsTest() : ActivityTest(a_5_1_3::kActivity, a_5_1_3::BuildScene), touch(world) {}

  // The seed is set before the scene is started, so the deal that follows is the same on each run.
  // With waitPanel false the test begins while the instructions are still up.
  void Start(unsigned seed = 1, bool waitPanel = true) {
    engine::random::Seed(seed);
    UseShippedActivity();
    StartAlone("es");
    ASSERT_TRUE(RunUntilLoaded());
    world.Step();
    // 2.5 s shown and 0.5 s of fade make 3.0 s; the remaining 0.1 s makes sure that dragging has
    // opened.
    if (waitPanel) world.RunFor(kPanelGone);
  }
  Activity_5_1_3& Activity() { return ActivityTest::Activity<Activity_5_1_3>(); }
  engine::Object& Colour(int n) {
    return *Find(std::string(kRoot) + "Characters/Character" + std::to_string(n));
  }
  DraggableCharacter& Draggable(int n) { return *Colour(n).GetComponent<DraggableCharacter>(); }
  ColourCharacter& Coloured(int n) { return *Colour(n).GetComponent<ColourCharacter>(); }
  // The copy is a separate object owned by the coloured character's component. It appears in the
  // home slot once the character has been matched.
  engine::Object& Copy(int n) { return Coloured(n).copy.Get()->object(); }
  bool HintShown(Character& character) { return character.TutorialItem()->object().activeSelf(); }
  // The shadow holding identifier `n`, active or not.
  engine::Object& ShadowOf(int n) {
    // The shadows are shuffled, so one is found by its identifier and never by its position in the
    // list. An inactive shadow is still returned, which lets a test check that a matched one has
    // vanished.
    for (const auto& handle : Activity().DropCharacters()) {
      if (handle.Get()->Identifier() == n) return handle.Get()->object();
    }
    // ADD_FAILURE marks the test as failed without leaving the function, which must still return a
    // reference; the parent of the shadows serves for that.
    ADD_FAILURE() << "no shadow " << n;
    return *Find(std::string(kRoot) + "Shades");
  }
  static bool Near(engine::Vec3 a, engine::Vec3 b) {
    // Compares x and y within half a unit and leaves z out.
    return std::abs(a.x - b.x) < 0.5f && std::abs(a.y - b.y) < 0.5f;
  }
  // Keeps the order of DropCharacters, so two results differ when the same nine shadows are dealt
  // in another order.
  std::vector<int> ShadowIds() {
    std::vector<int> ids;
    for (const auto& handle : Activity().DropCharacters()) ids.push_back(handle.Get()->Identifier());
    return ids;
  }
  void PlaceAll() {
    // A drag that fails ends this loop but not the calling test. Each shadow is looked up just
    // before its drag, whatever place the deal gave it.
    for (int n = 1; n <= 9; ++n) ASSERT_TRUE(touch.Drag(Colour(n), ShadowOf(n)));
  }

  activity_test::DragTouch touch;
};

TEST_F(ShadowsTest, NothingMovesUntilTheInstructionsHaveFaded) {
  Start(1, false);
  const engine::Vec3 home = Colour(1).transform().localPosition();
  EXPECT_FALSE(Activity().CanDrag());
  EXPECT_FALSE(HintShown(Coloured(1)));
  // Drag reports true here although the character must not move, so its result says nothing about
  // where the character ends up; the position is checked separately.
  ASSERT_TRUE(touch.Drag(Colour(1), engine::Vec2{100, 100}));
  world.RunFor(0.6f);
  EXPECT_TRUE(Near(Colour(1).transform().localPosition(), home)) << "a drag before the fade moves nothing";

  // Play opens once the panel is fully transparent, never before.
  const auto* panel = Find(std::string(kRoot) + "Instructions")->GetComponent<engine::UISprite>();
  // The condition runs again and again until play opens, so the panel's alpha is read at the very
  // moment CanDrag is first seen to be true. A check after the wait could not tell whether play
  // had opened too early.
  ASSERT_TRUE(RunUntil([&] {
    if (Activity().CanDrag()) {
      EXPECT_LE(panel->finalAlpha(), 0.f);
    }
    return Activity().CanDrag();
  }));
  EXPECT_TRUE(Colour(1).GetComponent<engine::Collider2D>()->enabled());
  EXPECT_TRUE(HintShown(Coloured(1)));
  EXPECT_TRUE(HintShown(*ShadowOf(1).GetComponent<Character>()));
}

// Adds a seed to the fixture, so the same checks run over several different deals.
class ShadowDealTest : public ShadowsTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(ShadowDealTest, EveryShadowAndEveryHomeSlotIsUsedOnce) {
  Start(GetParam());
  // Sorting removes the deal's order. Comparing with 1 to 9 then catches a missing identifier as
  // well as a repeated one.
  std::vector<int> ids = ShadowIds();
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  std::set<std::pair<int, int>> homes;
  for (int n = 1; n <= 9; ++n) {
    const engine::Vec3 at = Draggable(n).DefaultPosition();
    EXPECT_TRUE(Near(Colour(n).transform().localPosition(), at));
    // Rounded to whole units so that float noise cannot make one slot look like two. The set drops
    // duplicates, so two characters sharing a slot would leave 8 entries.
    homes.insert({static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y))});
  }
  EXPECT_EQ(homes.size(), 9u) << "no two characters share a home slot";
  // TutorialDropPos is an index into the shuffled list, and it must lead to shadow 1 wherever the
  // deal has put it, because that shadow carries the first hint.
  EXPECT_EQ(
      Activity().DropCharacters()[static_cast<std::size_t>(Activity().TutorialDropPos())].Get()->Identifier(),
      1);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Seeds, ShadowDealTest, ::testing::Values(1u, 2u, 3u, 4u));

TEST_F(ShadowsTest, AWrongShadowSendsTheCharacterHomeAndARightOneKeepsIt) {
  Start();
  DraggableCharacter& first = Draggable(1);
  const engine::Vec3 home = first.DefaultPosition();
  // Takes away the sounds started so far, so each later comparison sees only those of the drop
  // just made.
  TakeStarted();

  ASSERT_TRUE(touch.Drag(Colour(1), ShadowOf(2)));
  EXPECT_FALSE(first.Coincidence());
  // Waits out the way home before the position is compared.
  world.RunFor(0.55f);
  EXPECT_TRUE(Near(Colour(1).transform().localPosition(), home));
  EXPECT_EQ(TakeStarted(), (std::vector<std::string>{"audios/wrong"}));
  EXPECT_TRUE(ShadowOf(2).activeSelf()) << "the other's shadow stays";
  EXPECT_EQ(Activity().CurrentCoincidences(), 0);
  EXPECT_TRUE(Colour(1).GetComponent<engine::Collider2D>()->enabled());

  // A miss goes home too.
  ASSERT_TRUE(touch.Drag(Colour(1), engine::Vec2{960, 1000}));
  world.RunFor(0.55f);
  EXPECT_TRUE(Near(Colour(1).transform().localPosition(), home));
  EXPECT_EQ(TakeStarted(), (std::vector<std::string>{"audios/wrong"}));

  // The same character is used after two failed drops, which also shows that going home leaves it
  // playable.
  ASSERT_TRUE(touch.Drag(Colour(1), ShadowOf(1)));
  world.RunFor(0.4f);
  EXPECT_TRUE(first.Coincidence());
  EXPECT_EQ(TakeStarted(), (std::vector<std::string>{"audios/drop"}));
  EXPECT_FALSE(ShadowOf(1).activeSelf()) << "a matched shadow vanishes and cannot be hit again";
  EXPECT_TRUE(Copy(1).activeSelf());
  // After a match the copy stands in the home slot while the character itself has left it for the
  // shadow.
  EXPECT_TRUE(Near(Copy(1).transform().localPosition(), home));
  EXPECT_FALSE(Near(Colour(1).transform().localPosition(), home));
  EXPECT_EQ(Activity().CurrentCoincidences(), 1);
  EXPECT_FALSE(Colour(1).GetComponent<engine::Collider2D>()->enabled()) << "a placed character stays";
  EXPECT_FALSE(HintShown(Coloured(1)));
}

TEST_F(ShadowsTest, TheNinthDropClosesTheSetAndDealsAgain) {
  Start();
  // Kept before any drop, to be compared with the order after the second deal.
  const std::vector<int> firstDeal = ShadowIds();
  TakeStarted();
  PlaceAll();
  world.Step();
  EXPECT_EQ(Activity().CurrentCoincidences(), 9);
  EXPECT_TRUE(Find(std::string(kRoot) + "Closing")->GetComponent<engine::AudioSource>()->isPlaying());
  auto* hop = Find(std::string(kRoot) + "Characters/Character5/Hop")
                  ->GetComponent<Common::Interface::UITextureAnimation>();
  EXPECT_TRUE(hop->IsPlaying());
  // The copies shown by the nine matches must be hidden again while the characters hop.
  EXPECT_FALSE(Copy(5).activeSelf());

  // CleanScene: the clip's length, 1 s, 0.5 s and 0.5 s, then completed and a new deal.
  const float clip =
      Find(std::string(kRoot) + "Closing")->GetComponent<engine::AudioSource>()->clip()->Length();
  // Counted from the ninth drop, the sequence lasts clip + 1 + 0.5 + 0.5 = clip + 2 s. The checks
  // fall at clip + 0.05, when the hop has stopped, at clip + 1.95, when the set is still open, and
  // at clip + 2.05, when it is completed.
  world.RunFor(clip + 0.05f);
  EXPECT_FALSE(hop->IsPlaying());
  EXPECT_FALSE(Activity().Completed());
  world.RunFor(1.9f);
  EXPECT_FALSE(Activity().Completed());
  world.RunFor(0.1f);
  EXPECT_TRUE(Activity().Completed());
  // The count starts again from zero, so the next set needs nine matches of its own.
  EXPECT_EQ(Activity().CurrentCoincidences(), 0);
  for (const auto& handle : Activity().DropCharacters()) EXPECT_TRUE(handle.Get()->object().activeSelf());
  for (int n = 1; n <= 9; ++n)
    EXPECT_TRUE(Near(Colour(n).transform().localPosition(), Draggable(n).DefaultPosition()));
  // The seed is fixed at 1, so this second order is the same on each run and the comparison cannot
  // fail by chance.
  EXPECT_NE(ShadowIds(), firstDeal) << "the shadows are shuffled again";
  EXPECT_FALSE(HintShown(Coloured(1))) << "hints are the first set's";

  // The new set plays like the first.
  world.RunFor(0.6f);
  // ShadowOf searches again here, because shadow 3 may have moved with the new deal.
  ASSERT_TRUE(touch.Drag(Colour(3), ShadowOf(3)));
  world.RunFor(0.4f);
  EXPECT_EQ(Activity().CurrentCoincidences(), 1);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(ShadowsTest, EveryCharacterAndShadowIsWholeAndTappableOnEveryScreen) {
  Start();
  for (const ScreenShape shape : kScreenShapes) {
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    SetScreen(shape);
    world.Step();
    for (int n = 1; n <= 9; ++n) {
      EXPECT_EQ(WholeAndTappable(Colour(n)), "");
      EXPECT_EQ(WholeAndTappable(ShadowOf(n)), "");
    }
  }
}

}  // namespace

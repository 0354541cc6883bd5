/*
 * Plays the finding game, in which two rows each mix pictures from a bad list with pictures from a
 * good list, and the bad ones, also shown in a side list, have to be tapped away. Tests load the
 * scene, let the deal and the fade in pass, then compare rows, side list and counters with the
 * numbers the activity says it selected. A find removes the picture from its row and from the side
 * list; when all listed ones are found the next round is dealt, and the third round ends the game.
 * Loading and waiting are separate steps, so a test can look in during the fade or change the
 * lists before the first deal.
 */
#include "activities/nature/a_8_2_2/logic/activity_8_2_2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "activities/nature/a_8_2_2/interface/element.h"
#include "activities/nature/a_8_2_2/scene.h"
#include "engine/audio/audio_source.h"
#include "engine/random/random.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_sprite.h"
#include "framework/interface/ui_tutorial_item.h"
#include "tests/activities/activity_fixture.h"

namespace {

using a_8_2_2::Interface::Element;
using a_8_2_2::Logic::Activity_8_2_2;

constexpr std::string_view kRoot = "Activity_8_2_2";

bool Has(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

class FindingTest : public activity_test::ActivityTest {
 protected:
  FindingTest() : ActivityTest(a_8_2_2::kActivity, a_8_2_2::BuildScene) {}

  // Seeded before the scene is built, so the pictures and places dealt are the same on each run.
  void SetUp() override { engine::random::Seed(5); }

  // Stops as soon as loading ends, before the first deal. Tests that need tappable pictures call
  // UntilPlayable next.
  void Load(std::string_view culture = "es") {
    UseShippedActivity();
    StartAlone(culture);
    ASSERT_TRUE(RunUntilLoaded(600));
  }
  // The camera second, the fade in and the wait before taps.
  void UntilPlayable() { world.RunFor(Activity_8_2_2::kShowDelay + 1.05f); }

  Activity_8_2_2& activity() { return Activity<Activity_8_2_2>(); }
  engine::AudioSource& Source() { return *world->Find(kRoot)->GetComponent<engine::AudioSource>(); }
  // Elements in the order of their places from the activity's list, including empty ones, whose id
  // is 0.
  std::vector<Element*> Row(bool up) {
    std::vector<Element*> out;
    for (const auto& h : up ? activity().upScreenElements : activity().downScreenElements)
      out.push_back(h.Get());
    return out;
  }
  std::vector<Element*> Side() {
    std::vector<Element*> out;
    for (const auto& h : activity().sidesElements) out.push_back(h.Get());
    return out;
  }
  // The pictures to be found, upper row first and by place within a row. They are recognised by
  // number, so one already found may still be in the result.
  std::vector<Element*> Listed() {
    std::vector<Element*> out;
    for (bool up : {true, false}) {
      const std::vector<int>& bad = up ? activity().SelectedUpBad() : activity().SelectedDownBad();
      for (Element* e : Row(up)) {
        if (Has(bad, e->ElementId())) out.push_back(e);
      }
    }
    return out;
  }
  // Skips id 0, which is an empty place and not a picture that belongs. Null if the upper row has
  // no good picture.
  Element* AGoodOne() {
    for (Element* e : Row(true)) {
      if (e->ElementId() != 0 && !Has(activity().SelectedUpBad(), e->ElementId())) return e;
    }
    return nullptr;
  }
  void TapElement(const Element& e) {
    Tap(std::string(kRoot) + "/UI/Rows/" + e.object().name());
    world.Step();
  }
  float Alpha(const Element& e) { return e.elementWidget->alpha(); }
  // The hint needs both its outer object and the item inside to be active, as either one can hide
  // it. The search passes true so the item is also found while it is inactive.
  bool HintShown() {
    const auto* item =
        activity().tutorialItem->GetComponentInChildren<Common::Interface::UITutorialItem>(true);
    return activity().tutorialItem->activeSelf() && item->object().activeSelf();
  }
  void FindAll() {
    // The list is built once, before the first tap. The last find resets the counters and moves
    // the round on, and a list read again during the walk could change under it.
    for (Element* e : Listed()) {
      if (e->ColliderEnabled()) TapElement(*e);
    }
  }
};

TEST_F(FindingTest, EachRowMixesItsThreeListedPicturesWithThreeThatBelong) {
  Load();
  world.RunFor(Activity_8_2_2::kShowDelay + 0.1f);
  // Dealt and fading in, but no tap taken yet, and no hint.
  for (Element* e : Row(true)) EXPECT_FALSE(e->ColliderEnabled());
  EXPECT_FALSE(HintShown());
  // Together with the 0.1 s above this makes 1.05 s after the show delay, the same moment that
  // UntilPlayable reaches.
  world.RunFor(0.95f);
  for (bool up : {true, false}) {
    const std::vector<int>& bad = up ? activity().SelectedUpBad() : activity().SelectedDownBad();
    std::set<int> numbers;
    int listed = 0;
    for (Element* e : Row(up)) {
      numbers.insert(e->ElementId());
      EXPECT_TRUE(e->ColliderEnabled());
      EXPECT_FLOAT_EQ(Alpha(*e), 1);
      // Whether a picture is bad is decided by its number alone, and the sprite's folder has to
      // agree with that.
      const bool isBad = Has(bad, e->ElementId());
      listed += isBad ? 1 : 0;
      EXPECT_EQ(e->sprite->spriteName(), (isBad ? "bad/" : "good/") + std::to_string(e->ElementId()));
    }
    // Six different numbers on six places: no picture is repeated and no place is empty beside a
    // repeat.
    EXPECT_EQ(numbers.size(), 6u);
    EXPECT_EQ(listed, 3);
  }
  // The side list: the upper row's three, then the lower row's, none tappable.
  std::vector<int> side;
  for (Element* e : Side()) {
    side.push_back(e->ElementId());
    EXPECT_FALSE(e->ColliderEnabled());
  }
  // The comparison is of ordered lists, so the side list must follow the order of selection, upper
  // row before lower.
  std::vector<int> expected = activity().SelectedUpBad();
  expected.insert(expected.end(), activity().SelectedDownBad().begin(), activity().SelectedDownBad().end());
  EXPECT_EQ(side, expected);
  // The hint above the lower row's first listed picture.
  EXPECT_TRUE(HintShown());
  Element* first = nullptr;
  // The first by place in the row, which need not be the first in the selected list.
  for (Element* e : Row(false)) {
    if (first == nullptr && Has(activity().SelectedDownBad(), e->ElementId())) first = e;
  }
  ASSERT_NE(first, nullptr);
  const auto at = activity().tutorialItem->transform().localPosition();
  const auto target = first->object().transform().localPosition();
  EXPECT_FLOAT_EQ(at.x, target.x);
  EXPECT_FLOAT_EQ(at.y, target.y + 50);
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(FindingTest, AGoodPictureSoundsWrongAndStaysWhileAListedOneGoesFromRowAndList) {
  Load();
  UntilPlayable();
  Element* good = AGoodOne();
  TapElement(*good);
  EXPECT_EQ(Source().clip(), activity().wrong);
  EXPECT_EQ(activity().Found(), 0);
  // Long enough for a found picture to fade out, as the second half of the test shows, so full
  // alpha here means that no fade was started.
  world.RunFor(0.6f);
  EXPECT_TRUE(good->ColliderEnabled());
  EXPECT_FLOAT_EQ(Alpha(*good), 1);
  EXPECT_FALSE(HintShown());

  Element* found = Listed().front();
  const int number = found->ElementId();
  Element* listedSide = nullptr;
  // The side list repeats the number of the row's picture, which is how the two are matched.
  for (Element* e : Side()) {
    if (e->ElementId() == number) listedSide = e;
  }
  ASSERT_NE(listedSide, nullptr);
  TapElement(*found);
  EXPECT_EQ(Source().clip(), activity().ok);
  EXPECT_EQ(activity().Found(), 1);
  // The picture stops taking taps at once, while its fade is still to run.
  EXPECT_FALSE(found->ColliderEnabled());
  world.RunFor(0.6f);
  EXPECT_FLOAT_EQ(Alpha(*found), 0);
  EXPECT_FLOAT_EQ(Alpha(*listedSide), 0);
  // Tapped again where it was: nothing more is found.
  TapElement(*found);
  EXPECT_EQ(activity().Found(), 1);
}

TEST_F(FindingTest, TheSixthFindJumpsTheSheepAndDealsTheNextSetAndTheThirdEndsTheGame) {
  Load();
  UntilPlayable();
  FindAll();
  EXPECT_EQ(Source().clip(), activity().endOfRound);
  // The round number and the find counter change with the sixth find itself; the new pictures come
  // only after the hide and show delays.
  EXPECT_EQ(activity().NumberRound(), 2);
  EXPECT_EQ(activity().Found(), 0);
  for (Element* e : Row(true)) EXPECT_FALSE(e->ColliderEnabled());
  const std::vector<int> firstUp = activity().SelectedUpBad();
  // The old set has to go before the new one is shown, so the hide delay is added to the wait used
  // for the first set.
  world.RunFor(Activity_8_2_2::kHideDelay + Activity_8_2_2::kShowDelay + 1.05f);
  for (Element* e : Listed()) EXPECT_TRUE(e->ColliderEnabled());
  EXPECT_EQ(Listed().size(), 6u);
  FindAll();
  world.RunFor(Activity_8_2_2::kHideDelay + Activity_8_2_2::kShowDelay + 1.05f);
  EXPECT_EQ(activity().NumberRound(), 3);
  FindAll();
  // The last round answers with the applause in place of the end-of-round sound.
  EXPECT_EQ(Source().clip(), activity().applause);
  EXPECT_FLOAT_EQ(Source().volume(), 0.5f);
  EXPECT_EQ(activity().animatedText->Text(), "¡Lo has encontrado todo!");
  // Brackets the way back: not completed 0.1 s before the delay ends, completed 0.1 s after it,
  // with the applause stopped.
  world.RunFor(Activity_8_2_2::kBackDelay - 0.1f);
  EXPECT_FALSE(activity().Completed());
  world.RunFor(0.2f);
  EXPECT_TRUE(activity().Completed());
  EXPECT_FALSE(Source().isPlaying());
}

TEST_F(FindingTest, AShortListIsNamedAndTheSetEndsWithWhatItListed) {
  Load();
  // Two different pictures in the upper bad list, a repeated one among the good.
  activity().badUp = {1, 2, 2};
  // Changed after loading but before the deal, which is when the lists are read. Repeats count
  // once: badUp gives 1 and 2, goodUp gives 13, 14 and 15.
  activity().goodUp = {13, 13, 14, 15};
  UntilPlayable();
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors().front().find("the list badUp holds 2 different pictures, not 3"), std::string::npos)
      << Errors().front();
  // Two from the upper row and the usual three from the lower one: 2 + 3 = 5.
  EXPECT_EQ(activity().Listed(), 5);
  std::set<int> up;
  for (Element* e : Row(true)) {
    // Leaves the empty place out, so the set holds only the pictures really dealt.
    if (e->ElementId() != 0) up.insert(e->ElementId());
  }
  EXPECT_EQ(up, (std::set<int>{1, 2, 13, 14, 15}));
  // The sixth place of the upper row and of the list stay empty and untappable.
  EXPECT_EQ(Side()[2]->ElementId(), 0);
  // The round has to end after five finds; waiting for a fixed six would leave the game stuck
  // here.
  FindAll();
  EXPECT_EQ(activity().NumberRound(), 2);
}

}  // namespace

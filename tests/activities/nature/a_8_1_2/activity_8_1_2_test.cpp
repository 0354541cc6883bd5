/*
 * Plays the animal halves scene through taps and scene time. Each test writes a small config over
 * a copy of the shipped activity, starts the scene and reads the result from the activity and its
 * two halves. The tests share one numbering: with n animals, left halves have texture ids 1 to n
 * and right halves n+1 to 2n, so animal k is whole when left shows k and right shows n+k. The
 * config has to be in place before the scene starts, because the deal, the wrap of each half and
 * the completion count follow from the number of animals in it.
 */
#include "activities/nature/a_8_1_2/logic/activity_8_1_2.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "activities/nature/a_8_1_2/logic/animal_part.h"
#include "activities/nature/a_8_1_2/scene.h"
#include "engine/random/random.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_label.h"
#include "framework/interface/ui_locution_button.h"
#include "tests/activities/activity_fixture.h"

namespace {

using a_8_1_2::Logic::Activity_8_1_2;
using a_8_1_2::Logic::AnimalPart;

constexpr std::string_view kRoot = "Activity_8_1_2";

// config.xml with `count` animals named "animal<k>" and the shipped halves and names of the first.
std::string ConfigXml(int count, const std::string& animals) {
  // The same path goes under es and ca, so the culture a test starts in does not change which
  // picture or clip an id leads to.
  auto resource = [](const std::string& tag, const std::string& id, const std::string& path) {
    return "<" + tag + " id=\"" + id + "\"><path><es><![CDATA[" + path + "]]></es><ca><![CDATA[" + path +
           "]]></ca></path></" + tag + ">";
  };
  std::string textures;
  std::string audios;
  // With count 3, ids 1 to 3 are the left halves and 4 to 6 the right ones. The right file number
  // stays at 10 + k whatever the count, so id 4 loads halves/11.png: ids shift with the count,
  // files do not.
  for (int k = 1; k <= count; ++k) {
    textures += resource("texture", std::to_string(k), "halves/" + std::to_string(k) + ".png");
    textures += resource("texture", std::to_string(count + k), "halves/" + std::to_string(10 + k) + ".png");
    audios += resource("audio", std::to_string(k), "names/" + std::to_string(k));
  }
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><config><vars/><paths/><textures>" + textures +
         "</textures><audios>" + audios + "</audios><data><animals>" + animals + "</animals></data></config>";
}

// The two languages get different names, so a label in the wrong language would not match by
// accident.
std::string Animal(int id) {
  return "<animal id=\"" + std::to_string(id) + "\"><name><es><![CDATA[animal" + std::to_string(id) +
         "]]></es><ca><![CDATA[bèstia" + std::to_string(id) + "]]></ca></name></animal>";
}

std::string Animals(int count) {
  std::string out;
  for (int k = 1; k <= count; ++k) out += Animal(k);
  return out;
}

class AnimalHalvesTest : public activity_test::ActivityTest {
 protected:
  AnimalHalvesTest() : ActivityTest(a_8_1_2::kActivity, a_8_1_2::BuildScene) {}

  // Seeded before the scene is built, so the deals of a test are the same on every run.
  void SetUp() override { engine::random::Seed(11); }

  void Start(std::string_view culture = {}) {
    StartAlone(culture);
    ASSERT_TRUE(RunUntilLoaded(600));
    world.RunFor(0.1f);
  }
  // The order matters: the copy brings the shipped files, Put then replaces only the config, and
  // Start loads the result.
  void StartWith(int count, const std::string& animals) {
    CopyShippedActivity();
    Put("xmls/config.xml", ConfigXml(count, animals));
    Start();
  }

  Activity_8_1_2& activity() { return Activity<Activity_8_1_2>(); }
  // The halves are looked up through the activity on each call, so they can be used only after a
  // start.
  AnimalPart& left() { return *activity().leftAnimalPart; }
  AnimalPart& right() { return *activity().rightAnimalPart; }
  void TapLeft() { Tap(std::string(kRoot) + "/UI/LeftHalf"); }
  void TapRight() { Tap(std::string(kRoot) + "/UI/RightHalf"); }
  std::string Name() {
    return ActivityTest::Find(std::string(kRoot) + "/UI/AnimalName/Upper")
        ->GetComponent<engine::UILabel>()
        ->text();
  }
  // Turns both halves to the named animal by taps, as a child would.
  void Solve() {
    // A half returns to where it began after n taps, so n is enough to reach any picture, and the
    // bound ends the loop when taps are not taken. With n = 3 and animal 2, a left half at 3 goes
    // 3, 1, 2, and the right one stops at 3 + 2 = 5. The tap that completes the pair is the
    // success; halves that already match get no tap and so bring none.
    const int n = activity().NumberAnimals();
    for (int taps = 0; left().TextureId() != activity().Animal() && taps < n; ++taps) TapLeft();
    for (int taps = 0; right().TextureId() != n + activity().Animal() && taps < n; ++taps) TapRight();
  }
};

TEST_F(AnimalHalvesTest, TheDealtHalvesNeverBelongToOneAnimalAndCoverEveryOther) {
  StartWith(3, Animals(3));
  std::set<std::pair<int, int>> pairs;
  // Three animals give 3 * 2 = 6 mixed pairs, so 200 deals leave ample room for each to come up.
  for (int deal = 0; deal < 200; ++deal) {
    activity().SelectAnimalParts();
    const int l = left().TextureId();
    const int r = right().TextureId();
    EXPECT_GE(l, 1);
    EXPECT_LE(l, 3);
    // A right id less 3 is its animal: left 1 with right 4 would be animal 1 dealt whole.
    EXPECT_NE(l, r - 3);
    pairs.insert({l, r});
  }
  // Every pair of two different animals comes up.
  EXPECT_EQ(pairs, (std::set<std::pair<int, int>>{{1, 5}, {1, 6}, {2, 4}, {2, 6}, {3, 4}, {3, 5}}));
}

TEST_F(AnimalHalvesTest, EachHalfCyclesThroughItsOwnSideOnly) {
  StartWith(3, Animals(3));
  struct Case {
    bool leftHalf;
    int from;
    int to;
  };
  // The last picture of each side wraps to the first of the same side: 3 goes to 1, and 6 goes to
  // 4 rather than on to 7 or back to 1.
  const Case cases[] = {{true, 1, 2},  {true, 2, 3},  {true, 3, 1},
                        {false, 4, 5}, {false, 5, 6}, {false, 6, 4}};
  for (const Case& c : cases) {
    AnimalPart& part = c.leftHalf ? left() : right();
    part.SetTextureId(c.from);
    part.NextAnimalPart();
    EXPECT_EQ(part.TextureId(), c.to) << (c.leftHalf ? "left " : "right ") << c.from;
    // The id and the drawn picture are separate state, so both have to move on together.
    EXPECT_EQ(part.TextureImage()->mainTexture(), activity().Texture(std::to_string(c.to)));
  }
}

TEST_F(AnimalHalvesTest, APairOfAnotherAnimalCountsForNothing) {
  StartWith(3, Animals(3));
  ASSERT_EQ(activity().Animal(), 1);
  // Setting the ids directly is not a tap, which is why the hint is still there afterwards. Left 2
  // with right 4 is one tap away from a whole animal 2, since 4 turns to 5 = 3 + 2.
  left().SetTextureId(2);
  right().SetTextureId(4);
  EXPECT_TRUE(activity().tutorialItem->activeSelf());
  TapRight();  // the right half turns to animal 2: a whole cerdo, but the vaca is named
  // The first tap on a half takes the hint away.
  EXPECT_FALSE(activity().tutorialItem->activeSelf());
  EXPECT_EQ(right().TextureId(), 5);
  EXPECT_TRUE(left().ColliderEnabled());
  // A first success would bring this counter to 2, so 1 means the pair was not counted.
  EXPECT_EQ(activity().CorrectAnimals(), 1);
  // Waits past the delay in case a move to the next animal had been scheduled by the tap.
  world.RunFor(Activity_8_1_2::kNextAnimalDelay + 0.5f);
  EXPECT_EQ(activity().Animal(), 1);
  EXPECT_FALSE(activity().Completed());
}

TEST_F(AnimalHalvesTest, ASuccessHoldsTheHalvesForThreeSecondsAndEveryNthCompletes) {
  StartWith(3, Animals(3));
  auto& speak = *activity().locutionButtonAudio->object().GetComponent<Common::Interface::UILocutionButton>();
  // Six successes are two rounds of three. The animal that follows is success % 3 + 1, so
  // successes 1, 2 and 3 lead to animals 2, 3 and 1.
  for (int success = 1; success <= 6; ++success) {
    SCOPED_TRACE(success);
    Solve();
    EXPECT_FALSE(left().ColliderEnabled());
    EXPECT_FALSE(right().ColliderEnabled());
    EXPECT_FALSE(speak.IsEnabled());
    EXPECT_TRUE(activity().farmerSheep->IsPlaying());
    // Completion comes with the third success itself, before the delay runs, and holds through the
    // second round.
    EXPECT_EQ(activity().Completed(), success >= 3);
    // The two waits bracket the delay: still blocked 0.1 s before its end, free again 0.1 s after
    // it.
    world.RunFor(Activity_8_1_2::kNextAnimalDelay - 0.1f);
    EXPECT_FALSE(left().ColliderEnabled());
    world.RunFor(0.2f);
    EXPECT_TRUE(left().ColliderEnabled());
    EXPECT_TRUE(right().ColliderEnabled());
    EXPECT_TRUE(speak.IsEnabled());
    EXPECT_EQ(activity().Animal(), success % 3 + 1);
    EXPECT_EQ(activity().CorrectAnimals(), success % 3 + 1);
  }
}

TEST_F(AnimalHalvesTest, OneAnimalAloneIsPlayableWithAWarning) {
  StartWith(1, Animals(1));
  // Two different animals cannot be dealt from one, so this config is reported as a warning and
  // the game still runs.
  EXPECT_EQ(Warnings().size(), 1u);
  EXPECT_NE(Warnings().front().find("has one animal"), std::string::npos) << Warnings().front();
  // Its halves come matched; a tap turns each back to the one animal, a success every time.
  EXPECT_EQ(left().TextureId(), 1);
  EXPECT_EQ(right().TextureId(), 2);
  // The left side has one picture, so the tap goes from 1 back to 1 and the pair 1 and 2 is whole.
  // With one animal, one success is already the full round.
  TapLeft();
  EXPECT_TRUE(activity().Completed());
  EXPECT_FALSE(left().ColliderEnabled());
}

TEST_F(AnimalHalvesTest, NoAnimalIsRefusedAndNothingIsShown) {
  // Loading still has to finish with an empty list, as Start asserts it; the refusal shows as a
  // logged error and not as a load that never ends.
  StartWith(0, "");
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors().front().find("has no <animal> under <data><animals>"), std::string::npos)
      << Errors().front();
  EXPECT_FALSE(activity().tutorialItem->activeSelf());
}

TEST_F(AnimalHalvesTest, AnIdGivenTwiceIsRefused) {
  // There are three entries, matching the textures, but id 3 is absent because 2 is repeated. The
  // single error expected is the one about the repeated id.
  StartWith(3, Animal(1) + Animal(2) + Animal(2));
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors().front().find("has 2 <animal> of id 2"), std::string::npos) << Errors().front();
}

}  // namespace

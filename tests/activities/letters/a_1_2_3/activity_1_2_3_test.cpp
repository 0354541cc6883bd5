// Listen and pick: a round's pictures and question, the pictures closed until the question is asked,
// the timing of a wrong and a right tap, the last round's end, the first round's hints, the data it
// refuses, and the shipped rounds in both languages.

#include "activities/letters/a_1_2_3/logic/activity_1_2_3.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "activities/letters/a_1_2_3/logic/image_item.h"
#include "activities/letters/a_1_2_3/scene.h"
#include "engine/random/random.h"
#include "engine/scene/object.h"
#include "framework/logic/activity_controller.h"
#include "tests/activities/activity_fixture.h"

namespace {

using a_1_2_3::Logic::Activity_1_2_3;
using a_1_2_3::Logic::ImageItem;

// Drives the activity as a child would: Start brings up the first round, Ask presses the speak
// button, and Tap presses a picture or a path. The helpers look the pictures up again at every
// call, so right() and wrong() follow the round on screen. Time passes in the world while RunFor
// or RunUntil runs, so checks made straight after a tap see the state before any animation has
// moved on.
class ListenAndPickTest : public activity_test::ActivityTest {
 protected:
  ListenAndPickTest() : ActivityTest(a_1_2_3::kActivity, a_1_2_3::BuildScene) {}

  // A fixed seed, set before a test body builds the scene, makes whatever the activity draws from
  // engine::random repeat from run to run.
  void SetUp() override { engine::random::Seed(3); }

  // The shipped folder, until the first round has faded in.
  void Start(std::string_view culture = "es") {
    // ASSERT_TRUE can only stand in a function returning void, so Start returns nothing and tests
    // reach the result through activity().
    UseShippedActivity();
    StartAlone(culture);
    // The index runs one ahead of the round on screen: it is 2 while round 1 shows, so passing 1
    // means that the first pictures are dealt.
    ASSERT_TRUE(RunUntil([this] { return Activity<Activity_1_2_3>().CurrentGroupIndex() > 1; }));
    world.RunFor(0.55f);
  }

  Activity_1_2_3& activity() { return Activity<Activity_1_2_3>(); }
  // The pointers own nothing and are good for the current scene only. Tests fetch them again
  // instead of keeping the list across rounds.
  std::vector<ImageItem*> items() {
    std::vector<ImageItem*> out;
    for (const auto& handle : activity().items) out.push_back(handle.Get());
    return out;
  }
  // The right picture is found by id, not by its place in the row. With no match the test is
  // marked as failed without being stopped, and the first picture is returned just to give the
  // reference something to bind to.
  ImageItem& right() {
    for (ImageItem* item : items()) {
      if (item->Id() == activity().CurrentGroupCorrectId()) return *item;
    }
    ADD_FAILURE() << "no right picture";
    return *items().front();
  }
  // Takes the first picture in list order whose id is not the right one. In round 1 the right id
  // is 1, so this gives 2, 3 or 4, whichever comes first.
  ImageItem& wrong() {
    for (ImageItem* item : items()) {
      if (item->Id() != activity().CurrentGroupCorrectId()) return *item;
    }
    ADD_FAILURE() << "no wrong picture";
    return *items().front();
  }
  // std::all_of is true for an empty list, and so is std::none_of below. That there are pictures
  // at all is shown by Shown() and right(), not by these two.
  bool AllEnabled() {
    const std::vector<ImageItem*> all = items();
    return std::all_of(all.begin(), all.end(), [](ImageItem* item) { return item->IsEnabled(); });
  }
  bool NoneEnabled() {
    const std::vector<ImageItem*> all = items();
    return std::none_of(all.begin(), all.end(), [](ImageItem* item) { return item->IsEnabled(); });
  }
  // A set forgets the order of the row, so tests can compare which pictures are shown wherever
  // they stand. Two pictures with one id would leave fewer than four entries.
  std::set<int> Shown() {
    std::set<int> out;
    for (ImageItem* item : items()) out.insert(item->Id());
    return out;
  }
  void Ask() { Tap("Activity_1_2_3/UI/Locution"); }
  // The qualified name picks the base class's Tap. Declaring a Tap here hides the inherited ones,
  // which is why the string form is passed on below as well.
  void Tap(ImageItem& item) { ActivityTest::Tap(item.object().Path()); }
  void Tap(const std::string& path) { ActivityTest::Tap(path); }
  // The tests expect animation 0 after a right picture and 1 after a wrong one.
  bool SheepPlays(int animation) { return activity().sheepController->IsPlaying(animation); }
  // The round on screen.
  int Round() { return activity().CurrentGroupIndex() - 1; }
  // Answers the rounds from the one on screen to `last` (right at once, after asking), until the next
  // one takes taps.
  void AnswerThrough(int last) {
    // Round() is read again on each pass because RunFor moves the activity on. AnswerThrough(4)
    // from round 1 makes four passes and stops with round 5 on screen, unanswered.
    while (Round() <= last) {
      const int round = Round();
      Ask();
      Tap(right());
      // After the last round the index stays at 6, so Round() stays at 5 and the loop condition
      // would hold for ever with last equal to 5.
      if (round == activity().groupCount) return;
      // The next round is dealt by about 2 s after the right tap and then fades in. 2.55 s covers
      // both.
      world.RunFor(2.55f);
    }
  }
};

TEST_F(ListenAndPickTest, EachRoundShowsItsFourPicturesAsksItsQuestionAndCountsItself) {
  Start();
  struct Round {
    std::set<int> pictures;
    std::string question;
  };
  // Round k holds the ids 4(k - 1) + 1 to 4k, so round 3 has 9 to 12, and its question clip is
  // named by the round number.
  const Round rounds[] = {{{1, 2, 3, 4}, "1"},
                          {{5, 6, 7, 8}, "2"},
                          {{9, 10, 11, 12}, "3"},
                          {{13, 14, 15, 16}, "4"},
                          {{17, 18, 19, 20}, "5"}};
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    const Round& round = rounds[k - 1];
    EXPECT_EQ(Shown(), round.pictures);
    EXPECT_EQ(activity().locutionButton->Clip(), activity().Audio(round.question));
    EXPECT_EQ(activity().counter->GetValue(), k);
    // The speak button blinks from the second round on.
    EXPECT_EQ(activity().locutionButton->IsBlinking(), k > 1);
    // The places are reused from round to round, so each must have taken the texture of the id it
    // now carries.
    for (ImageItem* item : items()) {
      EXPECT_EQ(item->texture->mainTexture(), activity().Texture(std::to_string(item->Id())));
    }
    // Round 5 is looked at but not answered, since a right answer there would end the activity.
    if (k < 5) AnswerThrough(k);
  }
}

TEST_F(ListenAndPickTest, ThePicturesTakeTapsOnlyOnceTheQuestionIsAsked) {
  Start();
  EXPECT_TRUE(NoneEnabled());
  Ask();
  EXPECT_TRUE(AllEnabled());
  // After the right answer the button has no question: pressing it opens nothing.
  Tap(right());
  EXPECT_EQ(activity().locutionButton->Clip(), nullptr);
  Ask();
  EXPECT_TRUE(NoneEnabled());
  // The wait carries the test into round 2, past its fade, so closed pictures there are due to the
  // unasked question and not to the change of round.
  world.RunFor(2.55f);
  EXPECT_TRUE(NoneEnabled()) << "the next round waits for its question";
  Ask();
  EXPECT_TRUE(AllEnabled());
}

TEST_F(ListenAndPickTest, AWrongPictureIsMarkedTheSheepIsSadAndTapsComeBackAfterASecond) {
  Start();
  Ask();
  // The tapped picture is kept so that the later checks on its mark follow this very one.
  ImageItem& picture = wrong();
  Tap(picture);
  EXPECT_TRUE(SheepPlays(1));
  EXPECT_EQ(activity().effects->clip(), activity().wrongClip);
  EXPECT_TRUE(picture.wrong->enabled());
  EXPECT_FALSE(picture.ok->enabled());
  EXPECT_TRUE(NoneEnabled());
  // The cross is switched on at once but fills over time. By 0.3 s it must be full.
  world.RunFor(0.3f);
  EXPECT_FLOAT_EQ(picture.wrong->fillAmount(), 1);
  // 0.3 + 0.65 = 0.95 s after the tap the pictures are still closed, and the next step to 1.05 s
  // finds them open. The two checks enclose the one-second pause.
  world.RunFor(0.65f);
  EXPECT_TRUE(NoneEnabled());
  world.RunFor(0.1f);
  EXPECT_TRUE(AllEnabled()) << "no need to ask again";
  // 1.35 s after the tap the cross has emptied again, so the same picture can be marked anew.
  world.RunFor(0.3f);
  EXPECT_FLOAT_EQ(picture.wrong->fillAmount(), 0);
  // Index 2 is still round 1: a wrong tap does not use up the round.
  EXPECT_EQ(activity().CurrentGroupIndex(), 2);
}

TEST_F(ListenAndPickTest, ARightPictureIsMarkedCaptionedAndTheNextRoundFadesIn) {
  Start();
  Ask();
  ImageItem& picture = right();
  Tap(picture);
  EXPECT_TRUE(SheepPlays(0));
  EXPECT_EQ(activity().effects->clip(), activity().okClip);
  EXPECT_TRUE(picture.ok->enabled());
  // The caption is checked after its fade, when its alpha has reached 1.
  world.RunFor(0.55f);
  EXPECT_EQ(activity().label->text(), "la vaca");
  EXPECT_FLOAT_EQ(activity().label->alpha(), 1);
  world.RunFor(0.4f);  // 0.95 s: the row still shows
  EXPECT_FLOAT_EQ(picture.root->alpha(), 1);
  world.RunFor(0.6f);  // 1.55 s: faded out
  EXPECT_FLOAT_EQ(picture.root->alpha(), 0);
  EXPECT_FLOAT_EQ(activity().label->alpha(), 0);
  // At 1.55 s the old row is gone but round 2 is not yet dealt. The index moves between here and
  // 2.05 s.
  EXPECT_EQ(activity().CurrentGroupIndex(), 2);
  world.RunFor(0.5f);  // 2.05 s: round 2
  EXPECT_EQ(activity().CurrentGroupIndex(), 3);
  EXPECT_EQ(Shown(), (std::set<int>{5, 6, 7, 8}));
  // The marks belong to reused pictures, so the tick of round 1 must be cleared before round 2
  // shows.
  for (ImageItem* item : items()) EXPECT_FALSE(item->ok->enabled());
}

TEST_F(ListenAndPickTest, TheLastRightPicturePopsTheTextApplaudsCompletesAndLeavesOnce) {
  UseShippedActivity();
  // Started in the shell because this test follows the activity back to where it was opened from.
  // Start() runs it alone.
  StartInShell("es");
  ASSERT_TRUE(RunUntil([this] { return activity().CurrentGroupIndex() > 1; }));
  world.RunFor(0.55f);
  // Declared before the connection so that it is destroyed after it: the handler holds a reference
  // to this counter.
  int statusChanges = 0;
  engine::ScopedConnection changed =
      activity().OnStatusChanged.Connect([&](Common::Logic::Activity&) { ++statusChanges; });
  // Stops before round 5, so that completion can be checked right before and right after the last
  // answer.
  AnswerThrough(4);
  EXPECT_FALSE(activity().Completed());
  Ask();
  Tap(right());
  EXPECT_TRUE(activity().Completed());
  EXPECT_EQ(statusChanges, 1);
  EXPECT_EQ(activity().effects->clip(), activity().applausesClip);
  EXPECT_FLOAT_EQ(activity().effects->volume(), 0.5f);
  EXPECT_TRUE(activity().effects->isPlaying());
  // The text grows into view. After 1.2 s its scale must have settled at 1, with a small tolerance
  // for the end of the animation.
  world.RunFor(1.2f);
  EXPECT_NEAR(activity().animatedText->transform().localScale().x, 1, 0.01f);
  EXPECT_EQ(activity().animatedText->Text(), "¡Muy bien!");
  EXPECT_EQ(activity().CurrentGroupIndex(), 6) << "no sixth round";
  ASSERT_TRUE(RunUntil([this] { return world->FindObjectOfType<Activity_1_2_3>() == nullptr; }));
  // Counted again once the activity is gone, so a second signal sent on the way out would show
  // here.
  EXPECT_EQ(statusChanges, 1);
  // The activity object no longer exists, so the result is read from the controller's record of
  // it.
  EXPECT_TRUE(Common::Logic::ActivityController::Instance()->GetActivityData(1, 2, 3)->Completed());
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(ListenAndPickTest, TheFirstRoundLeadsFromTheSpeakButtonToTheRightPictureOnly) {
  Start();
  EXPECT_TRUE(activity().tutorialItem->object().activeSelf());
  // The hints form a chain: the speak button's hint names the right picture's as its successor,
  // and asking the question passes the hint along.
  EXPECT_EQ(activity().tutorialItem->Next(), right().tutorialItem.Get());
  Ask();
  EXPECT_FALSE(activity().tutorialItem->object().activeSelf());
  EXPECT_TRUE(right().tutorialItem->object().activeSelf());
  Tap(right());
  EXPECT_FALSE(right().tutorialItem->object().activeSelf());
  // Round 2 must start without a hint on any picture, the right one included.
  world.RunFor(2.55f);
  for (ImageItem* item : items()) EXPECT_FALSE(item->tutorialItem->object().activeSelf());
}

// Rounds it cannot play: the error names config.xml and the entry, and the child goes back to the
// selector with the activity not completed.
struct Refused {
  // Becomes the suffix of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  std::string groups;
  std::string error;
};

// Builds the five group entries with one thing wrong. The entry numbered except is left out (0
// leaves out none), and the entry numbered round gets correct in place of its first picture.
// Groups(0, 2, 9) gives the right ids 1, 9, 9, 13 and 17.
std::string Groups(int except, int round = 0, int correct = 0) {
  std::string out;
  for (int k = 1; k <= 5; ++k) {
    if (k == except) continue;
    const int right = k == round ? correct : 4 * (k - 1) + 1;
    out += "<group id=\"" + std::to_string(k) + "\" correct=\"" + std::to_string(right) + "\" />";
  }
  return out;
}

class RefusedQuestionsTest : public ListenAndPickTest, public ::testing::WithParamInterface<Refused> {};

TEST_P(RefusedQuestionsTest, AreNamedAndLeadBackToTheSelector) {
  CopyShippedActivity();
  std::string config = ShippedFile("xmls/config.xml");
  const auto from = config.find("<groups>");
  const auto to = config.find("</groups>");
  ASSERT_NE(from, std::string::npos);
  // The replaced stretch runs from the opening tag up to, but not including, the closing one. The
  // new text therefore brings its own opening tag and no closing tag.
  config.replace(from, to - from, "<groups>" + GetParam().groups);
  Put("xmls/config.xml", config);
  StartInShell("es");
  ASSERT_TRUE(RunUntil([this] { return world->FindObjectOfType<Activity_1_2_3>() == nullptr; }));
  // Comparing the whole list also demands that this is the sole error logged.
  EXPECT_EQ(Errors(), std::vector<std::string>{"Activity_1_2_3: config.xml <groups>: " + GetParam().error});
  EXPECT_FALSE(Common::Logic::ActivityController::Instance()->GetActivityData(1, 2, 3)->Completed());
}

// 9 is a real picture, but of round 3 (9 to 12), so round 2 must refuse it by range and not by
// existence. 0 lies below every picture id.
INSTANTIATE_TEST_SUITE_P(
    Data, RefusedQuestionsTest,
    ::testing::Values(Refused{"MissingGroup", Groups(3), "no <group id=\"3\">"},
                      Refused{"RightOfAnotherRound", Groups(0, 2, 9),
                              "<group id=\"2\"> has correct=\"9\", not one of its pictures 5 to 8"},
                      Refused{"NoRight", Groups(0, 5, 0),
                              "<group id=\"5\"> has correct=\"0\", not one of its pictures 17 to 20"}),
    [](const ::testing::TestParamInfo<Refused>& param) { return std::string(param.param.name); });

// The shipped rounds in each language: every question is spoken, the right picture is the first of its
// round, and every caption is there.
class ShippedQuestionsTest : public ListenAndPickTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(ShippedQuestionsTest, EveryRoundHasItsQuestionPicturesAndCaption) {
  Start(GetParam());
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    // In round 5 this gives 4 * 4 + 1 = 17, the first of 17 to 20.
    EXPECT_EQ(activity().CurrentGroupCorrectId(), 4 * (k - 1) + 1);
    EXPECT_NE(activity().Audio(std::to_string(k)), nullptr);
    // value_or turns an absent caption into an empty one, so both fail the same check.
    EXPECT_FALSE(activity().Text("groups_" + std::to_string(k)).value_or("").empty());
    if (k < 5) AnswerThrough(k);
  }
  EXPECT_EQ(activity().animatedText->Text(), GetParam() == "es" ? "¡Muy bien!" : "Molt bé!");
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedQuestionsTest, ::testing::Values("es", "ca"),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

}  // namespace

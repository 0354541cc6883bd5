/*
 * Plays the bird game round by round: the start button makes the birds sing a sequence, the birds
 * then unlock, and the tapped answer decides what follows. A right answer raises the counter,
 * plays a sound and brings the button back for a sequence one bird longer. A wrong one resets the
 * counter and sends the birds away before the game begins again at one bird. SetUp loads the
 * shipped activity for every test, and the helpers let simulated time run so that each tap falls
 * in the right phase.
 */
#include "activities/music/a_3_3_2/logic/activity_3_3_2.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/music/a_3_3_2/scene.h"
#include "engine/audio/audio_source.h"
#include "engine/random/random.h"
#include "engine/scene/object.h"
#include "tests/activities/activity_fixture.h"

namespace {

using a_3_3_2::Logic::Activity_3_3_2;
using a_3_3_2::Logic::Bird;

class A_3_3_2Birds : public activity_test::ActivityTest {
 protected:
  A_3_3_2Birds() : ActivityTest(a_3_3_2::kActivity, a_3_3_2::BuildScene) {}

  void SetUp() override {
    // The fixed seed makes the drawn sequences the same on every run. One test below relies on its
    // draws holding the same bird twice in a row.
    engine::random::Seed(3);
    UseShippedActivity();
    StartAlone("es");
    ASSERT_TRUE(RunUntilLoaded(600));
    world.Step();
  }

  Activity_3_3_2& activity() { return Activity<Activity_3_3_2>(); }
  Bird& BirdAt(int k) { return *activity().Birds[static_cast<std::size_t>(k)]; }
  void PressStart() { Tap("Activity_3_3_2/UI/ButtonStart"); }
  void PressBird(int k) { Tap("Activity_3_3_2/UI/Birds/Bird" + std::to_string(k)); }
  bool StartShown() { return activity().startButton->object().activeSelf(); }
  bool AnyBirdTappable() {
    for (int k = 0; k < 4; ++k) {
      if (BirdAt(k).birdCollider->enabled()) return true;
    }
    return false;
  }
  engine::AudioSource& Own() { return *activity().object().GetComponent<engine::AudioSource>(); }
  // After the start: the sequence sung, one bird a second.
  std::vector<int> HearSequence() {
    // Taken as a copy, so the caller keeps what was sung whatever the activity later does with its
    // own list.
    const std::vector<int> sequence = activity().BirdsSequence();
    // Two birds at one second each give a wait of 2.05 s, just past the moment when the birds
    // unlock.
    world.RunFor(activity().waitForNextBirdTime * static_cast<float>(sequence.size()) + 0.05f);
    return sequence;
  }
  // Each bird tapped once its predecessor's song has ended.
  void Answer(const std::vector<int>& sequence) {
    for (const int b : sequence) {
      EXPECT_TRUE(BirdAt(b).birdCollider->enabled());
      PressBird(b);
      // A call lasts at most 0.7 s, as the first test checks, so this lets it end before the next
      // tap.
      world.RunFor(0.7f);
    }
  }
  int Counter() { return activity().sequenceCounter->GetValue(); }
};

TEST_F(A_3_3_2Birds, TheBirdsSingTheSequenceOneASecondThenWaitForTheChild) {
  EXPECT_TRUE(StartShown());
  EXPECT_FALSE(AnyBirdTappable());
  for (int k = 0; k < 4; ++k) {
    const auto& clip = BirdAt(k).object().GetComponent<engine::AudioSource>()->clip();
    ASSERT_NE(clip, nullptr) << k;
    EXPECT_EQ(clip, activity().Audio(std::to_string(k)));
  }
  PressStart();
  EXPECT_FALSE(StartShown());
  for (const auto& hint : activity().tutorialItems) EXPECT_TRUE(hint->activeSelf());
  ASSERT_EQ(activity().BirdsSequence().size(), 1u);
  const int first = activity().BirdsSequence().front();
  auto& call = *BirdAt(first).object().GetComponent<engine::AudioSource>();
  EXPECT_TRUE(call.isPlaying());
  EXPECT_EQ(call.clip(), activity().Audio(std::to_string(first)));
  // Each call is shorter than the second between two birds.
  EXPECT_GE(call.clip()->Length(), 0.4f);
  EXPECT_LE(call.clip()->Length(), 0.7f);
  // No bird takes a tap while the sequence is being sung.
  EXPECT_FALSE(AnyBirdTappable());
  world.RunFor(activity().waitForNextBirdTime + 0.05f);
  EXPECT_TRUE(AnyBirdTappable());
  PressBird(first);
  for (const auto& hint : activity().tutorialItems) EXPECT_FALSE(hint->activeSelf());
  // The last bird of a sequence keeps every bird locked until the next start.
  world.RunFor(0.7f);
  EXPECT_FALSE(AnyBirdTappable());
  EXPECT_EQ(Counter(), 1);
  EXPECT_FALSE(Own().isPlaying());
  // 0.7 s of the delay has already passed since the tap, so only the rest is run, plus a margin.
  world.RunFor(Activity_3_3_2::kOkDelay - 0.7f + 0.05f);
  EXPECT_EQ(Own().clip(), activity().ok);
  EXPECT_TRUE(Own().isPlaying());
  EXPECT_FALSE(StartShown());
  world.RunFor(Activity_3_3_2::kNextSequenceDelay);
  EXPECT_TRUE(StartShown());
  PressStart();
  EXPECT_EQ(activity().BirdsSequence().size(), 2u);
  // Hints come only with the very first start.
  for (const auto& hint : activity().tutorialItems) EXPECT_FALSE(hint->activeSelf());
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(A_3_3_2Birds, ReachingTheCompleteValueCompletesAndPlayGoesOn) {
  const int complete = static_cast<int>(activity().Var("complete"));
  ASSERT_EQ(complete, 5);
  PressStart();
  bool repeated = false;
  // One round more than completion needs: at length 5 the activity completes, and length 6 shows
  // that the sequence still grows and completion stays set.
  for (int length = 1; length <= complete + 1; ++length) {
    SCOPED_TRACE(length);
    const std::vector<int> sequence = HearSequence();
    ASSERT_EQ(static_cast<int>(sequence.size()), length);
    // Notes whether a bird ever follows itself, the case in which the same bird has to accept two
    // taps in a row.
    for (std::size_t i = 1; i < sequence.size(); ++i) repeated = repeated || sequence[i] == sequence[i - 1];
    Answer(sequence);
    EXPECT_EQ(Counter(), length);
    EXPECT_EQ(activity().Completed(), length >= complete);
    // Both delays count from the last tap, and Answer has already run 0.7 s of them, which leaves
    // that much slack.
    world.RunFor(Activity_3_3_2::kOkDelay + Activity_3_3_2::kNextSequenceDelay);
    ASSERT_TRUE(StartShown());
    PressStart();
  }
  // The seeded draws hold the same bird twice in a row, and each was tapped.
  EXPECT_TRUE(repeated);
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(A_3_3_2Birds, AWrongTapEndsTheSequenceSendsTheBirdsAwayAndStartsAgainAtOne) {
  PressStart();
  // One round is won first, so the counter stands at 1 and the next sequence has two birds.
  // Otherwise the fall back to 0 and to one bird could not be seen.
  Answer(HearSequence());
  world.RunFor(Activity_3_3_2::kOkDelay + Activity_3_3_2::kNextSequenceDelay);
  PressStart();
  const std::vector<int> sequence = HearSequence();
  ASSERT_EQ(sequence.size(), 2u);
  // The next bird round the four, with 3 wrapping to 0, so it is never the one expected first.
  const int wrongBird = (sequence.front() + 1) % 4;
  const float catY = activity().cat->object().transform().localPosition().y;
  PressBird(wrongBird);
  EXPECT_EQ(Own().clip(), activity().wrong);
  EXPECT_TRUE(Own().isPlaying());
  EXPECT_FALSE(AnyBirdTappable());
  world.RunFor(1.0f);
  EXPECT_EQ(Counter(), 0);
  // The cat comes up by 200 while the birds fly off, and is back at its old height when the button
  // returns.
  EXPECT_NEAR(activity().cat->object().transform().localPosition().y, catY + 200, 1);
  world.RunFor(1.5f);
  for (int k = 0; k < 4; ++k) {
    EXPECT_TRUE(BirdAt(k).birdController->IsPlaying(Bird::kFlying));
    EXPECT_GT(BirdAt(k).object().transform().localPosition().y, BirdAt(k).Origin().y + 500);
  }
  // The start button comes back 4.5 s + 2.5 s after the mistake, the birds home.
  world.RunFor(4.5f + 2.5f - 2.5f - 0.1f);
  EXPECT_FALSE(StartShown());
  world.RunFor(0.2f);
  EXPECT_TRUE(StartShown());
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(BirdAt(k).object().transform().localPosition().y, BirdAt(k).Origin().y, 1);
    EXPECT_FALSE(BirdAt(k).birdController->IsPlaying(Bird::kFlying));
  }
  EXPECT_NEAR(activity().cat->object().transform().localPosition().y, catY, 1);
  PressStart();
  EXPECT_EQ(activity().BirdsSequence().size(), 1u);
  EXPECT_FALSE(activity().Completed());
}

TEST_F(A_3_3_2Birds, EveryBirdAndTheButtonAreWholeAndTappableOnEveryScreenShape) {
  for (const ScreenShape shape : kScreenShapes) {
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    SetScreen(shape);
    world.Step();
    // The button is measured before the start, because pressing it hides it.
    EXPECT_EQ(WholeAndTappable(activity().startButton->object()), "");
  }
  PressStart();
  // The first sequence has one bird, so after 1.1 s it has been sung and the birds take taps.
  world.RunFor(1.1f);
  for (const ScreenShape shape : kScreenShapes) {
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    SetScreen(shape);
    world.Step();
    for (int k = 0; k < 4; ++k) EXPECT_EQ(WholeAndTappable(BirdAt(k).object()), "");
  }
}

}  // namespace

/*
 * Exercises animation data apart from the component that plays it: curves, clips, and the player
 * that samples them and collects their events. Most cases compare plain numbers. Where a pose or a
 * log matters, a testing world supplies the objects, and curve paths are resolved from the object
 * handed in as root. Times passed to wrapping and event collection are running play times, which
 * may lie outside the clip, while curves are evaluated at times already brought inside it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_player.h"
#include "engine/testing/world.h"
#include "tests/engine/animation/animation_test_support.h"

namespace {

using engine::AnimationClip;
using engine::Interpolation;
using engine::WrapMode;

TEST(AnimationCurve, EvaluatesLinearAndStepSegmentsAndHoldsTheEnds) {
  engine::FloatCurve curve;
  curve.keys = {{0, 0}, {1, 10, Interpolation::Constant}, {2, 20}, {4, 0}};
  struct Case {
    float time;
    float value;
  };
  const Case cases[] = {
      {-1, 0}, {0, 0},     {0.5f, 5},          // linear from the first key, held before it
      {1, 10}, {1.9f, 10},                     // a step holds until the next key
      {2, 20}, {3, 10},    {4, 0},    {9, 0},  // linear again, held after the last key
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(curve.Evaluate(c.time), c.value) << "at " << c.time;
}

TEST(AnimationClip, WrapsPlayTimeForEachWrapMode) {
  AnimationClip clip("c");
  clip.length = 2;
  struct Case {
    WrapMode mode;
    double time;
    float clipTime;
  };
  // The modes differ at the exact length. At 2, Loop is back at 0 while PingPong stands at 2, its
  // turning point. PingPong at 2.5 has come back by 0.5, giving 1.5. Loop wraps negative time from
  // the end, so -0.5 becomes 1.5, where Once clamps -1 to 0.
  const Case cases[] = {
      {WrapMode::Once, -1, 0},         {WrapMode::Once, 0.5, 0.5f},     {WrapMode::Once, 3, 2},
      {WrapMode::ClampForever, 7, 2},  {WrapMode::Loop, 0.5, 0.5f},     {WrapMode::Loop, 2, 0},
      {WrapMode::Loop, 2.5, 0.5f},     {WrapMode::Loop, 7, 1},          {WrapMode::Loop, -0.5, 1.5f},
      {WrapMode::PingPong, 0.5, 0.5f}, {WrapMode::PingPong, 2, 2},      {WrapMode::PingPong, 2.5, 1.5f},
      {WrapMode::PingPong, 4, 0},      {WrapMode::PingPong, 4.5, 0.5f},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(clip.WrapTime(c.time, c.mode), c.clipTime)
        << "mode " << static_cast<int>(c.mode) << " at " << c.time;
  }
  AnimationClip empty("empty");
  EXPECT_EQ(empty.WrapTime(3.0, WrapMode::Loop), 0) << "a clip of no length must not divide by zero";
}

TEST(AnimationClip, LengthFollowsTheLastKeyOrEvent) {
  AnimationClip clip("c");
  // The keys are given latest first, so a length taken from the last one passed in would be 0
  // instead of 0.5.
  clip.SetCurve("", "localPosition.x", {{0.5f, 1}, {0, 0}});
  EXPECT_FLOAT_EQ(clip.length, 0.5f);
  EXPECT_FLOAT_EQ(clip.floatCurves()[0].keys[0].time, 0) << "keys are sorted";
  clip.AddEvent(0.75f, "Step");
  EXPECT_FLOAT_EQ(clip.length, 0.75f);
  clip.length = 2;
  // This key ends at 1, before the length of 2, so adding a curve may raise the length but must
  // not lower it.
  clip.SetCurve("", "localPosition.y", {{1, 1}});
  EXPECT_FLOAT_EQ(clip.length, 2) << "a longer length set by hand stays";
}

TEST(AnimationClip, SamplesEveryKindOfPropertyOfTheSubtree) {
  engine::testing::World w;
  auto& root = w.CreateObject("Sheep");
  auto& head = root.AddChild("Body").AddChild("Head");
  auto& tail = root.AddChild("Tail");
  auto& widget = head.AddComponent<animation_test::FakeWidget>();

  AnimationClip clip("all");
  clip.SetCurve("", "localPosition.x", {{0, 0}, {2, 4}});
  clip.SetCurve("", "localPosition.y", {{0, 1}});
  clip.SetCurve("Body/Head", "localEulerAngles.z", {{0, 0}, {2, -360}});
  clip.SetCurve("Body/Head", "localScale.y", {{0, 1}, {2, 3}});
  // "active" is a number like the other values. The Constant key keeps it at 1 up to time 1, so
  // the sample at 0.5 finds the tail active and the one at 1.5 finds it inactive.
  clip.SetCurve("Tail", "active", {{0, 1, Interpolation::Constant}, {1, 0}});
  clip.SetCurve("Body/Head", "alpha", {{0, 0}, {2, 1}});
  clip.SetStringCurve("Body/Head", "spriteName", {{0, "sheep/0"}, {1, "sheep/1"}});

  // 0.5 is a quarter of the two-second curves: x is 4 * 0.25 = 1, the angle -360 * 0.25 = -90, and
  // the scale 1 + 2 * 0.25 = 1.5. The single key of localPosition.y holds at every time.
  clip.SampleAnimation(root, 0.5f);
  EXPECT_FLOAT_EQ(root.transform().localPosition().x, 1);
  EXPECT_FLOAT_EQ(root.transform().localPosition().y, 1);
  EXPECT_FLOAT_EQ(head.transform().localEulerAngles().z, -90) << "angles are kept as keyed";
  EXPECT_FLOAT_EQ(head.transform().localScale().y, 1.5f);
  EXPECT_FLOAT_EQ(head.transform().localScale().x, 1) << "only the keyed part changes";
  EXPECT_TRUE(tail.activeSelf());
  EXPECT_FLOAT_EQ(widget.alpha, 0.25f);
  EXPECT_EQ(widget.sprite, "sheep/0");

  clip.SampleAnimation(root, 1.5f);
  EXPECT_FALSE(tail.activeSelf());
  EXPECT_EQ(widget.sprite, "sheep/1");
  EXPECT_FLOAT_EQ(head.transform().localEulerAngles().z, -270);
}

TEST(AnimationClip, AMissingPathOrPropertyIsReportedOnceAndSkipped) {
  engine::testing::World w;
  auto& root = w.CreateObject("Root");
  root.AddChild("Plain");
  AnimationClip clip("c");
  clip.SetCurve("Nowhere", "localPosition.x", {{0, 1}});
  clip.SetCurve("Plain", "alpha", {{0, 1}});
  clip.SetCurve("", "localPosition.y", {{0, 2}});

  // One player serves all three rounds, because it has to remember what it has reported. Two
  // warnings in total means one for each faulty curve; a report in every round would make six.
  engine::ClipPlayer player;
  for (int i = 0; i < 3; ++i) {
    player.Begin();
    player.Accumulate(clip, 0, 1);
    player.Apply(root);
  }
  EXPECT_FLOAT_EQ(root.transform().localPosition().y, 2) << "the rest of the clip still plays";
  EXPECT_EQ(w.log().Count(engine::log::Level::Warning), 2);
  EXPECT_TRUE(w.log().Contains(engine::log::Level::Warning, "Animation: 'Root' has no object at 'Nowhere'"));
  EXPECT_TRUE(
      w.log().Contains(engine::log::Level::Warning, "Animation: nothing on 'Root/Plain' takes 'alpha'"));
}

TEST(AnimationClip, SpriteFramesShowOneSpriteAFrame) {
  // Three sprites at 10 a second last 0.3 s, so the last sprite gets its full tenth. 0.35 wraps to
  // 0.05, inside the first sprite's share.
  auto clip = AnimationClip::SpriteFrames("run", {"run/0", "run/1", "run/2"}, 10);
  EXPECT_FLOAT_EQ(clip->length, 0.3f);
  EXPECT_EQ(clip->wrapMode, WrapMode::Loop);
  const auto& curve = clip->stringCurves().at(0);
  EXPECT_EQ(*curve.Evaluate(clip->WrapTime(0.05)), "run/0");
  EXPECT_EQ(*curve.Evaluate(clip->WrapTime(0.15)), "run/1");
  EXPECT_EQ(*curve.Evaluate(clip->WrapTime(0.25)), "run/2");
  EXPECT_EQ(*curve.Evaluate(clip->WrapTime(0.35)), "run/0") << "it loops";
}

// Which events play passes between two times: once per pass, in the order of play.
TEST(AnimationEvents, AreCollectedOncePerPassInPlayOrder) {
  AnimationClip clip("c");
  clip.length = 1;
  clip.AddEvent(0, "start");
  clip.AddEvent(0.5f, "middle");
  clip.AddEvent(1, "end");
  struct Case {
    const char* label;
    WrapMode mode;
    double from, to;
    // The span leaves out `from` unless this is set, but takes in `to`. Consecutive frames can
    // therefore share a boundary without firing its event twice.
    bool includeFrom;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"first frame counts its own instant", WrapMode::Once, 0, 0, true, {"start"}},
      {"later frames do not repeat it", WrapMode::Once, 0, 0.4, false, {}},
      {"a frame passing the middle", WrapMode::Once, 0.4, 0.6, false, {"middle"}},
      {"a once clip ends on its end event", WrapMode::Once, 0.6, 1.3, false, {"end"}},
      {"a loop meets the start again", WrapMode::Loop, 0.9, 1.1, false, {"end", "start"}},
      {"two passes in one frame",
       WrapMode::Loop,
       0.4,
       2.6,
       false,
       {"middle", "end", "start", "middle", "end", "start", "middle"}},
      {"ping-pong going back", WrapMode::PingPong, 0.9, 1.6, false, {"end", "middle"}},
      {"ping-pong turning at the start", WrapMode::PingPong, 1.6, 2.1, false, {"start"}},
      {"played backwards", WrapMode::Once, 1, 0, true, {"end", "middle", "start"}},
  };
  for (const auto& c : cases) {
    std::vector<const engine::AnimationEvent*> found;
    engine::ClipPlayer::CollectEvents(clip, c.from, c.to, c.includeFrom, c.mode, found);
    std::vector<std::string> names;
    for (const auto* e : found) names.push_back(e->functionName);
    EXPECT_EQ(names, c.expected) << c.label;
  }
}

TEST(AnimationEvents, ALongHitchReportsOnlyAFewPasses) {
  AnimationClip clip("c", WrapMode::Loop);
  clip.length = 0.1f;
  clip.AddEvent(0.05f, "tick");
  std::vector<const engine::AnimationEvent*> found;
  // 1000 s of a 0.1 s clip is about ten thousand passes. The bounds leave the exact limit open but
  // require one, so a stalled frame cannot release thousands of events.
  engine::ClipPlayer::CollectEvents(clip, 0, 1000, false, WrapMode::Loop, found);
  EXPECT_GE(found.size(), 1u);
  EXPECT_LE(found.size(), 5u);
}

}  // namespace

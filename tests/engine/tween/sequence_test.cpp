/*
 * Tests sequences, which place tweens, pauses and callbacks on one timeline and run them as a
 * unit. A typical test builds a sequence in a simulated world, steps it to just before and then
 * onto a boundary, and compares the log of callbacks and the transform with what that moment
 * should show. Frame counts matter: at the default rate 30 frames are 0.5 s, so 29 frames stop one
 * short of the end of a half-second step. Later tests cover control from outside, destroyed
 * targets, callbacks that extend the running sequence and rejected calls.
 */
#include "engine/tween/sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/world.h"
#include "engine/tween/tween_engine.h"
#include "tests/engine/tween/tween_probe.h"

namespace {

using engine::Ease;
using engine::Prop;
using engine::Sequence;
using engine::Tween;
using engine::Vec3;
using tween_test::Log;
using Events = std::vector<std::string>;

// The members depend on their order: the object is made by the world and the transform is taken
// from the object. Callbacks made by the log hold its address, so a Fixture has to stay in place
// while they can still run.
struct Fixture {
  explicit Fixture(float dt = 1.f / 60.f) : w(dt) {}
  engine::testing::World w;
  engine::Object& object = w.CreateObject("counter");
  engine::Transform& t = object.transform();
  Log log;
};

// The counter's slide: out, the number changes out of sight, back in.
TEST(TweenSequence, StepsRunOneAfterAnotherWithCallbacksBetween) {
  Fixture f;
  Sequence::Create(f.w.world())
      .Append(Tween::To(f.t, Prop::LocalPositionY, -160.f, 0.5f).OnComplete(f.log.Add("hidden")))
      .AppendCallback(f.log.Add("number changed"))
      .Append(Tween::To(f.t, Prop::LocalPositionY, 0.f, 0.5f).OnComplete(f.log.Add("shown")))
      .OnComplete(f.log.Add("sequence done"));
  f.w.RunFrames(29);
  EXPECT_TRUE(f.log.events.empty());
  EXPECT_LT(f.t.localPosition().y, -100.f);
  f.w.Step();  // 0.5 s
  // The step's own completion comes before the callback appended after it, both within the frame
  // that reaches 0.5 s.
  EXPECT_EQ(f.log.events, (Events{"hidden", "number changed"}));
  EXPECT_NEAR(f.t.localPosition().y, -160.f, 1e-3f);
  f.w.RunFrames(15);
  EXPECT_GT(f.t.localPosition().y, -160.f) << "the second step starts from where the first ended";
  EXPECT_LT(f.t.localPosition().y, 0.f);
  // 30 + 15 + 14 = 59 frames, one short of the end.
  f.w.RunFrames(14);
  EXPECT_EQ(f.log.Count("shown"), 0);
  f.w.Step();  // 1 s
  EXPECT_EQ(f.log.events, (Events{"hidden", "number changed", "shown", "sequence done"}));
  EXPECT_EQ(f.t.localPosition().y, 0.f);
  // A finished sequence leaves nothing behind in the engine, neither its tweens nor itself.
  EXPECT_EQ(f.w->Service<engine::TweenEngine>().TweenCount(), 0);
  EXPECT_EQ(f.w->Service<engine::TweenEngine>().SequenceCount(), 0);
}

TEST(TweenSequence, TimeLeftOverByAStepCarriesIntoTheNext) {
  // Two frames make 0.6 s, which ends the first step and leaves 0.1 s of the second: 1 + 0.1 / 0.5
  // = 1.2. Dropping the remainder would leave x at 1 there.
  Fixture f(0.3f);  // frames that do not divide the steps
  Sequence::Create(f.w.world())
      .Append(Tween::To(f.t, Prop::LocalPositionX, 1.f, 0.5f).Ease(Ease::Linear))
      .Append(Tween::To(f.t, Prop::LocalPositionX, 2.f, 0.5f).Ease(Ease::Linear))
      .OnComplete(f.log.Add("done"));
  f.w.RunFrames(2);  // 0.6 s: 0.1 s into the second step
  EXPECT_NEAR(f.t.localPosition().x, 1.2f, 1e-4f);
  f.w.Step();  // 0.9 s
  // 0.9 s is 0.4 s into the second step: 1 + 0.4 / 0.5 = 1.8.
  EXPECT_NEAR(f.t.localPosition().x, 1.8f, 1e-4f);
  EXPECT_TRUE(f.log.events.empty());
  f.w.Step();  // 1.2 s
  EXPECT_EQ(f.log.events, (Events{"done"}));
}

// The pop-up text: grow, hold, shrink.
TEST(TweenSequence, IntervalsJoinsAndInserts) {
  Fixture f;
  auto& sound = f.w.CreateObject("sound").transform();
  f.t.SetLocalScale({0.001f, 0.001f, 0.001f});
  // The timeline: grow from 0 to 0.5 s with the joined tween from 0 to 0.25 s, hold until 1.5 s,
  // shrink until 2 s. Insert takes a time counted from the start of the sequence, so its tween
  // runs from 1 to 1.5 s during the hold and adds nothing to the length.
  Sequence::Create(f.w.world())
      .Append(Tween::To(f.t, Prop::LocalScale, Vec3{1, 1, 1}, 0.5f).Ease(Ease::InOutElastic))
      .Join(Tween::To(sound, Prop::LocalPositionX, 1.f, 0.25f).OnComplete(f.log.Add("joined done")))
      .AppendInterval(1.f)
      .Append(Tween::To(f.t, Prop::LocalScale, Vec3{0.001f, 0.001f, 0.001f}, 0.5f).Ease(Ease::InOutElastic))
      .Insert(1.f, Tween::To(sound, Prop::LocalPositionY, 1.f, 0.5f).OnStart(f.log.Add("inserted start")))
      .OnComplete(f.log.Add("done"));
  f.w.RunFrames(15);
  EXPECT_EQ(f.log.events, (Events{"joined done"}));
  f.w.RunFrames(15 + 30);  // 1 s: holding
  EXPECT_EQ(f.t.localScale(), (Vec3{1, 1, 1}));
  // The inserted tween starts in the very frame that reaches its time, the 60th.
  EXPECT_EQ(f.log.events, (Events{"joined done", "inserted start"}));
  f.w.RunFrames(30);  // 1.5 s: the hold ends
  EXPECT_NEAR(f.t.localScale().x, 1.f, 1e-3f);
  EXPECT_EQ(sound.localPosition().y, 1.f);
  f.w.RunFrames(29);
  EXPECT_TRUE(f.log.Count("done") == 0);
  f.w.Step();  // 2 s
  EXPECT_EQ(f.t.localScale(), (Vec3{0.001f, 0.001f, 0.001f}));
  EXPECT_EQ(f.log.Count("done"), 1);
}

TEST(TweenSequence, LoopsReplayFromTheStartValues) {
  Fixture f;
  Sequence::Create(f.w.world())
      .Append(Tween::To(f.t, Prop::LocalPositionX, 10.f, 0.5f).OnStart(f.log.Add("out")))
      .AppendCallback(f.log.Add("turn"))
      .Append(Tween::To(f.t, Prop::LocalPositionX, 5.f, 0.5f))
      .Loops(2)
      .OnComplete(f.log.Add("done"));
  // A pass lasts 1 s, so frame 60 both ends the first pass and begins the second. That is why
  // "out" is logged twice already and x has gone from 5 back to 0.
  f.w.RunFrames(60);
  EXPECT_NEAR(f.t.localPosition().x, 0.f, 1e-4f) << "the second pass starts where the first one did";
  EXPECT_EQ(f.log.events, (Events{"out", "turn", "out"}));
  f.w.RunFrames(60);
  EXPECT_EQ(f.t.localPosition().x, 5.f);
  // Callbacks inside the sequence fire on every pass, the sequence's own completion only after the
  // last.
  EXPECT_EQ(f.log.events, (Events{"out", "turn", "out", "turn", "done"}));
}

TEST(TweenSequence, KillAndCompleteOfTheWholeSequence) {
  struct Case {
    const char* name;
    void (*act)(Sequence&);
    Events after;
    // A negative value means the position is not checked for this case.
    float x;
  };
  const Case cases[] = {
      {"kill", [](Sequence& s) { s.Kill(); }, {"first", "callback"}, -1},
      {"kill with complete",
       [](Sequence& s) { s.Kill(true); },
       {"first", "callback", "late callback", "second", "done"},
       2},
      {"complete",
       [](Sequence& s) { s.Complete(); },
       {"first", "callback", "late callback", "second", "done"},
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    // Kept in a variable so that the test can ask afterwards whether the member ended along with
    // its sequence.
    engine::TweenRef second = Tween::To(f.t, Prop::LocalPositionX, 2.f, 0.5f).OnComplete(f.log.Add("second"));
    Sequence s = Sequence::Create(f.w.world())
                     .Append(Tween::To(f.t, Prop::LocalPositionX, 1.f, 0.5f).OnComplete(f.log.Add("first")))
                     .AppendCallback(f.log.Add("callback"))
                     .AppendInterval(0.5f)
                     .AppendCallback(f.log.Add("late callback"))
                     .Append(second)
                     .OnComplete(f.log.Add("done"));
    // Stops at the start of the pause, with the late callback and the second tween still to come.
    // Completing has to run through both in order, while a plain kill has to skip them.
    f.w.RunFor(0.5f);
    EXPECT_EQ(f.log.events, (Events{"first", "callback"}));
    c.act(s);
    // Longer than the rest of the sequence, so a callback that fired late or twice would show up
    // in the log.
    f.w.RunFor(2.f);
    EXPECT_EQ(f.log.events, c.after);
    if (c.x >= 0) {
      EXPECT_EQ(f.t.localPosition().x, c.x);
    }
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(second.IsActive());
    // IsComplete still tells a completed sequence from a killed one after both have become
    // inactive.
    EXPECT_EQ(s.IsComplete(), c.after.back() == "done");
  }
}

TEST(TweenSequence, ControllingAMemberTweenActsOnItsSequence) {
  Fixture f;
  engine::TweenRef member = Tween::To(f.t, Prop::LocalPositionX, 1.f, 0.5f);
  Sequence s = Sequence::Create(f.w.world()).Append(member).AppendCallback(f.log.Add("after"));
  EXPECT_TRUE(Tween::IsTweening(f.t));
  f.w.RunFor(0.25f);
  member.Pause();
  EXPECT_FALSE(s.IsPlaying());
  // The paused second does not count: the tween has 0.25 s left before and after it.
  f.w.RunFor(1.f);
  EXPECT_TRUE(f.log.events.empty());
  s.Play();
  f.w.RunFor(0.25f);
  EXPECT_EQ(f.log.events, (Events{"after"}));
  // Killing every tween of the target takes the sequences they are in.
  Sequence endless = Sequence::Create(f.w.world())
                         .Append(Tween::To(f.t, Prop::LocalPositionX, 0.f, 0.5f))
                         .Append(Tween::To(f.t, Prop::LocalPositionX, 1.f, 0.5f))
                         .Loops(-1);
  f.w.RunFor(3.f);
  EXPECT_TRUE(endless.IsPlaying());
  // The result counts the two member tweens, not the one sequence holding them. The finished tween
  // from the first half is no longer counted.
  EXPECT_EQ(Tween::KillAll(f.t), 2);
  EXPECT_FALSE(endless.IsActive());
}

TEST(TweenSequence, ADestroyedTargetEndsTheSequenceSilently) {
  Fixture f;
  auto& other = f.w.CreateObject("other");
  Sequence s = Sequence::Create(f.w.world())
                   .Append(Tween::To(other.transform(), Prop::LocalPositionX, 1.f, 0.5f))
                   .Append(Tween::To(f.t, Prop::LocalPositionX, 1.f, 0.5f).OnComplete(f.log.Add("tween")))
                   .AppendCallback(f.log.Add("callback"))
                   .OnComplete(f.log.Add("done"));
  // 0.25 s into the second step, whose target is about to go. The first step has a different
  // target, which stays alive.
  f.w.RunFor(0.75f);
  f.w->Destroy(f.object);
  f.w.RunFor(2.f);
  EXPECT_TRUE(f.log.events.empty());
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(f.w->Service<engine::TweenEngine>().TweenCount(), 0);
}

TEST(TweenSequence, CallbacksRunInOrderEvenWhenTheyBuildMore) {
  Fixture f;
  // Declared before it is assigned because the callback captures it by reference. That works since
  // callbacks run only once the world steps, after the assignment.
  Sequence s;
  s = Sequence::Create(f.w.world())
          .AppendCallback(f.log.Add("a"))
          .AppendCallback([&] {
            f.log.events.push_back("b");
            s.AppendCallback(f.log.Add("added by b"));
          })
          .AppendInterval(0.1f)
          .AppendCallback(f.log.Add("c"));
  f.w.Step();
  EXPECT_EQ(f.log.events, (Events{"a", "b"}));
  f.w.RunFor(0.2f);
  // A step appended from a running callback goes to the end of the sequence, behind the interval
  // and "c", not directly after the callback that added it.
  EXPECT_EQ(f.log.events, (Events{"a", "b", "c", "added by b"}));
  EXPECT_FALSE(s.IsActive());
}

TEST(TweenSequence, DelayAndRealTimeApplyToTheWholeSequence) {
  Fixture f;
  // Scaled time stands still from here on, so progress can come only from real time.
  f.w->clock().timeScale = 0;
  Sequence::Create(f.w.world())
      .Append(Tween::To(f.t, Prop::LocalPositionX, 1.f, 0.5f).OnStart(f.log.Add("start")))
      .Delay(0.5f)
      .Unscaled()
      .OnComplete(f.log.Add("done"));
  // The 0.5 s delay is 30 frames: nothing starts in the first 29, the tween starts on the 30th and
  // ends 30 frames later.
  f.w.RunFrames(29);
  EXPECT_TRUE(f.log.events.empty());
  f.w.RunFrames(1);
  EXPECT_EQ(f.log.events, (Events{"start"}));
  f.w.RunFrames(30);
  EXPECT_EQ(f.log.events, (Events{"start", "done"}));
  EXPECT_EQ(f.t.localPosition().x, 1.f);
}

TEST(TweenSequence, MisuseIsReportedAndHarmless) {
  Fixture f;
  engine::TweenRef t = Tween::To(f.t, Prop::LocalPositionX, 1.f, 0.5f);
  Sequence a = Sequence::Create(f.w.world()).Append(t);
  Sequence b = Sequence::Create(f.w.world()).Append(t);
  EXPECT_TRUE(f.w.log().Contains(engine::log::Level::Warning, "A tween can belong to one sequence only"));
  // Were this accepted, the tween would head for 5 over a full second. The check for exactly 1
  // after 0.5 s shows that the original run went on unchanged.
  t.Reset(1.f, 5.f);
  EXPECT_TRUE(f.w.log().ContainsText("cannot be given a new end value"));
  f.w.RunFor(0.5f);
  EXPECT_EQ(f.t.localPosition().x, 1.f);
  EXPECT_TRUE(a.IsComplete());
  // The second sequence never received the tween, yet it still completes instead of waiting
  // forever.
  EXPECT_TRUE(b.IsComplete());
}

}  // namespace

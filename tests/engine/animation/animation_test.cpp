/*
 * Runs the Animation component frame by frame in a testing world and reads the result from the
 * object's local x, which the MoveX clips drive. With a clip from 0 to 8 over one second, each
 * frame at normal speed adds 1 to x. The first frame after a start shows the starting time without
 * advancing, so n frames show the pose of n - 1 steps. Most frame counts below rest on that rule.
 */
#include "engine/animation/animation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/world.h"
#include "engine/time/clock.h"
#include "tests/engine/animation/animation_test_support.h"

namespace {

using animation_test::EventProbe;
using animation_test::MoveX;
using engine::Animation;
using engine::WrapMode;

// Frames of 1/8 s keep every time exact.
constexpr float kFrame = 0.125f;

// The members are initialised in the order they are declared: the world makes the object and the
// object makes the component. Reordering them would use a reference before it is bound.
struct Rig {
  engine::testing::World w{kFrame};
  engine::Object& obj = w.CreateObject("Anim");
  Animation& anim = obj.AddComponent<Animation>();

  float x() const { return obj.transform().localPosition().x; }
};

TEST(Animation, PlaysItsDefaultClipWhenEnabledAndEndsAtRestOnce) {
  engine::testing::World w{kFrame};
  auto& obj = w.CreateObject("Anim");
  Animation* anim = nullptr;
  {
    // The clip is assigned while the scope is open. The check just after it closes finds the clip
    // playing, although no frame has run yet.
    engine::World::BuildScope scope(w.world());
    anim = &obj.AddComponent<Animation>();
    anim->clip = MoveX("walk", 0, 8, 1);
  }
  EXPECT_TRUE(anim->isPlaying());
  w.Step();
  EXPECT_FLOAT_EQ(obj.transform().localPosition().x, 0) << "the first frame shows the start";
  w.RunFrames(4);
  EXPECT_FLOAT_EQ(obj.transform().localPosition().x, 4);
  w.RunFrames(4);
  EXPECT_FLOAT_EQ(obj.transform().localPosition().x, 8) << "the end is shown";
  EXPECT_FALSE(anim->isPlaying()) << "a clip that does not loop stops at its end";
  EXPECT_FLOAT_EQ((*anim)["walk"]->time, 0) << "and its position goes back to 0";
  w.RunFrames(3);
  EXPECT_FLOAT_EQ(obj.transform().localPosition().x, 8) << "a stopped clip leaves the pose alone";
}

TEST(Animation, WithoutPlayAutomaticallyWaitsForPlay) {
  engine::testing::World w{kFrame};
  auto& obj = w.CreateObject("Anim");
  Animation* anim = nullptr;
  {
    engine::World::BuildScope scope(w.world());
    anim = &obj.AddComponent<Animation>();
    // The clip starts at 2, so an object the clip has not touched, still at 0, can be told from
    // one showing the first frame.
    anim->clip = MoveX("walk", 2, 8, 1);
    anim->playAutomatically = false;
  }
  w.RunFrames(3);
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_FLOAT_EQ(obj.transform().localPosition().x, 0);
  EXPECT_FLOAT_EQ(anim->clip->length, 1) << "the current clip's length";
  EXPECT_TRUE(anim->Play());
  w.Step();
  EXPECT_FLOAT_EQ(obj.transform().localPosition().x, 2);
}

// The tutorial demonstration: held on the first frame at speed 0, then run at speed 1 for the
// clip's length.
TEST(Animation, PlayFromTimeZeroAtSpeedZeroThenOne) {
  Rig r;
  r.anim.playAutomatically = false;
  r.anim.AddClip(MoveX("demo", 0, 8, 1));
  auto* demo = r.anim["demo"];
  ASSERT_NE(demo, nullptr);
  // The second pass starts from a clip that has run to its end, so it shows that finishing leaves
  // nothing behind that would block a replay. The first-frame hold is used up while the speed is
  // 0, so all four frames after the change to speed 1 advance, and x reaches 4.
  for (int pass = 0; pass < 2; ++pass) {
    demo->time = 0;
    demo->speed = 0;
    ASSERT_TRUE(r.anim.Play("demo"));
    r.w.RunFrames(4);
    EXPECT_FLOAT_EQ(r.x(), 0) << "held on its first frame, pass " << pass;
    EXPECT_TRUE(r.anim.isPlaying());
    demo->speed = 1;
    r.w.RunFrames(4);
    EXPECT_FLOAT_EQ(r.x(), 4) << "pass " << pass;
    r.w.RunFrames(4);
    EXPECT_FLOAT_EQ(r.x(), 8) << "pass " << pass;
    EXPECT_FALSE(r.anim.isPlaying()) << "done after the clip's length, pass " << pass;
  }
}

TEST(Animation, RewindThenStopLeavesTheFirstFrame) {
  Rig r;
  r.anim.playAutomatically = false;
  r.anim.AddClip(MoveX("spin", 0, 8, 1, WrapMode::Loop));
  r.anim.Play("spin");
  r.w.RunFrames(5);
  EXPECT_FLOAT_EQ(r.x(), 4);
  // The next frame shows 0 and not 1, so a rewound clip gets a fresh first frame that does not
  // advance.
  r.anim.Rewind();
  r.w.Step();
  EXPECT_FLOAT_EQ(r.x(), 0) << "the frame after a rewind shows the start";
  r.anim.Stop();
  r.w.RunFrames(3);
  EXPECT_FLOAT_EQ(r.x(), 0);
  EXPECT_FALSE(r.anim.isPlaying());
  EXPECT_FALSE(r.anim.IsPlaying("spin"));
}

TEST(Animation, StopKeepsThePoseAndPlayStartsAgainFromTheStart) {
  Rig r;
  r.anim.playAutomatically = false;
  r.anim.AddClip(MoveX("walk", 0, 8, 1));
  r.anim.Play("walk");
  // Three frames are two steps, 0.25 s, so x is 2. Stop puts the time back to 0 but leaves that
  // pose, which is why x is still 2 a frame later.
  r.w.RunFrames(3);
  r.anim.Stop();
  EXPECT_FLOAT_EQ(r.anim["walk"]->time, 0);
  r.w.Step();
  EXPECT_FLOAT_EQ(r.x(), 2);
  r.anim.Play("walk");
  r.w.Step();
  EXPECT_FLOAT_EQ(r.x(), 0);
}

TEST(Animation, PlayOfAClipAlreadyPlayingGoesOnAndStopsTheOthers) {
  Rig r;
  r.anim.playAutomatically = false;
  r.anim.AddClip(MoveX("a", 0, 8, 1, WrapMode::Loop));
  r.anim.AddClip(MoveX("b", 100, 100, 1, WrapMode::Loop));
  r.anim.Play("b");
  r.w.Step();
  r.anim.Play("a");
  r.w.RunFrames(3);
  // Three frames have brought a to x = 2. A second Play that restarted it would show 0 on the next
  // frame, but going on shows 3.
  r.anim.Play("a");
  r.w.Step();
  EXPECT_FLOAT_EQ(r.x(), 3) << "a went on from where it was";
  EXPECT_FALSE(r.anim.IsPlaying("b"));
  EXPECT_FLOAT_EQ(r.anim["b"]->time, 0);
}

TEST(Animation, UnknownClipIsAWarningAndPlaysNothing) {
  Rig r;
  EXPECT_FALSE(r.anim.Play("nope"));
  EXPECT_FALSE(r.anim.Play()) << "no default clip";
  EXPECT_EQ(r.anim["nope"], nullptr);
  EXPECT_TRUE(r.w.log().Contains(engine::log::Level::Warning, "Animation: no clip named 'nope' on 'Anim'"));
  EXPECT_TRUE(
      r.w.log().Contains(engine::log::Level::Warning, "Animation: 'Anim' has no default clip to play"));
}

TEST(Animation, LoopCountStopsOnTheEndOfTheLastPass) {
  struct Case {
    WrapMode mode;
    int loops;
    float finalX;
  };
  // A pass is one clip length, so there and back in PingPong counts as two. Three passes end at
  // the far end, 8, and two end at the start, 0. Loop must finish on 8 and not on the wrapped 0.
  const Case cases[] = {{WrapMode::Loop, 2, 8}, {WrapMode::PingPong, 3, 8}, {WrapMode::PingPong, 2, 0}};
  for (const auto& c : cases) {
    Rig r;
    r.anim.playAutomatically = false;
    r.anim.AddClip(MoveX("m", 0, 8, 1, c.mode));
    r.anim["m"]->loopCount = c.loops;
    r.anim.Play("m");
    // As the first frame does not advance, 8 * loops frames stop one step short of the end. One
    // more step finishes the clip.
    r.w.RunFrames(8 * c.loops);
    EXPECT_TRUE(r.anim.isPlaying()) << c.loops << " passes of mode " << static_cast<int>(c.mode);
    r.w.Step();
    EXPECT_FALSE(r.anim.isPlaying());
    EXPECT_FLOAT_EQ(r.x(), c.finalX);
  }
}

TEST(Animation, EventsFireOncePerPass) {
  Rig r;
  auto& probe = r.obj.AddComponent<EventProbe>();
  auto clip = MoveX("hop", 0, 1, 1, WrapMode::Loop);
  clip->AddEvent(0, "Step", std::string("start"));
  clip->AddEvent(0.5f, "Step", std::string("half"));
  r.anim.playAutomatically = false;
  r.anim.AddClip(clip);
  r.anim["hop"]->loopCount = 2;
  r.anim.Play("hop");
  // Two passes are over after 17 frames. The rest give a stray third pass time to show itself.
  r.w.RunFrames(30);
  EXPECT_EQ(probe.heard, (std::vector<std::string>{"start", "half", "start", "half"}))
      << "the end of the last pass is not the start of another";
}

TEST(Animation, AnEventAtZeroFiresOnceWhileHeldAtSpeedZero) {
  Rig r;
  auto& probe = r.obj.AddComponent<EventProbe>();
  auto clip = MoveX("demo", 0, 1, 1);
  clip->AddEvent(0, "Step", std::string("start"));
  r.anim.playAutomatically = false;
  r.anim.AddClip(clip);
  r.anim["demo"]->speed = 0;
  r.anim.Play("demo");
  // Time stays at 0 in all ten frames, so an event test that looked only at the current time would
  // fire ten times. Only the frame that starts the clip may count its own instant.
  r.w.RunFrames(10);
  EXPECT_EQ(probe.heard.size(), 1u);
}

TEST(Animation, AnEventMayStopItsOwnAnimation) {
  Rig r;
  auto clip = MoveX("m", 0, 8, 1, WrapMode::Loop);
  int calls = 0;
  engine::AnimationEvent stop;
  stop.time = 0.25f;
  // Stop is called here from inside the event, while the component is still working through its
  // frame. That frame's pose must still be shown: 0.25 s gives x = 2, and it stays there.
  stop.callback = [&](engine::Object& o) {
    ++calls;
    o.GetComponent<Animation>()->Stop();
  };
  clip->AddEvent(stop);
  r.anim.playAutomatically = false;
  r.anim.AddClip(clip);
  r.anim.Play("m");
  r.w.RunFrames(20);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(r.anim.isPlaying());
  EXPECT_FLOAT_EQ(r.x(), 2);
}

TEST(Animation, CrossFadeBlendsThenStopsTheOldClip) {
  Rig r;
  r.anim.playAutomatically = false;
  r.anim.AddClip(MoveX("left", 0, 0, 1, WrapMode::Loop));
  r.anim.AddClip(MoveX("right", 10, 10, 1, WrapMode::Loop));
  r.anim.Play("left");
  r.w.Step();
  // Both clips hold a constant x, 0 and 10, so x is ten times the weight of "right". The fade
  // lasts four frames and its first frame already counts: two frames give 5, four give 10.
  ASSERT_TRUE(r.anim.CrossFade("right", 0.5f));
  r.w.RunFrames(2);
  EXPECT_FLOAT_EQ(r.x(), 5) << "half way through the fade";
  r.w.RunFrames(2);
  EXPECT_FLOAT_EQ(r.x(), 10);
  EXPECT_FALSE(r.anim.IsPlaying("left"));
  EXPECT_TRUE(r.anim.IsPlaying("right"));
}

TEST(Animation, TimeScaleZeroFreezesItUnlessItRunsOnRealTime) {
  for (auto mode : {engine::AnimationUpdateMode::Normal, engine::AnimationUpdateMode::UnscaledTime}) {
    Rig r;
    r.anim.updateMode = mode;
    r.anim.playAutomatically = false;
    r.anim.AddClip(MoveX("m", 0, 8, 1));
    r.anim.Play("m");
    r.w.RunFrames(3);
    r.w->clock().timeScale = 0;
    // Three frames have brought x to 2. Two more on real time bring it to 4, while scaled time
    // adds nothing.
    r.w.RunFrames(2);
    const bool realTime = mode == engine::AnimationUpdateMode::UnscaledTime;
    EXPECT_FLOAT_EQ(r.x(), realTime ? 4 : 2) << "real time: " << realTime;
  }
}

TEST(Animation, SampleShowsTheCurrentTimeAtOnce) {
  Rig r;
  r.anim.playAutomatically = false;
  r.anim.AddClip(MoveX("m", 0, 8, 1));
  r.anim.Play("m");
  r.anim["m"]->time = 0.75f;
  // No frame has run since Play, so the pose can only come from this call: 0.75 * 8 = 6.
  r.anim.Sample();
  EXPECT_FLOAT_EQ(r.x(), 6);
}

TEST(Animation, ACopyFromATemplatePlaysOnItsOwn) {
  engine::testing::World w{kFrame};
  auto& original = w.CreateObject("Template");
  auto& anim = original.AddComponent<Animation>();
  anim.playAutomatically = false;
  anim.AddClip(MoveX("m", 0, 8, 1, WrapMode::Loop));
  // The clip is added before the copy is made, so the copy must bring its clips along. The
  // original is never played, and its x of 0 shows that the copy moves only its own object.
  auto& copy = w->Instantiate(original);
  auto* copied = copy.GetComponent<Animation>();
  ASSERT_NE(copied, nullptr);
  ASSERT_NE((*copied)["m"], nullptr);
  copied->Play("m");
  w.RunFrames(3);
  EXPECT_FLOAT_EQ(copy.transform().localPosition().x, 2);
  EXPECT_FLOAT_EQ(original.transform().localPosition().x, 0);
}

}  // namespace

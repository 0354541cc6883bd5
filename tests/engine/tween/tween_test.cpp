/*
 * Tests single tweens from creation to removal: loops, timing, the properties they can write,
 * callbacks, reuse of kept tweens and lookup by target. Each test builds a small world, starts
 * tweens on a widget, a transform or a plain component, and advances the world by whole frames.
 * Checks often come in pairs, one frame before a tween should end and on the frame where it does,
 * so an error of a single frame fails. Callbacks write names to a log, which is compared as a
 * whole where their order matters. Finished tweens are expected to leave the engine unless they
 * were told to stay.
 */
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/testing/world.h"
#include "engine/tween/tween_engine.h"
#include "tests/engine/tween/tween_probe.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Prop;
using engine::Tween;
using engine::TweenRef;
using engine::Vec3;
using tween_test::Log;
using tween_test::Widget;

// The object comes from the world and the widget from the object, so the members have to stay in
// this order. Callbacks hold the address of the log, so a Fixture must not move while they can
// still run.
struct Fixture {
  engine::testing::World w;  // 60 frames a second
  engine::Object& object = w.CreateObject("o");
  Widget& widget = object.AddComponent<Widget>();
  Log log;
};

// Used only to label the traces. The final return covers a value outside the listed types.
std::string LoopName(LoopType type) {
  switch (type) {
    case LoopType::Restart:
      return "Restart";
    case LoopType::Yoyo:
      return "Yoyo";
    case LoopType::Incremental:
      return "Incremental";
  }
  return "?";
}

TEST(TweenLoops, EndingsAndLastPassByLoopType) {
  struct Case {
    LoopType type;
    int loops;
    // An even number of yoyo passes ends back at 0, while incremental passes add up: 4 passes of 0
    // to 1 end at 4.
    float end;
    // The second yoyo pass runs from 1 down to 0, so a quarter into it the value is 0.75. In the
    // fourth incremental pass three whole passes are already added: 3 + 0.25 = 3.25.
    float quarterIntoLastPass;  // linear, 0 to 1 over 0.6 s a pass
  };
  const Case cases[] = {
      {LoopType::Restart, 1, 1, 0.25f},     {LoopType::Restart, 2, 1, 0.25f},
      {LoopType::Restart, 4, 1, 0.25f},     {LoopType::Yoyo, 1, 1, 0.25f},
      {LoopType::Yoyo, 2, 0, 0.75f},        {LoopType::Yoyo, 4, 0, 0.75f},
      {LoopType::Incremental, 1, 1, 0.25f}, {LoopType::Incremental, 2, 2, 1.25f},
      {LoopType::Incremental, 4, 4, 3.25f},
  };
  // 0.6 s at 60 frames a second. It divides by 4, so a quarter of a pass falls on a whole frame,
  // the 9th.
  constexpr int kPassFrames = 36;
  for (const Case& c : cases) {
    SCOPED_TRACE(LoopName(c.type) + " x" + std::to_string(c.loops));
    Fixture f;
    f.widget.alpha = 0;
    Tween::To(f.widget, Prop::Alpha, 1.f, 0.6f)
        .Ease(Ease::Linear)
        .Loops(c.loops, c.type)
        .OnComplete(f.log.Add("complete"));
    // Runs all passes but the last, then 9 frames of the last one. With 4 loops that is 36 * 3 + 9
    // = 117 frames.
    f.w.RunFrames(kPassFrames * (c.loops - 1) + kPassFrames / 4);
    EXPECT_NEAR(f.widget.alpha, c.quarterIntoLastPass, 1e-4f);
    // Another 26 frames bring the last pass to 35 of its 36, so the tween must still be there and
    // must not have completed.
    f.w.RunFrames(kPassFrames - kPassFrames / 4 - 1);
    EXPECT_EQ(f.log.Count("complete"), 0);
    EXPECT_EQ(Tween::CountOn(f.widget), 1);
    f.w.Step();
    EXPECT_EQ(f.widget.alpha, c.end);
    EXPECT_EQ(f.log.Count("complete"), 1);
    EXPECT_EQ(Tween::CountOn(f.widget), 0);
    // Extra frames show that a finished tween neither writes its property again nor reports
    // completion twice.
    f.w.RunFrames(10);
    EXPECT_EQ(f.widget.alpha, c.end);
    EXPECT_EQ(f.log.Count("complete"), 1);
  }
}

TEST(TweenLoops, YoyoCountsHalfCyclesTwoFlashesInTwoSeconds) {
  Fixture f;
  f.widget.alpha = 0.3f;
  // From replaces the current alpha of 0.3 as the start. Four passes of 0.5 s make two full cycles
  // up and down, 120 frames in all.
  Tween::To(f.widget, Prop::Alpha, 1.f, 0.5f).From(0.f).Loops(4, LoopType::Yoyo);
  int flashes = 0;
  float last = 0;
  bool rising = true;
  for (int frame = 0; frame < 120; ++frame) {
    f.w.Step();
    // A flash is counted on the first falling frame, when the previous value is the peak. A pass
    // is 30 whole frames, so a frame lands on the peak itself.
    if (rising && f.widget.alpha < last) {
      ++flashes;
      EXPECT_NEAR(last, 1.f, 1e-4f) << "a flash peaks at full alpha";
    }
    rising = f.widget.alpha >= last;
    last = f.widget.alpha;
  }
  EXPECT_EQ(flashes, 2);
  EXPECT_EQ(f.widget.alpha, 0.f);
  EXPECT_EQ(Tween::CountOn(f.widget), 0);
  EXPECT_EQ(f.w->Service<engine::TweenEngine>().TweenCount(), 0);
}

TEST(TweenLoops, EndlessRunsUntilKilledAndNeverCompletes) {
  Fixture f;
  TweenRef t = Tween::To(f.object.transform(), Prop::LocalScale, Vec3{1.1f, 1.1f, 1.1f}, 0.5f)
                   .Loops(-1, LoopType::Yoyo)
                   .OnComplete(f.log.Add("complete"));
  f.w.RunFor(10.f);
  EXPECT_TRUE(t.IsPlaying());
  EXPECT_TRUE(Tween::IsTweening(f.object.transform()));
  // Read just before the kill, to show later that killing leaves the property where it was instead
  // of moving it to either end.
  const float x = f.object.transform().localScale().x;
  EXPECT_GE(x, 1.f);
  EXPECT_LE(x, 1.1f);
  t.Kill();
  f.w.RunFor(1.f);
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(Tween::IsTweening(f.object));
  EXPECT_EQ(f.object.transform().localScale().x, x);
  EXPECT_TRUE(f.log.events.empty());
}

TEST(TweenTiming, ZeroDurationSetsTheEndInTheFrameItIsMade) {
  // Starts the tween in its own Update and reads the property in LateUpdate, so the value must be
  // written between the two within one frame. Both pointers are borrowed and have to be set before
  // the first step, since Update uses them unchecked.
  struct Maker : engine::Behaviour {
    Widget* widget = nullptr;
    // Negative until the first LateUpdate. This also keeps Update from making another tween in
    // later frames.
    float seenInLateUpdate = -1;
    Log* log = nullptr;
    void Update() override {
      if (seenInLateUpdate < 0)
        Tween::To(*widget, Prop::Alpha, 0.25f, 0.f)
            .OnStart(log->Add("start"))
            .OnComplete(log->Add("complete"));
    }
    void LateUpdate() override {
      if (seenInLateUpdate < 0) seenInLateUpdate = widget->alpha;
    }
  };
  Fixture f;
  auto& maker = f.w.CreateObject("maker").AddComponent<Maker>();
  maker.widget = &f.widget;
  maker.log = &f.log;
  f.w.Step();
  EXPECT_EQ(maker.seenInLateUpdate, 0.25f);
  EXPECT_EQ(f.log.events, (std::vector<std::string>{"start", "complete"}));
  EXPECT_EQ(Tween::CountOn(f.widget), 0);
}

TEST(TweenTiming, DelayHoldsTheStartAndTheStartValueIsReadAfterIt) {
  Fixture f;
  auto& t = f.object.transform();
  Tween::To(t, Prop::LocalPositionX, 10.f, 0.5f).Delay(0.25f).Ease(Ease::Linear).OnStart(f.log.Add("start"));
  f.w.RunFrames(10);
  EXPECT_TRUE(f.log.events.empty());
  t.SetLocalPosition({4, 0, 0});  // moved while the tween waits
  f.w.RunFrames(5);               // 0.25 s: starts, no time run yet
  EXPECT_EQ(f.log.Count("start"), 1);
  EXPECT_FLOAT_EQ(t.localPosition().x, 4.f);
  f.w.RunFrames(15);  // half of the 0.5 s
  // Halfway from 4 to 10. A start value read when the tween was made would give 5 here.
  EXPECT_NEAR(t.localPosition().x, 7.f, 1e-4f);
  f.w.RunFrames(15);
  EXPECT_EQ(t.localPosition().x, 10.f);
}

TEST(TweenTiming, SpeedBasedDurationIsDistanceOverSpeedFixedAtStart) {
  struct Case {
    const char* name;
    Prop prop;
    engine::TweenValue end;
    // Passed where a duration normally goes; SpeedBased makes the tween read it as units per
    // second.
    float speed;
    // Distance over speed, in frames: moving by (3, 4, 0) covers 5 units, and 5 / 10 = 0.5 s = 30
    // frames.
    int frames;  // until complete, at 60 a second
  };
  const Case cases[] = {
      {"3-4-5 move at 10 a second", Prop::LocalPosition, Vec3{3, 4, 0}, 10.f, 30},
      {"quarter turn at 90 degrees a second", Prop::LocalRotationZ, 90.f, 90.f, 60},
      {"world move at 0.7 a second", Prop::Position, Vec3{0.7f, 0, 0}, 0.7f, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    Log& log = f.log;
    TweenRef t = Tween::To(f.object, c.prop, c.end, c.speed).SpeedBased().OnComplete(log.Add("complete"));
    // The duration is worked out when the tween starts, so one frame has to run before it can be
    // asked for.
    f.w.Step();
    EXPECT_NEAR(t.Duration(), static_cast<float>(c.frames) / 60.f, 1e-5f);
    // With the frame above this makes one fewer than needed, so the next step is the one that
    // completes.
    f.w.RunFrames(c.frames - 2);
    EXPECT_EQ(log.Count("complete"), 0);
    f.w.Step();
    EXPECT_EQ(log.Count("complete"), 1);
  }
  // The distance is the one at the start, after the delay, not the one when it was made.
  Fixture f;
  auto& t = f.object.transform();
  Tween::To(t, Prop::LocalPositionX, 10.f, 10.f).SpeedBased().Delay(0.5f).OnComplete(f.log.Add("complete"));
  f.w.RunFrames(15);
  // Moved during the delay, so 5 units remain instead of 10 and the run takes 0.5 s instead of 1
  // s.
  t.SetLocalPosition({5, 0, 0});
  // 44 frames here and 15 before make 59. Delay and run need 30 each, so completion is due on the
  // 60th.
  f.w.RunFrames(15 + 29);
  EXPECT_EQ(f.log.Count("complete"), 0);
  f.w.Step();
  EXPECT_EQ(f.log.Count("complete"), 1);
  EXPECT_EQ(t.localPosition().x, 10.f);
}

TEST(TweenTiming, SpeedBasedEdgeCases) {
  Fixture f;
  auto& t = f.object.transform();
  // No speed: never arrives, never breaks the numbers.
  TweenRef still = Tween::To(t, Prop::LocalPositionX, 5.f, 0.f).SpeedBased();
  // Distance over a speed of zero has no finite result. The tween has to stay playing and leave
  // the property at its start value.
  f.w.RunFor(2.f);
  EXPECT_TRUE(still.IsPlaying());
  EXPECT_EQ(t.localPosition().x, 0.f);
  still.Kill();
  // Already there: done at once.
  TweenRef there = Tween::To(t, Prop::LocalPositionX, 0.f, 3.f).SpeedBased().OnComplete(f.log.Add("there"));
  // The distance is zero, so one frame is enough to complete and remove the tween.
  f.w.Step();
  EXPECT_EQ(f.log.Count("there"), 1);
  EXPECT_FALSE(there.IsActive());
}

TEST(TweenTiming, UnscaledRunsWhileTimeScaleIsZero) {
  Fixture f;
  f.w->clock().timeScale = 0;
  f.widget.alpha = 0;
  auto& t = f.object.transform();
  TweenRef real = Tween::To(f.widget, Prop::Alpha, 1.f, 0.5f).Unscaled().OnComplete(f.log.Add("real"));
  TweenRef scaled = Tween::To(t, Prop::LocalPositionX, 1.f, 0.5f).OnStart(f.log.Add("scaled start"));
  f.w.RunFor(1.f);
  EXPECT_EQ(f.widget.alpha, 1.f);
  EXPECT_EQ(f.log.Count("real"), 1);
  EXPECT_FALSE(real.IsActive());
  EXPECT_EQ(t.localPosition().x, 0.f);
  EXPECT_TRUE(scaled.IsPlaying());
  f.w->clock().timeScale = 1;
  // Exactly the tween's full duration. It completes only because none of the second spent at a
  // time scale of zero was counted or lost.
  f.w.RunFor(0.5f);
  EXPECT_EQ(t.localPosition().x, 1.f);
}

TEST(TweenProperties, TransformPropertiesMoveOnlyWhatTheyName) {
  Fixture f;
  auto& parent = f.w.CreateObject("parent");
  parent.transform().SetLocalPosition({100, 0, 0});
  auto& child = parent.AddChild("child");
  auto& t = child.transform();
  t.SetLocalPosition({1, 2, 3});
  t.SetLocalScale({2, 3, 4});

  // Two tweens on one transform at once, each writing a single axis. The checks below make sure
  // that the other axes keep their values.
  Tween::To(t, Prop::LocalPositionY, 5.f, 0.5f);
  Tween::To(t, Prop::LocalScaleX, 1.f, 0.5f);
  f.w.RunFor(0.5f);
  EXPECT_EQ(t.localPosition(), (Vec3{1, 5, 3}));
  EXPECT_EQ(t.localScale(), (Vec3{1, 3, 4}));

  // World positions go through the parent, which sits at x = 100: a world x of 110 is a local x of
  // 10.
  Tween::To(t, Prop::Position, Vec3{110, 0, 0}, 0.5f);
  f.w.RunFor(0.5f);
  EXPECT_NEAR(t.position().x, 110.f, 1e-4f);
  EXPECT_NEAR(t.localPosition().x, 10.f, 1e-4f);

  // Only x is named, so y keeps the 0 that the previous tween left, and world 90 becomes local
  // -10.
  Tween::To(t, Prop::PositionX, 90.f, 0.5f);
  f.w.RunFor(0.5f);
  EXPECT_NEAR(t.localPosition().x, -10.f, 1e-4f);
  EXPECT_NEAR(t.localPosition().y, 0.f, 1e-4f);
}

TEST(TweenProperties, RotationFollowsTheEulerNumbersNotTheShortestWay) {
  struct Case {
    const char* name;
    Prop prop;
    float startZ;
    engine::TweenValue end;
    // The midpoint of the plain numbers: from -360 to 90 is 450 degrees, half is 225, and -360 +
    // 225 = -135. The shortest way would not turn at all through those angles.
    float atHalf;
    float end_z;
  };
  const Case cases[] = {
      {"door from -360 to 90 turns 450", Prop::LocalRotation, -360, Vec3{0, 0, 90}, -135, 90},
      {"two whole turns", Prop::LocalRotationZ, 0, 720.f, 360, 720},
      {"world rotation of a root", Prop::Rotation, -360, Vec3{0, 0, 90}, -135, 90},
      {"back down past zero", Prop::LocalRotationZ, 30, -90.f, -30, -90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    auto& t = f.object.transform();
    t.SetLocalEulerAngles({0, 0, c.startZ});
    Tween::To(t, c.prop, c.end, 1.f).Ease(Ease::Linear);
    f.w.RunFor(0.5f);
    EXPECT_NEAR(t.localEulerAngles().z, c.atHalf, 1e-3f);
    f.w.RunFor(0.5f);
    // Compared exactly and without wrapping: two whole turns must read 720, not 0.
    EXPECT_EQ(t.localEulerAngles().z, c.end_z);
  }
}

TEST(TweenProperties, SeveralPropertiesInOneTween) {
  Fixture f;
  auto& t = f.object.transform();
  t.SetLocalPosition({5, 5, 0});
  t.SetLocalEulerAngles({0, 0, 45});
  t.SetLocalScale({3, 3, 3});
  Tween::To(t,
            {{Prop::LocalPosition, Vec3{0, 0, 0}},
             {Prop::LocalRotation, Vec3{0, 0, 0}},
             {Prop::LocalScale, Vec3{1, 1, 1}}},
            1.f)
      .Ease(Ease::Linear)
      .OnComplete(f.log.Add("complete"));
  // One tween carries all three properties, so it counts once and completes once, and its
  // properties share the same progress.
  EXPECT_EQ(Tween::CountOn(t), 1);
  f.w.RunFor(0.5f);
  EXPECT_NEAR(t.localPosition().x, 2.5f, 1e-4f);
  EXPECT_NEAR(t.localEulerAngles().z, 22.5f, 1e-4f);
  EXPECT_NEAR(t.localScale().x, 2.f, 1e-4f);
  f.w.RunFor(0.5f);
  EXPECT_EQ(t.localPosition(), (Vec3{0, 0, 0}));
  EXPECT_EQ(t.localEulerAngles(), (Vec3{0, 0, 0}));
  EXPECT_EQ(t.localScale(), (Vec3{1, 1, 1}));
  EXPECT_EQ(f.log.Count("complete"), 1);
}

TEST(TweenProperties, ComponentPropertiesGoThroughTweenable) {
  Fixture f;
  f.widget.color = engine::Color::White();
  Tween::To(f.widget, Prop::Color, engine::Color{1, 0, 0, 0.5f}, 0.5f).Ease(Ease::Linear);
  Tween::To(f.widget, Prop::FillAmount, 1.f, 0.5f);
  // Half of the way from white: green goes from 1 to 0 and reads 0.5, alpha goes from 1 to 0.5 and
  // reads 0.75.
  f.w.RunFor(0.25f);
  EXPECT_NEAR(f.widget.color.g, 0.5f, 1e-4f);
  EXPECT_NEAR(f.widget.color.a, 0.75f, 1e-4f);
  f.w.RunFor(0.25f);
  EXPECT_EQ(f.widget.color, (engine::Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(f.widget.fillAmount, 1.f);

  // A component that does not answer: its transform properties are its object's...
  auto& plain = f.object.AddComponent<tween_test::Plain>();
  Tween::To(plain, Prop::LocalPositionX, 2.f, 0.f);
  f.w.Step();
  EXPECT_EQ(f.object.transform().localPosition().x, 2.f);
  // ...and anything else is refused with a clear message.
  TweenRef refused = Tween::To(plain, Prop::Volume, 0.f, 1.f);
  // A refused tween still hands back a ref, only an inactive one, so a caller's chain of settings
  // goes on working.
  EXPECT_FALSE(refused.IsActive());
  EXPECT_TRUE(
      f.w.log().Contains(engine::log::Level::Error, "Cannot tween volume of 'o': nothing there answers it"));
  refused.Loops(2).OnComplete(f.log.Add("never")).Play();  // settings on a dead ref do nothing
  f.w.RunFor(1.f);
  EXPECT_TRUE(f.log.events.empty());
}

TEST(TweenProperties, GetterAndSetterTweensOfAnyField) {
  // Does not implement Tweenable, so its fields can be reached only through the getter and setter
  // given to the tween.
  struct Fader : engine::Behaviour {
    float currentAlpha = 0;
    Vec3 offset;
  };
  Fixture f;
  auto& fader = f.object.AddComponent<Fader>();
  int updates = 0;
  // The first argument is the target that the tween is counted under. The engine cannot tell it
  // from the getter and setter, which are plain callables.
  Tween::Float(
      fader, [&] { return fader.currentAlpha; }, [&](float v) { fader.currentAlpha = v; }, 1.f, 0.5f)
      .OnUpdate([&] { ++updates; });
  Tween::Vec3(
      fader, [&] { return fader.offset; }, [&](Vec3 v) { fader.offset = v; }, Vec3{0, 10, 0}, 0.5f);
  EXPECT_EQ(Tween::CountOn(fader), 2);
  f.w.RunFor(0.5f);
  EXPECT_EQ(fader.currentAlpha, 1.f);
  EXPECT_EQ(fader.offset, (Vec3{0, 10, 0}));
  // One update a frame: 0.5 s at 60 frames a second is 30, the completing frame included.
  EXPECT_EQ(updates, 30);
  EXPECT_EQ(Tween::CountOn(fader), 0);
}

TEST(TweenProperties, RelativeIncrementalEndlessTurnsSteadily) {
  Fixture f;
  auto& t = f.object.transform();
  t.SetLocalEulerAngles({0, 0, 10});
  // The end is relative, so each pass adds 90 degrees, which takes 2 s at 45 a second. Incremental
  // loops start a pass where the last one ended, with no jump and no change of speed at the seam.
  Tween::To(t, Prop::LocalRotationZ, 90.f, 45.f)
      .SpeedBased()
      .Relative()
      .Ease(Ease::Linear)
      .Loops(-1, LoopType::Incremental);
  f.w.RunFor(3.f);  // 45 degrees a second, 2 s a loop
  EXPECT_NEAR(t.localEulerAngles().z, 10 + 135.f, 1e-3f);
  // 8 s in all, or four passes: 4 * 90 = 360 on top of the starting 10. The angle keeps growing
  // and is not wrapped.
  f.w.RunFor(5.f);
  EXPECT_NEAR(t.localEulerAngles().z, 10 + 360.f, 1e-3f);
}

TEST(TweenProperties, ShakeJumpsBySwingsAndSettlesWhereItWas) {
  Fixture f;
  auto& t = f.object.transform();
  t.SetLocalPosition({50, 20, 0});
  Tween::Shake(t, Prop::LocalPosition, Vec3{15, 15, 0}, 1.f, 0.1f, 0.12f);
  f.w.Step();
  EXPECT_GT(t.localPosition().x, 55.f);
  int crossings = 0;
  bool above = true;
  // 59 frames after the first step make the full second, so the last one has to land exactly on
  // the resting position.
  for (int i = 0; i < 59; ++i) {
    f.w.Step();
    const bool now = t.localPosition().x > 50.f;
    // Counts each change of side around the resting x = 50. A shake that only faded back from one
    // side would give hardly any.
    crossings += now != above ? 1 : 0;
    above = now;
  }
  EXPECT_GE(crossings, 4);
  EXPECT_EQ(t.localPosition(), (Vec3{50, 20, 0}));
  EXPECT_FALSE(Tween::IsTweening(t));
}

TEST(TweenCallbacks, OrderOfStartPlayUpdatePauseComplete) {
  Fixture f;
  TweenRef t = Tween::To(f.widget, Prop::Alpha, 0.f, 0.05f)  // 3 frames
                   .OnStart(f.log.Add("start"))
                   .OnPlay(f.log.Add("play"))
                   .OnPause(f.log.Add("pause"))
                   .OnUpdate(f.log.Add("update"))
                   .OnComplete(f.log.Add("complete"));
  f.w.Step();
  t.Pause();
  const float held = f.widget.alpha;
  // While paused the tween neither writes nor reports an update, and the frames do not use up its
  // time.
  f.w.RunFrames(5);
  EXPECT_EQ(f.widget.alpha, held);
  EXPECT_FALSE(t.IsPlaying());
  t.Play();
  f.w.RunFrames(5);
  // Resuming reports "play" again but not "start". Of the last five frames two finish the tween,
  // the other three add nothing.
  EXPECT_EQ(f.log.events, (std::vector<std::string>{"start", "play", "update", "pause", "play", "update",
                                                    "update", "complete"}));
}

TEST(TweenCallbacks, KillCompleteAndKillWithComplete) {
  struct Case {
    const char* name;
    bool kept;
    // A plain function pointer, so the actions in the table must not capture anything; the tween
    // is passed in.
    void (*act)(TweenRef&);
    int completions;
    bool atEnd;
    // Only a completed kept tween stays active. A kill ends even a kept one.
    bool activeAfter;
  };
  const Case cases[] = {
      {"kill", false, [](TweenRef& t) { t.Kill(); }, 0, false, false},
      {"kill with complete", false, [](TweenRef& t) { t.Kill(true); }, 1, true, false},
      {"complete", false, [](TweenRef& t) { t.Complete(); }, 1, true, false},
      {"complete a kept tween", true, [](TweenRef& t) { t.Complete(); }, 1, true, true},
      {"kill a kept tween", true, [](TweenRef& t) { t.Kill(); }, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    f.widget.alpha = 0;
    TweenRef t =
        Tween::To(f.widget, Prop::Alpha, 1.f, 1.f).AutoKill(!c.kept).OnComplete(f.log.Add("complete"));
    f.w.RunFor(0.5f);
    c.act(t);
    // Checked with no frame in between: completion and its callback happen inside the call, not at
    // the next step.
    EXPECT_EQ(f.log.Count("complete"), c.completions);
    EXPECT_EQ(f.widget.alpha == 1.f, c.atEnd);
    EXPECT_EQ(t.IsActive(), c.activeAfter);
    // Tells whether the tween reached its end, so it is true after completing even when the tween
    // is no longer active.
    EXPECT_EQ(t.IsComplete(), c.completions == 1);
    f.w.RunFor(1.f);
    EXPECT_EQ(f.log.Count("complete"), c.completions) << "nothing more afterwards";
  }
}

TEST(TweenCallbacks, CompletingATweenStillInItsDelayStartsItFirst) {
  Fixture f;
  f.widget.alpha = 0;
  TweenRef t = Tween::To(f.widget, Prop::Alpha, 1.f, 1.f)
                   .Delay(5.f)
                   .OnStart(f.log.Add("start"))
                   .OnComplete(f.log.Add("complete"));
  f.w.Step();
  // Skips the remaining 5 s delay. The start is still reported, ahead of the completion, so
  // callers see the same order as in a normal run.
  t.Complete();
  EXPECT_EQ(f.log.events, (std::vector<std::string>{"start", "complete"}));
  EXPECT_EQ(f.widget.alpha, 1.f);
}

TEST(TweenCallbacks, CallbacksMayKillRestartOrStartTweens) {
  Fixture f;
  f.widget.alpha = 0;
  // Kills itself from its update: no further update, no completion.
  TweenRef self;
  self = Tween::To(f.widget, Prop::FillAmount, 1.f, 1.f)
             .OnUpdate([&] {
               f.log.events.push_back("update");
               // The ref is captured by reference and has been assigned by the time an update can
               // run. The kill happens while the engine is in the middle of updating this very
               // tween.
               self.Kill();
             })
             .OnComplete(f.log.Add("self complete"));
  // Starts its follower on completion, on the same target.
  Tween::To(f.widget, Prop::Alpha, 1.f, 0.1f).OnComplete([&] {
    f.log.events.push_back("first done");
    // Adds a tween while the engine is still handling the completion of another one on the same
    // target.
    Tween::To(f.widget, Prop::Alpha, 0.f, 0.1f).OnComplete(f.log.Add("second done"));
  });
  f.w.RunFor(0.5f);
  EXPECT_EQ(f.log.events, (std::vector<std::string>{"update", "first done", "second done"}));
  EXPECT_EQ(f.widget.alpha, 0.f);
  EXPECT_EQ(f.w->Service<engine::TweenEngine>().TweenCount(), 0);
}

TEST(TweenKept, PlayingAgainReportsStartAndCompletionAgain) {
  Fixture f;
  f.widget.alpha = 0;
  TweenRef t = Tween::To(f.widget, Prop::Alpha, 1.f, 0.5f)
                   .AutoKill(false)
                   .OnStart(f.log.Add("start"))
                   .OnComplete(f.log.Add("complete"));
  f.w.RunFor(0.5f);
  EXPECT_TRUE(t.IsActive());
  EXPECT_TRUE(t.IsComplete());
  // IsTweening looks at running tweens only, while IsActive on the ref stays true for a kept one.
  EXPECT_FALSE(Tween::IsTweening(f.widget)) << "a completed kept tween is not running";
  f.w.RunFor(0.5f);
  EXPECT_EQ(f.log.events, (std::vector<std::string>{"start", "complete"}));
  // Playing a completed kept tween rewinds it within the call, which is why the alpha is checked
  // before any frame has run.
  t.Play();
  EXPECT_EQ(f.widget.alpha, 0.f) << "back at its start";
  f.w.RunFor(0.25f);
  EXPECT_FALSE(t.IsComplete());
  EXPECT_GT(f.widget.alpha, 0.f);
  f.w.RunFor(0.25f);
  EXPECT_EQ(f.widget.alpha, 1.f);
  // Each full run reports its own start and completion; the idle half second between the two runs
  // added nothing.
  EXPECT_EQ(f.log.events, (std::vector<std::string>{"start", "complete", "start", "complete"}));
}

TEST(TweenKept, RestartRunsTheFirstRunAgainDelayIncluded) {
  Fixture f;
  auto& t = f.object.transform();
  TweenRef r = Tween::To(t, Prop::LocalPositionX, 4.f, 0.5f)
                   .Relative()
                   .Delay(0.25f)
                   .Ease(Ease::Linear)
                   .OnStart(f.log.Add("start"));
  f.w.RunFor(0.5f);  // halfway, at 2
  // 0.25 s of delay and half of the run have passed. Restart has to reuse the first start of 0:
  // taking the current 2 as a new relative start would end at 6, not at 4.
  r.Restart();
  EXPECT_EQ(t.localPosition().x, 0.f) << "back to the first start, not a new relative one";
  // Just the delay again: the start is reported a second time, but the value has not moved yet.
  f.w.RunFor(0.25f);
  EXPECT_EQ(f.log.Count("start"), 2);
  EXPECT_NEAR(t.localPosition().x, 0.f, 1e-4f);
  f.w.RunFor(0.5f);
  EXPECT_EQ(t.localPosition().x, 4.f);
  EXPECT_FALSE(r.IsActive());
}

TEST(TweenKept, ResetWhileRunningRestartsTowardTheNewEndAndOnlyTheNewRunCompletes) {
  Fixture f;
  f.widget.alpha = 0;
  TweenRef t = Tween::To(f.widget, Prop::Alpha, 1.f, 1.f)
                   .AutoKill(false)
                   .OnStart(f.log.Add("start 1"))
                   .OnComplete(f.log.Add("complete 1"));
  f.w.RunFor(0.5f);
  const float midway = f.widget.alpha;
  // The new callbacks take the place of the old ones, so "complete 1" must never appear even
  // though its run was half done.
  t.Reset(0.5f, 0.f).OnStart(f.log.Add("start 2")).OnComplete(f.log.Add("complete 2"));
  f.w.Step();
  EXPECT_LT(f.widget.alpha, midway);
  EXPECT_GT(f.widget.alpha, midway - 0.1f) << "the new run starts where the property is";
  float last = f.widget.alpha;
  // 29 frames after the one above make 30, the new duration of 0.5 s. The value may not rise on
  // the way.
  for (int i = 0; i < 29; ++i) {
    f.w.Step();
    EXPECT_LE(f.widget.alpha, last);
    last = f.widget.alpha;
  }
  EXPECT_EQ(f.widget.alpha, 0.f);
  f.w.RunFor(1.f);
  EXPECT_EQ(f.log.events, (std::vector<std::string>{"start 1", "start 2", "complete 2"}));
  EXPECT_TRUE(t.IsComplete());
  EXPECT_TRUE(t.IsActive());

  // The full form replaces the ease and every callback at once; ChangeEndValue keeps them.
  t.Reset(0.5f, 1.f, Ease::Linear, {.onComplete = f.log.Add("complete 3")});
  f.w.RunFor(0.25f);
  EXPECT_NEAR(f.widget.alpha, 0.5f, 1e-4f);
  // Turns the tween around from 0.5 while it runs. The completion set by the Reset above still
  // fires, and only once.
  t.ChangeEndValue(0.f);
  f.w.RunFor(1.f);
  EXPECT_EQ(f.widget.alpha, 0.f);
  EXPECT_EQ(f.log.Count("complete 3"), 1);
}

TEST(TweenKept, ResetFromItsOwnCallbackNeverCallsTheReplacedOne) {
  Fixture f;
  f.widget.alpha = 0;
  TweenRef t;
  t = Tween::To(f.widget, Prop::Alpha, 1.f, 0.2f).AutoKill(false).OnUpdate([&] {
    f.log.events.push_back("old update");
    // The callback replaces itself while it is running and goes on using its captures after Reset
    // returns, so it has to stay alive until it is done.
    if (f.widget.alpha > 0.5f) t.Reset(0.2f, 0.f).OnComplete(f.log.Add("new complete"));
  });
  f.w.RunFor(1.f);
  EXPECT_EQ(f.log.Count("new complete"), 1);
  const int oldUpdates = f.log.Count("old update");
  EXPECT_GT(oldUpdates, 0);
  // The full 0.2 s would be 12 frames. The reset comes before the end, and from then on the old
  // callback must stay silent.
  EXPECT_LT(oldUpdates, 12);
  EXPECT_EQ(f.widget.alpha, 0.f);
}

TEST(TweenTargets, SeveralTweensOnOneTargetAreCountedAndTheLastStartedWins) {
  Fixture f;
  f.widget.alpha = 0.5f;
  TweenRef first = Tween::To(f.widget, Prop::Alpha, 1.f, 1.f).OnComplete(f.log.Add("first"));
  TweenRef second = Tween::To(f.widget, Prop::Alpha, 0.f, 1.f).OnComplete(f.log.Add("second"));
  EXPECT_EQ(Tween::CountOn(f.widget), 2);
  // Gives the tween that was made first, although the later one decides the visible value.
  EXPECT_EQ(Tween::FirstOn(f.widget), first);
  float last = f.widget.alpha;
  for (int i = 0; i < 30; ++i) {
    f.w.Step();
    // The first tween pulls up towards 1 and the second down to 0. A steady fall shows that the
    // second writes after the first.
    EXPECT_LT(f.widget.alpha, last) << "the later tween writes last, every frame";
    last = f.widget.alpha;
  }
  EXPECT_EQ(Tween::KillAll(f.widget), 2);
  EXPECT_FALSE(Tween::IsTweening(f.widget));
  EXPECT_FALSE(second.IsActive());
  f.w.RunFor(1.f);
  EXPECT_TRUE(f.log.events.empty());
  // Other targets are untouched by a kill of this one.
  TweenRef other = Tween::To(f.object.transform(), Prop::LocalPositionX, 1.f, 1.f);
  // The widget and the transform belong to the same object but are separate targets, so nothing is
  // found here.
  EXPECT_EQ(Tween::KillAll(f.widget), 0);
  EXPECT_TRUE(other.IsActive());
}

// How a caller coalesces fades: reset the tween when exactly one runs on the source.
TEST(TweenTargets, FadeTakesOverTheOneRunningTween) {
  Fixture f;
  auto fade = [&](float to, std::string done) {
    // With exactly one tween on the widget it is retargeted from where the alpha is now. Otherwise
    // a new one is made.
    if (Tween::CountOn(f.widget) == 1) {
      Tween::FirstOn(f.widget).Reset(0.5f, to).OnComplete(f.log.Add(done));
    } else {
      Tween::To(f.widget, Prop::Alpha, to, 0.5f).OnComplete(f.log.Add(done));
    }
  };
  f.widget.alpha = 0;
  fade(1.f, "fade in");
  f.w.RunFor(0.25f);
  fade(0.f, "fade out");
  EXPECT_EQ(Tween::CountOn(f.widget), 1);
  f.w.RunFor(1.f);
  EXPECT_EQ(f.widget.alpha, 0.f);
  // The first fade was taken over halfway, and its completion went with it.
  EXPECT_EQ(f.log.events, (std::vector<std::string>{"fade out"}));
}

TEST(TweenTargets, ADestroyedTargetEndsItsTweensSilently) {
  struct Case {
    const char* name;
    bool destroyComponentOnly;
  };
  for (const Case c : {Case{"object destroyed", false}, Case{"component destroyed", true}}) {
    SCOPED_TRACE(c.name);
    Fixture f;
    TweenRef onWidget = Tween::To(f.widget, Prop::Alpha, 0.f, 1.f)
                            .OnUpdate(f.log.Add("update"))
                            .OnComplete(f.log.Add("complete"));
    // Kept, so that it is still active after finishing within the 2 s below. The test can then
    // tell it outlived the widget when only that was destroyed.
    TweenRef onTransform = Tween::To(f.object.transform(), Prop::LocalPositionX, 1.f, 1.f).AutoKill(false);
    f.w.RunFor(0.25f);
    f.log.events.clear();
    if (c.destroyComponentOnly) {
      f.w->Destroy(f.widget);
    } else {
      f.w->Destroy(f.object);
    }
    f.w.Step();  // destroyed at the end of this frame
    // Clears again because updates may still be logged during the frame in which the destruction
    // takes place. Only what comes after that has to be silent.
    f.log.events.clear();
    f.w.RunFor(2.f);
    EXPECT_TRUE(f.log.events.empty());
    EXPECT_FALSE(onWidget.IsActive());
    EXPECT_EQ(onTransform.IsActive(), c.destroyComponentOnly);
    EXPECT_FALSE(onWidget.IsComplete());
  }
}

TEST(TweenTargets, TweensOfOneWorldAreUnknownToAnother) {
  Fixture a;
  TweenRef t = Tween::To(a.widget, Prop::Alpha, 0.f, 1.f);
  {
    Fixture b;
    // Looks up the other fixture's widget, which has no tweens although one is running in the
    // first world.
    EXPECT_EQ(Tween::CountOn(b.widget), 0);
    // Twice the tween's duration, but only in the second world. The tween in the first must not
    // advance or end.
    b.w.RunFor(2.f);
  }
  EXPECT_TRUE(t.IsActive());
  a.w.RunFor(1.f);
  EXPECT_EQ(a.widget.alpha, 0.f);
}

TEST(TweenTargets, RefsOutliveTheirWorldSafely) {
  TweenRef t;
  {
    Fixture f;
    t = Tween::To(f.widget, Prop::Alpha, 0.f, 1.f);
  }
  EXPECT_FALSE(t.IsActive());
  // The world and its tweens are gone, and only the ref remains. Calls on it have to do nothing,
  // as on any dead ref.
  t.Kill();
  t.Play();
  EXPECT_FALSE(t.IsComplete());
}

}  // namespace

/*
 * Checks coroutines and delayed calls on behaviours in a test world whose time moves only when a
 * test steps it. Starting a coroutine runs it at once up to its first wait, and later frames
 * resume it. Tests record what happened in a Probe and compare the events in order. They cover the
 * ways a step can end: by name, by itself, through its object being deactivated or destroyed, or
 * by finishing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/world.h"

namespace {

// Event log shared by the steps and their guards, kept outside the behaviour so it can be read
// after the object is destroyed.
struct Probe {
  std::vector<std::string> events;
};

// Destroyed with the step's frame: shows that locals die when a step is stopped.
struct LocalGuard {
  Probe* probe;
  std::string name;
  ~LocalGuard() { probe->events.push_back(name + " destroyed"); }
};

class Stepper : public engine::Behaviour {
 public:
  Probe* probe = nullptr;
  int ticks = 0;

  // Endless, so it ends only by being stopped. The name is taken by value because parameters are
  // copied into the coroutine frame, where a reference could dangle after the first wait.
  engine::Routine Ticker(std::string name, float every) {
    LocalGuard guard{probe, name};
    for (;;) {
      ++ticks;
      probe->events.push_back(name + " tick");
      co_await engine::WaitSeconds(every);
    }
  }
  engine::Routine StopsItself() {
    probe->events.push_back("before stop");
    // The frame is still running here and cannot be destroyed under itself, so the code goes on to
    // the next co_await and ends there.
    StopCoroutine("self");
    co_await engine::NextFrame();
    probe->events.push_back("after stop (must not run)");
  }
  engine::Routine Nested() {
    probe->events.push_back("outer start");
    // Waiting on another routine suspends this one until the inner one has finished.
    co_await Inner();
    probe->events.push_back("outer end");
  }
  engine::Routine Inner() {
    co_await engine::WaitSeconds(0.1f);
    probe->events.push_back("inner done");
  }
  void Call() { probe->events.push_back("Call by name"); }

  const engine::MessageTable& Messages() const override {
    // Maps the text "Call" to the method, which is how Invoke can reach it by name. The table is
    // static, so all Steppers share one.
    static const auto table = engine::MessageTable::For<Stepper>({{"Call", &Stepper::Call}});
    return table;
  }
};

struct Fixture {
  Probe probe;  // outlives the world, whose teardown still ends running steps
  engine::testing::World w;
  // Not owned: the component belongs to its object in the world.
  Stepper* stepper;
  Fixture() {
    stepper = &w.CreateObject("s").AddComponent<Stepper>();
    stepper->probe = &probe;
  }
};

}  // namespace

TEST(Routine, WaitsAreFrameExact) {
  struct Case {
    float seconds;
    int framesUntilResume;  // at 60 frames a second
  };
  // A wait ends on the first frame at or past its time: 0.51 s is 30.6 frames, so it resumes on
  // the 31st. A wait of zero still costs one frame.
  for (const Case c : {Case{0.f, 1}, Case{1.f / 60.f, 1}, Case{0.5f, 30}, Case{0.51f, 31}}) {
    engine::testing::World w;
    struct Waiter : engine::Behaviour {
      float seconds = 0;
      bool resumed = false;
      engine::Routine Run() {
        co_await engine::WaitSeconds(seconds);
        resumed = true;
      }
    };
    auto& waiter = w.CreateObject("w").AddComponent<Waiter>();
    waiter.seconds = c.seconds;
    waiter.StartCoroutine("wait", waiter.Run());
    // Stopping one frame short and then stepping once pins the exact frame, catching both early
    // and late resumes.
    w.RunFrames(c.framesUntilResume - 1);
    EXPECT_FALSE(waiter.resumed) << c.seconds;
    w.Step();
    EXPECT_TRUE(waiter.resumed) << c.seconds;
  }
}

TEST(Routine, StopByNameStopsEveryInstanceAndDestroysLocals) {
  Fixture f;
  f.stepper->StartCoroutine("tick", f.stepper->Ticker("a", 0.1f));
  f.stepper->StartCoroutine("tick", f.stepper->Ticker("b", 0.1f));
  f.stepper->StartCoroutine("other", f.stepper->Ticker("c", 0.1f));
  EXPECT_EQ(f.stepper->ticks, 3);  // each first pass runs at once
  EXPECT_TRUE(f.stepper->IsCoroutineRunning("tick"));
  f.stepper->StopCoroutine("tick");
  EXPECT_FALSE(f.stepper->IsCoroutineRunning("tick"));
  EXPECT_TRUE(f.stepper->IsCoroutineRunning("other"));
  // The guards' events show that stopping destroys the frames at once, with no frame run in
  // between.
  EXPECT_NE(std::find(f.probe.events.begin(), f.probe.events.end(), "a destroyed"), f.probe.events.end());
  EXPECT_NE(std::find(f.probe.events.begin(), f.probe.events.end(), "b destroyed"), f.probe.events.end());
  const int before = f.stepper->ticks;
  f.w.RunFor(0.5f);
  EXPECT_EQ(f.stepper->ticks - before, 5);  // only "other" goes on
}

TEST(Routine, AStepThatStopsItsOwnNameEndsAtItsNextWait) {
  Fixture f;
  f.stepper->StartCoroutine("self", f.stepper->StopsItself());
  f.w.RunFrames(3);
  EXPECT_EQ(f.probe.events, std::vector<std::string>{"before stop"});
  EXPECT_FALSE(f.stepper->IsCoroutineRunning("self"));
}

TEST(Routine, DeactivatingTheOwnerStopsStepsButDisablingDoesNot) {
  Fixture f;
  f.stepper->StartCoroutine("tick", f.stepper->Ticker("t", 0.1f));
  f.stepper->SetEnabled(false);
  f.w.RunFor(0.2f);
  // One tick at the start, then one at 0.1 s and one at 0.2 s, all but the first while disabled.
  EXPECT_EQ(f.stepper->ticks, 3);
  f.stepper->object().SetActive(false);
  EXPECT_FALSE(f.stepper->IsCoroutineRunning("tick"));
  f.stepper->object().SetActive(true);
  f.w.RunFor(0.5f);
  // Activating the object again does not bring the stopped step back.
  EXPECT_EQ(f.stepper->ticks, 3);
}

TEST(Routine, DestroyingTheOwnerNeverResumesItsSteps) {
  Fixture f;
  f.stepper->StartCoroutine("tick", f.stepper->Ticker("t", 0.1f));
  f.w->Destroy(f.stepper->object());
  f.w.RunFor(1.f);
  // The single tick comes from the start. Destroying the owner ends the frame, so its guard still
  // reports.
  EXPECT_EQ(f.probe.events, (std::vector<std::string>{"t tick", "t destroyed"}));
}

TEST(Routine, NestedStepResumesTheOuterOneWhenItEnds) {
  Fixture f;
  f.stepper->StartCoroutine("nested", f.stepper->Nested());
  f.w.RunFor(0.2f);
  EXPECT_EQ(f.probe.events, (std::vector<std::string>{"outer start", "inner done", "outer end"}));
  EXPECT_FALSE(f.stepper->IsCoroutineRunning("nested"));
}

TEST(Routine, ScaledWaitsFreezeAtTimeScaleZeroAndRealtimeWaitsGoOn) {
  engine::testing::World w;
  struct Both : engine::Behaviour {
    bool scaled = false, real = false;
    engine::Routine Scaled() {
      co_await engine::WaitSeconds(0.5f);
      scaled = true;
    }
    engine::Routine Real() {
      co_await engine::WaitRealtime(0.5f);
      real = true;
    }
  };
  auto& b = w.CreateObject("b").AddComponent<Both>();
  b.StartCoroutine("s", b.Scaled());
  b.StartCoroutine("r", b.Real());
  engine::Time::SetTimeScale(0);
  // A full second of frames passes, twice the wait, but scaled time stands still.
  w.RunFor(1.f);
  EXPECT_TRUE(b.real);
  EXPECT_FALSE(b.scaled);
  // The time scale is static and not part of this world, so setting it back also matters to tests
  // that run later.
  engine::Time::SetTimeScale(1);
  w.RunFor(0.6f);
  EXPECT_TRUE(b.scaled);
}

TEST(Invoke, DelayedCallsByNameRepeatAndCancel) {
  Fixture f;
  f.stepper->Invoke("Call", 0.5f);
  // An unknown name is accepted here and reported only when the call falls due.
  f.stepper->Invoke("Missing", 0.1f);
  EXPECT_TRUE(f.stepper->IsInvoking("Call"));
  f.w.RunFor(0.45f);
  EXPECT_TRUE(f.probe.events.empty());
  EXPECT_TRUE(f.w.log().Contains(engine::log::Level::Error,
                                 "Trying to Invoke method: engine.Behaviour.Missing couldn't be called."));
  // The total is now 0.55 s, just past the delay of 0.5 s.
  f.w.RunFor(0.1f);
  EXPECT_EQ(f.probe.events, std::vector<std::string>{"Call by name"});
  EXPECT_FALSE(f.stepper->IsInvoking("Call"));

  f.probe.events.clear();
  int rotations = 0;
  // With a callable given, the name needs no entry in the message table and serves to query and
  // cancel the call.
  f.stepper->InvokeRepeating("RotateStep", 0.f, 0.25f, [&] { ++rotations; });
  f.w.RunFor(1.f);
  EXPECT_EQ(rotations, 5);  // on the next frame, then at 0.25, 0.5, 0.75 and 1 s after it
  f.stepper->CancelInvoke("RotateStep");
  f.w.RunFor(1.f);
  EXPECT_EQ(rotations, 5);
}

TEST(Invoke, ARepeatingCallMayCancelItself) {
  Fixture f;
  int runs = 0;
  f.stepper->InvokeRepeating("RotateStep", 0.f, 0.1f, [&] {
    // The cancel arrives while this very call is running, so the scheduler must cope with the
    // entry going away under it and must not queue it again.
    if (++runs == 3) f.stepper->CancelInvoke("RotateStep");
  });
  // Two seconds would allow about twenty runs, so a lost cancel could not go unnoticed.
  f.w.RunFor(2.f);
  EXPECT_EQ(runs, 3);
  EXPECT_FALSE(f.stepper->IsInvoking("RotateStep"));
}

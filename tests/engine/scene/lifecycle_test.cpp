/*
 * Pins down when the engine calls a component's lifecycle methods, frame hooks, coroutines and
 * delayed calls, and when destroyed objects vanish. Probe components append a line to a global
 * trace from inside their callbacks, and the tests compare that trace with an exact list. A
 * TraceScope must be alive for lines to be kept, and tests clear the trace between steps to look
 * at one stage at a time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/world.h"

namespace {

std::vector<std::string>* g_trace = nullptr;
// Without a live TraceScope the line is dropped, so the probes can also run in a test that keeps
// no trace.
void Trace(const std::string& s) {
  if (g_trace != nullptr) g_trace->push_back(s);
}

class Recorder : public engine::Behaviour {
 public:
  explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
  // Awake puts this value in its trace line, which reveals whether the field was set before or
  // after Awake ran.
  std::string field = "default";

 protected:
  void Awake() override { Trace(tag_ + ".Awake(" + field + ")"); }
  void OnEnable() override { Trace(tag_ + ".OnEnable"); }
  void Start() override { Trace(tag_ + ".Start"); }
  void Update() override { Trace(tag_ + ".Update"); }
  void LateUpdate() override { Trace(tag_ + ".LateUpdate"); }
  void OnDisable() override { Trace(tag_ + ".OnDisable"); }
  void OnDestroy() override { Trace(tag_ + ".OnDestroy"); }

 private:
  std::string tag_;
};

class PhaseProbe : public engine::Behaviour {
 protected:
  void Start() override {
    StartCoroutine("Waits", Waits());
    // A delay of 0 still waits: the call is expected in the frame after Start, behind the
    // coroutine step scheduled just before it.
    Invoke("Call", 0, [] { Trace("delayed call"); });
  }
  void FixedUpdate() override {
    // Just the first fixed step is traced, so the number of steps in a frame doesn't affect the
    // expected list.
    if (!fixedSeen_) Trace("fixed");
    fixedSeen_ = true;
  }
  engine::Routine Waits() {
    Trace("step first pass");
    co_await engine::NextFrame();
    Trace("step next frame");
    co_await engine::WaitEndOfFrame();
    Trace("step end of frame");
  }

 private:
  bool fixedSeen_ = false;
};

struct TraceScope {
  std::vector<std::string> trace;
  // Declare the scope before the world, as the tests do: the world is then destroyed first, while
  // the vector that g_trace points to still exists. Scopes don't nest, because the destructor
  // resets the pointer to null instead of restoring an earlier one.
  TraceScope() { g_trace = &trace; }
  ~TraceScope() { g_trace = nullptr; }
};

}  // namespace

TEST(Lifecycle, SceneBuildHoldsAwakeUntilFieldsAreSetAndStartsNextFrame) {
  TraceScope scope;
  engine::testing::World w;
  w->RegisterScene(0, "shell", [](engine::World& world, engine::Scene&) {
    auto& root = world.CreateObject("root");
    auto& a = root.AddComponent<Recorder>("a");
    // This assignment comes after AddComponent, yet the trace must read Awake(set), so Awake has
    // to wait until the builder is done.
    a.field = "set";
    auto& child = root.AddChild("child");
    child.AddComponent<Recorder>("b").field = "set";
    child.AddChild("hidden").AddComponent<Recorder>("hidden");
    // Switched off only after its component was added; the trace must still show nothing from it
    // during the load.
    child.child(0).SetActive(false);
  });
  w->LoadSceneNow(0);
  EXPECT_EQ(scope.trace,
            (std::vector<std::string>{"a.Awake(set)", "a.OnEnable", "b.Awake(set)", "b.OnEnable"}));
  scope.trace.clear();
  w.Step();
  // Both Starts come before the first Update, and both Updates before the first LateUpdate.
  EXPECT_EQ(scope.trace, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update",
                                                   "a.LateUpdate", "b.LateUpdate"}));
  scope.trace.clear();
  auto* hidden = w->Find("root/child");
  ASSERT_NE(hidden, nullptr);
  hidden->child(0).SetActive(true);  // first activation runs the held-back creation hook
  EXPECT_EQ(scope.trace, (std::vector<std::string>{"hidden.Awake(default)", "hidden.OnEnable"}));
}

TEST(Lifecycle, FramePhasesRunInTheDocumentedOrder) {
  TraceScope scope;
  engine::testing::World w(0.02f);  // one fixed step a frame
  auto& o = w.CreateObject("probe");
  o.AddComponent<PhaseProbe>();
  w->AddHook(engine::Phase::Input, 0, [] { Trace("input"); });
  w->AddHook(engine::Phase::Update, 0, [] { Trace("update hooks"); });
  w->AddHook(engine::Phase::Tweens, 0, [] { Trace("tweens"); });
  w->AddHook(engine::Phase::Render, 0, [] { Trace("render"); });
  w->AddHook(engine::Phase::EndOfFrame, 0, [] { Trace("end of frame"); });
  w.Step();  // Start runs here: the step's first pass and the delayed call are scheduled
  w.Step();
  const std::vector<std::string> expected{
      // frame 1
      "input", "step first pass", "update hooks", "tweens", "render", "end of frame",
      // frame 2: fixed steps come after input; due steps and calls run in scheduling order
      "input", "fixed", "update hooks", "step next frame", "delayed call", "tweens", "render",
      "step end of frame", "end of frame"};
  EXPECT_EQ(scope.trace, expected);
}

TEST(Lifecycle, DestroyIsDeferredAndHandlesReadAsNone) {
  TraceScope scope;
  engine::testing::World w;
  auto& o = w.CreateObject("doomed");
  auto& child = o.AddChild("child");
  auto& r = child.AddComponent<Recorder>("r");
  engine::Handle<engine::Object> objectRef(o);
  engine::Handle<Recorder> componentRef(r);
  w->Destroy(o);
  EXPECT_TRUE(objectRef);  // still there until the frame ends
  // Drops the earlier lines, so the last line checked below was written during the step.
  scope.trace.clear();
  w.Step();
  EXPECT_FALSE(objectRef);
  // The component sits on a child of the destroyed object, so its handle shows that the whole
  // subtree goes.
  EXPECT_FALSE(componentRef);
  EXPECT_EQ(componentRef.Get(), nullptr);
  EXPECT_EQ(scope.trace.back(), "r.OnDestroy");
  // A slot reused by a new object does not revive the old handle.
  auto& fresh = w.CreateObject("fresh");
  EXPECT_FALSE(objectRef);
  EXPECT_NE(objectRef.Get(), &fresh);
}

TEST(Lifecycle, DelayedDestroyHappensAfterTheDelay) {
  engine::testing::World w;
  auto& o = w.CreateObject("later");
  engine::Handle<engine::Object> ref(o);
  w->Destroy(o, 2.f);
  w.RunFor(1.9f);
  EXPECT_TRUE(ref);
  // The total is now 2.1 s. Stopping 0.1 s either side of the 2 s delay leaves room for the length
  // of a frame.
  w.RunFor(0.2f);
  EXPECT_FALSE(ref);
}

TEST(Lifecycle, DeactivationDisablesTheSubtreeAndReactivationEnablesIt) {
  TraceScope scope;
  engine::testing::World w;
  auto& parent = w.CreateObject("p");
  parent.AddComponent<Recorder>("p");
  parent.AddChild("c").AddComponent<Recorder>("c");
  scope.trace.clear();
  parent.SetActive(false);
  EXPECT_EQ(scope.trace, (std::vector<std::string>{"p.OnDisable", "c.OnDisable"}));
  EXPECT_FALSE(parent.child(0).activeInHierarchy());
  // The child keeps its own active flag while its parent is off, which is how it can come back
  // with the parent.
  EXPECT_TRUE(parent.child(0).activeSelf());
  scope.trace.clear();
  parent.SetActive(true);
  EXPECT_EQ(scope.trace, (std::vector<std::string>{"p.OnEnable", "c.OnEnable"}));
}

TEST(Lifecycle, AHookMayAddHooksToItsOwnPhaseWhileItRuns) {
  engine::testing::World w;
  int added = 0;
  int ran = 0;
  w->AddHook(engine::Phase::FixedStep, 0, [&] {
    // Enough additions to make the list grow while this hook is still running.
    if (added < 40) {
      // One run adds 20 hooks, so reaching 40 takes two runs of this hook. The closure reads its
      // captures again after each AddHook, so it must stay valid while the list grows.
      for (int i = 0; i < 20; ++i, ++added) w->AddHook(engine::Phase::FixedStep, i, [&] { ++ran; });
    }
  });
  w.RunFrames(3);
  EXPECT_EQ(added, 40);
  EXPECT_GT(ran, 0);
}

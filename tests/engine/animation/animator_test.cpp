/*
 * Builds small state machines as AnimatorController tables, gives them to an Animator and steps a
 * world to see which state shows. Tests set parameters or call Play, run frames, then read the
 * state info and the local x or sprite that the states write. A controller starts in the first
 * state added to its layer. A state shows its time 0 in the frame that enters it, so n further
 * frames put it n eighths of a second in. The controller is only the table: parameter values and
 * the current state belong to each animator.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/world.h"
#include "engine/tween/tween.h"
#include "tests/engine/animation/animation_test_support.h"

namespace {

using animation_test::FakeWidget;
using animation_test::MoveX;
using engine::Animator;
using engine::AnimatorController;
using engine::WrapMode;

// An eighth has an exact binary form, so sums of frames land exactly on 0.5 or 1. Checks such as
// an exit time of 1 then fall on a known frame.
constexpr float kFrame = 0.125f;

// A looping clip that holds local x at `x`, so the pose tells which state is showing.
engine::AnimationClipPtr Hold(std::string name, float x) {
  // Both ends of the curve are `x`, so the pose is the same at any time in the state. The length
  // of 1 makes normalised time equal to seconds.
  return MoveX(std::move(name), x, x, 1, WrapMode::Loop);
}

// The declaration order matters, as each member is made from the one above it. The controller is
// left to the test, which gives it to the animator once the table is complete.
struct Rig {
  engine::testing::World w{kFrame};
  engine::Object& obj = w.CreateObject("Sheep");
  Animator& animator = obj.AddComponent<Animator>();

  float x() const { return obj.transform().localPosition().x; }
  bool In(std::string_view state) const { return animator.GetCurrentAnimatorStateInfo(0).IsName(state); }
};

// Idle --Go--> Walk --Go--> Run: one trigger moves one step, never two.
TEST(Animator, ATriggerIsConsumedByTheOneTransitionThatUsesIt) {
  auto c = std::make_shared<AnimatorController>("steps");
  c->AddTrigger("Go");
  auto& base = c->AddLayer();
  // "Walk" is named here before it has been added. Transitions keep the name of their target,
  // which is looked up later, so states may be declared in any order.
  base.AddState("Idle", Hold("idle", 0)).AddTransition("Walk").If("Go");
  base.AddState("Walk", Hold("walk", 1)).AddTransition("Run").If("Go");
  base.AddState("Run", Hold("run", 2));
  Rig r;
  r.animator.SetController(c);

  r.w.RunFrames(2);
  EXPECT_TRUE(r.In("Idle"));
  EXPECT_FALSE(r.animator.GetTrigger("Go"));
  r.animator.SetTrigger("Go");
  EXPECT_TRUE(r.animator.GetTrigger("Go"));
  // Walk also leaves on "Go". If the trigger outlived the switch, or one frame followed several
  // transitions, the sheep would end up in Run now or in the frames that follow.
  r.w.Step();
  EXPECT_TRUE(r.In("Walk"));
  EXPECT_FLOAT_EQ(r.x(), 1) << "the new state shows in the frame of the switch";
  EXPECT_FALSE(r.animator.GetTrigger("Go"));
  r.w.RunFrames(5);
  EXPECT_TRUE(r.In("Walk")) << "the trigger was used up";
  r.animator.SetTrigger("Go");
  r.w.Step();
  EXPECT_TRUE(r.In("Run"));

  // A trigger no transition takes stays set until one can, or until it is reset.
  r.animator.SetTrigger("Go");
  // Run has no transitions at all, so nothing can use the trigger during these frames.
  r.w.RunFrames(3);
  EXPECT_TRUE(r.animator.GetTrigger("Go"));
  r.animator.ResetTrigger("Go");
  EXPECT_FALSE(r.animator.GetTrigger("Go"));
}

// The flock sheep: "Run_Left_Right" and "Stop" from any state.
TEST(Animator, AnyStateTriggersSwitchBackAndForth) {
  auto c = std::make_shared<AnimatorController>("flock");
  c->AddTrigger("Run_Left_Right").AddTrigger("Stop");
  auto& base = c->AddLayer();
  base.AddState("Stand", Hold("stand", 0));
  base.AddState("Run", Hold("run", 5));
  base.AddAnyStateTransition("Run").If("Run_Left_Right");
  base.AddAnyStateTransition("Stand").If("Stop");
  Rig r;
  r.animator.SetController(c);
  struct Step {
    const char* trigger;
    const char* state;
  };
  // The second "Stop" asks for the state that is already showing. The animator must stay in Stand
  // and still answer the next trigger.
  const Step steps[] = {
      {"Run_Left_Right", "Run"}, {"Stop", "Stand"}, {"Stop", "Stand"}, {"Run_Left_Right", "Run"}};
  for (const auto& s : steps) {
    r.animator.SetTrigger(s.trigger);
    r.w.Step();
    EXPECT_TRUE(r.In(s.state)) << "after " << s.trigger;
  }
}

// "Speed" above or below a threshold, and bools from any state that must not restart the state
// they lead to on every frame while they hold.
TEST(Animator, FloatAndBoolConditions) {
  auto c = std::make_shared<AnimatorController>("domino sheep");
  c->AddFloat("Speed").AddBool("Happy").AddBool("Sad");
  auto& base = c->AddLayer();
  // This reference and the next are used after more states have been added, so AddState must not
  // move the states it has already handed out.
  auto& idle = base.AddState("Idle", Hold("idle", 0));
  auto& walk = base.AddState("Walk", Hold("walk", 1));
  base.AddState("Happy", Hold("happy", 2)).AddTransition("Idle").IfNot("Happy");
  base.AddState("Sad", Hold("sad", 3)).AddTransition("Idle").IfNot("Sad");
  idle.AddTransition("Walk").Greater("Speed", 0.1f);
  walk.AddTransition("Idle").Less("Speed", 0.1f);
  base.AddAnyStateTransition("Happy").If("Happy");
  base.AddAnyStateTransition("Sad").If("Sad");
  Rig r;
  r.animator.SetController(c);

  r.animator.SetFloat("Speed", 0.05f);
  r.w.Step();
  EXPECT_TRUE(r.In("Idle"));
  // The id is the hash of the name, so both ways reach the same parameter. The integer 30 converts
  // to float and passes the 0.1 threshold.
  r.animator.SetFloat(Animator::StringToHash("Speed"), 30);
  r.w.Step();
  EXPECT_TRUE(r.In("Walk"));
  EXPECT_FLOAT_EQ(r.animator.GetFloat("Speed"), 30) << "set by id, read by name";
  r.animator.SetFloat("Speed", 0);
  r.w.Step();
  EXPECT_TRUE(r.In("Idle"));

  r.animator.SetBool("Happy", true);
  r.w.Step();
  EXPECT_TRUE(r.In("Happy"));
  // The step before entered Happy at time 0, so twelve frames of 1/8 s on a one-second clip give
  // 1.5. A restart on each frame would keep it at 0. Normalised time also goes on counting past 1
  // in a looping clip instead of wrapping.
  r.w.RunFrames(12);
  EXPECT_TRUE(r.In("Happy"));
  EXPECT_FLOAT_EQ(r.animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.5f)
      << "a bool that still holds does not restart the state";
  r.animator.SetBool("Happy", false);
  r.w.Step();
  EXPECT_TRUE(r.In("Idle"));
  EXPECT_FALSE(r.animator.GetBool("Happy"));
}

TEST(Animator, IntConditions) {
  auto c = std::make_shared<AnimatorController>("levels");
  c->AddInt("Level", 1);
  auto& base = c->AddLayer();
  // These states have no clip. Conditions are still checked each frame, so a state can serve as
  // pure logic.
  base.AddState("One").AddTransition("Two").Equals("Level", 2);
  base.AddState("Two").AddTransition("One").NotEqual("Level", 2);
  Rig r;
  r.animator.SetController(c);
  EXPECT_EQ(r.animator.GetInteger("Level"), 1) << "the default";
  r.animator.SetInteger("Level", 2);
  r.w.Step();
  EXPECT_TRUE(r.In("Two"));
  r.animator.SetInteger("Level", 3);
  r.w.Step();
  EXPECT_TRUE(r.In("One"));
}

TEST(Animator, ExitTimeWaitsForTheStateToPlayThrough) {
  auto c = std::make_shared<AnimatorController>("jump");
  c->AddTrigger("Jump");
  auto& base = c->AddLayer();
  base.AddState("Idle", Hold("idle", 0)).AddTransition("Jump").If("Jump");
  // The exit time is the only requirement here; no parameter is involved. The state leaves by
  // itself once its normalised time reaches 1.
  base.AddState("Jump", MoveX("jump", 0, 8, 1)).AddTransition("Idle").ExitTime(1);
  Rig r;
  r.animator.SetController(c);
  r.animator.SetTrigger("Jump");
  r.w.Step();
  // The step before entered Jump at time 0. Seven frames give 7/8 = 0.875 and x = 7, and the
  // eighth reaches 1 and switches within that same frame.
  r.w.RunFrames(7);
  EXPECT_TRUE(r.In("Jump"));
  EXPECT_FLOAT_EQ(r.animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.875f);
  EXPECT_FLOAT_EQ(r.x(), 7);
  r.w.Step();
  EXPECT_TRUE(r.In("Idle")) << "at normalised time 1";
}

// The walking sheep of the lock levels: a trigger per level from any state, the current state
// compared with the hash of "Base Layer." + its name, waited on until its normalised time is 1.
TEST(Animator, FullPathHashesAndNormalisedTimeOfTheCurrentState) {
  auto c = std::make_shared<AnimatorController>("walker");
  c->AddTrigger("Level_01").AddTrigger("Level_02");
  auto& base = c->AddLayer("Base Layer");
  // Being first, Rest is the starting state. It keeps either level from playing before its trigger
  // is set.
  base.AddState("Rest");
  base.AddState("Level_01", MoveX("l1", 0, 4, 0.5f));
  base.AddState("Level_02", MoveX("l2", 4, 8, 0.5f));
  base.AddAnyStateTransition("Level_01").If("Level_01");
  base.AddAnyStateTransition("Level_02").If("Level_02");
  Rig r;
  r.animator.SetController(c);

  const int currentHash = Animator::StringToHash("Base Layer.Level_01");
  r.animator.SetTrigger("Level_01");
  int frames = 0;
  // The first step already has to be in Level_01, at time 0, or the hash check fails. Four more
  // steps of 0.125 s fill the 0.5 s clip, so the loop leaves with `frames` at 4. The limit of 100
  // ends the test if the time never gets there.
  for (;; ++frames) {
    r.w.Step();
    const auto info = r.animator.GetCurrentAnimatorStateInfo(0);
    ASSERT_EQ(info.fullPathHash, currentHash);
    if (info.normalizedTime >= 1) break;
    ASSERT_LT(frames, 100);
  }
  EXPECT_EQ(frames, 4) << "half a second of 1/8 s frames after the first";
  const auto info = r.animator.GetCurrentAnimatorStateInfo(0);
  EXPECT_FLOAT_EQ(info.length, 0.5f);
  EXPECT_FALSE(info.loop);
  EXPECT_TRUE(info.IsName("Level_01"));
  EXPECT_TRUE(info.IsName("Base Layer.Level_01"));
  EXPECT_FALSE(info.IsName("Base Layer.Level_02"));
  EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Level_01"));
  // Only the pose is held at the end. The time runs on, so three more frames bring the normalised
  // time to 7/4 = 1.75 while x stays at 4.
  r.w.RunFrames(3);
  EXPECT_FLOAT_EQ(r.x(), 4) << "a state whose clip plays once holds its last frame";
  EXPECT_GT(r.animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 1);
}

TEST(Animator, PlayJumpsToAStateByName) {
  auto c = std::make_shared<AnimatorController>("lever");
  auto& base = c->AddLayer();
  base.AddState("Idle", Hold("idle", 0));
  base.AddState("Lever", MoveX("lever", 0, 8, 1, WrapMode::Loop));
  Rig r;
  r.animator.SetController(c);
  r.w.Step();
  r.animator.Play("Lever");
  EXPECT_TRUE(r.In("Lever")) << "at once";
  r.w.RunFrames(3);
  EXPECT_FLOAT_EQ(r.x(), 2);
  // A layer added without a name is called "Base Layer", so the full path finds the same state as
  // the short name. Without a time argument, Play on the current state changes nothing, and x goes
  // on from 2 to 3.
  r.animator.Play("Base Layer.Lever");
  r.w.Step();
  EXPECT_FLOAT_EQ(r.x(), 3) << "the current state keeps its time";
  // The last argument is a normalised start time. Giving it restarts even the current state, and
  // the next frame shows exactly that time, so x is 0 and not 1.
  r.animator.Play("Lever", 0, 0.f);
  r.w.Step();
  EXPECT_FLOAT_EQ(r.x(), 0) << "a normalised time restarts it";
  r.animator.Play("Nowhere");
  EXPECT_TRUE(r.In("Lever"));
  EXPECT_TRUE(r.w.log().Contains(engine::log::Level::Warning, "Animator: 'Sheep' has no state 'Nowhere'"));
}

TEST(Animator, SpeedEnabledAndTimeScale) {
  auto c = std::make_shared<AnimatorController>("dancer");
  c->AddLayer().AddState("Dance", MoveX("dance", 0, 8, 1, WrapMode::Loop));
  Rig r;
  r.animator.SetController(c);
  r.w.RunFrames(3);
  EXPECT_FLOAT_EQ(r.x(), 2);
  r.animator.speed = 0;
  r.w.RunFrames(3);
  EXPECT_FLOAT_EQ(r.x(), 2) << "speed 0 freezes the dancer";
  r.animator.speed = 2;
  // At speed 2 one frame covers 0.25 s, which adds 2 to x and brings it from 2 to 4.
  r.w.Step();
  EXPECT_FLOAT_EQ(r.x(), 4);
  r.animator.speed = 1;
  r.w->clock().timeScale = 0;
  r.w.RunFrames(3);
  EXPECT_FLOAT_EQ(r.x(), 4) << "a paused game freezes it";
  r.animator.updateMode = engine::AnimationUpdateMode::UnscaledTime;
  // The time scale is still 0 here, so the step from 4 to 5 can only come from unscaled time.
  r.w.Step();
  EXPECT_FLOAT_EQ(r.x(), 5) << "unless it runs on real time";
}

// A game component that sets a trigger in Update and looks at the pose in LateUpdate.
class Steerer : public engine::Behaviour {
 public:
  // Not owned. It has to be set before `go` is turned on, because Update uses it from then on.
  Animator* animator = nullptr;
  bool go = false;
  // Neither state puts x at -1, so a LateUpdate that never ran cannot pass for a correct pose.
  float seenX = -1;

 protected:
  void Update() override {
    if (go) animator->SetTrigger("Go");
  }
  void LateUpdate() override { seenX = object().transform().localPosition().x; }
};

TEST(Animator, ParametersSetInUpdateShowByLateUpdateOfTheSameFrame) {
  auto c = std::make_shared<AnimatorController>("order");
  c->AddTrigger("Go");
  auto& base = c->AddLayer();
  base.AddState("A", Hold("a", 0)).AddTransition("B").If("Go");
  base.AddState("B", Hold("b", 1));
  Rig r;
  r.animator.SetController(c);
  auto& steerer = r.obj.AddComponent<Steerer>();
  steerer.animator = &r.animator;
  r.w.Step();
  EXPECT_FLOAT_EQ(steerer.seenX, 0);
  steerer.go = true;
  // Update sets the trigger within this frame and LateUpdate reads x at its end. For 1 to be seen,
  // the animator has to take its transition and write the pose between the two.
  r.w.Step();
  EXPECT_FLOAT_EQ(steerer.seenX, 1);
}

// The dancers slow down by a tween of the animator's speed.
TEST(Animator, SpeedIsTweenable) {
  auto c = std::make_shared<AnimatorController>("dancer");
  c->AddLayer().AddState("Dance", MoveX("dance", 0, 8, 1, WrapMode::Loop));
  Rig r;
  r.animator.SetController(c);
  engine::Tween::To(r.animator, engine::Prop::Speed, 0.f, 0.5f);
  r.w.RunFrames(4);
  EXPECT_FLOAT_EQ(r.animator.speed, 0);
  // How far the dance gets while slowing depends on the tween's easing and on which of the two
  // updates first. The test therefore asks only that x has moved and then stays put.
  const float x = r.x();
  r.w.RunFrames(2);
  EXPECT_FLOAT_EQ(r.x(), x);
  EXPECT_GT(x, 0);
}

TEST(Animator, DisablingPutsItBackToItsDefaultsUnlessAskedToKeepThem) {
  auto c = std::make_shared<AnimatorController>("walk");
  c->AddBool("Walk");
  auto& base = c->AddLayer();
  base.AddState("Idle", Hold("idle", 0)).AddTransition("Walk").If("Walk");
  base.AddState("Walk", Hold("walk", 1)).AddTransition("Idle").IfNot("Walk");
  // Both rounds share one controller but build their own rig, so the second starts in Idle with
  // "Walk" false, whatever the first did.
  for (bool keep : {false, true}) {
    Rig r;
    r.animator.SetController(c);
    r.animator.keepAnimatorStateOnDisable = keep;
    r.animator.SetBool("Walk", true);
    r.w.Step();
    ASSERT_TRUE(r.In("Walk"));
    r.animator.SetEnabled(false);
    r.w.Step();
    r.animator.SetEnabled(true);
    // Read before any further frame, so the reset is already done when the animator is enabled
    // again. The bool has to go back as well: left true, it would lead Idle straight to Walk on
    // the next frame.
    EXPECT_EQ(r.In("Walk"), keep) << "keep " << keep;
    EXPECT_EQ(r.animator.GetBool("Walk"), keep) << "keep " << keep;
  }
}

TEST(Animator, TransitionDurationBlendsTheTwoStates) {
  auto c = std::make_shared<AnimatorController>("blend");
  c->AddTrigger("Go");
  auto& base = c->AddLayer();
  base.AddState("A", Hold("a", 0)).AddTransition("B").If("Go").Duration(0.5f);
  base.AddState("B", Hold("b", 8));
  Rig r;
  r.animator.SetController(c);
  r.w.Step();
  r.animator.SetTrigger("Go");
  // The switch frame starts the blend at weight 0, so x is still 0. The 0.5 s blend takes four
  // more frames: two give 8 * 0.5 = 4, and after four B is the current state at 8. Without a
  // duration the new state would show at once.
  r.w.Step();
  EXPECT_TRUE(r.animator.IsInTransition(0));
  EXPECT_TRUE(r.animator.GetNextAnimatorStateInfo(0).IsName("B"));
  EXPECT_FLOAT_EQ(r.x(), 0);
  r.w.RunFrames(2);
  EXPECT_FLOAT_EQ(r.x(), 4);
  r.w.RunFrames(2);
  EXPECT_FALSE(r.animator.IsInTransition(0));
  EXPECT_TRUE(r.In("B"));
  EXPECT_FLOAT_EQ(r.x(), 8);
}

// Frame-sprite characters: the animator sets the sprite itself, frame by frame.
TEST(Animator, SpriteStatesSetTheSpriteAtTheirFrameRate) {
  auto c = std::make_shared<AnimatorController>("sheep sprites");
  c->AddBool("Run");
  auto& base = c->AddLayer();
  base.AddSpriteState("Stop", {"sheep/stop"}, 8).AddTransition("Run").If("Run");
  // The last argument is the path of the child that takes the sprite. "Stop" gives none, so its
  // sprite goes to the animator's own object.
  base.AddSpriteState("Run", {"sheep/run_0", "sheep/run_1", "sheep/run_2"}, 8, true, "Body")
      .AddTransition("Stop")
      .IfNot("Run");
  Rig r;
  auto& own = r.obj.AddComponent<FakeWidget>();
  auto& body = r.obj.AddChild("Body").AddComponent<FakeWidget>();
  r.animator.SetController(c);
  r.w.Step();
  EXPECT_EQ(own.sprite, "sheep/stop");
  r.animator.SetBool("Run", true);
  // At 8 sprites a second each frame of 1/8 s shows a new one. The frame that enters the state
  // shows run_0, and the fourth wraps round to it again. The list records changes only, so a
  // skipped or repeated sprite would alter it.
  r.w.RunFrames(4);
  EXPECT_EQ(body.spritesShown,
            (std::vector<std::string>{"sheep/run_0", "sheep/run_1", "sheep/run_2", "sheep/run_0"}));
}

// The steered sheep sets its floats through ids taken once.
TEST(Animator, ParametersByIdAndUnknownNames) {
  auto c = std::make_shared<AnimatorController>("steered");
  c->AddFloat("Horizontal").AddFloat("Vertical").AddBool("On");
  c->AddLayer().AddState("Walk");
  Rig r;
  r.animator.SetController(c);
  const int horizontal = Animator::StringToHash("Horizontal");
  const int vertical = Animator::StringToHash("Vertical");
  r.animator.SetFloat(horizontal, -1);
  r.animator.SetFloat(vertical, 0.5f);
  EXPECT_FLOAT_EQ(r.animator.GetFloat("Horizontal"), -1);
  EXPECT_FLOAT_EQ(r.animator.GetFloat(vertical), 0.5f);
  // Checked before the faulty calls below, so that setting by id is known to log nothing.
  EXPECT_EQ(r.w.log().Count(engine::log::Level::Warning), 0);

  r.animator.SetFloat("Sideways", 1);
  // "On" exists but was declared as a bool. The setter must match the declared type, or the call
  // is logged and the value stays as it was.
  r.animator.SetTrigger("On");
  EXPECT_FALSE(r.animator.GetBool("On")) << "a wrong type changes nothing";
  EXPECT_TRUE(
      r.w.log().Contains(engine::log::Level::Warning, "Animator: 'Sheep' has no parameter 'Sideways'"));
  EXPECT_TRUE(r.w.log().Contains(engine::log::Level::Warning,
                                 "Animator: parameter 'On' of 'Sheep' is a bool, not a trigger"));
}

TEST(Animator, ATableWithFaultsIsReportedAndTheRestWorks) {
  auto c = std::make_shared<AnimatorController>("faulty");
  c->AddTrigger("Go");
  auto& base = c->AddLayer();
  auto& a = base.AddState("A", Hold("a", 0));
  a.AddTransition("Missing").If("Go");
  a.AddTransition("B").If("Unknown");
  // With nothing to wait for, this transition could be taken on the very first frame. The later
  // check that one step leaves the animator in A shows that it was dropped.
  a.AddTransition("B");
  a.AddTransition("B").If("Go");
  base.AddState("B", Hold("b", 1));
  Rig r;
  // Faults are reported here, before any frame runs. The faulty transitions come before the good
  // one in A's list, and the first also asks for "Go", so it must not use up the trigger.
  r.animator.SetController(c);
  EXPECT_TRUE(r.w.log().Contains(engine::log::Level::Error,
                                 "Animator: controller 'faulty', layer 'Base Layer', transition from 'A' to "
                                 "'Missing': no such state"));
  EXPECT_TRUE(r.w.log().ContainsText("no parameter 'Unknown'"));
  EXPECT_TRUE(r.w.log().ContainsText("neither a condition nor an exit time"));
  r.w.Step();
  EXPECT_TRUE(r.In("A"));
  r.animator.SetTrigger("Go");
  r.w.Step();
  EXPECT_TRUE(r.In("B"));
}

TEST(Animator, StateEventsFireOncePerPass) {
  auto clip = MoveX("walk", 0, 1, 0.5f, WrapMode::Loop);
  int steps = 0;
  engine::AnimationEvent step;
  step.time = 0.25f;
  // `steps` is captured by reference. It is declared before the rig and so outlives the animator
  // that calls this.
  step.callback = [&](engine::Object&) { ++steps; };
  clip->AddEvent(step);
  auto c = std::make_shared<AnimatorController>("walker");
  c->AddLayer().AddState("Walk", clip);
  Rig r;
  r.animator.SetController(c);
  // A pass of 0.5 s takes four frames. The event at 0.25 s therefore comes at 0.25, 0.75, 1.25 and
  // 1.75 s of play time.
  r.w.RunFrames(17);  // two seconds after the first frame: four passes
  EXPECT_EQ(steps, 4);
}

TEST(Animator, ACopyFromATemplateRunsOnItsOwn) {
  auto c = std::make_shared<AnimatorController>("copy");
  c->AddTrigger("Go");
  auto& base = c->AddLayer();
  base.AddState("A", Hold("a", 0)).AddTransition("B").If("Go");
  base.AddState("B", Hold("b", 1));
  Rig r;
  r.animator.SetController(c);
  // The copy is made after SetController and is given no controller of its own, so it has to take
  // over the original's. The trigger is set on the copy alone. The original staying in A shows
  // that the two share no parameter values.
  auto& copy = r.w->Instantiate(r.obj);
  auto* animator = copy.GetComponent<Animator>();
  ASSERT_NE(animator, nullptr);
  animator->SetTrigger("Go");
  r.w.Step();
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("B"));
  EXPECT_TRUE(r.In("A"));
  EXPECT_FLOAT_EQ(copy.transform().localPosition().x, 1);
}

}  // namespace

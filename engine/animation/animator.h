#pragma once
// The state-machine animator component: runs an AnimatorController on its object's subtree,
// with parameters set by name or id, triggers consumed by the transition that uses them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_system.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/clip_player.h"
#include "engine/tween/tweenable.h"

namespace engine {

// Where a layer stands in its current (or next) state.
struct AnimatorStateInfo {
  int fullPathHash = 0;      // of "Layer.State", e.g. "Base Layer.Idle"
  int shortNameHash = 0;     // of "State"
  float normalizedTime = 0;  // passes of the clip so far: 1 at the end of the first, more while it loops
  float length = 0;          // seconds of the state's clip
  float speed = 1;
  bool loop = false;
  // True for the full path "Base Layer.Idle" or the short name "Idle" of this state.
  bool IsName(std::string_view name) const {
    const int h = AnimatorHash(name);
    return h == fullPathHash || h == shortNameHash;
  }
};

// Its `speed` is the tweenable property Prop::Speed.
class Animator : public Cloneable<Animator, AnimationDriver>, public Tweenable {
 public:
  static constexpr std::string_view kTypeName = "engine.Animator";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr int StringToHash(std::string_view name) { return AnimatorHash(name); }

  Animator() = default;
  Animator(const Animator& other);

  // Reads the controller's table now (a later change to it needs another call) and puts every
  // layer in its default state and every parameter at its default.
  void SetController(AnimatorControllerPtr controller);
  const AnimatorControllerPtr& controller() const { return controller_; }

  float speed = 1;  // multiplies every state's speed; 0 freezes
  // Off: disabling the animator (or its object) puts it back to its default state and
  // parameters, to be found so when it is enabled again.
  bool keepAnimatorStateOnDisable = false;

  // Parameters, by name or by id (StringToHash of the name). An unknown name or a wrong type is
  // logged as a warning and changes nothing; reads then give 0 / false.
  void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value, name); }
  void SetFloat(int id, float value) { SetFloat(id, value, {}); }
  float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name), name); }
  float GetFloat(int id) const { return GetFloat(id, {}); }
  void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value, name); }
  void SetInteger(int id, int value) { SetInteger(id, value, {}); }
  int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name), name); }
  int GetInteger(int id) const { return GetInteger(id, {}); }
  void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value, name); }
  void SetBool(int id, bool value) { SetBool(id, value, {}); }
  bool GetBool(std::string_view name) const { return GetBool(StringToHash(name), name); }
  bool GetBool(int id) const { return GetBool(id, {}); }
  // A trigger stays set until a transition that tests it fires (which clears it) or it is reset.
  void SetTrigger(std::string_view name) { SetTriggerValue(StringToHash(name), true, name); }
  void SetTrigger(int id) { SetTriggerValue(id, true, {}); }
  void ResetTrigger(std::string_view name) { SetTriggerValue(StringToHash(name), false, name); }
  void ResetTrigger(int id) { SetTriggerValue(id, false, {}); }
  bool GetTrigger(std::string_view name) const;

  // Jumps to a state by its name ("Idle" or "Base Layer.Idle") or id, on `layer` (-1: the first
  // layer that has it), at `normalizedTime`; without one, a state already current keeps its time
  // and another starts from 0. Any transition under way is dropped.
  void Play(std::string_view stateName, int layer = -1, std::optional<float> normalizedTime = std::nullopt);
  void Play(int stateNameHash, int layer = -1, std::optional<float> normalizedTime = std::nullopt);

  int layerCount() const { return static_cast<int>(layers_.size()); }
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  // The state being blended in, while IsInTransition.
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;
  bool HasState(int layer, int stateNameHash) const;

  bool ReadTweenProp(Prop prop, Vec4& value) const override;
  void WriteTweenProp(Prop prop, const Vec4& value) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Parameter {
    int id;
    std::string name;
    AnimatorControllerParameterType type;
    float floatValue = 0;
    int intValue = 0;
    bool boolValue = false;  // bools and triggers
  };
  struct Condition {
    AnimatorConditionMode mode;
    int parameter;
    float threshold;
  };
  struct Transition {
    int destination;
    std::vector<Condition> conditions;
    bool hasExitTime;
    float exitTime;
    float duration;
    bool canTransitionToSelf;
  };
  struct State {
    int fullPathHash;
    int shortNameHash;
    AnimationClipPtr clip;
    float speed;
    std::vector<Transition> transitions;
  };
  struct Layer {
    std::string name;
    std::vector<State> states;
    std::vector<Transition> anyState;
    int defaultState = -1;
    // Run-time.
    int current = -1;
    double time = 0;
    bool fresh = true;  // just entered: shown at `time` without advancing
    int next = -1;      // the state being blended in
    double nextTime = 0;
    bool nextFresh = true;
    float elapsed = 0;
    float duration = 0;
  };
  struct PendingEvents {
    AnimationClipPtr clip;
    double from;
    double to;
    bool includeFrom;
    WrapMode mode;
  };

  void Evaluate() override;
  void Compile();
  void ResetRuntime();
  void CompileTransition(const AnimatorControllerLayer& source, const AnimatorStateTransition& t,
                         std::vector<Transition>& out, std::string_view from);
  const Transition* Choose(const Layer& layer) const;
  bool Holds(const Transition& t, const Layer& layer) const;
  void Consume(const Transition& t);
  void Enter(Layer& layer, int state, double time);
  void Advance(const State& s, double& time, bool& fresh, float dt, double& from, bool& includeFrom) const;
  void Sample(const State& s, double time, float weight, double from, bool includeFrom);
  AnimatorStateInfo Info(const Layer& layer, int state, double time) const;

  Parameter* FindParameter(int id, std::string_view name, AnimatorControllerParameterType type);
  const Parameter* FindParameter(int id, std::string_view name, AnimatorControllerParameterType type) const;
  void SetFloat(int id, float value, std::string_view name);
  float GetFloat(int id, std::string_view name) const;
  void SetInteger(int id, int value, std::string_view name);
  int GetInteger(int id, std::string_view name) const;
  void SetBool(int id, bool value, std::string_view name);
  bool GetBool(int id, std::string_view name) const;
  void SetTriggerValue(int id, bool value, std::string_view name);
  std::string Where() const;

  AnimatorControllerPtr controller_;
  std::vector<Parameter> parameters_;
  std::vector<Layer> layers_;
  bool resetOnEnable_ = false;
  ClipPlayer player_;
  std::vector<PendingEvents> pending_;
  std::vector<const AnimationEvent*> events_;
};

}  // namespace engine

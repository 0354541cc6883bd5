#pragma once
// The description of an animator, built in code: parameters, and layers of states (each a clip
// and a speed) joined by a transition table with conditions on the parameters.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace engine {

// The id of a parameter or state name; only equality matters. State ids are made from the full
// path "Base Layer.Idle" or from the short name "Idle".
constexpr int AnimatorHash(std::string_view name) {
  std::uint32_t h = 2166136261u;
  for (char c : name) {
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
  std::string name;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
};

enum class AnimatorConditionMode {
  If,        // a bool is true, or a trigger is set (the transition then consumes the trigger)
  IfNot,     // a bool is false
  Greater,   // a float or int is above the threshold
  Less,      // a float or int is below the threshold
  Equals,    // an int equals the threshold
  NotEqual,  // an int differs from the threshold
};

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0;
};

// A row of the transition table: to `destinationState` once every condition holds and, with an
// exit time, once the source state's normalised time has reached it. A transition needs at least
// one of the two.
struct AnimatorStateTransition {
  std::string destinationState;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;  // normalised time of the source state
  float duration = 0;  // seconds of blending; 0 switches at once
  // For transitions from any state: whether one may restart the state it is already in.
  bool canTransitionToSelf = false;

  AnimatorStateTransition& If(std::string parameter);
  AnimatorStateTransition& IfNot(std::string parameter);
  AnimatorStateTransition& Greater(std::string parameter, float threshold);
  AnimatorStateTransition& Less(std::string parameter, float threshold);
  AnimatorStateTransition& Equals(std::string parameter, int value);
  AnimatorStateTransition& NotEqual(std::string parameter, int value);
  AnimatorStateTransition& ExitTime(float normalizedTime);
  AnimatorStateTransition& Duration(float seconds);
  AnimatorStateTransition& ToSelf(bool allowed = true);
};

struct AnimatorState {
  std::string name;
  AnimationClipPtr motion;  // may be none: the state then animates nothing and lasts one second
  float speed = 1;
  std::deque<AnimatorStateTransition> transitions;  // checked in order; the first that holds wins

  AnimatorStateTransition& AddTransition(std::string destination);
};

struct AnimatorControllerLayer {
  std::string name = "Base Layer";
  std::deque<AnimatorState> states;
  std::deque<AnimatorStateTransition> anyStateTransitions;  // checked before the state's own
  std::string defaultState;                                 // empty: the first state added

  AnimatorState& AddState(std::string stateName, AnimationClipPtr motion = nullptr, float speed = 1);
  // A state that shows sprites by name at `frameRate` through the animated object's (or the
  // object at `path`'s) Animatable components, under the property "spriteName".
  AnimatorState& AddSpriteState(std::string stateName, std::vector<std::string> sprites, float frameRate,
                                bool loop = true, std::string path = {});
  AnimatorStateTransition& AddAnyStateTransition(std::string destination);
  AnimatorState* FindState(std::string_view stateName);
  const AnimatorState* FindState(std::string_view stateName) const;
};

class AnimatorController {
 public:
  explicit AnimatorController(std::string controllerName = {}) : name(std::move(controllerName)) {}

  std::string name;
  std::vector<AnimatorControllerParameter> parameters;
  std::deque<AnimatorControllerLayer> layers;

  AnimatorController& AddParameter(AnimatorControllerParameter parameter);
  AnimatorController& AddFloat(std::string parameterName, float defaultValue = 0);
  AnimatorController& AddInt(std::string parameterName, int defaultValue = 0);
  AnimatorController& AddBool(std::string parameterName, bool defaultValue = false);
  AnimatorController& AddTrigger(std::string parameterName);
  AnimatorControllerLayer& AddLayer(std::string layerName = "Base Layer");
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace engine

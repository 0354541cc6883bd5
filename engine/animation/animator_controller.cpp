/*
 * Builds the controller description in memory; nothing here plays it or checks it. A controller
 * holds parameters and layers, a layer holds states and any-state transitions, and a state holds
 * its own transitions. Adding a layer, state or transition returns a reference to the stored
 * element, to be filled in further, while adding a parameter returns the controller and setting up
 * a transition returns that transition, so calls chain. States and parameters refer to each other
 * by name alone, which lets a transition name a state or parameter that is added later.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// Conditions are only ever appended, so calling If and then Greater on one transition demands
// both, and a second Greater does not replace the first.
AnimatorStateTransition& AddCondition(AnimatorStateTransition& t, AnimatorConditionMode mode,
                                      std::string parameter, float threshold) {
  t.conditions.push_back({mode, std::move(parameter), threshold});
  return t;
}

}  // namespace

AnimatorStateTransition& AnimatorStateTransition::If(std::string parameter) {
  return AddCondition(*this, AnimatorConditionMode::If, std::move(parameter), 0);
}
AnimatorStateTransition& AnimatorStateTransition::IfNot(std::string parameter) {
  return AddCondition(*this, AnimatorConditionMode::IfNot, std::move(parameter), 0);
}
AnimatorStateTransition& AnimatorStateTransition::Greater(std::string parameter, float threshold) {
  return AddCondition(*this, AnimatorConditionMode::Greater, std::move(parameter), threshold);
}
AnimatorStateTransition& AnimatorStateTransition::Less(std::string parameter, float threshold) {
  return AddCondition(*this, AnimatorConditionMode::Less, std::move(parameter), threshold);
}
// The value is stored in the float threshold shared by the other modes; a float holds whole
// numbers exactly up to 16777216 either side of zero.
AnimatorStateTransition& AnimatorStateTransition::Equals(std::string parameter, int value) {
  return AddCondition(*this, AnimatorConditionMode::Equals, std::move(parameter), static_cast<float>(value));
}
AnimatorStateTransition& AnimatorStateTransition::NotEqual(std::string parameter, int value) {
  return AddCondition(*this, AnimatorConditionMode::NotEqual, std::move(parameter),
                      static_cast<float>(value));
}
// Sets the flag together with the time, since exitTime has a default of 1 that says nothing by
// itself. ExitTime(0.5f) lets the transition go from halfway through the clip's first pass.
AnimatorStateTransition& AnimatorStateTransition::ExitTime(float normalizedTime) {
  hasExitTime = true;
  exitTime = normalizedTime;
  return *this;
}
AnimatorStateTransition& AnimatorStateTransition::Duration(float seconds) {
  duration = seconds;
  return *this;
}
AnimatorStateTransition& AnimatorStateTransition::ToSelf(bool allowed) {
  canTransitionToSelf = allowed;
  return *this;
}

AnimatorStateTransition& AnimatorState::AddTransition(std::string destination) {
  AnimatorStateTransition t;
  t.destinationState = std::move(destination);
  transitions.push_back(std::move(t));
  // Elements of a deque stay where they are when more are pushed at the end, so this reference
  // survives later AddTransition calls. A vector would move them as it grew.
  return transitions.back();
}

AnimatorState& AnimatorControllerLayer::AddState(std::string stateName, AnimationClipPtr motion,
                                                 float speed) {
  AnimatorState s;
  s.name = std::move(stateName);
  s.motion = std::move(motion);
  s.speed = speed;
  states.push_back(std::move(s));
  return states.back();
}

AnimatorState& AnimatorControllerLayer::AddSpriteState(std::string stateName,
                                                       std::vector<std::string> sprites, float frameRate,
                                                       bool loop, std::string path) {
  // The clip gets a copy of stateName because the name is needed again below; moving it here would
  // leave the state nameless.
  auto clip = AnimationClip::SpriteFrames(stateName, std::move(sprites), frameRate,
                                          loop ? WrapMode::Loop : WrapMode::Once, std::move(path));
  // Speed is left at its default of 1, so the clip's frame rate sets the state's pace.
  return AddState(std::move(stateName), std::move(clip));
}

AnimatorStateTransition& AnimatorControllerLayer::AddAnyStateTransition(std::string destination) {
  AnimatorStateTransition t;
  t.destinationState = std::move(destination);
  anyStateTransitions.push_back(std::move(t));
  return anyStateTransitions.back();
}

// Names are not kept unique by AddState; with duplicates the state added first is found, and an
// unknown name gives null.
AnimatorState* AnimatorControllerLayer::FindState(std::string_view stateName) {
  auto it =
      std::find_if(states.begin(), states.end(), [&](const AnimatorState& s) { return s.name == stateName; });
  return it == states.end() ? nullptr : &*it;
}

const AnimatorState* AnimatorControllerLayer::FindState(std::string_view stateName) const {
  // Casting const away is harmless here because the other overload only reads, and the result is
  // made const again on return.
  return const_cast<AnimatorControllerLayer*>(this)->FindState(stateName);
}

AnimatorController& AnimatorController::AddParameter(AnimatorControllerParameter parameter) {
  parameters.push_back(std::move(parameter));
  return *this;
}

AnimatorController& AnimatorController::AddFloat(std::string parameterName, float defaultValue) {
  AnimatorControllerParameter p;
  p.name = std::move(parameterName);
  p.type = AnimatorControllerParameterType::Float;
  p.defaultFloat = defaultValue;
  return AddParameter(std::move(p));
}

AnimatorController& AnimatorController::AddInt(std::string parameterName, int defaultValue) {
  AnimatorControllerParameter p;
  p.name = std::move(parameterName);
  p.type = AnimatorControllerParameterType::Int;
  p.defaultInt = defaultValue;
  return AddParameter(std::move(p));
}

AnimatorController& AnimatorController::AddBool(std::string parameterName, bool defaultValue) {
  AnimatorControllerParameter p;
  p.name = std::move(parameterName);
  p.type = AnimatorControllerParameterType::Bool;
  p.defaultBool = defaultValue;
  return AddParameter(std::move(p));
}

AnimatorController& AnimatorController::AddTrigger(std::string parameterName) {
  AnimatorControllerParameter p;
  p.name = std::move(parameterName);
  p.type = AnimatorControllerParameterType::Trigger;
  // No default is taken: defaultBool keeps its false, so a trigger starts unset.
  return AddParameter(std::move(p));
}

AnimatorControllerLayer& AnimatorController::AddLayer(std::string layerName) {
  AnimatorControllerLayer layer;
  layer.name = std::move(layerName);
  layers.push_back(std::move(layer));
  return layers.back();
}

}  // namespace engine

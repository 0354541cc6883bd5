/*
 * Plays a controller's state machine on an object and blends the clips of its states into a pose.
 * Compile flattens the controller into parameters and layers that refer to each other by index, so
 * the frame code does no lookup by name. Evaluate then advances each layer that has a current
 * state, lets it start or finish a transition, hands weighted clips to player_, applies the pose
 * and only then fires the events gathered in pending_. Parameter setters and Play change what the
 * next Evaluate reads.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/log/log.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

// A state never stops by itself: a clip that plays once holds its last frame.
WrapMode StateWrap(const AnimationClip& clip) {
  return clip.wrapMode == WrapMode::Once ? WrapMode::ClampForever : clip.wrapMode;
}

// Gives a missing or zero-length clip a nominal 1 s, so that normalized times and exit times can
// divide by the result.
float StateLength(const AnimationClipPtr& clip) {
  const float length = clip != nullptr ? clip->length : 0.f;
  return length > 0 ? length : 1.f;
}

// Applied while compiling, so Holds never meets a mode that does not suit its parameter. A trigger
// can be tested only for being set, and a float only by Greater and Less.
bool ModeFits(Mode mode, Type type) {
  switch (mode) {
    case Mode::If:
      return type == Type::Bool || type == Type::Trigger;
    case Mode::IfNot:
      return type == Type::Bool;
    case Mode::Greater:
    case Mode::Less:
      return type == Type::Float || type == Type::Int;
    case Mode::Equals:
    case Mode::NotEqual:
      return type == Type::Int;
  }
  return false;
}

const char* ParameterTypeName(Type type) {
  switch (type) {
    case Type::Float:
      return "float";
    case Type::Int:
      return "int";
    case Type::Bool:
      return "bool";
    case Type::Trigger:
      return "trigger";
  }
  return "?";
}

}  // namespace

// Copies the settings and compiles the controller afresh, so the copy starts in the default states
// with default parameter values instead of taking over the source's playback.
Animator::Animator(const Animator& other)
    : Cloneable(other), speed(other.speed), keepAnimatorStateOnDisable(other.keepAnimatorStateOnDisable) {
  SetController(other.controller_);
}

std::string Animator::Where() const { return object().Path(); }

// A null controller is allowed: Compile then just clears the old data, and Evaluate does nothing.
// Parameter values set under the previous controller are lost.
void Animator::SetController(AnimatorControllerPtr controller) {
  controller_ = std::move(controller);
  Compile();
  player_.Rebind();
}

// Resolves names to indexes and appends the result to `out`. Any problem logs and appends nothing,
// so one bad condition drops the whole transition instead of leaving it with fewer conditions,
// which would fire more readily.
void Animator::CompileTransition(const AnimatorControllerLayer& source, const AnimatorStateTransition& t,
                                 std::vector<Transition>& out, std::string_view from) {
  const std::string context = "Animator: controller '" + controller_->name + "', layer '" + source.name +
                              "', transition from '" + std::string(from) + "' to '" + t.destinationState +
                              "'";
  Transition c;
  c.destination = -1;
  for (std::size_t i = 0; i < source.states.size(); ++i) {
    if (source.states[i].name == t.destinationState) c.destination = static_cast<int>(i);
  }
  if (c.destination < 0) {
    log::Error(context + ": no such state");
    return;
  }
  // Must be dropped here: with nothing to test, Holds would return true and the transition would
  // fire at once.
  if (t.conditions.empty() && !t.hasExitTime) {
    log::Warning(context + ": it has neither a condition nor an exit time and never fires");
    return;
  }
  for (const auto& cond : t.conditions) {
    const int id = AnimatorHash(cond.parameter);
    auto it =
        std::find_if(parameters_.begin(), parameters_.end(), [&](const Parameter& p) { return p.id == id; });
    if (it == parameters_.end()) {
      log::Error(context + ": no parameter '" + cond.parameter + "'");
      return;
    }
    if (!ModeFits(cond.mode, it->type)) {
      log::Error(context + ": the condition does not fit the " + ParameterTypeName(it->type) + " '" +
                 cond.parameter + "'");
      return;
    }
    // Stores an index into parameters_, so Compile has to fill that list before any transition and
    // keep its order afterwards.
    c.conditions.push_back({cond.mode, static_cast<int>(it - parameters_.begin()), cond.threshold});
  }
  c.hasExitTime = t.hasExitTime;
  c.exitTime = t.exitTime;
  c.duration = t.duration;
  c.canTransitionToSelf = t.canTransitionToSelf;
  out.push_back(std::move(c));
}

void Animator::Compile() {
  parameters_.clear();
  layers_.clear();
  if (controller_ == nullptr) return;
  for (const auto& p : controller_->parameters) {
    const int id = AnimatorHash(p.name);
    // The first of two equal parameters is kept. They are compared by hash because later lookups
    // have only the id to go by.
    if (std::any_of(parameters_.begin(), parameters_.end(), [&](const Parameter& q) { return q.id == id; })) {
      log::Warning("Animator: controller '" + controller_->name + "' has the parameter '" + p.name +
                   "' twice");
      continue;
    }
    parameters_.push_back({id, p.name, p.type});
  }
  for (const auto& source : controller_->layers) {
    Layer layer;
    layer.name = source.name;
    for (const auto& s : source.states) {
      layer.states.push_back(
          {AnimatorHash(source.name + "." + s.name), AnimatorHash(s.name), s.motion, s.speed, {}});
    }
    if (!layer.states.empty()) layer.defaultState = 0;
    if (!source.defaultState.empty()) {
      for (std::size_t i = 0; i < source.states.size(); ++i) {
        if (source.states[i].name == source.defaultState) layer.defaultState = static_cast<int>(i);
      }
      // The empty test must come first, since the name check indexes the states. An unknown name
      // only warns, and the layer starts in its first state.
      if (source.states.empty() ||
          source.states[static_cast<std::size_t>(layer.defaultState)].name != source.defaultState) {
        log::Warning("Animator: controller '" + controller_->name + "' has no state '" + source.defaultState +
                     "' to start layer '" + source.name + "' in");
      }
    }
    // A second pass, since the compiled states must all exist first; states[i] here and in the
    // source are the same state.
    for (std::size_t i = 0; i < source.states.size(); ++i) {
      for (const auto& t : source.states[i].transitions) {
        CompileTransition(source, t, layer.states[i].transitions, source.states[i].name);
      }
    }
    for (const auto& t : source.anyStateTransitions)
      CompileTransition(source, t, layer.anyState, "Any State");
    layers_.push_back(std::move(layer));
  }
  ResetRuntime();
}

void Animator::ResetRuntime() {
  if (controller_ != nullptr) {
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
      Parameter& p = parameters_[i];
      // Names in parameters_ were copied from this controller by Compile, so the search succeeds
      // as long as the controller's list keeps them. For a repeated name it finds the first entry,
      // the one Compile kept.
      const auto& source =
          *std::find_if(controller_->parameters.begin(), controller_->parameters.end(),
                        [&](const AnimatorControllerParameter& q) { return q.name == p.name; });
      p.floatValue = source.defaultFloat;
      p.intValue = source.defaultInt;
      // A trigger starts unset whatever its default says.
      p.boolValue = p.type == Type::Bool && source.defaultBool;
    }
  }
  for (auto& layer : layers_) {
    layer.next = -1;
    Enter(layer, layer.defaultState, 0);
  }
}

// Setting `fresh` makes the next Advance hold the clock for one frame, so the state is shown at
// exactly `time` and an event on that time counts. Clearing `next` abandons a crossfade in
// progress.
void Animator::Enter(Layer& layer, int state, double time) {
  layer.current = state;
  layer.time = time;
  layer.fresh = true;
  layer.next = -1;
}

// ---- parameters ----

const Animator::Parameter* Animator::FindParameter(int id, std::string_view name, Type type) const {
  // Matches on the id alone; `name` serves only the warning. A parameter of another type counts as
  // a miss, after which setters do nothing and getters return zero or false.
  auto it =
      std::find_if(parameters_.begin(), parameters_.end(), [&](const Parameter& p) { return p.id == id; });
  if (it != parameters_.end() && it->type == type) return &*it;
  const std::string label = name.empty() ? "with id " + std::to_string(id) : "'" + std::string(name) + "'";
  if (it == parameters_.end()) {
    log::Warning("Animator: '" + Where() + "' has no parameter " + label);
  } else {
    log::Warning("Animator: parameter " + label + " of '" + Where() + "' is a " +
                 ParameterTypeName(it->type) + ", not a " + ParameterTypeName(type));
  }
  return nullptr;
}

Animator::Parameter* Animator::FindParameter(int id, std::string_view name, Type type) {
  return const_cast<Parameter*>(static_cast<const Animator*>(this)->FindParameter(id, name, type));
}

void Animator::SetFloat(int id, float value, std::string_view name) {
  if (Parameter* p = FindParameter(id, name, Type::Float)) p->floatValue = value;
}
float Animator::GetFloat(int id, std::string_view name) const {
  const Parameter* p = FindParameter(id, name, Type::Float);
  return p != nullptr ? p->floatValue : 0.f;
}
void Animator::SetInteger(int id, int value, std::string_view name) {
  if (Parameter* p = FindParameter(id, name, Type::Int)) p->intValue = value;
}
int Animator::GetInteger(int id, std::string_view name) const {
  const Parameter* p = FindParameter(id, name, Type::Int);
  return p != nullptr ? p->intValue : 0;
}
void Animator::SetBool(int id, bool value, std::string_view name) {
  if (Parameter* p = FindParameter(id, name, Type::Bool)) p->boolValue = value;
}
bool Animator::GetBool(int id, std::string_view name) const {
  const Parameter* p = FindParameter(id, name, Type::Bool);
  return p != nullptr && p->boolValue;
}
// Triggers share boolValue with bools. A set trigger stays set until a transition that tests it is
// taken, false is written here, or the runtime is reset.
void Animator::SetTriggerValue(int id, bool value, std::string_view name) {
  if (Parameter* p = FindParameter(id, name, Type::Trigger)) p->boolValue = value;
}
bool Animator::GetTrigger(std::string_view name) const {
  const Parameter* p = FindParameter(StringToHash(name), name, Type::Trigger);
  return p != nullptr && p->boolValue;
}

// ---- states ----

void Animator::Play(std::string_view stateName, int layer, std::optional<float> normalizedTime) {
  const int id = StringToHash(stateName);
  // Checked up front so that the warning can quote the name; the overload below could report only
  // the hash.
  if (!HasState(layer, id)) {
    log::Warning("Animator: '" + Where() + "' has no state '" + std::string(stateName) + "'");
    return;
  }
  Play(id, layer, normalizedTime);
}

// A negative `layer` searches all layers in order. Only the first match is played, so a state name
// shared by two layers affects the earlier one.
void Animator::Play(int stateNameHash, int layer, std::optional<float> normalizedTime) {
  for (std::size_t li = 0; li < layers_.size(); ++li) {
    if (layer >= 0 && static_cast<int>(li) != layer) continue;
    Layer& l = layers_[li];
    for (std::size_t si = 0; si < l.states.size(); ++si) {
      const State& s = l.states[si];
      if (s.fullPathHash != stateNameHash && s.shortNameHash != stateNameHash) continue;
      const int index = static_cast<int>(si);
      // Asking for the state already playing, without a time, does not restart it; it only cancels
      // a crossfade away from it.
      if (!normalizedTime && l.current == index) {
        l.next = -1;
        return;
      }
      // Normalized time becomes seconds: 0.5 in a 2 s clip enters at 1 s.
      Enter(l, index, normalizedTime ? static_cast<double>(*normalizedTime) * StateLength(s.clip) : 0.0);
      return;
    }
  }
  log::Warning("Animator: '" + Where() + "' has no state with id " + std::to_string(stateNameHash));
}

bool Animator::HasState(int layer, int stateNameHash) const {
  for (std::size_t li = 0; li < layers_.size(); ++li) {
    if (layer >= 0 && static_cast<int>(li) != layer) continue;
    for (const auto& s : layers_[li].states) {
      if (s.fullPathHash == stateNameHash || s.shortNameHash == stateNameHash) return true;
    }
  }
  return false;
}

AnimatorStateInfo Animator::Info(const Layer& layer, int state, double time) const {
  AnimatorStateInfo info;
  if (state < 0) return info;
  const State& s = layer.states[static_cast<std::size_t>(state)];
  info.fullPathHash = s.fullPathHash;
  info.shortNameHash = s.shortNameHash;
  info.length = s.clip != nullptr ? s.clip->length : 0.f;
  // The time is not wrapped, so the whole part counts finished passes: 5 s into a 2 s loop gives
  // 2.5. Dividing by StateLength avoids a division by zero, while info.length above still reports
  // the clip's true length, or 0 without a clip.
  info.normalizedTime = static_cast<float>(time / StateLength(s.clip));
  info.speed = s.speed;
  info.loop =
      s.clip != nullptr && (s.clip->wrapMode == WrapMode::Loop || s.clip->wrapMode == WrapMode::PingPong);
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (layer < 0 || layer >= layerCount()) return {};
  const Layer& l = layers_[static_cast<std::size_t>(layer)];
  return Info(l, l.current, l.time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  if (layer < 0 || layer >= layerCount()) return {};
  const Layer& l = layers_[static_cast<std::size_t>(layer)];
  return Info(l, l.next, l.nextTime);
}

bool Animator::IsInTransition(int layer) const {
  return layer >= 0 && layer < layerCount() && layers_[static_cast<std::size_t>(layer)].next >= 0;
}

// Speed is the one property offered to tweens; false tells the caller that `value` was not
// written.
bool Animator::ReadTweenProp(Prop prop, Vec4& value) const {
  if (prop != Prop::Speed) return false;
  value.x = speed;
  return true;
}

void Animator::WriteTweenProp(Prop prop, const Vec4& value) {
  if (prop == Prop::Speed) speed = value.x;
}

// ---- the frame ----

bool Animator::Holds(const Transition& t, const Layer& layer) const {
  if (t.hasExitTime) {
    const State& s = layer.states[static_cast<std::size_t>(layer.current)];
    // Compares unwrapped time, so once the exit time is reached it stays reached through later
    // loops. An exit time of 0.75 on a 2 s clip holds from 1.5 s onwards.
    if (layer.time / StateLength(s.clip) < t.exitTime) return false;
  }
  for (const auto& c : t.conditions) {
    const Parameter& p = parameters_[static_cast<std::size_t>(c.parameter)];
    const float value = p.type == Type::Int ? static_cast<float>(p.intValue) : p.floatValue;
    bool ok = false;
    switch (c.mode) {
      case Mode::If:
        ok = p.boolValue;
        break;
      case Mode::IfNot:
        ok = !p.boolValue;
        break;
      case Mode::Greater:
        ok = value > c.threshold;
        break;
      case Mode::Less:
        ok = value < c.threshold;
        break;
      case Mode::Equals:
        // The cast cuts off the fraction, so a threshold of 2.9 matches the integer 2.
        ok = p.intValue == static_cast<int>(c.threshold);
        break;
      case Mode::NotEqual:
        ok = p.intValue != static_cast<int>(c.threshold);
        break;
    }
    if (!ok) return false;
  }
  return true;
}

const Animator::Transition* Animator::Choose(const Layer& layer) const {
  // Any-state transitions take precedence over the state's own, and within each list the first
  // that holds wins, so the controller's order matters.
  for (const auto& t : layer.anyState) {
    // Without this, an any-state transition whose bool stays true would restart its own
    // destination again and again.
    if (t.destination == layer.current && !t.canTransitionToSelf) continue;
    if (Holds(t, layer)) return &t;
  }
  for (const auto& t : layer.states[static_cast<std::size_t>(layer.current)].transitions) {
    if (Holds(t, layer)) return &t;
  }
  return nullptr;
}

// Clears only the triggers tested by the transition taken. Parameters are shared by all layers, so
// a layer evaluated later in the same frame no longer sees such a trigger.
void Animator::Consume(const Transition& t) {
  for (const auto& c : t.conditions) {
    Parameter& p = parameters_[static_cast<std::size_t>(c.parameter)];
    if (p.type == Type::Trigger) p.boolValue = false;
  }
}

// Moves one state's clock and reports the span it covered, for collecting events. A fresh state
// stands still for this step and sets includeFrom, so an event exactly at its start time is not
// missed. With dt 0.1 and state speed 2, time 1.0 becomes 1.2 and `from` is 1.0.
void Animator::Advance(const State& s, double& time, bool& fresh, float dt, double& from,
                       bool& includeFrom) const {
  from = time;
  includeFrom = fresh;
  if (!fresh) time += static_cast<double>(dt) * s.speed;
  fresh = false;
}

void Animator::Sample(const State& s, double time, float weight, double from, bool includeFrom) {
  if (s.clip == nullptr) return;
  const WrapMode mode = StateWrap(*s.clip);
  player_.Accumulate(*s.clip, s.clip->WrapTime(time, mode), weight);
  // The span is queued in unwrapped time, next to the mode, so that CollectEvents gets the real
  // distance played and not two positions within the clip. A clock that did not move queues
  // nothing, which keeps a paused state from firing the same event every frame.
  if (!s.clip->events().empty() && (includeFrom || from != time)) {
    pending_.push_back({s.clip, from, time, includeFrom, mode});
  }
}

void Animator::Evaluate() {
  if (controller_ == nullptr) return;
  const float dt = FrameDelta() * speed;
  player_.Begin();
  // Also discards spans left behind when an event handler ended the previous frame early.
  pending_.clear();
  for (auto& layer : layers_) {
    if (layer.current < 0) continue;
    double from = 0;
    bool includeFrom = false;
    Advance(layer.states[static_cast<std::size_t>(layer.current)], layer.time, layer.fresh, dt, from,
            includeFrom);
    double nextFrom = 0;
    bool nextIncludeFrom = false;
    if (layer.next >= 0) {
      Advance(layer.states[static_cast<std::size_t>(layer.next)], layer.nextTime, layer.nextFresh, dt,
              nextFrom, nextIncludeFrom);
      // Uses the magnitude so that a negative speed still completes the crossfade. An animator
      // speed of 0 freezes it, while the speeds of the states play no part.
      layer.elapsed += std::abs(dt);
      if (layer.elapsed >= layer.duration) {
        // Sampled at weight 0 so that events in the outgoing state's last step still fire. This
        // must happen before layer.current is overwritten.
        Sample(layer.states[static_cast<std::size_t>(layer.current)], layer.time, 0, from, includeFrom);
        layer.current = layer.next;
        layer.time = layer.nextTime;
        layer.next = -1;
        // The destination was already advanced above, so its span replaces the old one and its
        // clock carries on without a jump.
        from = nextFrom;
        includeFrom = nextIncludeFrom;
      }
    } else if (const Transition* t = Choose(layer)) {
      // Reached only with no crossfade running, so one transition cannot interrupt another; a
      // trigger set in the meantime waits until the crossfade ends.
      Consume(*t);
      if (t->duration <= 0) {
        Sample(layer.states[static_cast<std::size_t>(layer.current)], layer.time, 0, from, includeFrom);
        Enter(layer, t->destination, 0);
        layer.fresh = false;  // shown at its start this very frame
        // Start and end of the span are both 0 here, so includeFrom is what lets an event at time
        // 0 fire.
        from = 0;
        includeFrom = true;
      } else {
        layer.next = t->destination;
        layer.nextTime = 0;
        // The destination is sampled at time 0 this frame, so its next Advance must move; left
        // fresh, it would show its start twice.
        layer.nextFresh = false;
        layer.elapsed = 0;
        layer.duration = t->duration;
        nextFrom = 0;
        nextIncludeFrom = true;
      }
    }
    // The duration is above 0 whenever `next` is set, because shorter transitions switch at once.
    // With 0.1 s elapsed of 0.25 s, the blend is 0.4: the current state weighs 0.6 and the next
    // 0.4.
    const float blend = layer.next >= 0 ? std::clamp(layer.elapsed / layer.duration, 0.f, 1.f) : 0.f;
    Sample(layer.states[static_cast<std::size_t>(layer.current)], layer.time, 1 - blend, from, includeFrom);
    if (layer.next >= 0) {
      Sample(layer.states[static_cast<std::size_t>(layer.next)], layer.nextTime, blend, nextFrom,
             nextIncludeFrom);
    }
  }
  // Taken before any event runs, because a handler may destroy this component. Events wait until
  // the layer loop is done and the pose applied, so handlers see the new pose and may call Play or
  // SetController without disturbing the loop.
  Handle<Component> self = handle();
  player_.Apply(object());
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    const PendingEvents& p = pending_[i];
    events_.clear();
    ClipPlayer::CollectEvents(*p.clip, p.from, p.to, p.includeFrom, p.mode, events_);
    for (const AnimationEvent* e : events_) {
      // Tested before each event, and the handle first, since a destroyed component must not be
      // asked whether it is enabled. Once the component is gone or disabled, the remaining events
      // of the frame are dropped.
      if (self.IsNone() || !isActiveAndEnabled()) return;
      ClipPlayer::FireEvent(*e, object());
    }
  }
}

// The reset put off by OnDisable happens here, so parameters can still be read while disabled, but
// values set in that time are overwritten with the defaults.
void Animator::OnEnable() {
  Register();
  if (resetOnEnable_) {
    resetOnEnable_ = false;
    ResetRuntime();
  }
}

void Animator::OnDisable() {
  if (!keepAnimatorStateOnDisable) resetOnEnable_ = true;
}

}  // namespace engine

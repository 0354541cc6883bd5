/*
 * Ties a component's enabled state, coroutines and delayed calls to its object and world. Enabling
 * and disabling go through the world, while coroutines are kept in the component's own list, so
 * its destructor can kill them. Delayed calls live in the world's scheduler, keyed by component
 * and name, so those methods need an attached object.
 */
#include "engine/scene/component.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

Component::~Component() {
  StopAllRoutines();
  // A negative index means the component isn't in the world's update list.
  if (object_ != nullptr && updateIndex_ >= 0) object_->world().RemoveFromUpdates(*this);
}

Transform& Component::transform() const { return object_->transform(); }
World& Component::world() const { return object_->world(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // Stored before the object check, so a component not yet attached remembers the setting without
  // any world call.
  enabled_ = enabled;
  if (object_ == nullptr) return;
  if (enabled) {
    world().ActivateComponent(*this);
  } else {
    world().DeactivateComponent(*this, false);
  }
}

const MessageTable& Component::Messages() const {
  static const MessageTable empty;
  return empty;
}

std::unique_ptr<Component> Component::Clone() const { return nullptr; }

RoutineRef Component::StartRoutine(std::string name, Routine routine) {
  if (!routine.Valid()) return {};
  if (object_ == nullptr || !object_->activeInHierarchy() || destroying_) {
    log::Warning("Coroutine '" + name + "' couldn't be started because the game object '" +
                 (object_ != nullptr ? object_->name() : std::string()) + "' is inactive!");
    return {};
  }
  auto state = std::make_shared<RoutineState>();
  state->name = std::move(name);
  state->owner = this;
  state->top = routine.Release();
  state->top.promise().state = state.get();
  // Finished routines are dropped here, at the next start, so the list doesn't grow with every
  // routine ever run.
  std::erase_if(routines_, [](const auto& r) { return !r->alive; });
  // Listed before the first pass, so a routine that stops itself by name during that pass is
  // found.
  routines_.push_back(state);
  Scheduler::Resume(state, state->top);  // the first pass runs at once
  return RoutineRef(state);
}

void Component::StopRoutines(std::string_view name) {
  // Copy: killing a step destroys its frame, whose locals may start or stop other steps.
  auto list = routines_;
  for (auto& r : list) {
    if (r->name == name) r->Kill();
  }
}

void Component::StopRoutine(const RoutineRef& ref) {
  if (auto s = ref.Lock()) s->Kill();
}

void Component::StopAllRoutines() {
  // The list is emptied before any kill, so a routine started while a frame is being destroyed
  // joins a new list and this loop doesn't touch it.
  auto list = std::move(routines_);
  routines_.clear();
  for (auto& r : list) r->Kill();
  // Steps still on the stack finish their kill when they suspend; they are no longer ours.
}

bool Component::IsRoutineRunning(std::string_view name) const {
  // A routine asked to stop but still on the stack no longer counts as running.
  return std::any_of(routines_.begin(), routines_.end(),
                     [&](const auto& r) { return r->alive && !r->stopRequested && r->name == name; });
}

void Behaviour::Invoke(std::string name, float delay) {
  // A rate of 0 marks a single call, and the null function leaves the call to be found by name.
  world().scheduler().Invoke(*this, std::move(name), delay, 0, nullptr);
}
void Behaviour::Invoke(std::string name, float delay, std::function<void()> call) {
  world().scheduler().Invoke(*this, std::move(name), delay, 0, std::move(call));
}
void Behaviour::InvokeRepeating(std::string name, float delay, float rate) {
  world().scheduler().Invoke(*this, std::move(name), delay, rate, nullptr);
}
void Behaviour::InvokeRepeating(std::string name, float delay, float rate, std::function<void()> call) {
  world().scheduler().Invoke(*this, std::move(name), delay, rate, std::move(call));
}
void Behaviour::CancelInvoke(std::string_view name) { world().scheduler().CancelInvoke(*this, name); }
void Behaviour::CancelInvoke() { world().scheduler().CancelInvoke(*this, {}); }
bool Behaviour::IsInvoking(std::string_view name) const {
  return world().scheduler().IsInvoking(*this, name);
}

}  // namespace engine

/*
 * Connects coroutine steps to the current world's scheduler. An awaiter hands over its handle
 * together with the shared state of the started step. Nested steps share that state, so stopping
 * or failing anywhere ends the whole chain.
 */
#include "engine/time/routine.h"

#include <exception>
#include <string>

#include "engine/log/log.h"
#include "engine/scene/world.h"

namespace engine {
namespace {
Scheduler& CurrentScheduler() { return World::Current()->scheduler(); }

std::shared_ptr<RoutineState> StateOf(Routine::Handle h) {
  RoutineState* s = h.promise().state;
  return s != nullptr ? s->shared_from_this() : nullptr;
}
}  // namespace

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto& p = h.promise();
  // After a failure the parent is not continued; control falls back to Scheduler::Resume, which
  // sees `failed` and destroys the frames.
  if (p.continuation && (p.state == nullptr || !p.state->failed)) return p.continuation;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  std::string what = "unknown exception";
  try {
    throw;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  log::Error("Timed step '" + (state != nullptr ? state->name : std::string()) + "' failed: " + what);
  if (state != nullptr) state->failed = true;
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  // The state is passed down before the nested step starts, because its first wait already needs
  // it.
  handle_.promise().state = parent.promise().state;
  handle_.promise().continuation = parent;
  return handle_;
}

RoutineState::~RoutineState() {
  if (top) top.destroy();
}

void RoutineState::Kill() {
  if (!alive) return;
  if (running > 0) {
    stopRequested = true;
    return;
  }
  alive = false;
  if (top) {
    // Destroying the frame runs the destructors of its locals. With `alive` and `top` cleared
    // first, a Kill from one of them does nothing.
    auto h = top;
    top = nullptr;
    h.destroy();
  }
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
  CurrentScheduler().WaitSeconds(StateOf(h), h, seconds);
}
void WaitRealtime::await_suspend(Routine::Handle h) const {
  CurrentScheduler().WaitRealtime(StateOf(h), h, seconds);
}
void WaitFrames::await_suspend(Routine::Handle h) const {
  CurrentScheduler().WaitFrames(StateOf(h), h, frames);
}
void WaitEndOfFrame::await_suspend(Routine::Handle h) const {
  CurrentScheduler().WaitEndOfFrame(StateOf(h), h);
}
void WaitUntil::await_suspend(Routine::Handle h) {
  CurrentScheduler().WaitUntil(StateOf(h), h, std::move(condition));
}

}  // namespace engine

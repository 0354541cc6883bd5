#pragma once
// Timed steps written as C++20 coroutines. A step is started on a component, runs at once up to
// its first wait, and is resumed by the world's scheduler:
//
//   engine::Routine Fade() {
//     co_await engine::WaitSeconds(0.5f);   // scaled time; WaitRealtime for unscaled
//     co_await engine::NextFrame();          // exactly the next frame (so does WaitSeconds(0))
//     co_await engine::WaitUntil([&] { return loaded; });   // polled once a frame
//     co_await engine::WaitEndOfFrame();     // after rendering, before destruction
//     co_await OtherStep();                  // runs a step nested, resumes when it ends
//   }
//
// GCC 12 may destroy a temporary of a co_await expression twice: keep lambdas that capture
// anything with a destructor (a shared_ptr, a string) in a local before awaiting them:
//   auto done = [capture] { return capture->done(); };
//   co_await engine::WaitUntil(done);
//
// A step dies with its owner: once the component is destroyed or its object deactivated, it is
// never resumed again and its frame (with its locals) is destroyed.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Component;
struct RoutineState;

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = o.handle_;
      o.handle_ = nullptr;
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  Handle Release() {
    Handle h = handle_;
    handle_ = nullptr;
    return h;
  }

  // Awaiting a routine runs it nested inside the awaiting one.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

 private:
  explicit Routine(Handle h) : handle_(h) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = nullptr;
  }
  Handle handle_;
};

// The bookkeeping of one started step. Shared between its owner and the scheduler's waits.
struct RoutineState : std::enable_shared_from_this<RoutineState> {
  std::string name;
  Component* owner = nullptr;
  Routine::Handle top;
  bool alive = true;           // false once finished or stopped; waits on it are dropped
  bool stopRequested = false;  // stopped while running: destroyed as soon as it suspends
  bool failed = false;
  int running = 0;  // depth of resumptions on the stack
  ~RoutineState();
  void Kill();  // destroys the frames now, or as soon as it is off the stack
};

// Refers to a started step, e.g. to stop that one instance.
class RoutineRef {
 public:
  RoutineRef() = default;
  explicit RoutineRef(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool IsRunning() const {
    auto s = state_.lock();
    return s && s->alive && !s->stopRequested;
  }
  std::shared_ptr<RoutineState> Lock() const { return state_.lock(); }

 private:
  std::weak_ptr<RoutineState> state_;
};

struct WaitSeconds {
  float seconds;
  explicit WaitSeconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitRealtime {
  float seconds;
  explicit WaitRealtime(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitFrames {
  int frames;
  explicit WaitFrames(int n) : frames(n < 1 ? 1 : n) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

inline WaitFrames NextFrame() { return WaitFrames(1); }

struct WaitEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Polled once a frame from the next frame on; resumes on the first frame the condition holds.
struct WaitUntil {
  std::function<bool()> condition;
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

inline WaitUntil WaitWhile(std::function<bool()> c) {
  return WaitUntil([c = std::move(c)] { return !c(); });
}

}  // namespace engine

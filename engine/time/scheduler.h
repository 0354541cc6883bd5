#pragma once
// Resumes waiting timed steps and runs delayed calls. Entries that fall due in the same frame run
// in the order they were scheduled; nothing scheduled in a frame runs in that same frame, so a
// wait of 0 s, like a one-frame wait, resumes on the very next frame.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/time/clock.h"
#include "engine/time/routine.h"

namespace engine {

class Component;

class Scheduler {
 public:
  explicit Scheduler(const Clock& clock) : clock_(clock) {}

  void WaitSeconds(const std::shared_ptr<RoutineState>& routine, std::coroutine_handle<> resume,
                   float seconds);
  void WaitRealtime(const std::shared_ptr<RoutineState>& routine, std::coroutine_handle<> resume,
                    float seconds);
  void WaitFrames(const std::shared_ptr<RoutineState>& routine, std::coroutine_handle<> resume, int frames);
  void WaitUntil(const std::shared_ptr<RoutineState>& routine, std::coroutine_handle<> resume,
                 std::function<bool()> condition);
  void WaitEndOfFrame(const std::shared_ptr<RoutineState>& routine, std::coroutine_handle<> resume);

  // A delayed call on `owner`, by name (answered through its message table) or with `call` set.
  // A repeat rate > 0 calls it again every so many seconds until cancelled.
  void Invoke(Component& owner, std::string name, float delay, float repeatRate, std::function<void()> call);
  void CancelInvoke(const Component& owner, std::string_view name);  // empty name: every call
  bool IsInvoking(const Component& owner, std::string_view name) const;

  void RunDue();         // the frame's phase of due steps and calls
  void RunEndOfFrame();  // the end-of-frame phase

  int WaitingCount() const;

  // Resumes a step frame and finishes or kills its run afterwards as needed.
  static void Resume(const std::shared_ptr<RoutineState>& routine, std::coroutine_handle<> frame);

 private:
  enum class Kind { ScaledTime, RealTime, Frames, Until, EndOfFrame, Invoke };
  struct Entry {
    Kind kind;
    std::int64_t scheduledFrame;
    double due;
    std::shared_ptr<RoutineState> routine;
    std::coroutine_handle<> resume;
    std::function<bool()> condition;
    Handle<Component> owner;
    std::string name;
    std::function<void()> call;
    float repeatRate = 0;
    bool alive = true;
  };
  bool IsDue(const Entry& e) const;
  void RunEntry(Entry& e);
  void Add(Entry e, std::vector<Entry>& list);

  const Clock& clock_;
  std::vector<Entry> entries_;
  std::vector<Entry> endOfFrame_;
  bool inEndOfFrame_ = false;
  Entry* running_ = nullptr;  // the delayed call being run, outside the list
};

}  // namespace engine

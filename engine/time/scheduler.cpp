/*
 * Keeps waits and delayed calls in lists and works through them phase by phase. The Wait functions
 * store the coroutine handle to resume along with what it waits for. RunDue walks `entries_` in
 * scheduling order, asks IsDue and passes a due entry to RunEntry, which resumes a step or makes a
 * delayed call. End-of-frame waits have their own list and their own pass. Cancelled or spent
 * entries are marked dead and erased after a pass, so indices hold while one is running.
 */
#include "engine/time/scheduler.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/messages/message.h"
#include "engine/scene/component.h"

namespace engine {
namespace {
// Sums of frame times drift by a few ulps; a wait due within this much is due.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

void Scheduler::Add(Entry e, std::vector<Entry>& list) {
  e.scheduledFrame = clock_.frameCount;
  list.push_back(std::move(e));
}

void Scheduler::WaitSeconds(const std::shared_ptr<RoutineState>& routine, std::coroutine_handle<> resume,
                            float seconds) {
  Add({.kind = Kind::ScaledTime, .due = clock_.time + seconds, .routine = routine, .resume = resume},
      entries_);
}

void Scheduler::WaitRealtime(const std::shared_ptr<RoutineState>& routine, std::coroutine_handle<> resume,
                             float seconds) {
  Add({.kind = Kind::RealTime, .due = clock_.unscaledTime + seconds, .routine = routine, .resume = resume},
      entries_);
}

void Scheduler::WaitFrames(const std::shared_ptr<RoutineState>& routine, std::coroutine_handle<> resume,
                           int frames) {
  // The target frame number shares the double `due` with the time-based waits: 3 frames asked for
  // in frame 10 give 13.
  Add({.kind = Kind::Frames,
       .due = static_cast<double>(clock_.frameCount + frames),
       .routine = routine,
       .resume = resume},
      entries_);
}

void Scheduler::WaitUntil(const std::shared_ptr<RoutineState>& routine, std::coroutine_handle<> resume,
                          std::function<bool()> condition) {
  Add({.kind = Kind::Until, .routine = routine, .resume = resume, .condition = std::move(condition)},
      entries_);
}

// RunEndOfFrame tests `due` and not `scheduledFrame`, so a wait placed earlier in a frame is
// answered at the end of that same frame.
void Scheduler::WaitEndOfFrame(const std::shared_ptr<RoutineState>& routine, std::coroutine_handle<> resume) {
  Entry e{.kind = Kind::EndOfFrame, .routine = routine, .resume = resume};
  e.scheduledFrame = clock_.frameCount;
  // Asked for during the end-of-frame phase itself: that is the next frame's end.
  e.due = inEndOfFrame_ ? static_cast<double>(clock_.frameCount + 1) : static_cast<double>(clock_.frameCount);
  endOfFrame_.push_back(std::move(e));
}

void Scheduler::Invoke(Component& owner, std::string name, float delay, float repeatRate,
                       std::function<void()> call) {
  Add({.kind = Kind::Invoke,
       .due = clock_.time + delay,
       .owner = Handle<Component>(owner),
       .name = std::move(name),
       .call = std::move(call),
       .repeatRate = repeatRate},
      entries_);
}

void Scheduler::CancelInvoke(const Component& owner, std::string_view name) {
  // The call running now sits outside the list: a repeating call may cancel itself.
  if (running_ != nullptr && running_->kind == Kind::Invoke && running_->owner.Get() == &owner &&
      (name.empty() || running_->name == name)) {
    // RunDue puts a repeating call back into the list only if it is still alive, so this ends the
    // repetition.
    running_->alive = false;
  }
  for (auto& e : entries_) {
    if (e.kind == Kind::Invoke && e.owner.Get() == &owner && (name.empty() || e.name == name))
      e.alive = false;
  }
}

bool Scheduler::IsInvoking(const Component& owner, std::string_view name) const {
  // RunEntry marks a one-shot call dead before making it, so from inside itself it reads as not
  // invoking, while a repeating call reads as invoking.
  if (running_ != nullptr && running_->alive && running_->kind == Kind::Invoke &&
      running_->owner.Get() == &owner && (name.empty() || running_->name == name)) {
    return true;
  }
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return e.alive && e.kind == Kind::Invoke && e.owner.Get() == &owner && (name.empty() || e.name == name);
  });
}

// Counts waits of living steps and leaves out delayed calls. Waits of a stopped step can still be
// in the lists until the next pass, hence the check of the routine's own flag.
int Scheduler::WaitingCount() const {
  int n = 0;
  for (const auto& e : entries_)
    n += (e.alive && e.kind != Kind::Invoke && e.routine && e.routine->alive) ? 1 : 0;
  for (const auto& e : endOfFrame_) n += (e.alive && e.routine && e.routine->alive) ? 1 : 0;
  return n;
}

bool Scheduler::IsDue(const Entry& e) const {
  // Tested before the kind, so a condition is not even polled in the frame it was scheduled in.
  if (e.scheduledFrame >= clock_.frameCount) return false;
  switch (e.kind) {
    case Kind::ScaledTime:
    case Kind::Invoke:
      return clock_.time + kTimeEpsilon >= e.due;
    case Kind::RealTime:
      return clock_.unscaledTime + kTimeEpsilon >= e.due;
    case Kind::Frames:
      return static_cast<double>(clock_.frameCount) >= e.due;
    case Kind::Until:
      return !e.condition || e.condition();
    case Kind::EndOfFrame:
      return static_cast<double>(clock_.frameCount) >= e.due;
  }
  return false;
}

void Scheduler::Resume(const std::shared_ptr<RoutineState>& routine, std::coroutine_handle<> frame) {
  // Once a step is dead its frames are destroyed and `frame` dangles, so this check must come
  // before the resumption.
  if (!routine || !routine->alive || routine->stopRequested) return;
  ++routine->running;
  frame.resume();
  --routine->running;
  // Only the outermost resumption may clean up, as the step is still on the stack below an inner
  // one. With `running` at 0, Kill destroys the frames at once instead of just requesting a stop.
  if (routine->running == 0 &&
      (routine->stopRequested || routine->failed || (routine->top && routine->top.done()))) {
    routine->stopRequested = false;
    routine->running = 0;
    routine->Kill();
  }
}

void Scheduler::RunEntry(Entry& e) {
  if (e.kind != Kind::Invoke) {
    // A wait is spent by one resumption; if the step waits again, that makes a new entry. The
    // local pointer keeps the state alive until Resume has finished with it.
    e.alive = false;
    auto routine = std::move(e.routine);
    Resume(routine, e.resume);
    return;
  }
  Component* owner = e.owner.Get();
  if (owner == nullptr) {
    e.alive = false;
    return;
  }
  if (e.repeatRate > 0) {
    // Counting on from the due time, not from the clock, keeps late frames from shifting the
    // rhythm: due at 1.0 with a rate of 0.5 and run at 1.2, the next call is due at 1.5, not 1.7.
    // A call fires at most once per pass, so a rate shorter than the frame falls behind.
    e.due += e.repeatRate;
    e.scheduledFrame = clock_.frameCount;
  } else {
    e.alive = false;
  }
  // `e` is RunDue's own copy, out of the list, so the call may schedule more work freely; copying
  // the call or the name here would allocate on every firing.
  if (e.call) {
    e.call();
    return;
  }
  const std::string& name = e.name;
  if (const auto* entry = owner->Messages().Find(name)) {
    entry->call(*owner, MessageArg{});
  } else {
    log::Error("Trying to Invoke method: " + std::string(owner->TypeName()) + "." + name +
               " couldn't be called.");
  }
}

void Scheduler::RunDue() {
  // Entries appended during the pass lie beyond this count and are left for a later one.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!entries_[i].alive) continue;
    // Must precede IsDue: the condition of a dead step may refer to locals that went with its
    // frame.
    if (entries_[i].routine && !entries_[i].routine->alive) {
      entries_[i].alive = false;
      continue;
    }
    if (!IsDue(entries_[i])) continue;
    // Work the entry on a copy: resuming may append entries and move the vector.
    Entry e = std::move(entries_[i]);
    entries_[i].alive = false;
    running_ = &e;
    RunEntry(e);
    running_ = nullptr;
    if (e.alive) entries_[i] = std::move(e);  // a repeating call stays in its place
  }
  // Erasing keeps the order of the remaining entries, and with it the order of scheduling.
  std::erase_if(entries_, [](const Entry& e) { return !e.alive; });
}

void Scheduler::RunEndOfFrame() {
  inEndOfFrame_ = true;
  const std::size_t count = endOfFrame_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& e = endOfFrame_[i];
    if (!e.alive || static_cast<double>(clock_.frameCount) < e.due) continue;
    // Everything needed is taken out of the entry before Resume, since the step may wait for the
    // end of the frame again and move the vector, leaving `e` dangling.
    e.alive = false;
    auto routine = std::move(e.routine);
    auto frame = e.resume;
    Resume(routine, frame);
  }
  inEndOfFrame_ = false;
  std::erase_if(endOfFrame_, [](const Entry& e) { return !e.alive; });
}

}  // namespace engine

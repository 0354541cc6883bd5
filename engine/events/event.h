#pragma once
// Multicast events: handlers run in subscription order over the list as it was when the raise
// began, so a handler may connect or disconnect itself or others while it runs.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
struct EventStateBase {
  virtual ~EventStateBase() = default;
  virtual void Disconnect(std::uint64_t id) = 0;
};
}  // namespace detail

// Names one subscription. Disconnecting after the event is gone is safe and does nothing.
class Connection {
 public:
  Connection() = default;
  Connection(std::weak_ptr<detail::EventStateBase> state, std::uint64_t id)
      : state_(std::move(state)), id_(id) {}
  void Disconnect() {
    if (auto s = state_.lock()) s->Disconnect(id_);
    state_.reset();
  }
  bool Connected() const { return !state_.expired() && id_ != 0; }

 private:
  std::weak_ptr<detail::EventStateBase> state_;
  std::uint64_t id_ = 0;
};

// Disconnects when it goes out of scope.
class ScopedConnection {
 public:
  ScopedConnection() = default;
  ScopedConnection(Connection c) : connection_(std::move(c)) {}  // NOLINT: implicit by design
  ScopedConnection(ScopedConnection&&) = default;
  ScopedConnection& operator=(ScopedConnection&& o) noexcept {
    if (this != &o) {
      connection_.Disconnect();
      connection_ = std::move(o.connection_);
    }
    return *this;
  }
  ScopedConnection(const ScopedConnection&) = delete;
  ScopedConnection& operator=(const ScopedConnection&) = delete;
  ~ScopedConnection() { connection_.Disconnect(); }
  void Disconnect() { connection_.Disconnect(); }

 private:
  Connection connection_;
};

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  // A copy of an object never shares its listeners: copies start with none.
  Event(const Event&) {}
  Event& operator=(const Event&) { return *this; }
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;

  Connection Connect(Handler handler) {
    auto& s = State();
    const std::uint64_t id = ++s.nextId;
    s.handlers.push_back({id, std::move(handler)});
    return Connection(state_, id);
  }
  // Same as Connect: reads like the `+=` of the listeners.
  Connection operator+=(Handler handler) { return Connect(std::move(handler)); }

  bool HasListeners() const {
    if (!state_) return false;
    for (const auto& h : state_->handlers) {
      if (h.id != 0) return true;
    }
    return false;
  }
  int ListenerCount() const {
    int n = 0;
    if (state_) {
      for (const auto& h : state_->handlers) n += h.id != 0 ? 1 : 0;
    }
    return n;
  }

  void Clear() {
    if (!state_) return;
    for (auto& h : state_->handlers) h.id = 0;
    state_->Compact();
  }

  void Raise(Args... args) {
    if (!state_) return;
    auto keep = state_;  // the owner may be destroyed by a handler
    auto& s = *keep;
    ++s.raising;
    const std::size_t count = s.handlers.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (s.handlers[i].id == 0) continue;
      // Copy so a handler that disconnects itself does not destroy the function it runs in.
      Handler h = s.handlers[i].fn;
      h(args...);
    }
    --s.raising;
    s.Compact();
  }
  void operator()(Args... args) { Raise(std::forward<Args>(args)...); }

 private:
  struct Entry {
    std::uint64_t id;
    Handler fn;
  };
  struct StateImpl final : detail::EventStateBase {
    std::vector<Entry> handlers;
    std::uint64_t nextId = 0;
    int raising = 0;
    bool dirty = false;
    void Disconnect(std::uint64_t id) override {
      for (auto& h : handlers) {
        if (h.id == id) {
          h.id = 0;
          dirty = true;
        }
      }
      Compact();
    }
    void Compact() {
      if (raising > 0) {
        dirty = true;
        return;
      }
      std::erase_if(handlers, [](const Entry& e) { return e.id == 0; });
      dirty = false;
    }
  };
  StateImpl& State() {
    if (!state_) state_ = std::make_shared<StateImpl>();
    return *state_;
  }
  std::shared_ptr<StateImpl> state_;
};

}  // namespace engine

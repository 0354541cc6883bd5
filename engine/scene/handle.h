#pragma once
// Generational handles: a reference to an object or component that reads as none once the
// target is destroyed, instead of dangling. Every Object and Component is an Entity.

#include <cstdint>
#include <type_traits>

namespace engine {

class Entity;

namespace detail {
struct EntitySlot {
  Entity* entity = nullptr;
  std::uint32_t generation = 1;
};
EntitySlot* EntitySlots();  // slot 0 is never used, so a zero handle is none
std::uint32_t AllocateSlot(Entity* entity, std::uint32_t& generation);
void ReleaseSlot(std::uint32_t slot);
inline Entity* Resolve(std::uint32_t slot, std::uint32_t generation) {
  if (slot == 0) return nullptr;
  const EntitySlot& s = EntitySlots()[slot];
  return s.generation == generation ? s.entity : nullptr;
}
}  // namespace detail

class Entity {
 public:
  Entity() { slot_ = detail::AllocateSlot(this, generation_); }
  // A copy is a new entity with its own identity.
  Entity(const Entity&) : Entity() {}
  Entity& operator=(const Entity&) { return *this; }
  virtual ~Entity() { detail::ReleaseSlot(slot_); }

  std::uint32_t EntitySlot() const { return slot_; }
  std::uint32_t EntityGeneration() const { return generation_; }

 private:
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}  // NOLINT: reads like a null pointer
  Handle(T* target) {        // NOLINT: implicit from a pointer, as references in scene code are
    if (target != nullptr) {
      const Entity* e = target;
      slot_ = e->EntitySlot();
      generation_ = e->EntityGeneration();
    }
  }
  Handle(T& target) : Handle(&target) {}  // NOLINT
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
  Handle(const Handle<U>& other) : slot_(other.RawSlot()), generation_(other.RawGeneration()) {}  // NOLINT

  // The target, or nullptr once it is destroyed.
  T* Get() const {
    Entity* e = detail::Resolve(slot_, generation_);
    if (e == nullptr) return nullptr;
    if constexpr (std::is_same_v<T, Entity>) {
      return e;
    } else {
      return static_cast<T*>(e);
    }
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsNone() const { return Get() == nullptr; }

  // The target seen as a more derived type, or none when it is not one.
  template <class U>
  Handle<U> As() const {
    return Handle<U>(dynamic_cast<U*>(Get()));
  }

  bool operator==(const Handle& o) const { return slot_ == o.slot_ && generation_ == o.generation_; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }

  std::uint32_t RawSlot() const { return slot_; }
  std::uint32_t RawGeneration() const { return generation_; }
  void Reset() { slot_ = generation_ = 0; }

 private:
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace engine

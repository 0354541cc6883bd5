#pragma once
// Messages sent by name to the components of an object. Each component class lists the names it
// answers in a table of its own, so names set in scene data can be looked up as strings.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/math/math.h"

namespace engine {

class Component;
class Object;
struct Collision2D;
struct Collision;

// The argument of a message: none, a flag, a number, a drag delta, the other collider...
using MessageArg = std::variant<std::monostate, bool, int, float, Vec2, Vec3, std::string, Component*,
                                Object*, const Collision2D*, const Collision*>;

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

class MessageTable {
 public:
  using Call = std::function<void(Component&, const MessageArg&)>;
  struct Entry {
    std::string_view name;
    Call call;
  };

  MessageTable() = default;

  // The table of class T: its own entries after those of its base (an entry of T with the same
  // name as one of the base replaces it).
  template <class T>
  struct Item {
    std::string_view name;
    Call call;
    template <class R, class... A>
    Item(std::string_view n, R (T::*method)(A...)) : name(n), call(Adapt(method)) {}
    Item(std::string_view n, std::function<void(T&, const MessageArg&)> fn)
        : name(n),
          call([fn = std::move(fn)](Component& c, const MessageArg& a) { fn(static_cast<T&>(c), a); }) {}
  };

  template <class T>
  static MessageTable For(const MessageTable& base, std::initializer_list<Item<T>> items) {
    MessageTable t = base;
    for (const auto& item : items) t.Set(item.name, item.call);
    return t;
  }
  template <class T>
  static MessageTable For(std::initializer_list<Item<T>> items) {
    return For<T>(MessageTable{}, items);
  }

  const Entry* Find(std::string_view name) const {
    for (const auto& e : entries_) {
      if (e.name == name) return &e;
    }
    return nullptr;
  }
  bool Answers(std::string_view name) const { return Find(name) != nullptr; }

 private:
  void Set(std::string_view name, Call call) {
    for (auto& e : entries_) {
      if (e.name == name) {
        e.call = std::move(call);
        return;
      }
    }
    entries_.push_back({name, std::move(call)});
  }

  template <class V, class Variant>
  struct IsAlternative;
  template <class V, class... Ts>
  struct IsAlternative<V, std::variant<Ts...>> : std::bool_constant<(std::is_same_v<V, Ts> || ...)> {};

  template <class A>
  static std::decay_t<A> ArgAs(const MessageArg& arg) {
    using V = std::decay_t<A>;
    // get_if is ill-formed for a type the variant does not hold, such as a derived collider.
    if constexpr (IsAlternative<V, MessageArg>::value) {
      if (const V* v = std::get_if<V>(&arg)) return *v;
    }
    if constexpr (std::is_pointer_v<V>) {
      // A derived pointer type (a specific collider, say) is carried as its base.
      if constexpr (std::is_base_of_v<Component, std::remove_cv_t<std::remove_pointer_t<V>>>) {
        if (auto* const* c = std::get_if<Component*>(&arg)) return dynamic_cast<V>(*c);
      }
      return nullptr;
    } else {
      return V{};
    }
  }

  template <class T, class R, class... A>
  static Call Adapt(R (T::*method)(A...)) {
    static_assert(sizeof...(A) <= 1, "a message carries at most one argument");
    return [method](Component& c, const MessageArg& arg) {
      T& target = static_cast<T&>(c);
      if constexpr (sizeof...(A) == 0) {
        (target.*method)();
      } else {
        (target.*method)(ArgAs<A...>(arg));
      }
    };
  }

  std::vector<Entry> entries_;
};

// Calls every component of `target` that answers `name`. With RequireReceiver, logs an error when
// none does. Returns whether any component answered.
bool SendMessage(Object& target, std::string_view name, const MessageArg& arg = {},
                 SendMessageOptions options = SendMessageOptions::RequireReceiver);

}  // namespace engine

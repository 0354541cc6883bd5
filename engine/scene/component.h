#pragma once
// Components: the behaviour attached to scene objects. The world calls their hooks in one
// documented order (see world.h). Behaviour adds timed steps and delayed calls by name.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/messages/message.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"

namespace engine {

class Object;
class Transform;
class World;
class ReferenceVisitor;

class Component : public Entity {
 public:
  static constexpr std::string_view kTypeName = "engine.Component";

  Component() = default;
  ~Component() override;

  Object& object() const { return *object_; }
  Transform& transform() const;
  World& world() const;
  Handle<Component> handle() { return Handle<Component>(this); }

  // The printed type name with its namespace ("Common.Logic.ActivityController").
  virtual std::string_view TypeName() const { return kTypeName; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object active in the hierarchy, and past its creation hook.
  bool isActiveAndEnabled() const { return enableCalled_; }
  bool awakened() const { return awakened_; }

  // Names this component answers when a message is sent to its object.
  virtual const MessageTable& Messages() const;

  // A copy for an instantiated template, or nullptr when this type cannot be copied (see Cloneable).
  virtual std::unique_ptr<Component> Clone() const;
  // Lists every handle this component holds, so copies can point into their own subtree.
  virtual void VisitReferences(ReferenceVisitor& /*visitor*/) {}

 protected:
  // A copy keeps the settings, never the identity, owner or running work.
  Component(const Component& o) : Entity(o), enabled_(o.enabled_) {}
  Component& operator=(const Component&) = delete;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnTransformParentChanged() {}

  // Timed steps and delayed calls live here so the world can stop them with their owner; the
  // Behaviour class exposes them.
  RoutineRef StartRoutine(std::string name, Routine routine);
  void StopRoutines(std::string_view name);
  void StopRoutine(const RoutineRef& ref);
  void StopAllRoutines();
  bool IsRoutineRunning(std::string_view name) const;

 private:
  friend class World;
  friend class Object;
  Object* object_ = nullptr;
  bool enabled_ = true;
  bool awakened_ = false;
  bool enableCalled_ = false;
  bool started_ = false;
  bool pendingBuild_ = false;
  bool destroying_ = false;
  int updateIndex_ = -1;
  std::vector<std::shared_ptr<RoutineState>> routines_;
};

class Behaviour : public Component {
 public:
  static constexpr std::string_view kTypeName = "engine.Behaviour";
  std::string_view TypeName() const override { return kTypeName; }

  // Starts a step named `name`: it runs at once up to its first wait.
  RoutineRef StartCoroutine(std::string name, Routine routine) {
    return StartRoutine(std::move(name), std::move(routine));
  }
  RoutineRef StartCoroutine(Routine routine) { return StartRoutine({}, std::move(routine)); }
  // Stops every running instance of that name, the one calling included.
  void StopCoroutine(std::string_view name) { StopRoutines(name); }
  void StopCoroutine(const RoutineRef& ref) { StopRoutine(ref); }
  void StopAllCoroutines() { StopAllRoutines(); }
  bool IsCoroutineRunning(std::string_view name) const { return IsRoutineRunning(name); }

  // A delayed call of the method answering `name` in this component's message table.
  void Invoke(std::string name, float delay);
  void Invoke(std::string name, float delay, std::function<void()> call);
  void InvokeRepeating(std::string name, float delay, float rate);
  void InvokeRepeating(std::string name, float delay, float rate, std::function<void()> call);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;

 protected:
  Behaviour() = default;
  Behaviour(const Behaviour&) = default;
};

// Gives a component class a Clone() made from its copy constructor:
//   class Item : public engine::Cloneable<Item, engine::Behaviour> { ... };
template <class Derived, class Base = Behaviour>
class Cloneable : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }

 protected:
  Cloneable() = default;
  Cloneable(const Cloneable&) = default;
};

}  // namespace engine

#pragma once
// Tweens: a property of an object or component moved to a value over time, with delay, ease, loops
// and callbacks, updated by the world's TweenEngine in the frame's tween phase, in start order.
//
//   engine::Tween::To(transform(), engine::Prop::LocalScale, {1.2f, 1.2f, 1.f}, 0.5f)
//       .Loops(-1, engine::LoopType::Yoyo)
//       .OnComplete([self = Handle()] { if (auto* b = self.Get()) b->StopBlink(); });
//
// Rules every caller may rely on:
// - The start value is read when the tween starts, after its delay (From sets it instead).
// - A tween made (or restarted) during a frame gets its first update in that frame's tween phase,
//   running no time yet: a 0 s tween made in Update has its end value before the frame is drawn.
//   One made after the tween phase, or between frames, first runs in the next frame.
// - Several tweens may run on one target, even on one property: each writes in start order, so the
//   one started last wins. Nothing is replaced implicitly; a caller that wants that kills first.
// - A tween whose target is destroyed dies silently: no callback runs.
// - Loops count passes; a yoyo pass goes one way, so 4 yoyo loops from 0 to 1 end back at 0.
// - Kill never calls back; Complete (or Kill(true)) jumps to the end and calls OnComplete.
// - Callbacks run synchronously, in order; a callback may kill, reset or start tweens freely.

#include <functional>
#include <initializer_list>

#include "engine/math/math.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweenable.h"

namespace engine {

class Component;
class Entity;
class Object;
class Transform;
class World;
class TweenEngine;

enum class LoopType : std::uint8_t {
  Restart,      // each pass starts again from the start value
  Yoyo,         // passes go forth and back
  Incremental,  // each pass goes on from where the last ended, by the same change
};

// A float, vector or colour, packed as Tweenable reads it (see tweenable.h).
struct TweenValue {
  Vec4 v;
  TweenValue(float f) : v(f, 0, 0, 0) {}                    // NOLINT: implicit by design
  TweenValue(float x, float y) : v(x, y, 0, 0) {}           // NOLINT
  TweenValue(float x, float y, float z) : v(x, y, z, 0) {}  // NOLINT
  TweenValue(float x, float y, float z, float w) : v(x, y, z, w) {}
  TweenValue(Vec2 p) : v(p.x, p.y, 0, 0) {}               // NOLINT
  TweenValue(Vec3 p) : v(p.x, p.y, p.z, 0) {}             // NOLINT
  TweenValue(engine::Color c) : v(c.r, c.g, c.b, c.a) {}  // NOLINT
  TweenValue(Vec4 p) : v(p) {}                            // NOLINT
};

// One property and its end value, for a tween that moves several at once.
struct PropValue {
  Prop prop;
  TweenValue value;
};

// What a tween moves: an object (its transform) or a component.
class TweenTarget {
 public:
  TweenTarget(Object& object);        // NOLINT: implicit by design
  TweenTarget(Transform& transform);  // NOLINT
  TweenTarget(Component& component);  // NOLINT
  World& world() const;
  Entity& entity() const;
  Object* object() const { return object_; }
  Component* component() const { return component_; }

 private:
  Object* object_ = nullptr;
  Component* component_ = nullptr;
};

struct TweenCallbacks {
  std::function<void()> onStart;     // when a run starts, after its delay
  std::function<void()> onPlay;      // after onStart, and when a paused tween plays again
  std::function<void()> onPause;     // when Pause stops a playing tween
  std::function<void()> onUpdate;    // after every write of the values
  std::function<void()> onComplete;  // when the last loop ends, or on Complete
};

// Refers to one tween; reads as inactive once the tween is killed or its target destroyed. The
// settings chain and take effect at the next start of a run.
class TweenRef {
 public:
  TweenRef() = default;

  TweenRef& From(TweenValue start);             // the first property's start value
  TweenRef& From(Prop prop, TweenValue start);  // one property's start value
  TweenRef& Delay(float seconds);
  TweenRef& Ease(engine::Ease ease);
  TweenRef& Shape(EaseShape shape);                               // amplitude and period of elastic eases
  TweenRef& Loops(int loops, LoopType type = LoopType::Restart);  // -1: endless
  // The value given is a speed in units (or degrees) a second: duration = distance / speed, fixed
  // when the run starts (the distance of the first property). A speed of 0 never arrives.
  TweenRef& SpeedBased(bool speedBased = true);
  TweenRef& Unscaled(bool unscaled = true);  // real time, unaffected by the time scale
  TweenRef& AutoKill(bool autoKill);         // false: kept after completion, to play again
  TweenRef& Relative(bool relative = true);  // end = start + value
  TweenRef& OnStart(std::function<void()> fn);
  TweenRef& OnPlay(std::function<void()> fn);
  TweenRef& OnPause(std::function<void()> fn);
  TweenRef& OnUpdate(std::function<void()> fn);
  TweenRef& OnComplete(std::function<void()> fn);

  // Resumes a paused tween; a kept tween that has completed runs again from its start value,
  // reporting its start and completion again.
  void Play();
  void Pause();
  // Runs again from the start value of the first run, delay included.
  void Restart();
  // Kill never calls back; with `complete` the tween first jumps to its end and completes.
  void Kill(bool complete = false);
  void Complete();

  // A new run toward a new end value over `duration` (-1 keeps the duration), starting from the
  // value the property has when the run starts; the settings and callbacks stay. The run being
  // replaced never completes.
  TweenRef& ChangeEndValue(TweenValue end, float duration = -1);
  // The same, but every callback is dropped (set new ones by chaining): the replaced ones are
  // never called again. The start value given by From is dropped too.
  TweenRef& Reset(float duration, TweenValue end);
  TweenRef& Reset(float duration, TweenValue end, engine::Ease ease, TweenCallbacks callbacks);

  bool IsActive() const;    // not killed, target alive
  bool IsComplete() const;  // its last run completed (also once an auto-killed tween is gone)
  bool IsPlaying() const;   // active, not paused, not complete (counting down a delay plays)
  float Duration() const;   // of one loop; for speed-based tweens known once the run starts
  float Elapsed() const;    // within the current loop, delay excluded

  bool operator==(const TweenRef&) const = default;

 private:
  friend class TweenEngine;
  friend class Tween;
  friend class Sequence;
  TweenRef(std::uint32_t engine, std::uint32_t slot, std::uint32_t generation)
      : engine_(engine), slot_(slot), generation_(generation) {}
  TweenEngine* Engine() const;

  std::uint32_t engine_ = 0;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

class Tween {
 public:
  // A "to" tween of a named property. A component that does not answer `prop` through Tweenable
  // has its object's transform moved when `prop` is a transform property.
  static TweenRef To(TweenTarget target, Prop prop, TweenValue end, float duration);
  // Several properties of one target in one tween, with one timing and one set of callbacks.
  static TweenRef To(TweenTarget target, std::initializer_list<PropValue> props, float duration);

  // Any value of a component or object, through a getter and a setter; `owner` is the target that
  // counts and whose destruction ends the tween.
  static TweenRef Float(TweenTarget owner, std::function<float()> get, std::function<void(float)> set,
                        float end, float duration);
  static TweenRef Vec3(TweenTarget owner, std::function<engine::Vec3()> get,
                       std::function<void(engine::Vec3)> set, engine::Vec3 end, float duration);
  static TweenRef Color(TweenTarget owner, std::function<engine::Color()> get,
                        std::function<void(engine::Color)> set, engine::Color end, float duration);

  // A shake: the property jumps by `offset` and swings back to where it was with a decaying
  // oscillation (an out-elastic of that amplitude and period, the period a share of the duration).
  static TweenRef Shake(TweenTarget target, Prop prop, TweenValue offset, float duration, float amplitude = 1,
                        float period = 0.12f);

  // Queries over the tweens that have not completed (kept, completed tweens do not count).
  static bool IsTweening(TweenTarget target);
  static int CountOn(TweenTarget target);
  static TweenRef FirstOn(TweenTarget target);  // the earliest started one, or an inactive ref
  // Kills every tween on the target, kept ones included; a tween inside a sequence takes its
  // sequence with it. Returns how many tweens were on it.
  static int KillAll(TweenTarget target, bool complete = false);
};

}  // namespace engine

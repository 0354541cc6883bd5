/*
 * Keeps the tweens and sequences of one world in reusable slots and moves them once a frame from a
 * hook in the tween phase. Update walks order_, the list of entries by creation, and hands the
 * frame's time to Advance for free tweens and to AdvanceSequence for sequences, which in turn
 * advance the tweens they own. Both return the time left over once finished, so the next step can
 * use it, or a negative state. User callbacks run in the middle of this and may kill, restart or
 * add entries; so records are looked up again by slot afterwards, and a generation (which tween)
 * and a run number (which run of it) tell whether to go on. Released entries stay in order_ until
 * the end of Update.
 */
#include "engine/tween/tween_engine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "engine/log/log.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Sums of frame times drift by a few ulps; a wait or a pass due within this much is due.
constexpr double kEpsilon = 1e-6;

Vec4 Add(const Vec4& a, const Vec4& b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
Vec4 Sub(const Vec4& a, const Vec4& b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
Vec4 Scale(const Vec4& a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
float Length(const Vec4& a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z + a.w * a.w); }
Vec4 FromVec3(Vec3 v) { return {v.x, v.y, v.z, 0}; }
Vec3 ToVec3(const Vec4& v) { return {v.x, v.y, v.z}; }

// An engine's id is its index here. Ids are not handed out twice: a destroyed engine leaves a null
// in its place, so old references to it resolve to nothing.
std::vector<TweenEngine*>& Registry() {
  static std::vector<TweenEngine*> engines{nullptr};  // id 0 is none
  return engines;
}

// Which coordinate an axis property moves (-1: the whole vector).
int AxisOf(Prop prop) {
  switch (prop) {
    case Prop::PositionX:
    case Prop::LocalPositionX:
    case Prop::LocalRotationX:
    case Prop::LocalScaleX:
      return 0;
    case Prop::PositionY:
    case Prop::LocalPositionY:
    case Prop::LocalRotationY:
    case Prop::LocalScaleY:
      return 1;
    case Prop::PositionZ:
    case Prop::LocalPositionZ:
    case Prop::LocalRotationZ:
    case Prop::LocalScaleZ:
      return 2;
    default:
      return -1;
  }
}

float& Axis(Vec3& v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

// Takes the vector by value and returns the changed copy, leaving the other two coordinates as
// they were.
Vec3 WithAxis(Vec3 v, int axis, float value) {
  Axis(v, axis) = value;
  return v;
}

}  // namespace

TweenEngine::TweenEngine(World& world) : world_(world) {
  auto& registry = Registry();
  id_ = static_cast<std::uint32_t>(registry.size());
  registry.push_back(this);
  // The hook captures this, so the destructor has to remove it before the engine goes away.
  hook_ = world_.AddHook(Phase::Tweens, 0, [this] { Update(); });
}

TweenEngine::~TweenEngine() {
  world_.RemoveHook(hook_);
  Registry()[id_] = nullptr;
}

TweenEngine& TweenEngine::Of(World& world) { return world.Service<TweenEngine>(); }

TweenEngine* TweenEngine::FromId(std::uint32_t id) {
  const auto& registry = Registry();
  return id < registry.size() ? registry[id] : nullptr;
}

// The pointer is meant for immediate use: creating a tween may add to the storage the record lives
// in.
TweenEngine::TweenRecord* TweenEngine::RecordOf(const TweenRef& ref) {
  TweenEngine* engine = FromId(ref.engine_);
  return engine != nullptr ? engine->Live(ref.slot_, ref.generation_) : nullptr;
}

// The epoch goes up with every change, even to an empty function. Fire compares it to see whether
// a callback was replaced while it ran.
void TweenEngine::SetCallback(const TweenRef& ref, Callback which, std::function<void()> fn) {
  if (TweenRecord* r = RecordOf(ref)) {
    r->callbacks[which] = std::move(fn);
    ++r->callbackEpochs[which];
  }
}

TweenEngine::SequenceRecord* TweenEngine::RecordOf(const Sequence& ref) {
  TweenEngine* engine = FromId(ref.engine_);
  return engine != nullptr ? engine->LiveSequence(ref.slot_, ref.generation_) : nullptr;
}

std::int64_t TweenEngine::Frame() const { return world_.clock().frameCount; }

// ---- the frame ----

void TweenEngine::Update() {
  const Clock& clock = world_.clock();
  const std::int64_t frame = clock.frameCount;
  // Entries added while this runs (by callbacks) are visited in this same pass, from their start.
  for (std::size_t i = 0; i < order_.size(); ++i) {
    // Copied, because a callback run below may append to order_ and move its entries.
    const OrderEntry e = order_[i];
    if (!e.sequence) {
      const TweenRecord* r = Live(e.slot, e.generation);
      // A tween inside a sequence is skipped here, or it would advance twice a frame. It therefore
      // writes at its sequence's place in the order, on the sequence's choice of clock.
      if (r == nullptr || r->sequence != kNone) continue;
      // In the frame of its creation or restart an entry gets a step of 0: it starts and writes
      // its first value without using up time that passed before it existed.
      const double dt =
          r->freshFrame == frame ? 0.0 : (r->unscaled ? clock.unscaledDeltaTime : clock.deltaTime);
      Advance(e.slot, dt);
    } else {
      const SequenceRecord* s = LiveSequence(e.slot, e.generation);
      if (s == nullptr) continue;
      const double dt =
          s->freshFrame == frame ? 0.0 : (s->unscaled ? clock.unscaledDeltaTime : clock.deltaTime);
      AdvanceSequence(e.slot, dt);
    }
  }
  // Dead entries are removed only after the walk, so indices stay valid while callbacks release
  // tweens.
  if (orderDirty_) {
    std::erase_if(order_, [this](const OrderEntry& e) {
      return e.sequence ? LiveSequence(e.slot, e.generation) == nullptr
                        : Live(e.slot, e.generation) == nullptr;
    });
    orderDirty_ = false;
  }
}

// ---- tween records ----

TweenEngine::TweenRecord* TweenEngine::Live(std::uint32_t slot, std::uint32_t generation) {
  if (slot >= tweens_.size()) return nullptr;
  TweenRecord& r = tweens_[slot];
  return r.alive && r.generation == generation ? &r : nullptr;
}

const TweenEngine::TweenRecord* TweenEngine::Live(std::uint32_t slot, std::uint32_t generation) const {
  if (slot >= tweens_.size()) return nullptr;
  const TweenRecord& r = tweens_[slot];
  return r.alive && r.generation == generation ? &r : nullptr;
}

// Decides who answers for the properties, then fills a free slot. If the component answers all of
// them it is the target; otherwise, if all are transform properties, its object's transform is.
// Anything else logs an error and gives an inactive reference, on which chained calls do nothing.
// For example, alpha and localScale on a component that answers only alpha make no tween.
TweenRef TweenEngine::Create(TweenTarget target, const PropValue* props, int count, float duration) {
  Object& owner = target.component() != nullptr ? target.component()->object() : *target.object();
  if (count > kMaxChannels) {
    log::Error("A tween moves at most " + std::to_string(kMaxChannels) +
               " properties; the rest of those on '" + owner.name() + "' are left alone");
    count = kMaxChannels;
  }
  auto* tweenable = target.component() != nullptr ? dynamic_cast<Tweenable*>(target.component()) : nullptr;
  bool allTweenable = tweenable != nullptr && count > 0;
  bool allTransform = count > 0;
  for (int i = 0; i < count; ++i) {
    Vec4 probe;
    // The value read is thrown away; what counts is whether the component knows the property.
    if (allTweenable && !tweenable->ReadTweenProp(props[i].prop, probe)) allTweenable = false;
    if (!IsTransformProp(props[i].prop)) allTransform = false;
  }
  TargetKind kind;
  Entity* key;
  if (allTweenable) {
    kind = TargetKind::Tweenable;
    key = target.component();
  } else if (allTransform) {
    kind = TargetKind::Transform;
    // A tween that moves the transform is keyed by the object, even when it was asked for through
    // a component. Queries find it through the object.
    key = &owner;
  } else {
    for (int i = 0; i < count; ++i) {
      Vec4 probe;
      const bool byComponent = tweenable != nullptr && tweenable->ReadTweenProp(props[i].prop, probe);
      if (!byComponent && !IsTransformProp(props[i].prop)) {
        log::Error("Cannot tween " + std::string(PropName(props[i].prop)) + " of '" + owner.name() +
                   "': nothing there answers it");
        return {};
      }
    }
    log::Error("A tween of '" + owner.name() +
               "' mixes a component's properties with its transform's; make one tween of each");
    return {};
  }

  std::uint32_t slot;
  if (!freeTweens_.empty()) {
    slot = freeTweens_.back();
    freeTweens_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(tweens_.size());
    tweens_.emplace_back();
  }
  TweenRecord& r = tweens_[slot];
  // The generation survives the reset of the record. Release raised it, so references to the
  // slot's former tween do not match the new one; the completed generation lets such a reference
  // still learn that it completed.
  const std::uint32_t generation = r.generation;
  const std::uint32_t completedGeneration = r.completedGeneration;
  r = TweenRecord{};
  r.generation = generation;
  r.completedGeneration = completedGeneration;
  r.alive = true;
  r.kind = kind;
  r.target = Handle<Entity>(key);
  r.object = &owner;
  r.tweenable = kind == TargetKind::Tweenable ? tweenable : nullptr;
  r.channelCount = count;
  for (int i = 0; i < count; ++i) {
    r.channels[static_cast<std::size_t>(i)].prop = props[i].prop;
    r.channels[static_cast<std::size_t>(i)].end = props[i].value.v;
  }
  r.duration = duration;
  r.freshFrame = Frame();
  ++tweenCount_;
  // Appending keeps order_ in order of creation, which is also the order of writing: of two tweens
  // on one property, the later one's value stays.
  order_.push_back({false, slot, r.generation});
  return TweenRef(id_, slot, r.generation);
}

TweenRef TweenEngine::CreateCustom(TweenTarget owner, std::function<Vec4()> get,
                                   std::function<void(const Vec4&)> set, Vec4 end, float duration) {
  // Made as a tween of the owner's transform, then given the getter and setter instead.
  Object& object = owner.component() != nullptr ? owner.component()->object() : *owner.object();
  // LocalPosition serves only to get through Create's check, since any object has a transform.
  // Nothing is read or written before the kind is changed below.
  const PropValue placeholder{Prop::LocalPosition, end};
  TweenRef ref = Create(TweenTarget(object), &placeholder, 1, duration);
  TweenRecord* r = Live(ref.slot_, ref.generation_);
  if (r == nullptr) return ref;
  r->kind = TargetKind::Custom;
  // The handle now refers to the owner as given, which may be a component, so that its destruction
  // ends the tween and queries on it find the tween.
  r->target = Handle<Entity>(&owner.entity());
  r->channels[0].prop = Prop::Custom;
  r->get = std::move(get);
  r->set = std::move(set);
  return ref;
}

// Packs the present value as the channels hold it. A property of one axis comes back in x
// whichever axis it is: localPosition.y of (1, 2, 3) reads as (2, 0, 0, 0). A custom tween ignores
// prop, as its getter knows just one value.
Vec4 TweenEngine::Read(const TweenRecord& r, Prop prop) const {
  if (r.kind == TargetKind::Custom) return r.get ? r.get() : Vec4{};
  if (r.kind == TargetKind::Tweenable) {
    Vec4 v;
    r.tweenable->ReadTweenProp(prop, v);
    return v;
  }
  const Transform& t = r.object->transform();
  const int axis = AxisOf(prop);
  Vec3 v;
  switch (prop) {
    case Prop::Position:
    case Prop::PositionX:
    case Prop::PositionY:
    case Prop::PositionZ:
      v = t.position();
      break;
    case Prop::LocalPosition:
    case Prop::LocalPositionX:
    case Prop::LocalPositionY:
    case Prop::LocalPositionZ:
      v = t.localPosition();
      break;
    case Prop::Rotation:
      // A root keeps its angles as set, so a turn from -360 starts at -360.
      v = t.parent() == nullptr ? t.localEulerAngles() : t.eulerAngles();
      break;
    case Prop::LocalRotation:
    case Prop::LocalRotationX:
    case Prop::LocalRotationY:
    case Prop::LocalRotationZ:
      v = t.localEulerAngles();
      break;
    case Prop::LocalScale:
    case Prop::LocalScaleX:
    case Prop::LocalScaleY:
    case Prop::LocalScaleZ:
      v = t.localScale();
      break;
    default:
      break;
  }
  if (axis >= 0) return {Axis(v, axis), 0, 0, 0};
  return FromVec3(v);
}

// The counterpart of Read, with the same packing: an axis property takes its value from x.
void TweenEngine::Write(TweenRecord& r, Prop prop, const Vec4& value) {
  if (r.kind == TargetKind::Custom) {
    if (r.set) r.set(value);
    return;
  }
  if (r.kind == TargetKind::Tweenable) {
    r.tweenable->WriteTweenProp(prop, value);
    return;
  }
  Transform& t = r.object->transform();
  const int axis = AxisOf(prop);
  switch (prop) {
    case Prop::Position:
      t.SetPosition(ToVec3(value));
      break;
    case Prop::PositionX:
    case Prop::PositionY:
    case Prop::PositionZ:
      // The vector is read afresh and one coordinate replaced, so separate tweens of x and y can
      // run on the same object without undoing each other.
      t.SetPosition(WithAxis(t.position(), axis, value.x));
      break;
    case Prop::LocalPosition:
      t.SetLocalPosition(ToVec3(value));
      break;
    case Prop::LocalPositionX:
    case Prop::LocalPositionY:
    case Prop::LocalPositionZ:
      t.SetLocalPosition(WithAxis(t.localPosition(), axis, value.x));
      break;
    case Prop::Rotation:
      t.SetEulerAngles(ToVec3(value));
      break;
    case Prop::LocalRotation:
      t.SetLocalEulerAngles(ToVec3(value));
      break;
    case Prop::LocalRotationX:
    case Prop::LocalRotationY:
    case Prop::LocalRotationZ:
      t.SetLocalEulerAngles(WithAxis(t.localEulerAngles(), axis, value.x));
      break;
    case Prop::LocalScale:
      t.SetLocalScale(ToVec3(value));
      break;
    case Prop::LocalScaleX:
    case Prop::LocalScaleY:
    case Prop::LocalScaleZ:
      t.SetLocalScale(WithAxis(t.localScale(), axis, value.x));
      break;
    default:
      break;
  }
}

// Starts a run by fixing each channel's start, end and change, and the length of a pass. The first
// start captures the values and later ones reuse them, so a restart or a sequence's loop runs over
// the same range, even after incremental passes have shifted it. A relative tween from 3 by 2 gets
// the end 5.
void TweenEngine::Begin(TweenRecord& r) {
  for (int i = 0; i < r.channelCount; ++i) {
    Channel& c = r.channels[static_cast<std::size_t>(i)];
    if (!r.captured) {
      c.firstFrom = c.hasFrom ? c.fromGiven : Read(r, c.prop);
      c.firstTo = r.relative ? Add(c.firstFrom, c.end) : c.end;
    }
    c.from = c.firstFrom;
    c.to = c.firstTo;
    // A plain difference, for angles too: from 350 to 10 degrees the turn goes back by 340, not on
    // by 20.
    c.change = Sub(c.to, c.from);
  }
  r.captured = true;
  if (r.speedBased) {
    // Only the first channel sets the pace and the others share its time. A distance of 10 at a
    // speed of 4 takes 2.5 s. No distance means a duration of 0, whatever the speed; a distance at
    // speed 0 gives infinity, which keeps the tween at its start.
    const double distance = r.channelCount > 0 ? Length(r.channels[0].change) : 0.0;
    if (distance <= 0) {
      r.runDuration = 0;
    } else if (r.duration > 0) {
      r.runDuration = distance / r.duration;
    } else {
      r.runDuration = std::numeric_limits<double>::infinity();
    }
  } else {
    r.runDuration = r.duration > 0 ? r.duration : 0;
  }
  r.started = true;
  r.elapsed = 0;
  r.loopsDone = 0;
}

// Writes the values for a share of the present pass, from 0 to 1. In yoyo the passes with an odd
// loopsDone run backward: a share of 0.25 becomes 0.75 before the ease, so the way back mirrors
// the way out.
void TweenEngine::Apply(TweenRecord& r, double share) {
  const bool backward = r.loopType == LoopType::Yoyo && (r.loopsDone % 2) == 1;
  const float t = static_cast<float>(backward ? 1.0 - share : share);
  const float e = EaseValue(r.ease, t, r.shape);
  for (int i = 0; i < r.channelCount; ++i) {
    const Channel& c = r.channels[static_cast<std::size_t>(i)];
    // The ends are written exactly, not as start + change.
    const Vec4 v = e == 1.f ? c.to : (e == 0.f ? c.from : Add(c.from, Scale(c.change, e)));
    Write(r, c.prop, v);
  }
}

// Counts passes as done without writing values. Incremental channels move along with them: a tween
// from 0 to 10 runs from 20 to 30 after two passes. The other loop types keep their range.
void TweenEngine::SkipLoops(TweenRecord& r, std::int64_t passes) {
  if (passes <= 0) return;
  r.loopsDone += passes;
  if (r.loopType != LoopType::Incremental) return;
  for (int i = 0; i < r.channelCount; ++i) {
    Channel& c = r.channels[static_cast<std::size_t>(i)];
    c.from = Add(c.from, Scale(c.change, static_cast<float>(passes)));
    c.to = Add(c.from, c.change);
  }
}

// Runs one callback and says whether the caller may go on: false if the tween was killed or given
// a new run meanwhile. While a callback runs its place is empty, so an onUpdate that completes its
// own tween is not entered a second time.
bool TweenEngine::Fire(std::uint32_t slot, Callback which) {
  TweenRecord& r = tweens_[slot];
  auto& stored = r.callbacks[which];
  if (!stored) return true;
  const std::uint32_t generation = r.generation;
  const std::uint32_t run = r.run;
  const std::uint32_t epoch = r.callbackEpochs[which];
  // Called from a local, so the callback may replace or drop itself (or kill its tween) safely.
  std::function<void()> fn;
  fn.swap(stored);
  fn();
  // Looked up again, since the callback may have created tweens and so moved the records.
  TweenRecord& after = tweens_[slot];
  const bool same = after.alive && after.generation == generation;
  // Put back only if the same tween still holds the slot and nobody set this callback in the
  // meantime. Otherwise the old one is dropped when fn goes out of scope.
  if (same && after.callbackEpochs[which] == epoch) after.callbacks[which].swap(fn);
  return same && after.run == run;
}

// Moves one tween on by dt. A result of 0 or more means it has finished, with that much time
// unused; kRunning means it goes on or is paused, kInterrupted that a callback ended or replaced
// this run, and kDied that its target is gone and the record released.
double TweenEngine::Advance(std::uint32_t slot, double dt) {
  TweenRecord* r = &tweens_[slot];
  if (!TargetAlive(*r)) {
    Release(slot, false);
    return kDied;
  }
  if (r->complete) return dt;
  if (!r->playing) return kRunning;
  if (!r->started) {
    if (r->delayLeft > 0) {
      r->delayLeft -= dt;
      if (r->delayLeft > kEpsilon) return kRunning;
      // The part of the step beyond the delay goes into the tween: with 0.1 s left to wait and a
      // step of 0.3 s it starts with 0.2 s. The max covers a wait ended by kEpsilon with a trace
      // still left.
      dt = std::max(0.0, -r->delayLeft);
      r->delayLeft = 0;
    }
    Begin(*r);
    // The run has begun before the callbacks are called, so they see a started tween. If one of
    // them kills or restarts it, the rest of this step no longer applies.
    if (!Fire(slot, kOnStart) || !Fire(slot, kOnPlay)) return kInterrupted;
    r = &tweens_[slot];
  }
  r->elapsed += dt;
  if (r->runDuration <= 0) {
    if (r->loops < 0) {
      // Endless and of no length: it rests at the end of its pass.
      Apply(*r, 1.0);
      return Fire(slot, kOnUpdate) ? kRunning : kInterrupted;
    }
    // Goes straight to the last pass, so the final value fits the loop type. Three incremental
    // passes from 0 to 10 skip two and finish at 30. No time was needed, so the whole step is
    // passed on.
    SkipLoops(*r, std::max(r->loops, 1) - 1 - r->loopsDone);
    return Finish(slot, dt);
  }
  if (r->elapsed + kEpsilon >= r->runDuration) {
    // A long frame may hold several passes. With passes of 0.5 s and 1.2 s elapsed, two are over;
    // if more are to come, 0.2 s stays in the third, a share of 0.4.
    const auto passes = static_cast<std::int64_t>(std::floor((r->elapsed + kEpsilon) / r->runDuration));
    if (r->loops >= 0 && r->loopsDone + passes >= std::max(r->loops, 1)) {
      const std::int64_t left = std::max(r->loops, 1) - r->loopsDone;
      const double leftover = std::max(0.0, r->elapsed - static_cast<double>(left) * r->runDuration);
      // One short of the passes left, so that loopsDone names the last pass when Finish writes its
      // end. Four yoyo passes finish with loopsDone at 3, an odd number, and so back at the start
      // value.
      SkipLoops(*r, left - 1);
      r->elapsed = r->runDuration;
      return Finish(slot, leftover);
    }
    // A pass counted as over slightly early, thanks to kEpsilon, would leave a tiny negative time
    // without the max.
    r->elapsed = std::max(0.0, r->elapsed - static_cast<double>(passes) * r->runDuration);
    SkipLoops(*r, passes);
  }
  Apply(*r, r->elapsed / r->runDuration);
  return Fire(slot, kOnUpdate) ? kRunning : kInterrupted;
}

// Ends the run: writes the end of the present pass, then reports the update and the completion.
// Complete is set before the callbacks, so a Play from within them begins a new run; Fire then
// returns false and the tween is not released.
double TweenEngine::Finish(std::uint32_t slot, double left) {
  TweenRecord& r = tweens_[slot];
  r.complete = true;
  Apply(r, 1.0);
  if (!Fire(slot, kOnUpdate) || !Fire(slot, kOnComplete)) return kInterrupted;
  TweenRecord& after = tweens_[slot];
  // A tween in a sequence is kept even with autoKill on, because a loop or restart of the sequence
  // rewinds it.
  if (after.autoKill && after.sequence == kNone) Release(slot, true);
  return left;
}

// Frees the slot; a second call for a slot already freed does nothing. Raising the generation
// makes existing references inactive at once, while completedGeneration still lets IsComplete
// answer for them.
void TweenEngine::Release(std::uint32_t slot, bool completed) {
  TweenRecord& r = tweens_[slot];
  if (!r.alive) return;
  r.alive = false;
  if (completed) r.completedGeneration = r.generation;
  ++r.generation;
  r.target.Reset();
  r.sequence = kNone;
  // The captures go last: their destructors may call back into the engine.
  auto callbacks = std::move(r.callbacks);
  auto get = std::move(r.get);
  auto set = std::move(r.set);
  r.callbacks = {};
  r.get = nullptr;
  r.set = nullptr;
  freeTweens_.push_back(slot);
  --tweenCount_;
  // The entry in order_ is only marked for removal here, as Update may be in the middle of walking
  // the list.
  orderDirty_ = true;
}

// A kept tween that has completed runs again instead of resuming. OnPlay is reported here only if
// the run has started; otherwise Advance reports it once the delay is over.
void TweenEngine::PlayTween(std::uint32_t slot) {
  TweenRecord& r = tweens_[slot];
  if (r.sequence != kNone) return PlaySequence(r.sequence);
  if (r.complete) return RestartTween(slot);
  if (r.playing) return;
  r.playing = true;
  if (r.started) Fire(slot, kOnPlay);
}

void TweenEngine::PauseTween(std::uint32_t slot) {
  TweenRecord& r = tweens_[slot];
  if (r.sequence != kNone) return PauseSequence(r.sequence);
  if (!r.playing || r.complete) return;
  // Changed before the callback is called, so a Play from inside it takes effect.
  r.playing = false;
  Fire(slot, kOnPause);
}

// Sets the tween back to before its start, delay included, and raises run so that an Advance
// further up the call stack stops when its callback returns.
void TweenEngine::RewindTween(TweenRecord& r) {
  ++r.run;
  r.started = false;
  r.complete = false;
  r.playing = true;
  r.elapsed = 0;
  r.loopsDone = 0;
  r.delayLeft = r.delay;
  r.freshFrame = Frame();
  // The start value is written at once, but only if an earlier start captured one. loopsDone is
  // already 0 here, so a yoyo is not taken as running backward.
  if (r.captured && TargetAlive(r)) {
    for (int i = 0; i < r.channelCount; ++i) {
      Channel& c = r.channels[static_cast<std::size_t>(i)];
      c.from = c.firstFrom;
      c.to = c.firstTo;
      c.change = Sub(c.to, c.from);
    }
    Apply(r, 0);
  }
}

void TweenEngine::RestartTween(std::uint32_t slot) {
  TweenRecord& r = tweens_[slot];
  if (r.sequence != kNone) return RestartSequence(r.sequence);
  RewindTween(r);
}

void TweenEngine::KillTween(std::uint32_t slot, bool complete) {
  TweenRecord& r = tweens_[slot];
  if (r.sequence != kNone) return KillSequence(r.sequence, complete);
  // Completing may release the tween and callbacks may reuse its slot. The generation makes sure
  // the release below hits this tween and not a newcomer.
  const std::uint32_t generation = r.generation;
  if (complete && !r.complete) CompleteTween(slot);
  if (TweenRecord* still = Live(slot, generation)) Release(slot, still->complete);
}

// Jumps to the end of the last pass. A tween still waiting is started first, delay skipped, so its
// start value is read and onStart and onPlay come before onComplete.
void TweenEngine::CompleteTween(std::uint32_t slot) {
  TweenRecord* r = &tweens_[slot];
  if (r->sequence != kNone) return CompleteSequence(r->sequence);
  if (r->complete) return;
  if (!TargetAlive(*r)) return Release(slot, false);
  if (!r->started) {
    r->delayLeft = 0;
    Begin(*r);
    if (!Fire(slot, kOnStart) || !Fire(slot, kOnPlay)) return;
    r = &tweens_[slot];
  }
  // An endless tween has no last pass, so it completes at the end of the one it is in; a yoyo on
  // its way back thus ends at its start value.
  if (r->loops >= 0) SkipLoops(*r, std::max(r->loops, 1) - 1 - r->loopsDone);
  r->elapsed = r->runDuration;
  Finish(slot, 0);
}

// Turns the record to a new end value while existing references stay valid, since the generation
// does not change. Raising run stops a step that is under way, so the replaced run does not go on
// to complete.
void TweenEngine::NewRun(std::uint32_t slot, const Vec4& end, float duration, bool dropCallbacks) {
  TweenRecord& r = tweens_[slot];
  if (r.sequence != kNone) {
    log::Warning("A tween inside a sequence cannot be given a new end value; kill the sequence first");
    return;
  }
  ++r.run;
  if (r.channelCount > 0) r.channels[0].end = end;
  if (dropCallbacks) {
    for (int i = 0; i < r.channelCount; ++i) r.channels[static_cast<std::size_t>(i)].hasFrom = false;
    auto dropped = std::move(r.callbacks);
    r.callbacks = {};
    // Also covers a callback that is running right now: it sits in a local of Fire, which would
    // put it back if the epoch were unchanged.
    for (auto& epoch : r.callbackEpochs) ++epoch;
  }
  if (duration >= 0) r.duration = duration;
  // Makes Begin take the start value anew, so the new run sets out from wherever the property is
  // by then.
  r.captured = false;
  r.started = false;
  r.complete = false;
  r.playing = true;
  r.elapsed = 0;
  r.loopsDone = 0;
  r.delayLeft = r.delay;
  r.freshFrame = Frame();
}

// ---- sequences ----

Sequence TweenEngine::CreateSequence() {
  std::uint32_t slot;
  if (!freeSequences_.empty()) {
    slot = freeSequences_.back();
    freeSequences_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(sequences_.size());
    sequences_.emplace_back();
  }
  SequenceRecord& s = sequences_[slot];
  const std::uint32_t generation = s.generation;
  // As with tweens, both generations outlive the reset, so references to an earlier sequence in
  // this slot stay inactive.
  const std::uint32_t completedGeneration = s.completedGeneration;
  s = SequenceRecord{};
  s.generation = generation;
  s.completedGeneration = completedGeneration;
  s.alive = true;
  s.freshFrame = Frame();
  ++sequenceCount_;
  order_.push_back({true, slot, s.generation});
  return Sequence(id_, slot, s.generation);
}

TweenEngine::SequenceRecord* TweenEngine::LiveSequence(std::uint32_t slot, std::uint32_t generation) {
  if (slot >= sequences_.size()) return nullptr;
  SequenceRecord& s = sequences_[slot];
  return s.alive && s.generation == generation ? &s : nullptr;
}

const TweenEngine::SequenceRecord* TweenEngine::LiveSequence(std::uint32_t slot,
                                                             std::uint32_t generation) const {
  if (slot >= sequences_.size()) return nullptr;
  const SequenceRecord& s = sequences_[slot];
  return s.alive && s.generation == generation ? &s : nullptr;
}

// Asked after anything that may have run user code: false if the sequence was released or
// restarted. Its own loops leave run alone and so do not count as an interruption.
bool TweenEngine::SequenceStill(std::uint32_t slot, std::uint32_t generation, std::uint32_t run) const {
  const SequenceRecord* s = LiveSequence(slot, generation);
  return s != nullptr && s->run == run;
}

// Takes a live tween of this engine that no sequence owns yet; otherwise it warns and the sequence
// stays as it was. The time in at matters only for Placement::At, and a negative one becomes 0.
void TweenEngine::AddTweenItem(std::uint32_t seq, const TweenRef& tween, Placement placement, float at) {
  TweenRecord* r = tween.engine_ == id_ ? Live(tween.slot_, tween.generation_) : nullptr;
  if (r == nullptr) {
    log::Warning("A tween that is gone, or of another world, cannot join a sequence");
    return;
  }
  if (r->sequence != kNone) {
    log::Warning("A tween can belong to one sequence only");
    return;
  }
  r->sequence = seq;
  SeqItem item;
  item.kind = SeqItem::Kind::Tween;
  item.slot = tween.slot_;
  item.generation = tween.generation_;
  item.at = at > 0 ? at : 0;
  AddItem(seq, std::move(item), placement);
}

void TweenEngine::AddInterval(std::uint32_t seq, float seconds) {
  SeqItem item;
  item.kind = SeqItem::Kind::Interval;
  item.interval = seconds > 0 ? seconds : 0;
  AddItem(seq, std::move(item), Placement::NewStep);
}

void TweenEngine::AddCallback(std::uint32_t seq, std::function<void()> fn) {
  SeqItem item;
  item.kind = SeqItem::Kind::Callback;
  item.callback = std::move(fn);
  AddItem(seq, std::move(item), Placement::NewStep);
}

// Gives the item its step number. Append, Join, AppendInterval, Append yield 0, 0, 1, 2, and an
// inserted tween gets -1, which keeps it out of the steps. A join goes with the last step even if
// that is a pause or a callback; with no step yet it opens step 0.
void TweenEngine::AddItem(std::uint32_t seq, SeqItem item, Placement placement) {
  SequenceRecord& s = sequences_[seq];
  switch (placement) {
    case Placement::NewStep:
      item.group = s.groupCount++;
      break;
    case Placement::Join:
      if (s.groupCount == 0) s.groupCount = 1;
      item.group = s.groupCount - 1;
      break;
    case Placement::At:
      item.group = -1;
      break;
  }
  s.items.push_back(std::move(item));
}

void TweenEngine::SetCallback(const Sequence& ref, SeqCallback which, std::function<void()> fn) {
  if (SequenceRecord* s = RecordOf(ref)) {
    s->callbacks[which] = std::move(fn);
    ++s->callbackEpochs[which];
  }
}

// Works as Fire does for tweens, with the same rules for putting the callback back and for telling
// the caller to stop.
bool TweenEngine::FireSequence(std::uint32_t slot, SeqCallback which) {
  SequenceRecord& s = sequences_[slot];
  auto& stored = s.callbacks[which];
  if (!stored) return true;
  const std::uint32_t generation = s.generation;
  const std::uint32_t run = s.run;
  const std::uint32_t epoch = s.callbackEpochs[which];
  std::function<void()> fn;
  fn.swap(stored);
  fn();
  SequenceRecord& after = sequences_[slot];
  const bool same = after.alive && after.generation == generation;
  if (same && after.callbackEpochs[which] == epoch) after.callbacks[which].swap(fn);
  return same && after.run == run;
}

// Advances one item and returns the time it left over, kRunning while it needs more, or kDied if
// its tween is gone. An interruption inside a tween comes back as kRunning too; callers find out
// about the sequence itself through SequenceStill.
double TweenEngine::AdvanceItem(std::uint32_t slot, std::size_t index, double dt) {
  SeqItem& item = sequences_[slot].items[index];
  switch (item.kind) {
    case SeqItem::Kind::Callback: {
      // Marked before the call, so that a restart from inside the callback, which clears the mark,
      // is not undone afterwards.
      item.done = true;
      if (item.callback) {
        const std::uint32_t generation = sequences_[slot].generation;
        std::function<void()> fn;
        fn.swap(item.callback);
        fn();
        SequenceRecord& after = sequences_[slot];
        // Put back so that the next loop can call it again. The item is fetched anew, because the
        // callback may have added items or ended the sequence. A callback takes no time, so all of
        // dt is returned.
        if (after.alive && after.generation == generation && index < after.items.size() &&
            !after.items[index].callback)
          after.items[index].callback.swap(fn);
      }
      return dt;
    }
    case SeqItem::Kind::Interval:
      item.elapsed += dt;
      if (item.elapsed + kEpsilon < item.interval) return kRunning;
      item.done = true;
      // A pause of 0.5 s that reaches 0.53 s hands 0.03 s to the next step.
      return std::max(0.0, item.elapsed - item.interval);
    case SeqItem::Kind::Tween: {
      if (Live(item.slot, item.generation) == nullptr) return kDied;
      const double result = Advance(item.slot, dt);
      if (result == kDied) return kDied;
      if (result < 0) return kRunning;
      SequenceRecord& after = sequences_[slot];
      if (index < after.items.size()) after.items[index].done = true;
      return result;
    }
  }
  return kRunning;
}

double TweenEngine::AdvanceGroup(std::uint32_t slot, int group, double dt) {
  const std::uint32_t generation = sequences_[slot].generation;
  const std::uint32_t run = sequences_[slot].run;
  double left = dt;
  bool done = true;
  for (std::size_t i = 0; i < sequences_[slot].items.size(); ++i) {
    const SeqItem& item = sequences_[slot].items[i];
    if (item.group != group || item.done) continue;
    const double result = AdvanceItem(slot, i, dt);
    if (result == kDied) return kDied;
    if (!SequenceStill(slot, generation, run)) return kInterrupted;
    if (result < 0) {
      done = false;
    } else {
      left = std::min(left, result);
    }
  }
  return done ? left : kRunning;
}

// Moves a sequence on by dt: first the inserted tweens, by the time since the pass began, then as
// many steps as the time reaches. Results mean the same as those of Advance. If any tween has lost
// its target, the whole sequence is released without calling back.
double TweenEngine::AdvanceSequence(std::uint32_t slot, double dt) {
  SequenceRecord* s = &sequences_[slot];
  const std::uint32_t generation = s->generation;
  std::uint32_t run = s->run;
  if (s->complete) return dt;
  if (!s->playing) return kRunning;
  if (!s->started) {
    if (s->delayLeft > 0) {
      s->delayLeft -= dt;
      if (s->delayLeft > kEpsilon) return kRunning;
      dt = std::max(0.0, -s->delayLeft);
      s->delayLeft = 0;
    }
    s->started = true;
    s->elapsed = 0;
    if (!FireSequence(slot, kSeqOnStart)) return kInterrupted;
  }
  auto died = [&] {
    ReleaseSequence(slot, false);
    return kDied;
  };
  double remaining = dt;
  sequences_[slot].elapsed += dt;
  // Inserted tweens, each from its own time.
  for (std::size_t i = 0; i < sequences_[slot].items.size(); ++i) {
    SeqItem& item = sequences_[slot].items[i];
    if (item.group >= 0 || item.done) continue;
    const double elapsed = sequences_[slot].elapsed;
    if (elapsed + kEpsilon < item.at) continue;
    // On the frame in which it becomes due, an inserted tween gets only the time past its start:
    // due at 0.5 s, with 0.52 s elapsed and a step of 0.1 s, it runs 0.02 s. From then on it takes
    // whole steps.
    const double step = item.begun ? dt : std::clamp(elapsed - item.at, 0.0, dt);
    item.begun = true;
    if (AdvanceItem(slot, i, step) == kDied) return died();
    if (!SequenceStill(slot, generation, run)) return kInterrupted;
  }
  // The steps, one after another, each starting with the time the last one left over.
  bool passBegunHere = false;
  double passStart = remaining;
  for (;;) {
    s = &sequences_[slot];
    if (s->currentGroup >= s->groupCount) {
      const bool insertsDone = std::all_of(s->items.begin(), s->items.end(),
                                           [](const SeqItem& item) { return item.group >= 0 || item.done; });
      // The pass stays open after its last step until the inserted tweens are done too.
      if (!insertsDone) break;
      // loopsDone does not yet include the pass just played, hence the 1: with three loops the
      // sequence finishes when it stands at 2.
      if (s->loops >= 0 && s->loopsDone + 1 >= std::max(s->loops, 1)) return FinishSequence(slot, remaining);
      // A pass that took no time at all would loop forever within one frame.
      if (passBegunHere && remaining >= passStart) break;
      ++s->loopsDone;
      // Rewinding writes the tweens' start values, which may run user setters, so the sequence is
      // checked again before going on.
      RewindSequence(slot);
      if (!SequenceStill(slot, generation, run)) return kInterrupted;
      sequences_[slot].elapsed = 0;
      passBegunHere = true;
      passStart = remaining;
      continue;
    }
    const double result = AdvanceGroup(slot, s->currentGroup, remaining);
    if (result == kDied) return died();
    if (!SequenceStill(slot, generation, run)) return kInterrupted;
    // The step needs more time than this frame has; the next frame resumes at the same group and
    // skips items already done.
    if (result < 0) break;
    remaining = result;
    ++sequences_[slot].currentGroup;
  }
  return FireSequence(slot, kSeqOnUpdate) ? kRunning : kInterrupted;
}

// The same order as Finish: complete is set first, then the last update and the completion are
// reported. A restart from either callback makes this return before the release.
double TweenEngine::FinishSequence(std::uint32_t slot, double left) {
  sequences_[slot].complete = true;
  if (!FireSequence(slot, kSeqOnUpdate) || !FireSequence(slot, kSeqOnComplete)) return kInterrupted;
  // With autoKill off, the sequence and its tweens stay in their slots, ready for Play or Restart.
  if (sequences_[slot].autoKill) ReleaseSequence(slot, true);
  return left;
}

void TweenEngine::RewindSequence(std::uint32_t slot) {
  SequenceRecord& s = sequences_[slot];
  // Backwards, so that where several tweens move one property the first one's start wins.
  for (std::size_t i = s.items.size(); i-- > 0;) {
    SeqItem& item = s.items[i];
    item.done = false;
    item.begun = false;
    item.elapsed = 0;
    if (item.kind == SeqItem::Kind::Tween) {
      if (TweenRecord* r = Live(item.slot, item.generation)) RewindTween(*r);
    }
  }
  s.currentGroup = 0;
}

// Frees the sequence together with the tweens it owns. It is marked dead and its generation raised
// before the items and callbacks are taken out, so code run while they are destroyed finds it
// already inactive.
void TweenEngine::ReleaseSequence(std::uint32_t slot, bool completed) {
  SequenceRecord& s = sequences_[slot];
  if (!s.alive) return;
  s.alive = false;
  if (completed) s.completedGeneration = s.generation;
  ++s.generation;
  auto items = std::move(s.items);
  auto callbacks = std::move(s.callbacks);
  s.items = {};
  s.callbacks = {};
  for (const SeqItem& item : items) {
    if (item.kind == SeqItem::Kind::Tween && Live(item.slot, item.generation) != nullptr)
      Release(item.slot, false);
  }
  freeSequences_.push_back(slot);
  --sequenceCount_;
  orderDirty_ = true;
}

// Resumes where it paused, or starts over if it was complete.
void TweenEngine::PlaySequence(std::uint32_t slot) {
  SequenceRecord& s = sequences_[slot];
  if (s.complete) return RestartSequence(slot);
  s.playing = true;
}

void TweenEngine::PauseSequence(std::uint32_t slot) {
  SequenceRecord& s = sequences_[slot];
  if (!s.complete) s.playing = false;
}

void TweenEngine::RestartSequence(std::uint32_t slot) {
  SequenceRecord& s = sequences_[slot];
  // Tells an AdvanceSequence or CompleteSequence further up the call stack that its run is over,
  // so it does not carry on with the rewound items.
  ++s.run;
  s.started = false;
  s.complete = false;
  s.playing = true;
  s.elapsed = 0;
  s.loopsDone = 0;
  s.delayLeft = s.delay;
  s.freshFrame = Frame();
  RewindSequence(slot);
}

void TweenEngine::KillSequence(std::uint32_t slot, bool complete) {
  // Kept because completing may already release the sequence, or a callback may put another in its
  // slot.
  const std::uint32_t generation = sequences_[slot].generation;
  if (complete && !sequences_[slot].complete) CompleteSequence(slot);
  if (SequenceRecord* still = LiveSequence(slot, generation)) ReleaseSequence(slot, still->complete);
}

// Brings the present pass to its end at once: a tween jumps to its end, a waiting callback is
// called and a pause is skipped. Loops still to come are not played. Should a callback kill or
// restart the sequence, or a target turn out to be gone, the rest is left out.
void TweenEngine::CompleteSequence(std::uint32_t slot) {
  SequenceRecord* s = &sequences_[slot];
  if (s->complete) return;
  const std::uint32_t generation = s->generation;
  const std::uint32_t run = s->run;
  if (!s->started) {
    s->started = true;
    if (!FireSequence(slot, kSeqOnStart)) return;
  }
  // Every step left, in order, then the inserted tweens.
  auto finishItem = [&](std::size_t i) -> bool {
    SeqItem& item = sequences_[slot].items[i];
    if (item.done) return true;
    if (item.kind == SeqItem::Kind::Tween) {
      item.done = true;
      if (TweenRecord* r = Live(item.slot, item.generation)) {
        if (!TargetAlive(*r)) {
          ReleaseSequence(slot, false);
          return false;
        }
        // Without this, CompleteTween would pass the call back to CompleteSequence, which is not
        // yet marked complete, and the two would call each other without end.
        r->sequence = kNone;  // completes as a tween of its own for this one call
        const std::uint32_t tweenGeneration = r->generation;
        const bool autoKill = r->autoKill;
        // Off for the moment, since Finish would release a tween that stands alone. The sequence
        // needs it for a later restart; both fields are restored below.
        r->autoKill = false;
        CompleteTween(item.slot);
        if (TweenRecord* back = Live(item.slot, tweenGeneration)) {
          back->sequence = slot;
          back->autoKill = autoKill;
        }
      }
    } else if (item.kind == SeqItem::Kind::Callback) {
      AdvanceItem(slot, i, 0);
    } else {
      item.done = true;
    }
    return SequenceStill(slot, generation, run);
  };
  for (int group = sequences_[slot].currentGroup; group < sequences_[slot].groupCount; ++group) {
    // Sizes and counts are read anew on each round, so items added by a callback take part as
    // well.
    for (std::size_t i = 0; i < sequences_[slot].items.size(); ++i) {
      if (sequences_[slot].items[i].group == group && !finishItem(i)) return;
    }
    sequences_[slot].currentGroup = group + 1;
  }
  for (std::size_t i = 0; i < sequences_[slot].items.size(); ++i) {
    if (sequences_[slot].items[i].group < 0 && !finishItem(i)) return;
  }
  FinishSequence(slot, 0);
}

// ---- queries ----

bool TweenEngine::SameTarget(const TweenRecord& r, const Entity& key) {
  // Compares slot and generation, so a later entity in the same slot is not mistaken for the
  // target.
  return r.target.RawSlot() == key.EntitySlot() && r.target.RawGeneration() == key.EntityGeneration();
}

// Counts tweens waiting out a delay, paused ones and those inside sequences; completed ones that
// were kept are left out.
int TweenEngine::CountOn(const Entity& key) const {
  int n = 0;
  for (const OrderEntry& e : order_) {
    if (e.sequence) continue;
    const TweenRecord* r = Live(e.slot, e.generation);
    if (r != nullptr && !r->complete && SameTarget(*r, key)) ++n;
  }
  return n;
}

// order_ runs by creation, so the first match is the tween made earliest.
TweenRef TweenEngine::FirstOn(const Entity& key) const {
  for (const OrderEntry& e : order_) {
    if (e.sequence) continue;
    const TweenRecord* r = Live(e.slot, e.generation);
    if (r != nullptr && !r->complete && SameTarget(*r, key)) return TweenRef(id_, e.slot, e.generation);
  }
  return {};
}

// Counts first and kills afterwards, because one kill can take several: three tweens of one
// sequence give 3, though the first kill already ends them all. Kept, completed tweens are
// included.
int TweenEngine::KillAll(const Entity& key, bool complete) {
  int n = 0;
  for (const OrderEntry& e : order_) {
    const TweenRecord* r = e.sequence ? nullptr : Live(e.slot, e.generation);
    if (r != nullptr && SameTarget(*r, key)) ++n;
  }
  // Killing (or completing) may run callbacks that start more; those are not this call's.
  const std::size_t count = order_.size();
  for (std::size_t i = 0; i < count && n > 0; ++i) {
    const OrderEntry e = order_[i];
    if (e.sequence) continue;
    // Looked up at each step, since an earlier kill in this loop may have released this tween
    // along with its sequence.
    const TweenRecord* r = Live(e.slot, e.generation);
    if (r != nullptr && SameTarget(*r, key)) KillTween(e.slot, complete);
  }
  return n;
}

}  // namespace engine

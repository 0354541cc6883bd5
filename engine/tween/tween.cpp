/*
 * Builds tweens from a target, properties or a getter and setter, and carries the calls made on a
 * TweenRef to the record in the world's TweenEngine. Values of all types travel packed in a Vec4,
 * with unused parts at zero, so one engine path serves floats, vectors and colours. A TweenRef
 * holds an engine id, a slot and a generation, and resolves them anew on each call; if they no
 * longer match a live tween, setters change nothing and queries give false or 0. Settings are
 * written straight into the record, while control calls go to the engine, which routes a tween
 * inside a sequence to that sequence.
 */
#include "engine/tween/tween.h"

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_engine.h"

namespace engine {

// Gives the name used in the engine's error messages. There is no default case, so a compiler that
// checks switches over enums can point out a property left out here; a value outside the enum
// gives "?".
std::string_view PropName(Prop prop) {
  switch (prop) {
    case Prop::Position:
      return "position";
    case Prop::PositionX:
      return "position.x";
    case Prop::PositionY:
      return "position.y";
    case Prop::PositionZ:
      return "position.z";
    case Prop::LocalPosition:
      return "localPosition";
    case Prop::LocalPositionX:
      return "localPosition.x";
    case Prop::LocalPositionY:
      return "localPosition.y";
    case Prop::LocalPositionZ:
      return "localPosition.z";
    case Prop::Rotation:
      return "rotation";
    case Prop::LocalRotation:
      return "localRotation";
    case Prop::LocalRotationX:
      return "localRotation.x";
    case Prop::LocalRotationY:
      return "localRotation.y";
    case Prop::LocalRotationZ:
      return "localRotation.z";
    case Prop::LocalScale:
      return "localScale";
    case Prop::LocalScaleX:
      return "localScale.x";
    case Prop::LocalScaleY:
      return "localScale.y";
    case Prop::LocalScaleZ:
      return "localScale.z";
    case Prop::Alpha:
      return "alpha";
    case Prop::Color:
      return "color";
    case Prop::FillAmount:
      return "fillAmount";
    case Prop::Volume:
      return "volume";
    case Prop::Width:
      return "width";
    case Prop::Height:
      return "height";
    case Prop::FontSize:
      return "fontSize";
    case Prop::OrthographicSize:
      return "orthographicSize";
    case Prop::Speed:
      return "speed";
    case Prop::Custom:
      return "value";
  }
  return "?";
}

// Depends on the order of the Prop enum: whatever is declared up to LocalScaleZ counts as a
// transform property. A property that is not one must be declared after it.
bool IsTransformProp(Prop prop) { return prop <= Prop::LocalScaleZ; }

// ---- targets ----

TweenTarget::TweenTarget(Object& object) : object_(&object) {}
// A transform is stored as its object, so tweens made through either one share the same target in
// queries and kills.
TweenTarget::TweenTarget(Transform& transform) : object_(&transform.object()) {}
TweenTarget::TweenTarget(Component& component) : component_(&component) {}

World& TweenTarget::world() const { return component_ != nullptr ? component_->world() : object_->world(); }

// The identity that CountOn, FirstOn and KillAll compare. A component stands for itself, not for
// its object, so asking about one does not report tweens keyed by the other.
Entity& TweenTarget::entity() const {
  if (component_ != nullptr) return *component_;
  return *object_;
}

namespace {
// Null when the world has no tween engine; the queries below take that as no tweens at all.
TweenEngine* EngineIfAny(const TweenTarget& target) { return target.world().FindService<TweenEngine>(); }
}  // namespace

// ---- Tween ----

TweenRef Tween::To(TweenTarget target, Prop prop, TweenValue end, float duration) {
  const PropValue one{prop, end};
  return TweenEngine::Of(target.world()).Create(target, &one, 1, duration);
}

TweenRef Tween::To(TweenTarget target, std::initializer_list<PropValue> props, float duration) {
  return TweenEngine::Of(target.world())
      .Create(target, props.begin(), static_cast<int>(props.size()), duration);
}

TweenRef Tween::Float(TweenTarget owner, std::function<float()> get, std::function<void(float)> set,
                      float end, float duration) {
  // The float rides in x with the other parts at 0, so the length of the change, which speed-based
  // tweens divide by the speed, is the plain difference. An empty getter reads as 0 and an empty
  // setter drops the value.
  return TweenEngine::Of(owner.world())
      .CreateCustom(
          owner, [get = std::move(get)] { return Vec4(get ? get() : 0.f, 0, 0, 0); },
          [set = std::move(set)](const Vec4& v) {
            if (set) set(v.x);
          },
          Vec4(end, 0, 0, 0), duration);
}

// Types are written with engine:: here because inside Tween the names Vec3 and Color mean these
// functions.
TweenRef Tween::Vec3(TweenTarget owner, std::function<engine::Vec3()> get,
                     std::function<void(engine::Vec3)> set, engine::Vec3 end, float duration) {
  return TweenEngine::Of(owner.world())
      .CreateCustom(
          owner,
          [get = std::move(get)] {
            const engine::Vec3 v = get ? get() : engine::Vec3{};
            return Vec4(v.x, v.y, v.z, 0);
          },
          [set = std::move(set)](const Vec4& v) {
            if (set) set({v.x, v.y, v.z});
          },
          Vec4(end.x, end.y, end.z, 0), duration);
}

TweenRef Tween::Color(TweenTarget owner, std::function<engine::Color()> get,
                      std::function<void(engine::Color)> set, engine::Color end, float duration) {
  return TweenEngine::Of(owner.world())
      .CreateCustom(
          owner,
          [get = std::move(get)] {
            const engine::Color c = get ? get() : engine::Color{};
            return Vec4(c.r, c.g, c.b, c.a);
          },
          [set = std::move(set)](const Vec4& v) {
            if (set) set({v.x, v.y, v.z, v.w});
          },
          Vec4(end.r, end.g, end.b, end.a), duration);
}

TweenRef Tween::Shake(TweenTarget target, Prop prop, TweenValue offset, float duration, float amplitude,
                      float period) {
  // A relative jump by the offset at the start, then an elastic swing back to the present value.
  TweenRef ref = To(target, prop, Vec4(0, 0, 0, 0), duration);
  TweenEngine& engine = TweenEngine::Of(target.world());
  if (auto* r = engine.Live(ref.slot_, ref.generation_)) {
    // Read at the call, not when the tween starts, so a delay chained on later does not change the
    // value it swings back to. With x at 2 and an offset of 0.5 the tween runs from 2.5 to 2.
    const Vec4 present = engine.Read(*r, prop);
    r->channels[0].end = present;
    r->channels[0].hasFrom = true;
    r->channels[0].fromGiven = {present.x + offset.v.x, present.y + offset.v.y, present.z + offset.v.z,
                                present.w + offset.v.w};
    r->ease = engine::Ease::OutElastic;
    r->shape = {amplitude, period};
  }
  return ref;
}

bool Tween::IsTweening(TweenTarget target) { return CountOn(target) > 0; }

int Tween::CountOn(TweenTarget target) {
  TweenEngine* engine = EngineIfAny(target);
  return engine != nullptr ? engine->CountOn(target.entity()) : 0;
}

TweenRef Tween::FirstOn(TweenTarget target) {
  TweenEngine* engine = EngineIfAny(target);
  return engine != nullptr ? engine->FirstOn(target.entity()) : TweenRef{};
}

int Tween::KillAll(TweenTarget target, bool complete) {
  TweenEngine* engine = EngineIfAny(target);
  return engine != nullptr ? engine->KillAll(target.entity(), complete) : 0;
}

// ---- TweenRef ----

TweenEngine* TweenRef::Engine() const {
  // The id is looked up on each use, so a reference that outlives its engine finds null instead of
  // a dangling pointer. The generation rules out a later tween in the same slot.
  TweenEngine* engine = TweenEngine::FromId(engine_);
  return engine != nullptr && engine->Live(slot_, generation_) != nullptr ? engine : nullptr;
}

TweenRef& TweenRef::From(TweenValue start) {
  if (auto* r = TweenEngine::RecordOf(*this); r != nullptr && r->channelCount > 0) {
    r->channels[0].hasFrom = true;
    r->channels[0].fromGiven = start.v;
  }
  return *this;
}

// Sets the start on each channel that moves this property; if none does, nothing changes.
TweenRef& TweenRef::From(Prop prop, TweenValue start) {
  if (auto* r = TweenEngine::RecordOf(*this)) {
    for (int i = 0; i < r->channelCount; ++i) {
      auto& c = r->channels[static_cast<std::size_t>(i)];
      if (c.prop == prop) {
        c.hasFrom = true;
        c.fromGiven = start.v;
      }
    }
  }
  return *this;
}

TweenRef& TweenRef::Delay(float seconds) {
  if (auto* r = TweenEngine::RecordOf(*this)) {
    r->delay = seconds > 0 ? seconds : 0;
    // A tween whose run has started is not put back into waiting. The new delay serves its next
    // run, when delayLeft is filled from it again.
    if (!r->started) r->delayLeft = r->delay;
  }
  return *this;
}

TweenRef& TweenRef::Ease(engine::Ease ease) {
  if (auto* r = TweenEngine::RecordOf(*this)) r->ease = ease;
  return *this;
}

TweenRef& TweenRef::Shape(EaseShape shape) {
  if (auto* r = TweenEngine::RecordOf(*this)) r->shape = shape;
  return *this;
}

TweenRef& TweenRef::Loops(int loops, LoopType type) {
  if (auto* r = TweenEngine::RecordOf(*this)) {
    // Negative counts become -1, endless; 0 is kept but plays one pass, since the engine uses
    // max(loops, 1).
    r->loops = loops < 0 ? -1 : loops;
    r->loopType = type;
  }
  return *this;
}

TweenRef& TweenRef::SpeedBased(bool speedBased) {
  if (auto* r = TweenEngine::RecordOf(*this)) r->speedBased = speedBased;
  return *this;
}

TweenRef& TweenRef::Unscaled(bool unscaled) {
  if (auto* r = TweenEngine::RecordOf(*this)) r->unscaled = unscaled;
  return *this;
}

TweenRef& TweenRef::AutoKill(bool autoKill) {
  if (auto* r = TweenEngine::RecordOf(*this)) r->autoKill = autoKill;
  return *this;
}

TweenRef& TweenRef::Relative(bool relative) {
  if (auto* r = TweenEngine::RecordOf(*this)) r->relative = relative;
  return *this;
}

TweenRef& TweenRef::OnStart(std::function<void()> fn) {
  TweenEngine::SetCallback(*this, TweenEngine::kOnStart, std::move(fn));
  return *this;
}
TweenRef& TweenRef::OnPlay(std::function<void()> fn) {
  TweenEngine::SetCallback(*this, TweenEngine::kOnPlay, std::move(fn));
  return *this;
}
TweenRef& TweenRef::OnPause(std::function<void()> fn) {
  TweenEngine::SetCallback(*this, TweenEngine::kOnPause, std::move(fn));
  return *this;
}
TweenRef& TweenRef::OnUpdate(std::function<void()> fn) {
  TweenEngine::SetCallback(*this, TweenEngine::kOnUpdate, std::move(fn));
  return *this;
}
TweenRef& TweenRef::OnComplete(std::function<void()> fn) {
  TweenEngine::SetCallback(*this, TweenEngine::kOnComplete, std::move(fn));
  return *this;
}

void TweenRef::Play() {
  if (TweenEngine* engine = Engine()) engine->PlayTween(slot_);
}
void TweenRef::Pause() {
  if (TweenEngine* engine = Engine()) engine->PauseTween(slot_);
}
void TweenRef::Restart() {
  if (TweenEngine* engine = Engine()) engine->RestartTween(slot_);
}
void TweenRef::Kill(bool complete) {
  if (TweenEngine* engine = Engine()) engine->KillTween(slot_, complete);
}
void TweenRef::Complete() {
  if (TweenEngine* engine = Engine()) engine->CompleteTween(slot_);
}

// A negative duration reaches NewRun as it is and keeps the present one. In a tween of several
// properties the first one's end changes and the others keep theirs.
TweenRef& TweenRef::ChangeEndValue(TweenValue end, float duration) {
  if (TweenEngine* engine = Engine()) engine->NewRun(slot_, end.v, duration, false);
  return *this;
}

TweenRef& TweenRef::Reset(float duration, TweenValue end) {
  // Unlike in ChangeEndValue, a negative duration is raised to 0 here, since NewRun would take it
  // to mean "keep the old one".
  if (TweenEngine* engine = Engine()) engine->NewRun(slot_, end.v, duration < 0 ? 0 : duration, true);
  return *this;
}

TweenRef& TweenRef::Reset(float duration, TweenValue end, engine::Ease ease, TweenCallbacks callbacks) {
  // Must come first: it empties the callbacks, so any set before it would be lost.
  Reset(duration, end);
  Ease(ease);
  OnStart(std::move(callbacks.onStart));
  OnPlay(std::move(callbacks.onPlay));
  OnPause(std::move(callbacks.onPause));
  OnUpdate(std::move(callbacks.onUpdate));
  OnComplete(std::move(callbacks.onComplete));
  return *this;
}

// Also asks about the target, because a record outlives a destroyed target until the engine next
// advances or completes it.
bool TweenRef::IsActive() const {
  TweenEngine* engine = Engine();
  return engine != nullptr && TweenEngine::TargetAlive(*engine->Live(slot_, generation_));
}

// Looks at the slot directly, as a tween released on completion is no longer live. If the slot has
// moved on, the generation it last recorded as completed answers instead; generation 0 never
// counts.
bool TweenRef::IsComplete() const {
  TweenEngine* engine = TweenEngine::FromId(engine_);
  if (engine == nullptr || slot_ >= engine->tweens_.size()) return false;
  const auto& r = engine->tweens_[slot_];
  if (r.alive && r.generation == generation_) return r.complete;
  return r.completedGeneration == generation_ && generation_ != 0;
}

bool TweenRef::IsPlaying() const {
  TweenEngine* engine = Engine();
  if (engine == nullptr) return false;
  const auto& r = *engine->Live(slot_, generation_);
  if (!TweenEngine::TargetAlive(r) || r.complete) return false;
  // Inside a sequence the tween's own playing flag says nothing, because Pause and Play on it act
  // on the sequence.
  if (r.sequence != TweenEngine::kNone) return engine->sequences_[r.sequence].playing;
  return r.playing;
}

float TweenRef::Duration() const {
  TweenEngine* engine = Engine();
  if (engine == nullptr) return 0;
  const auto& r = *engine->Live(slot_, generation_);
  // Before the start a speed-based tween has no known distance, so it reports 0. Afterwards the
  // result may be infinity, when the speed is 0 and there is a distance to cover.
  if (r.started) return static_cast<float>(r.runDuration);
  return r.speedBased ? 0.f : r.duration;
}

float TweenRef::Elapsed() const {
  TweenEngine* engine = Engine();
  return engine != nullptr ? static_cast<float>(engine->Live(slot_, generation_)->elapsed) : 0.f;
}

}  // namespace engine

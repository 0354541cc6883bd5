/*
 * Samples clips, blends them and writes the result to an object's subtree. A frame runs Begin,
 * then Accumulate once for each playing clip, then Apply; the three share bindings_, where each
 * animated property gathers its weighted sum or heaviest text. maps_ remembers which binding each
 * curve of a clip feeds, so names are compared only when a clip is first met or has changed.
 * Finding and firing events is separate and static: it works from a clip's unwrapped play times
 * and touches none of that state.
 */
#include "engine/animation/clip_player.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/animation/animatable.h"
#include "engine/log/log.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// A frame that jumps further than this many passes of a clip reports only the last ones, so a
// long hitch never fires a flood of events.
constexpr int kMaxPassesPerFrame = 4;

void SetComponentOf(Vec3& v, int axis, float value) {
  if (axis == 0) v.x = value;
  if (axis == 1) v.y = value;
  if (axis == 2) v.z = value;
}

}  // namespace

void ClipPlayer::Begin() {
  // Accumulate raises any_ whenever it contributes, so a lowered flag means every sum is already
  // clear.
  if (!any_) return;
  for (auto& b : bindings_) {
    b.sum = 0;
    b.weight = 0;
    b.text = nullptr;
    b.textWeight = 0;
  }
  any_ = false;
}

// Drops only the cached handles. The bindings stay, so indices in maps_ remain right, and so do
// the warned flags, so a path already reported is not logged again.
void ClipPlayer::Rebind() {
  for (auto& b : bindings_) {
    b.target.Reset();
    b.receiver.Reset();
  }
}

// Returns an index and not a pointer because bindings_ may reallocate as it grows. Bindings are
// never removed, so an index stays good. A text curve and a number curve with the same key get
// separate bindings.
int ClipPlayer::BindingIndex(const CurveBinding& key, bool isString) {
  for (std::size_t i = 0; i < bindings_.size(); ++i) {
    if (bindings_[i].isString == isString && bindings_[i].key == key) return static_cast<int>(i);
  }
  Binding b;
  b.key = key;
  b.isString = isString;
  bindings_.push_back(std::move(b));
  return static_cast<int>(bindings_.size() - 1);
}

// Matches on the clip's revision, not its address. The reference returned lasts only until the
// next call, which may grow or clear maps_.
const ClipPlayer::ClipMap& ClipPlayer::MapFor(const AnimationClip& clip) {
  for (const auto& m : maps_) {
    if (m.revision == clip.revision()) return m;
  }
  // Clips edited again and again would pile up maps; start over now and then.
  if (maps_.size() >= 64) maps_.clear();
  ClipMap map;
  map.revision = clip.revision();
  for (const auto& c : clip.floatCurves()) map.floats.push_back(BindingIndex(c.binding, false));
  for (const auto& c : clip.stringCurves()) map.strings.push_back(BindingIndex(c.binding, true));
  maps_.push_back(std::move(map));
  return maps_.back();
}

// Weights are summed per property, so a property only one clip animates gets that clip's full
// value. Values 10 at weight 0.25 and 20 at 0.75 give a sum of 17.5 over weight 1; with the first
// clip alone, 2.5 / 0.25 is 10 again.
void ClipPlayer::Accumulate(const AnimationClip& clip, float clipTime, float weight) {
  if (weight <= 0) return;
  const ClipMap& map = MapFor(clip);
  const auto& floats = clip.floatCurves();
  for (std::size_t i = 0; i < floats.size(); ++i) {
    if (floats[i].keys.empty()) continue;
    Binding& b = bindings_[static_cast<std::size_t>(map.floats[i])];
    b.sum += static_cast<double>(floats[i].Evaluate(clipTime)) * weight;
    b.weight += weight;
    any_ = true;
  }
  const auto& strings = clip.stringCurves();
  for (std::size_t i = 0; i < strings.size(); ++i) {
    const std::string* text = strings[i].Evaluate(clipTime);
    if (text == nullptr) continue;
    Binding& b = bindings_[static_cast<std::size_t>(map.strings[i])];
    // On equal weights the clip accumulated first keeps its text. Only the pointer is kept, so the
    // string must live until Apply.
    if (weight > b.textWeight) {
      b.text = text;
      b.textWeight = weight;
    }
    any_ = true;
  }
}

Object* ClipPlayer::Target(Binding& b, Object& root) {
  // The cached object is used while its handle resolves, even if it has since moved in the
  // hierarchy; Rebind forces a new search. A failed search is not cached, so an object added later
  // is still picked up.
  if (Object* o = b.target.Get()) return o;
  Object* found = b.key.path.empty() ? &root : root.Find(b.key.path);
  if (found == nullptr) {
    if (!b.warnedPath) {
      b.warnedPath = true;
      log::Warning("Animation: '" + root.Path() + "' has no object at '" + b.key.path + "'");
    }
    return nullptr;
  }
  b.target = found->handle();
  return found;
}

void ClipPlayer::Write(Binding& b, Object& target) {
  const AnimatedProperty p = b.key.property;
  if (p == AnimatedProperty::Component) {
    // Returns whether the component took the value. Components are asked in order and the first to
    // accept is the only one written.
    auto offer = [&](Component& c) {
      auto* a = dynamic_cast<Animatable*>(&c);
      if (a == nullptr) return false;
      if (b.isString) return a->SetAnimatedString(b.key.name, *b.text);
      return a->SetAnimatedFloat(b.key.name, static_cast<float>(b.sum / b.weight));
    };
    // The remembered receiver must still exist, sit on this target and accept the value; otherwise
    // all components are asked afresh.
    if (Component* c = b.receiver.Get(); c != nullptr && &c->object() == &target && offer(*c)) return;
    b.receiver.Reset();
    for (int i = 0; i < target.componentCount(); ++i) {
      Component& c = target.component(i);
      if (offer(c)) {
        b.receiver = c.handle();
        return;
      }
    }
    if (!b.warnedReceiver) {
      b.warnedReceiver = true;
      log::Warning("Animation: nothing on '" + target.Path() + "' takes '" + b.key.name + "'");
    }
    return;
  }
  if (b.isString) return;  // a text curve on a transform part has nothing to write
  const auto value = static_cast<float>(b.sum / b.weight);
  Transform& t = target.transform();
  switch (p) {
    case AnimatedProperty::LocalPositionX:
    case AnimatedProperty::LocalPositionY:
    case AnimatedProperty::LocalPositionZ: {
      Vec3 v = t.localPosition();
      // Turns the property into axis 0, 1 or 2, which needs the X, Y and Z enumerators to be
      // consecutive. The vector is read back first so that the other two axes keep their values.
      SetComponentOf(v, static_cast<int>(p) - static_cast<int>(AnimatedProperty::LocalPositionX), value);
      t.SetLocalPosition(v);
      break;
    }
    case AnimatedProperty::LocalEulerX:
    case AnimatedProperty::LocalEulerY:
    case AnimatedProperty::LocalEulerZ: {
      Vec3 v = t.localEulerAngles();
      SetComponentOf(v, static_cast<int>(p) - static_cast<int>(AnimatedProperty::LocalEulerX), value);
      t.SetLocalEulerAngles(v);
      break;
    }
    case AnimatedProperty::LocalScaleX:
    case AnimatedProperty::LocalScaleY:
    case AnimatedProperty::LocalScaleZ: {
      Vec3 v = t.localScale();
      SetComponentOf(v, static_cast<int>(p) - static_cast<int>(AnimatedProperty::LocalScaleX), value);
      t.SetLocalScale(v);
      break;
    }
    case AnimatedProperty::Active: {
      // Judged on the weighted mean: 1 at weight 0.6 with 0 at weight 0.4 gives 0.6, so active,
      // while exactly 0.5 is inactive.
      const bool active = value > 0.5f;
      if (target.activeSelf() != active) target.SetActive(active);
      break;
    }
    case AnimatedProperty::Component:
      break;
  }
}

void ClipPlayer::Apply(Object& root) {
  if (!any_) return;
  Handle<Object> rootHandle = root.handle();
  // Writing can switch objects off and so run their hooks; work by index and re-check the root.
  for (std::size_t i = 0; i < bindings_.size(); ++i) {
    Binding& b = bindings_[i];
    // Bindings outlive the clips that made them. One with no contribution this frame is skipped,
    // which leaves its property alone and avoids dividing by a zero weight.
    const bool has = b.isString ? b.text != nullptr : b.weight > 0;
    if (!has) continue;
    Object* r = rootHandle.Get();
    if (r == nullptr) return;
    if (Object* target = Target(b, *r)) Write(b, *target);
  }
}

// Appends to `out` without clearing it. The pointers lead into the clip's own event list, which
// must stay unchanged until they are used.
void ClipPlayer::CollectEvents(const AnimationClip& clip, double from, double to, bool includeFrom,
                               WrapMode mode, std::vector<const AnimationEvent*>& out, bool toIsEnd) {
  const auto& events = clip.events();
  if (events.empty()) return;
  const double length = clip.length;
  const bool forward = to >= from;
  if (length <= 0) {
    // Every event of an empty clip sits at its only instant, passed once when play begins.
    if (includeFrom) {
      for (const auto& e : events) out.push_back(&e);
    }
    return;
  }
  const bool repeats = mode == WrapMode::Loop || mode == WrapMode::PingPong;
  const double period = mode == WrapMode::PingPong ? 2 * length : length;
  if (repeats && std::abs(to - from) > kMaxPassesPerFrame * period) {
    // With a loop of length 2 going from 0 to 20, four passes are 8 seconds, so `from` becomes 12,
    // and an event exactly there counts.
    from = forward ? to - kMaxPassesPerFrame * period : to + kMaxPassesPerFrame * period;
    includeFrom = true;
  }
  const double lo = std::min(from, to);
  const double hi = std::max(from, to);
  // The range is (from, to] going forward and [to, from) going back, with `from` itself when asked.
  auto inRange = [&](double u) {
    if (u == from) return includeFrom;
    return u >= lo && u <= hi;
  };
  const std::size_t first = out.size();
  // Reused between calls (nothing here calls out), so a steady frame allocates nothing.
  static std::vector<std::pair<double, const AnimationEvent*>> found;
  found.clear();
  auto add = [&](double u, const AnimationEvent& e) {
    if (inRange(u)) found.emplace_back(u, &e);
  };
  if (!repeats) {
    for (const auto& e : events) add(e.time, e);
  } else {
    // floor, unlike a cast, also places negative times right: -0.5 with period 1 lies in cycle -1.
    const auto firstCycle = static_cast<long long>(std::floor(lo / period));
    const auto lastCycle = static_cast<long long>(std::floor(hi / period));
    for (long long k = firstCycle; k <= lastCycle; ++k) {
      const double base = static_cast<double>(k) * period;
      for (const auto& e : events) {
        // When `to` is exactly a loop boundary, the event at time 0 of the next cycle would fall
        // in range. Cycle 0 is exempt, as its start is the start of play.
        const bool startsAnotherPass =
            toIsEnd && mode == WrapMode::Loop && e.time == 0 && k > 0 && base == to;
        if (!startsAnotherPass) add(base + e.time, e);
        // Going back through a ping-pong pass meets the event again, except at the turning points.
        if (mode == WrapMode::PingPong && e.time > 0 && e.time < length) add(base + 2 * length - e.time, e);
      }
    }
  }
  if (found.empty()) return;
  // Candidates were gathered cycle by cycle in clip order, which is wrong for backward or
  // ping-pong play. A stable sort keeps simultaneous events in the clip's order.
  std::stable_sort(found.begin(), found.end(), [forward](const auto& a, const auto& b) {
    return forward ? a.first < b.first : a.first > b.first;
  });
  out.reserve(first + found.size());
  for (const auto& f : found) out.push_back(f.second);
}

// A callback takes precedence over a function name; an event with neither does nothing.
void ClipPlayer::FireEvent(const AnimationEvent& event, Object& root) {
  if (event.callback) {
    event.callback(root);
  } else if (!event.functionName.empty()) {
    SendMessage(root, event.functionName, event.argument, SendMessageOptions::RequireReceiver);
  }
}

}  // namespace engine

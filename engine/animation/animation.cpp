/*
 * Plays named clips on an object's subtree by keeping one state per clip and blending the enabled
 * ones each frame. Play and CrossFade only set flags, weights and fade targets through Launch;
 * Evaluate then moves weights and times on, feeds the enabled states to the shared player between
 * Begin and Apply, and fires clip events last. A state is switched off through Halt, which also
 * resets its playback fields. The default clip joins the list lazily through EnsureDefaultClip,
 * which the play calls run before they search.
 */
#include "engine/animation/animation.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/log/log.h"
#include "engine/scene/object.h"

namespace engine {

// wrapMode is declared before clip_, so the clip is read before the pointer is moved from. It must
// not be null; AddClip turns null away.
AnimationState::AnimationState(std::string name, AnimationClipPtr clip)
    : wrapMode(clip->wrapMode), name_(std::move(name)), clip_(std::move(clip)) {}

Animation::Animation(const Animation& other)
    : Cloneable(other), clip(other.clip), playAutomatically(other.playAutomatically) {
  for (const auto& s : other.states_) {
    // The copy takes over the settings but not time, weight or the enabled flag, so its clips
    // start out stopped.
    auto copy = std::unique_ptr<AnimationState>(new AnimationState(s->name_, s->clip_));
    copy->speed = s->speed;
    copy->wrapMode = s->wrapMode;
    copy->loopCount = s->loopCount;
    states_.push_back(std::move(copy));
  }
}

void Animation::AddClip(AnimationClipPtr newClip, std::string name) {
  if (newClip == nullptr) return;
  if (name.empty()) name = newClip->name;
  auto state = std::unique_ptr<AnimationState>(new AnimationState(name, std::move(newClip)));
  for (auto& s : states_) {
    if (s->name_ == name) {
      // This destroys the old state, so a pointer to it obtained from GetState must not be used
      // afterwards.
      s = std::move(state);
      return;
    }
  }
  states_.push_back(std::move(state));
}

void Animation::RemoveClip(std::string_view name) {
  std::erase_if(states_, [&](const auto& s) { return s->name_ == name; });
}

AnimationState* Animation::Find(std::string_view name) const {
  for (const auto& s : states_) {
    if (s->name_ == name) return s.get();
  }
  return nullptr;
}

AnimationState* Animation::GetState(std::string_view name) {
  EnsureDefaultClip();
  return Find(name);
}

const AnimationState* Animation::GetState(std::string_view name) const { return Find(name); }

void Animation::EnsureDefaultClip() {
  if (clip == nullptr) return;
  for (const auto& s : states_) {
    // Compares clips, not names, so a default clip already listed under another name is not added
    // twice.
    if (s->clip_ == clip) return;
  }
  AddClip(clip);
}

void Animation::WarnMissing(std::string_view name) const {
  log::Warning("Animation: no clip named '" + std::string(name) + "' on '" + object().Path() + "'");
}

// Speed, wrap mode and loop count survive. fresh_ makes the next launch show its start time before
// advancing.
void Animation::Halt(AnimationState& s) {
  s.enabled_ = false;
  s.time = 0;
  s.weight = 0;
  s.fresh_ = true;
  s.evaluatedTime_ = 0;
  s.fadeTarget_ = 1;
  s.fadeRate_ = 0;
}

bool Animation::Launch(AnimationState& state, float fadeLength) {
  const bool fade = fadeLength > 0;
  for (auto& s : states_) {
    if (s.get() == &state || !s->enabled_) continue;
    if (fade) {
      s->fadeTarget_ = 0;
      s->fadeRate_ = 1 / fadeLength;
    } else {
      Halt(*s);
    }
  }
  // A state already playing keeps its time and, in a fade, its weight, so fading back to a clip
  // that is on its way out turns round from the current weight.
  if (!state.enabled_) {
    state.enabled_ = true;
    state.fresh_ = true;
    state.weight = fade ? 0.f : 1.f;
  }
  state.fadeTarget_ = 1;
  // A fade of 0.3 s gives a rate of 3.33 per second, about 0.056 a frame at 60 frames per second,
  // so it takes some 18 frames.
  state.fadeRate_ = fade ? 1 / fadeLength : 0.f;
  if (!fade) state.weight = 1;
  return true;
}

bool Animation::Play() {
  EnsureDefaultClip();
  if (clip == nullptr) {
    log::Warning("Animation: '" + object().Path() + "' has no default clip to play");
    return false;
  }
  for (auto& s : states_) {
    if (s->clip_ == clip) return Launch(*s, 0);
  }
  return false;
}

bool Animation::Play(std::string_view name) {
  EnsureDefaultClip();
  AnimationState* s = Find(name);
  if (s == nullptr) {
    WarnMissing(name);
    return false;
  }
  return Launch(*s, 0);
}

bool Animation::CrossFade(std::string_view name, float fadeLength) {
  EnsureDefaultClip();
  AnimationState* s = Find(name);
  if (s == nullptr) {
    WarnMissing(name);
    return false;
  }
  return Launch(*s, fadeLength);
}

void Animation::Stop() {
  for (auto& s : states_) Halt(*s);
}

void Animation::Stop(std::string_view name) {
  if (AnimationState* s = Find(name)) Halt(*s);
}

void Animation::Rewind() {
  for (auto& s : states_) {
    s->time = 0;
    s->fresh_ = true;
  }
}

void Animation::Rewind(std::string_view name) {
  if (AnimationState* s = Find(name)) {
    s->time = 0;
    s->fresh_ = true;
  }
}

// Leaves fresh_ and evaluatedTime_ alone, so a time set from code still counts as a jump in the
// next Evaluate.
void Animation::Sample() {
  player_.Begin();
  for (auto& s : states_) {
    if (s->enabled_) player_.Accumulate(*s->clip_, s->clip_->WrapTime(s->time, s->wrapMode), s->weight);
  }
  player_.Apply(object());
}

bool Animation::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled_; });
}

bool Animation::IsPlaying(std::string_view name) const {
  const AnimationState* s = Find(name);
  return s != nullptr && s->enabled_;
}

void Animation::Awake() { EnsureDefaultClip(); }

void Animation::OnEnable() {
  Register();
  if (playAutomatically && clip != nullptr) {
    // Play lets an enabled clip run on from its time; stopping first makes the default clip start
    // from 0.
    Stop();
    Play();
  }
}

void Animation::Evaluate() {
  const float dt = FrameDelta();
  player_.Begin();
  pending_.clear();
  for (auto& sp : states_) {
    AnimationState& s = *sp;
    if (!s.enabled_) continue;
    if (s.fadeRate_ > 0) {
      const float step = s.fadeRate_ * dt;
      s.weight = s.weight < s.fadeTarget_ ? std::min(s.fadeTarget_, s.weight + step)
                                          : std::max(s.fadeTarget_, s.weight - step);
      // min and max above land exactly on the target, so the equality test is reliable.
      if (s.weight == s.fadeTarget_) s.fadeRate_ = 0;
      if (s.weight <= 0 && s.fadeTarget_ <= 0) {
        Halt(s);
        continue;
      }
    }
    const AnimationClip& c = *s.clip_;
    // A time that differs from what the last frame left was set from code; it is shown once as
    // set, without advancing.
    const bool jumped = s.fresh_ || s.time != s.evaluatedTime_;
    const double from = s.time;
    if (!jumped) s.time += dt * s.speed;

    const double length = c.length;
    const bool repeats = s.wrapMode == WrapMode::Loop || s.wrapMode == WrapMode::PingPong;
    double end = std::numeric_limits<double>::infinity();
    if (s.wrapMode == WrapMode::Once) end = length;
    // Three passes of a 2 s clip end at 6; a count of 0 ends at once.
    if (repeats && s.loopCount >= 0) end = s.loopCount * length;
    bool finished = false;
    double shownTime = s.time;
    float clipTime = 0;
    if (s.speed >= 0 && s.time >= end) {
      finished = true;
      shownTime = end;
      // The end of the last pass: a loop ends on its last frame, a ping-pong on the side it reached.
      if (s.wrapMode == WrapMode::PingPong) {
        // Three passes run there, back and there again, ending at the clip's length; two end back
        // at 0.
        clipTime = s.loopCount % 2 == 1 ? c.length : 0.f;
      } else {
        clipTime = end > 0 ? c.length : 0.f;
      }
    } else if (s.speed < 0 && s.wrapMode == WrapMode::Once && s.time <= 0 && !jumped) {
      // A backward Once clip ends on its first frame, but a state just launched at or moved to 0
      // is shown for a frame before that. Backward loops never finish.
      finished = true;
      shownTime = 0;
    } else {
      clipTime = c.WrapTime(s.time, s.wrapMode);
    }
    player_.Accumulate(c, clipTime, s.weight);
    if (!c.events().empty()) pending_.push_back({s.clip_, from, shownTime, jumped, s.wrapMode, finished});
    if (finished) {
      // Halting before the events fire means that a handler which plays this clip again is not
      // undone.
      Halt(s);
    } else {
      s.fresh_ = false;
      s.evaluatedTime_ = s.time;
    }
  }
  // Taken before handlers run, so the loop below can ask whether this component still exists
  // before calling its methods.
  Handle<Component> self = handle();
  player_.Apply(object());
  // Events wait until the walk over states_ is done, because a handler may add or remove clips.
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    const PendingEvents& p = pending_[i];
    events_.clear();
    ClipPlayer::CollectEvents(*p.clip, p.from, p.to, p.includeFrom, p.mode, events_, p.toIsEnd);
    for (const AnimationEvent* e : events_) {
      // A handler may switch this animation off; the rest of the frame's events go with it.
      if (self.IsNone() || !isActiveAndEnabled()) return;
      ClipPlayer::FireEvent(*e, object());
    }
  }
}

}  // namespace engine

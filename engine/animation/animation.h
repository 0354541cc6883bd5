#pragma once
// The clip animation component: named clips played on its object's subtree, one at a time or
// cross-faded, each with its own time, speed, wrap mode and loop count.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_system.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/component.h"

namespace engine {

class Animation;

// One clip of an Animation and how it plays. Change its fields from code at any time:
//   animation["demo"]->speed = 0;  animation["demo"]->time = 0;
class AnimationState {
 public:
  const std::string& name() const { return name_; }
  const AnimationClipPtr& clip() const { return clip_; }
  float length() const { return clip_->length; }
  bool enabled() const { return enabled_; }  // playing (Play, CrossFade and Stop switch it)

  // Play time in seconds; it runs past the length while looping. A time set from code is shown
  // as set on the next frame, and events at that time fire then.
  float time = 0;
  float speed = 1;
  float weight = 0;
  WrapMode wrapMode = WrapMode::Once;  // the clip's, at first
  // Passes to play under Loop or PingPong before stopping on the end of the last one; -1 forever.
  int loopCount = -1;

  float normalizedTime() const { return length() > 0 ? time / length() : 0.f; }
  void SetNormalizedTime(float t) { time = t * length(); }

 private:
  friend class Animation;
  AnimationState(std::string name, AnimationClipPtr clip);

  std::string name_;
  AnimationClipPtr clip_;
  bool enabled_ = false;
  bool fresh_ = true;        // just started or moved: shown at `time` without advancing
  float evaluatedTime_ = 0;  // `time` as the last frame left it
  float fadeTarget_ = 1;
  float fadeRate_ = 0;  // weight per second; 0 jumps to the target
};

class Animation : public Cloneable<Animation, AnimationDriver> {
 public:
  static constexpr std::string_view kTypeName = "engine.Animation";
  std::string_view TypeName() const override { return kTypeName; }

  Animation() = default;
  Animation(const Animation& other);

  // The default clip: played by Play() and, with playAutomatically, whenever the component is
  // enabled. It joins the clip list if it is not in it yet.
  AnimationClipPtr clip;
  bool playAutomatically = true;

  // Adds a clip under `name` (the clip's own name when empty); an existing one of that name is
  // replaced.
  void AddClip(AnimationClipPtr newClip, std::string name = {});
  void RemoveClip(std::string_view name);
  int GetClipCount() const { return static_cast<int>(states_.size()); }

  // The state of a clip by name, or nullptr when there is none.
  AnimationState* operator[](std::string_view name) { return GetState(name); }
  AnimationState* GetState(std::string_view name);
  const AnimationState* GetState(std::string_view name) const;

  // Plays the default clip, or the named one, stopping every other. A clip already playing goes
  // on from where it is; one that was stopped starts from its `time` (0 unless set).
  // Returns false (with a warning) when there is no such clip.
  bool Play();
  bool Play(std::string_view name);
  // Fades the named clip in and every other out over `fadeLength` seconds.
  bool CrossFade(std::string_view name, float fadeLength = 0.3f);
  // Stops every clip (or one) and puts its time back to 0; the pose stays as last shown.
  void Stop();
  void Stop(std::string_view name);
  // Puts every clip's (or one's) time back to 0; a playing clip shows its first frame next.
  void Rewind();
  void Rewind(std::string_view name);
  // Shows the playing clips at their current times now, without advancing or firing events.
  void Sample();

  bool isPlaying() const;
  bool IsPlaying(std::string_view name) const;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  struct PendingEvents {
    AnimationClipPtr clip;
    double from;
    double to;
    bool includeFrom;
    WrapMode mode;
    bool toIsEnd;
  };

  void Evaluate() override;
  void EnsureDefaultClip();
  AnimationState* Find(std::string_view name) const;
  bool Launch(AnimationState& state, float fadeLength);
  void Halt(AnimationState& state);
  void WarnMissing(std::string_view name) const;

  std::vector<std::unique_ptr<AnimationState>> states_;
  ClipPlayer player_;
  std::vector<PendingEvents> pending_;
  std::vector<const AnimationEvent*> events_;
};

}  // namespace engine

#pragma once
// The keyframe player that clip animations and animators share: it samples clips at given times,
// blends their values by weight, writes them to the animated subtree and finds the events passed.

#include <cstdint>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/handle.h"

namespace engine {

class Component;
class Object;

class ClipPlayer {
 public:
  // Starts a frame's sampling: nothing contributes yet.
  void Begin();
  // Adds the values of `clip` at clip time `clipTime` (already wrapped) with `weight`.
  void Accumulate(const AnimationClip& clip, float clipTime, float weight);
  // Writes every property that received a contribution since Begin, under `root`: numbers as
  // the weighted mean, texts and the active flag from the heaviest contribution.
  void Apply(Object& root);
  // Forgets which objects and components the curves were bound to.
  void Rebind();

  // The events of `clip` that play passes when its unwrapped play time moves from `from` to `to`
  // (either way) under `mode`, in the order it passes them. `includeFrom` counts an event at
  // `from` itself, as on the first frame of a play; `toIsEnd` says play stops at `to`, so a loop's
  // next pass, and an event at its start, never begins. A long jump reports at most a few passes.
  static void CollectEvents(const AnimationClip& clip, double from, double to, bool includeFrom,
                            WrapMode mode, std::vector<const AnimationEvent*>& out, bool toIsEnd = false);
  static void FireEvent(const AnimationEvent& event, Object& root);

 private:
  struct Binding {
    CurveBinding key;
    bool isString = false;
    Handle<Object> target;
    Handle<Component> receiver;
    double sum = 0;
    float weight = 0;
    const std::string* text = nullptr;
    float textWeight = 0;
    bool warnedPath = false;
    bool warnedReceiver = false;
  };
  struct ClipMap {
    std::uint64_t revision = 0;
    std::vector<int> floats;
    std::vector<int> strings;
  };

  const ClipMap& MapFor(const AnimationClip& clip);
  int BindingIndex(const CurveBinding& key, bool isString);
  Object* Target(Binding& b, Object& root);
  void Write(Binding& b, Object& target);

  std::vector<Binding> bindings_;
  std::vector<ClipMap> maps_;
  bool any_ = false;
};

}  // namespace engine

#pragma once
// Sequences: tweens, pauses and callbacks played one after another (or together), as one unit
// that can loop, be killed and report its completion.
//
//   engine::Sequence::Create(world())
//       .Append(engine::Tween::To(transform(), engine::Prop::LocalPositionY, hiddenPosY, 0.5f))
//       .AppendCallback([self = Handle()] { if (auto* c = self.Get()) c->ShowNumber(); })
//       .Append(engine::Tween::To(transform(), engine::Prop::LocalPositionY, defaultPosY, 0.5f));
//
// A step starts when the one before it has ended (time left over in that frame carries into it);
// a joined tween starts with the step it joins; an inserted tween starts at its time from the
// sequence's start and runs beside the steps. Each tween reads its start value when it starts.
// A tween handed to a sequence is driven by it: controlling that tween (kill, complete, pause,
// play, restart) acts on the whole sequence, and when its target is destroyed the whole sequence
// dies silently. Loops restart the sequence from the start values of its tweens.

#include <functional>

#include "engine/tween/tween.h"

namespace engine {

class Sequence {
 public:
  Sequence() = default;
  // An empty sequence that plays by itself, in the world of `world` (or the current world).
  static Sequence Create(World& world);
  static Sequence Create();

  Sequence& Append(TweenRef tween);
  Sequence& Join(TweenRef tween);  // with the last appended step
  Sequence& Insert(float time, TweenRef tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);

  Sequence& Delay(float seconds);
  Sequence& Loops(int loops);  // restart loops; -1: endless
  Sequence& Unscaled(bool unscaled = true);
  Sequence& AutoKill(bool autoKill);
  Sequence& OnStart(std::function<void()> fn);
  Sequence& OnUpdate(std::function<void()> fn);
  Sequence& OnComplete(std::function<void()> fn);

  void Play();
  void Pause();
  void Restart();
  // Kill never calls back; with `complete` every remaining step is first sent to its end, in order,
  // with its callbacks.
  void Kill(bool complete = false);
  void Complete();

  bool IsActive() const;
  bool IsComplete() const;
  bool IsPlaying() const;

  bool operator==(const Sequence&) const = default;

 private:
  friend class TweenEngine;
  Sequence(std::uint32_t engine, std::uint32_t slot, std::uint32_t generation)
      : engine_(engine), slot_(slot), generation_(generation) {}
  TweenEngine* Engine() const;

  std::uint32_t engine_ = 0;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace engine

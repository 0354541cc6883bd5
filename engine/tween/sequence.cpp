/*
 * Passes the calls made on a Sequence, a small value of engine id, slot and generation, to the
 * record a TweenEngine keeps for it. Building and control calls find that engine through Engine(),
 * while settings and callbacks go through RecordOf or SetCallback. On a reference that is no
 * longer live they change nothing, and the chaining ones still return *this. Copies refer to the
 * same record, and time passes for it in TweenEngine::AdvanceSequence.
 */
#include "engine/tween/sequence.h"

#include "engine/log/log.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_engine.h"

namespace engine {

Sequence Sequence::Create(World& world) { return TweenEngine::Of(world).CreateSequence(); }

// With no current world this logs an error and returns an inactive sequence, so a chain built on
// it has no effect.
Sequence Sequence::Create() {
  World* world = World::Current();
  if (world == nullptr) {
    log::Error("A sequence needs a world");
    return {};
  }
  return Create(*world);
}

// Gives the engine only while the slot still holds this very sequence. Slots are reused, and the
// generation tells the present holder from an earlier one.
TweenEngine* Sequence::Engine() const {
  TweenEngine* engine = TweenEngine::FromId(engine_);
  return engine != nullptr && engine->LiveSequence(slot_, generation_) != nullptr ? engine : nullptr;
}

Sequence& Sequence::Append(TweenRef tween) {
  if (TweenEngine* engine = Engine()) engine->AddTweenItem(slot_, tween, TweenEngine::Placement::NewStep, 0);
  return *this;
}

Sequence& Sequence::Join(TweenRef tween) {
  if (TweenEngine* engine = Engine()) engine->AddTweenItem(slot_, tween, TweenEngine::Placement::Join, 0);
  return *this;
}

Sequence& Sequence::Insert(float time, TweenRef tween) {
  if (TweenEngine* engine = Engine()) engine->AddTweenItem(slot_, tween, TweenEngine::Placement::At, time);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (TweenEngine* engine = Engine()) engine->AddInterval(slot_, seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  if (TweenEngine* engine = Engine()) engine->AddCallback(slot_, std::move(fn));
  return *this;
}

Sequence& Sequence::Delay(float seconds) {
  if (auto* s = TweenEngine::RecordOf(*this)) {
    s->delay = seconds > 0 ? seconds : 0;
    // Once the sequence has started, a new delay waits for the next restart, which copies delay
    // into delayLeft.
    if (!s->started) s->delayLeft = s->delay;
  }
  return *this;
}

Sequence& Sequence::Loops(int loops) {
  // Negative counts are all stored as -1, endless. A count of 0 plays one pass, as 1 does, because
  // the engine compares with max(loops, 1).
  if (auto* s = TweenEngine::RecordOf(*this)) s->loops = loops < 0 ? -1 : loops;
  return *this;
}

Sequence& Sequence::Unscaled(bool unscaled) {
  if (auto* s = TweenEngine::RecordOf(*this)) s->unscaled = unscaled;
  return *this;
}

Sequence& Sequence::AutoKill(bool autoKill) {
  if (auto* s = TweenEngine::RecordOf(*this)) s->autoKill = autoKill;
  return *this;
}

Sequence& Sequence::OnStart(std::function<void()> fn) {
  TweenEngine::SetCallback(*this, TweenEngine::kSeqOnStart, std::move(fn));
  return *this;
}

Sequence& Sequence::OnUpdate(std::function<void()> fn) {
  TweenEngine::SetCallback(*this, TweenEngine::kSeqOnUpdate, std::move(fn));
  return *this;
}

Sequence& Sequence::OnComplete(std::function<void()> fn) {
  TweenEngine::SetCallback(*this, TweenEngine::kSeqOnComplete, std::move(fn));
  return *this;
}

void Sequence::Play() {
  if (TweenEngine* engine = Engine()) engine->PlaySequence(slot_);
}
void Sequence::Pause() {
  if (TweenEngine* engine = Engine()) engine->PauseSequence(slot_);
}
void Sequence::Restart() {
  if (TweenEngine* engine = Engine()) engine->RestartSequence(slot_);
}
void Sequence::Kill(bool complete) {
  if (TweenEngine* engine = Engine()) engine->KillSequence(slot_, complete);
}
void Sequence::Complete() {
  if (TweenEngine* engine = Engine()) engine->CompleteSequence(slot_);
}

bool Sequence::IsActive() const { return Engine() != nullptr; }

// Goes to the slot itself rather than through Engine(), since a finished sequence with autoKill on
// is already released. The slot then still remembers which generation completed last.
bool Sequence::IsComplete() const {
  TweenEngine* engine = TweenEngine::FromId(engine_);
  if (engine == nullptr || slot_ >= engine->sequences_.size()) return false;
  const auto& s = engine->sequences_[slot_];
  if (s.alive && s.generation == generation_) return s.complete;
  return s.completedGeneration == generation_ && generation_ != 0;
}

bool Sequence::IsPlaying() const {
  const auto* s = TweenEngine::RecordOf(*this);
  return s != nullptr && s->playing && !s->complete;
}

}  // namespace engine

#pragma once
// The world service that owns and updates every tween and sequence of a world: pooled records,
// updated in start order in the frame's tween phase on scaled or real time. No allocation in a
// steady frame: records are reused and callbacks are only moved, never copied.

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"

namespace engine {

class TweenEngine {
 public:
  explicit TweenEngine(World& world);
  ~TweenEngine();
  TweenEngine(const TweenEngine&) = delete;
  TweenEngine& operator=(const TweenEngine&) = delete;

  static TweenEngine& Of(World& world);
  World& world() const { return world_; }

  // Tweens alive (kept and sequenced ones included), and sequences alive.
  int TweenCount() const { return tweenCount_; }
  int SequenceCount() const { return sequenceCount_; }

  // The tween phase of a frame; the engine installs it as its Phase::Tweens hook.
  void Update();

 private:
  friend class TweenRef;
  friend class Tween;
  friend class Sequence;

  static constexpr int kMaxChannels = 4;
  static constexpr std::uint32_t kNone = 0xffffffffu;
  enum class TargetKind : std::uint8_t { Transform, Tweenable, Custom };
  enum Callback : std::uint8_t { kOnStart, kOnPlay, kOnPause, kOnUpdate, kOnComplete, kCallbackCount };

  struct Channel {
    Prop prop = Prop::Custom;
    Vec4 end;        // as given
    Vec4 fromGiven;  // From
    bool hasFrom = false;
    Vec4 from, to, change;    // of the current loop
    Vec4 firstFrom, firstTo;  // of the first loop of the run, for restarts and rewinds
  };

  struct TweenRecord {
    std::uint32_t generation = 1;
    std::uint32_t completedGeneration = 0;  // the generation that completed and was then freed
    bool alive = false;
    TargetKind kind = TargetKind::Transform;
    Handle<Entity> target;
    Object* object = nullptr;
    Tweenable* tweenable = nullptr;
    std::function<Vec4()> get;
    std::function<void(const Vec4&)> set;
    std::array<Channel, kMaxChannels> channels{};
    int channelCount = 0;
    // settings
    float duration = 0;  // or the speed, when speed-based
    float delay = 0;
    engine::Ease ease = engine::Ease::OutQuad;
    EaseShape shape;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool speedBased = false;
    bool unscaled = false;
    bool autoKill = true;
    bool relative = false;
    std::array<std::function<void()>, kCallbackCount> callbacks;
    std::array<std::uint32_t, kCallbackCount> callbackEpochs{};
    // the current run
    std::uint32_t run = 0;
    double delayLeft = 0;
    double elapsed = 0;
    double runDuration = 0;
    std::int64_t loopsDone = 0;
    bool captured = false;
    bool started = false;
    bool playing = true;
    bool complete = false;
    std::int64_t freshFrame = 0;  // the first update of a run in this frame advances no time
    std::uint32_t sequence = kNone;
  };

  struct SeqItem {
    enum class Kind : std::uint8_t { Tween, Interval, Callback };
    Kind kind = Kind::Tween;
    int group = -1;  // -1: inserted at `at`
    float at = 0;
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    double interval = 0;
    double elapsed = 0;
    bool begun = false;
    bool done = false;
    std::function<void()> callback;
  };

  enum SeqCallback : std::uint8_t { kSeqOnStart, kSeqOnUpdate, kSeqOnComplete, kSeqCallbackCount };

  struct SequenceRecord {
    std::uint32_t generation = 1;
    std::uint32_t completedGeneration = 0;
    bool alive = false;
    std::vector<SeqItem> items;
    int groupCount = 0;
    float delay = 0;
    int loops = 1;
    bool unscaled = false;
    bool autoKill = true;
    std::array<std::function<void()>, kSeqCallbackCount> callbacks;
    std::array<std::uint32_t, kSeqCallbackCount> callbackEpochs{};
    std::uint32_t run = 0;
    double delayLeft = 0;
    double elapsed = 0;
    std::int64_t loopsDone = 0;
    int currentGroup = 0;
    bool started = false;
    bool playing = true;
    bool complete = false;
    std::int64_t freshFrame = 0;
  };

  struct OrderEntry {
    bool sequence;
    std::uint32_t slot;
    std::uint32_t generation;
  };

  static TweenEngine* FromId(std::uint32_t id);
  static TweenRecord* RecordOf(const TweenRef& ref);
  static void SetCallback(const TweenRef& ref, Callback which, std::function<void()> fn);
  static SequenceRecord* RecordOf(const Sequence& ref);
  std::int64_t Frame() const;

  // Tweens.
  TweenRef Create(TweenTarget target, const PropValue* props, int count, float duration);
  TweenRef CreateCustom(TweenTarget owner, std::function<Vec4()> get, std::function<void(const Vec4&)> set,
                        Vec4 end, float duration);
  TweenRecord* Live(std::uint32_t slot, std::uint32_t generation);
  const TweenRecord* Live(std::uint32_t slot, std::uint32_t generation) const;
  static bool TargetAlive(const TweenRecord& r) { return r.target.Get() != nullptr; }
  Vec4 Read(const TweenRecord& r, Prop prop) const;
  void Write(TweenRecord& r, Prop prop, const Vec4& value);
  void Begin(TweenRecord& r);
  void Apply(TweenRecord& r, double share);
  void SkipLoops(TweenRecord& r, std::int64_t passes);
  // Advancing returns the time left over once the tween has completed (0 or more), or one of these.
  static constexpr double kRunning = -1;
  static constexpr double kDied = -2;         // its target is gone; it was freed without callbacks
  static constexpr double kInterrupted = -3;  // a callback killed, restarted or reset it
  double Advance(std::uint32_t slot, double dt);
  double Finish(std::uint32_t slot, double left);
  bool Fire(std::uint32_t slot, Callback which);
  void Release(std::uint32_t slot, bool completed);
  void PlayTween(std::uint32_t slot);
  void PauseTween(std::uint32_t slot);
  void RestartTween(std::uint32_t slot);
  void RewindTween(TweenRecord& r);
  void KillTween(std::uint32_t slot, bool complete);
  void CompleteTween(std::uint32_t slot);
  void NewRun(std::uint32_t slot, const Vec4& end, float duration, bool dropCallbacks);

  // Sequences.
  Sequence CreateSequence();
  SequenceRecord* LiveSequence(std::uint32_t slot, std::uint32_t generation);
  const SequenceRecord* LiveSequence(std::uint32_t slot, std::uint32_t generation) const;
  enum class Placement : std::uint8_t { NewStep, Join, At };
  void AddTweenItem(std::uint32_t seq, const TweenRef& tween, Placement placement, float at);
  void AddInterval(std::uint32_t seq, float seconds);
  void AddCallback(std::uint32_t seq, std::function<void()> fn);
  void AddItem(std::uint32_t seq, SeqItem item, Placement placement);
  static void SetCallback(const Sequence& ref, SeqCallback which, std::function<void()> fn);
  double AdvanceSequence(std::uint32_t slot, double dt);
  double AdvanceGroup(std::uint32_t slot, int group, double dt);
  double AdvanceItem(std::uint32_t slot, std::size_t index, double dt);
  double FinishSequence(std::uint32_t slot, double left);
  bool FireSequence(std::uint32_t slot, SeqCallback which);
  bool SequenceStill(std::uint32_t slot, std::uint32_t generation, std::uint32_t run) const;
  void RewindSequence(std::uint32_t slot);
  void ReleaseSequence(std::uint32_t slot, bool completed);
  void PlaySequence(std::uint32_t slot);
  void PauseSequence(std::uint32_t slot);
  void RestartSequence(std::uint32_t slot);
  void KillSequence(std::uint32_t slot, bool complete);
  void CompleteSequence(std::uint32_t slot);

  // Queries by target.
  static bool SameTarget(const TweenRecord& r, const Entity& key);
  int CountOn(const Entity& key) const;
  TweenRef FirstOn(const Entity& key) const;
  int KillAll(const Entity& key, bool complete);

  World& world_;
  std::uint32_t id_;
  int hook_;
  std::deque<TweenRecord> tweens_;  // a deque, so records stay in place while callbacks add more
  std::vector<std::uint32_t> freeTweens_;
  std::deque<SequenceRecord> sequences_;
  std::vector<std::uint32_t> freeSequences_;
  std::vector<OrderEntry> order_;  // start order
  int tweenCount_ = 0;
  int sequenceCount_ = 0;
  bool orderDirty_ = false;
};

}  // namespace engine

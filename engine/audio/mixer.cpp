/*
 * Mixes voices and one-shots into interleaved stereo floats, keeping the game's view apart from
 * the mixing view. Game calls change sources_ and pendingOneShots_ without a lock; Mix works on
 * voices_ and oneShots_. The two meet in Commit and ReadBack under the device's lock: ends and
 * positions come back from the voices, then Commit copies the settings over and reports the
 * changes as events. A source and its voice share an index, and the generation tells whether they
 * still belong together.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_device.h"

namespace engine {
namespace {

// One frame in 32.32 fixed point: the high half counts whole frames and the low half is the
// fraction, so frame 10.5 is 10 * 2^32 + 2^31.
constexpr std::uint64_t kOne = std::uint64_t{1} << 32;
constexpr std::uint64_t kFracMask = kOne - 1;
constexpr float kFracScale = 1.f / 4294967296.f;
constexpr float kSampleScale = 1.f / 32768.f;
// Mixing in bounded blocks keeps the fixed-point arithmetic of one call far from overflow.
constexpr int kBlockFrames = 4096;

// Serves positions and pitch steps alike: pitch 1.5 becomes 1.5 * 2^32 per output frame. A
// negative value would wrap to a huge one, so SetTime and SetPitch clamp at 0 first.
std::uint64_t ToFixed(double frames) {
  return static_cast<std::uint64_t>(std::llround(frames * static_cast<double>(kOne)));
}

// Frames played in this block before the clip ended; MixBlock adds them to the block's start time
// to date the end exactly.
struct StreamResult {
  int played;
  bool ended;
};

// Adds one stream into out at the given gain, advancing pos (32.32 frames) by step per frame.
// A stream that does not loop ends when its position reaches the end of the clip.
StreamResult MixStream(float* out, int frames, const PcmData& pcm, std::uint64_t& pos, std::uint64_t step,
                       float gain, bool loop) {
  const std::uint64_t end = static_cast<std::uint64_t>(pcm.frames) << 32;
  // SetTime may place a position exactly at the end. Without looping the stream then ends with
  // nothing played; with looping it wraps. The modulo is defined because a clip has at least one
  // frame.
  if (pos >= end) {
    if (!loop) {
      return {0, true};
    }
    pos %= end;
  }
  if (step == 0) {
    return {frames, false};  // a frozen stream holds its place and is silent
  }

  if (gain == 0.f) {
    // Nothing to hear: move the position exactly as the sample loop would.
    const std::uint64_t span = step * static_cast<std::uint64_t>(frames);
    if (loop) {
      pos = (pos + span) % end;
      return {frames, false};
    }
    // Steps needed to reach the end, rounded up: 10 frames at step 1.5 take 7 steps, as the
    // seventh moves from 9 to 10.5. Ending on that same step keeps a muted clip's end time equal
    // to an audible one's.
    const std::uint64_t toEnd = (end - pos + step - 1) / step;
    if (toEnd > static_cast<std::uint64_t>(frames)) {
      pos += span;
      return {frames, false};
    }
    pos = end;
    return {static_cast<int>(toEnd), true};
  }

  const std::int16_t* data = pcm.samples.data();
  const std::int64_t length = pcm.frames;
  const float g = gain * kSampleScale;
  std::int64_t i = 0;  // 64-bit indexes keep the offsets below from widening int products

  // Needs both conditions: with a fraction in the position, even pitch 1 falls between samples and
  // has to interpolate.
  if (step == kOne && (pos & kFracMask) == 0) {
    // Pitch 1 on a whole frame: straight runs up to the end of the clip.
    while (i < frames) {
      const std::int64_t at = static_cast<std::int64_t>(pos >> 32);
      const std::int64_t n = std::min<std::int64_t>(frames - i, length - at);
      float* o = out + 2 * i;
      if (pcm.channels == 1) {
        const std::int16_t* s = data + at;
        for (std::int64_t k = 0; k < n; ++k) {
          const float v = static_cast<float>(s[k]) * g;
          o[2 * k] += v;
          o[2 * k + 1] += v;
        }
      } else {
        const std::int16_t* s = data + 2 * at;
        for (std::int64_t k = 0; k < 2 * n; ++k) {
          o[k] += static_cast<float>(s[k]) * g;
        }
      }
      i += n;
      pos += static_cast<std::uint64_t>(n) << 32;
      if (pos >= end) {
        if (!loop) {
          return {static_cast<int>(i), true};
        }
        // Whole-frame steps land exactly on the end, so there is no remainder to carry into the
        // next round.
        pos = 0;
      }
    }
    return {frames, false};
  }

  for (; i < frames; ++i) {
    if (pos >= end) {
      if (!loop) {
        return {static_cast<int>(i), true};
      }
      // The remainder is kept so that a loop does not slip: position 100.5 in a 100-frame clip
      // goes on at 0.5.
      pos %= end;
    }
    const std::int64_t at = static_cast<std::int64_t>(pos >> 32);
    // After the last frame a loop blends towards frame 0, which avoids a click at the seam; a clip
    // played once holds its last sample.
    const std::int64_t next = at + 1 < length ? at + 1 : (loop ? 0 : at);
    // Position 10.25 reads frames 10 and 11 with a fraction of 0.25, so samples 100 and 200 give
    // 125 before gain.
    const float frac = static_cast<float>(pos & kFracMask) * kFracScale;
    if (pcm.channels == 1) {
      const float a = data[at];
      const float v = (a + (static_cast<float>(data[next]) - a) * frac) * g;
      out[2 * i] += v;
      out[2 * i + 1] += v;
    } else {
      const float l = data[2 * at];
      const float r = data[2 * at + 1];
      out[2 * i] += (l + (static_cast<float>(data[2 * next]) - l) * frac) * g;
      out[2 * i + 1] += (r + (static_cast<float>(data[2 * next + 1]) - r) * frac) * g;
    }
    pos += step;
  }
  // An end reached by the block's last step is reported now, not as zero frames played in the next
  // block. For a loop this leaves the position inside the clip.
  if (pos >= end) {
    if (!loop) {
      return {frames, true};
    }
    pos %= end;
  }
  return {frames, false};
}

// Infinity and NaN give the fallback; the setters pass the current value, so a bad number changes
// nothing.
float Clamp01(float value, float fallback) {
  if (!std::isfinite(value)) {
    return fallback;
  }
  return std::clamp(value, 0.f, 1.f);
}

}  // namespace

Mixer::Mixer() {
  // Room for 64 spares the list from growing inside Commit, where the device's lock is held.
  oneShots_.reserve(64);
  pendingOneShots_.reserve(64);
}

// A device that outlives the mixer must stop pulling from it, so its pointer is cleared under its
// own lock.
Mixer::~Mixer() {
  if (device_ != nullptr) {
    device_->Lock();
    device_->mixer_ = nullptr;
    device_->Unlock();
  }
}

void Mixer::Lock() const {
  if (device_ != nullptr) {
    device_->Lock();
  }
}

void Mixer::Unlock() const {
  if (device_ != nullptr) {
    device_->Unlock();
  }
}

// Resolves an id to its live source. Generation 0 marks an id that was never given out, and a
// different generation marks a slot that has since passed to another voice. The public calls go
// through here, which is why a stale id does nothing or reads a default.
Mixer::Source* Mixer::Find(VoiceId voice) {
  if (voice.generation == 0 || voice.index >= sources_.size()) {
    return nullptr;
  }
  Source& source = sources_[voice.index];
  return source.alive && source.generation == voice.generation ? &source : nullptr;
}

const Mixer::Source* Mixer::Find(VoiceId voice) const { return const_cast<Mixer*>(this)->Find(voice); }

float Mixer::Gain(const Source& source) const { return source.mute ? 0.f : source.volume * masterVolume_; }

// The sink runs while Commit or ReadBack holds the device's lock, so it should be brief and not
// call Commit, ReadBack or Sounding, which lock again. It must not create voices either: that may
// move sources_ while Commit holds a reference into it.
void Mixer::Emit(VoiceEvent::Kind kind, VoiceId voice, bool oneShot, const std::string& name,
                 std::int64_t frame, float volume) {
  if (sink_) {
    sink_(VoiceEvent{kind, voice, oneShot, name, frame, volume});
  }
}

VoiceId Mixer::CreateVoice() {
  std::uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(sources_.size());
    sources_.emplace_back();
  }
  Source& source = sources_[index];
  // Worked out before the slot is reset, because the reset wipes the old number. Reusing a slot of
  // generation 3 gives 4, so old ids no longer match; on wrap-around 0 is skipped, being the mark
  // of an invalid id.
  const std::uint32_t generation = source.generation + 1 == 0 ? 1 : source.generation + 1;
  source = Source{};
  source.generation = generation;
  source.alive = true;
  return VoiceId{index, generation};
}

// The voice sounds until the next Commit silences it. Its slot waits in releasedSlots_ until then:
// reused sooner, it would lose the heardName that the Stop event still needs.
void Mixer::DestroyVoice(VoiceId voice) {
  Source* source = Find(voice);
  if (source == nullptr) {
    return;
  }
  source->alive = false;
  source->clip.reset();
  std::erase_if(pendingOneShots_, [&](const PendingOneShot& p) { return p.voice == voice; });
  releasedSlots_.push_back(voice.index);
}

bool Mixer::IsValid(VoiceId voice) const { return Find(voice) != nullptr; }

void Mixer::SetClip(VoiceId voice, const std::shared_ptr<AudioClip>& clip) {
  Source* source = Find(voice);
  if (source == nullptr) {
    return;
  }
  // Setting the clip already in place does not interrupt it.
  if (source->hasClip && source->clip.lock() == clip) {
    return;
  }
  source->clip = clip;
  source->hasClip = clip != nullptr;
  source->state = State::Stopped;
  source->position = 0;
  // Marks a position written by the game: ReadBack must not overwrite it, and Commit must hand it
  // to the voice.
  source->positionDirty = true;
  source->started = false;
  source->stateDirty = true;
}

std::shared_ptr<AudioClip> Mixer::Clip(VoiceId voice) const {
  const Source* source = Find(voice);
  return source != nullptr ? source->clip.lock() : nullptr;
}

void Mixer::Play(VoiceId voice) {
  Source* source = Find(voice);
  if (source == nullptr) {
    return;
  }
  // Done before the clip check, so Play also resumes paused one-shots on a source without a clip.
  source->oneShotsPaused = false;
  source->stateDirty = true;
  if (source->clip.expired()) {
    return;
  }
  // started asks Commit for a Start event. A playing source goes back to 0 and starts anew; a
  // paused one leaves the flag unset, so a Resume is reported; a stopped one keeps its position,
  // so SetTime(2) followed by Play begins two seconds in.
  switch (source->state) {
    case State::Playing:
      source->position = 0;
      source->positionDirty = true;
      source->started = true;
      break;
    case State::Paused:
      source->state = State::Playing;
      break;
    case State::Stopped:
      source->state = State::Playing;
      source->started = true;
      break;
  }
}

void Mixer::PlayOneShot(VoiceId voice, const std::shared_ptr<AudioClip>& clip, float volumeScale) {
  if (Find(voice) == nullptr || clip == nullptr) {
    return;
  }
  // Queued for Commit, which looks the clip up again; a clip let go before then is not played.
  pendingOneShots_.push_back(PendingOneShot{voice, clip, Clamp01(volumeScale, 1.f)});
}

void Mixer::Pause(VoiceId voice) {
  Source* source = Find(voice);
  if (source == nullptr) {
    return;
  }
  if (source->state == State::Playing) {
    source->state = State::Paused;
    source->started = false;
  }
  // Set even when the source's own clip is not playing, since one-shots may be sounding without
  // it.
  source->oneShotsPaused = true;
  source->stateDirty = true;
}

void Mixer::UnPause(VoiceId voice) {
  Source* source = Find(voice);
  if (source == nullptr) {
    return;
  }
  if (source->state == State::Paused) {
    source->state = State::Playing;
  }
  source->oneShotsPaused = false;
  source->stateDirty = true;
}

void Mixer::Stop(VoiceId voice) {
  Source* source = Find(voice);
  if (source == nullptr) {
    return;
  }
  source->state = State::Stopped;
  source->position = 0;
  source->positionDirty = true;
  source->started = false;
  source->oneShotsPaused = false;
  // Running one-shots belong to the mixing side, so they are stopped at Commit. Queued ones are
  // dropped below at once, and a one-shot requested after this Stop in the same frame still
  // starts.
  source->stopOneShots = true;
  source->stateDirty = true;
  std::erase_if(pendingOneShots_, [&](const PendingOneShot& p) { return p.voice == voice; });
}

bool Mixer::IsPlaying(VoiceId voice) const {
  const Source* source = Find(voice);
  return source != nullptr && source->state == State::Playing;
}

float Mixer::Time(VoiceId voice) const {
  const Source* source = Find(voice);
  if (source == nullptr) {
    return 0.f;
  }
  const double frames = static_cast<double>(source->position >> 32) +
                        static_cast<double>(source->position & kFracMask) / static_cast<double>(kOne);
  return static_cast<float>(frames / kFrequency);
}

void Mixer::SetTime(VoiceId voice, float seconds) {
  Source* source = Find(voice);
  if (source == nullptr || !std::isfinite(seconds)) {
    return;
  }
  const auto clip = source->clip.lock();
  const double length = clip ? static_cast<double>(clip->Samples()) : 0.;
  // Kept between 0 and the clip's length, both included: 3 s on a 2 s clip gives frame 88200,
  // where a clip that does not loop ends on the next mix. Without a clip the position is 0.
  source->position = ToFixed(std::clamp(static_cast<double>(seconds) * kFrequency, 0., length));
  source->positionDirty = true;
}

std::int64_t Mixer::TimeSamples(VoiceId voice) const {
  const Source* source = Find(voice);
  return source != nullptr ? static_cast<std::int64_t>(source->position >> 32) : 0;
}

void Mixer::SetTimeSamples(VoiceId voice, std::int64_t frames) {
  Source* source = Find(voice);
  if (source == nullptr) {
    return;
  }
  const auto clip = source->clip.lock();
  const std::int64_t length = clip ? clip->Samples() : 0;
  source->position = static_cast<std::uint64_t>(std::clamp<std::int64_t>(frames, 0, length)) << 32;
  source->positionDirty = true;
}

float Mixer::Volume(VoiceId voice) const {
  const Source* source = Find(voice);
  return source != nullptr ? source->volume : 0.f;
}

void Mixer::SetVolume(VoiceId voice, float volume) {
  if (Source* source = Find(voice)) {
    // No dirty flag is needed for volume, pitch, loop or mute, because Commit copies them each
    // time.
    source->volume = Clamp01(volume, source->volume);
  }
}

float Mixer::Pitch(VoiceId voice) const {
  const Source* source = Find(voice);
  return source != nullptr ? source->pitch : 1.f;
}

void Mixer::SetPitch(VoiceId voice, float pitch) {
  Source* source = Find(voice);
  if (source == nullptr || !std::isfinite(pitch)) {
    return;
  }
  source->pitch = std::clamp(pitch, 0.f, kMaxPitch);
}

bool Mixer::Loop(VoiceId voice) const {
  const Source* source = Find(voice);
  return source != nullptr && source->loop;
}

void Mixer::SetLoop(VoiceId voice, bool loop) {
  if (Source* source = Find(voice)) {
    source->loop = loop;
  }
}

bool Mixer::Mute(VoiceId voice) const {
  const Source* source = Find(voice);
  return source != nullptr && source->mute;
}

void Mixer::SetMute(VoiceId voice, bool mute) {
  if (Source* source = Find(voice)) {
    source->mute = mute;
  }
}

void Mixer::SetMasterVolume(float volume) { masterVolume_ = Clamp01(volume, masterVolume_); }

// Called by Commit with the lock held, and before the voice is reset, since the event takes its
// gain from there. Shots are marked, not erased; Commit removes them in one pass later.
void Mixer::StopOneShotsOf(std::uint32_t index, std::uint32_t generation) {
  for (OneShot& shot : oneShots_) {
    if (shot.finished || shot.index != index || shot.generation != generation) {
      continue;
    }
    shot.finished = true;
    shot.reported = true;
    const float gain = index < voices_.size() ? voices_[index].gain * shot.scale : 0.f;
    Emit(VoiceEvent::Kind::Stop, VoiceId{index, generation}, true, shot.name, mixedFrames_, gain);
  }
}

void Mixer::ReadBack() {
  Lock();
  ReadBackLocked();
  Unlock();
}

// Carries ends and positions from the voices to the sources. The caller must hold the device's
// lock.
void Mixer::ReadBackLocked() {
  // Sources created since the last Commit have no voice yet.
  const std::size_t count = std::min(sources_.size(), voices_.size());
  for (std::uint32_t i = 0; i < count; ++i) {
    Source& source = sources_[i];
    Voice& voice = voices_[i];
    if (!source.alive || voice.generation != source.generation) {
      continue;
    }
    if (voice.ended) {
      voice.ended = false;
      Emit(VoiceEvent::Kind::End, VoiceId{i, source.generation}, false, source.heardName, voice.endFrame,
           voice.gain);
      // A call such as Play made since the last Commit is newer than this end and wins, so the
      // clip starts again instead of being marked stopped.
      if (!source.stateDirty) {
        source.state = State::Stopped;
      }
    }
    if (!source.positionDirty) {
      source.position = voice.position;
    }
  }
  for (OneShot& shot : oneShots_) {
    if (!shot.finished || shot.reported) {
      continue;
    }
    shot.reported = true;
    // The voice may be gone by now; the end is still reported, with volume 0.
    const Source* source = Find(VoiceId{shot.index, shot.generation});
    Emit(VoiceEvent::Kind::End, VoiceId{shot.index, shot.generation}, true, shot.name, shot.endFrame,
         source != nullptr ? Gain(*source) * shot.scale : 0.f);
  }
  // Finished one-shots let go of their samples here, on the game thread, never while mixing.
  std::erase_if(oneShots_, [](const OneShot& shot) { return shot.finished && shot.reported; });
  mixedFramesSeen_ = mixedFrames_;
}

void Mixer::Commit() {
  Lock();
  // Must come first: it collects ends and positions before the loop below overwrites the voices
  // and clears their ended flags.
  ReadBackLocked();
  // Grown under the lock, because mixing walks this list.
  if (voices_.size() < sources_.size()) {
    voices_.resize(sources_.size());
  }
  // The lock keeps the mix clock still, so the events of one Commit share this time.
  const std::int64_t now = mixedFrames_;
  for (std::uint32_t i = 0; i < sources_.size(); ++i) {
    Source& source = sources_[i];
    Voice& voice = voices_[i];
    // The voice's former owner is gone. Its sound and one-shots are stopped and reported before
    // the voice is cleared, because the events need its gain and generation.
    if (!source.alive || voice.generation != source.generation) {
      if (voice.generation != 0) {
        if (voice.state != State::Stopped) {
          Emit(VoiceEvent::Kind::Stop, VoiceId{i, voice.generation}, false, source.heardName, now,
               voice.gain);
        }
        StopOneShotsOf(i, voice.generation);
        voice = Voice{};
      }
      if (!source.alive) {
        continue;
      }
      voice.generation = source.generation;
    }

    const std::shared_ptr<AudioClip> clip = source.clip.lock();
    if (clip == nullptr && source.hasClip) {
      // The clip was destroyed: the voice stops rather than play what its owner let go.
      source.hasClip = false;
      source.state = State::Stopped;
      source.position = 0;
      source.positionDirty = true;
      source.started = false;
    }
    // What the mixer was doing until now. Comparing it with the new state below picks the event,
    // so changes that cancel out within a frame, such as Play then Stop on a silent source, report
    // nothing.
    const State before = voice.state;
    if (voice.pcm.get() != (clip ? clip->Pcm().get() : nullptr)) {
      voice.pcm = clip ? clip->Pcm() : nullptr;
    }
    voice.step = ToFixed(source.pitch);
    voice.gain = Gain(source);
    voice.loop = source.loop;
    voice.oneShotsPaused = source.oneShotsPaused;
    if (source.positionDirty) {
      voice.position = source.position;
    }
    // A voice without samples is never left playing.
    voice.state = voice.pcm != nullptr ? source.state : State::Stopped;
    voice.ended = false;

    const VoiceId id{i, source.generation};
    // started also covers a restart, where the state is Playing both before and after and the
    // comparison alone would miss it. Playing implies samples, and so a live clip to take the name
    // from.
    if (voice.state == State::Playing && (source.started || before == State::Stopped)) {
      // The name is copied only if a sink listens. Later events reuse this copy, so they can name
      // the clip after it is gone.
      if (sink_) {
        source.heardName = clip->Name();
      }
      Emit(VoiceEvent::Kind::Start, id, false, source.heardName, now, voice.gain);
    } else if (before == State::Paused && voice.state == State::Playing) {
      Emit(VoiceEvent::Kind::Resume, id, false, source.heardName, now, voice.gain);
    } else if (before == State::Playing && voice.state == State::Paused) {
      Emit(VoiceEvent::Kind::Pause, id, false, source.heardName, now, voice.gain);
    } else if (before != State::Stopped && voice.state == State::Stopped) {
      Emit(VoiceEvent::Kind::Stop, id, false, source.heardName, now, voice.gain);
    }
    source.started = false;
    source.positionDirty = false;
    source.stateDirty = false;
    if (source.stopOneShots) {
      // Reaches the shots already running; those still queued are added further down and survive.
      StopOneShotsOf(i, source.generation);
      source.stopOneShots = false;
    }
  }

  for (OneShot& shot : oneShots_) {
    // The shot's own samples are still held, yet it stops once the clip itself has been let go.
    if (shot.finished || !shot.clip.expired()) {
      continue;
    }
    shot.finished = true;
    shot.reported = true;
    Emit(VoiceEvent::Kind::Stop, VoiceId{shot.index, shot.generation}, true, shot.name, now, 0.f);
  }
  for (const PendingOneShot& pending : pendingOneShots_) {
    const Source* source = Find(pending.voice);
    const std::shared_ptr<AudioClip> clip = pending.clip.lock();
    if (source == nullptr || clip == nullptr) {
      continue;
    }
    OneShot shot;
    shot.index = pending.voice.index;
    shot.generation = pending.voice.generation;
    // Sharing the samples keeps them valid while mixing, even if the clip is destroyed between two
    // commits.
    shot.pcm = clip->Pcm();
    shot.clip = clip;
    if (sink_) {
      shot.name = clip->Name();
    }
    shot.scale = pending.scale;
    oneShots_.push_back(std::move(shot));
    Emit(VoiceEvent::Kind::Start, pending.voice, true, oneShots_.back().name, now,
         Gain(*source) * pending.scale);
  }
  pendingOneShots_.clear();
  std::erase_if(oneShots_, [](const OneShot& shot) { return shot.finished && shot.reported; });

  // Released slots may be reused from here on, since the loop above has cleared the voices of
  // their old owners.
  freeSlots_.insert(freeSlots_.end(), releasedSlots_.begin(), releasedSlots_.end());
  releasedSlots_.clear();
  mixedFramesSeen_ = mixedFrames_;
  Unlock();
}

// Takes a snapshot of what is playing as of the last mix. Paused voices and paused one-shots are
// left out, while muted ones are listed with volume 0.
std::vector<SoundingVoice> Mixer::Sounding() const {
  const auto seconds = [](std::uint64_t position) {
    return (static_cast<double>(position >> 32) +
            static_cast<double>(position & kFracMask) / static_cast<double>(kOne)) /
           kFrequency;
  };
  std::vector<SoundingVoice> out;
  Lock();
  for (std::uint32_t i = 0; i < voices_.size(); ++i) {
    const Voice& voice = voices_[i];
    if (voice.generation == 0 || voice.state != State::Playing || voice.pcm == nullptr) {
      continue;
    }
    std::string name;
    if (i < sources_.size()) {
      const Source& source = sources_[i];
      name = source.heardName;
      // Names are not recorded without a sink, so the live clip is asked instead, provided that
      // the slot still has the same owner.
      if (name.empty() && source.alive && source.generation == voice.generation) {
        if (const auto clip = source.clip.lock()) {
          name = clip->Name();
        }
      }
    }
    out.push_back(
        {VoiceId{i, voice.generation}, false, std::move(name), seconds(voice.position), voice.gain});
  }
  for (const OneShot& shot : oneShots_) {
    const Voice* voice = shot.index < voices_.size() ? &voices_[shot.index] : nullptr;
    if (shot.finished || voice == nullptr || voice->generation != shot.generation || voice->oneShotsPaused) {
      continue;
    }
    std::string name = shot.name;
    if (name.empty()) {
      if (const auto clip = shot.clip.lock()) {
        name = clip->Name();
      }
    }
    out.push_back({VoiceId{shot.index, shot.generation}, true, std::move(name), seconds(shot.position),
                   voice->gain * shot.scale});
  }
  Unlock();
  return out;
}

// Fills out with frames interleaved stereo pairs. It takes no lock itself: a device that mixes on
// another thread has to hold its own lock around the call.
void Mixer::Mix(float* out, int frames) {
  if (frames <= 0) {
    return;
  }
  std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * kChannels, 0.f);
  // For example, 10000 frames are mixed as 4096, 4096 and 1808.
  for (int done = 0; done < frames; done += kBlockFrames) {
    MixBlock(out + static_cast<std::ptrdiff_t>(done) * kChannels, std::min(kBlockFrames, frames - done));
  }
  // Limited after the streams are summed: 0.8 and 0.5 add up to 1.3, which is cut to 1. Clamping
  // each stream instead would not bound the sum.
  for (float* o = out; o != out + static_cast<std::ptrdiff_t>(frames) * kChannels; ++o) {
    *o = std::clamp(*o, -1.f, 1.f);
  }
}

void Mixer::MixBlock(float* out, int frames) {
  for (Voice& voice : voices_) {
    if (voice.state != State::Playing || voice.pcm == nullptr) {
      continue;
    }
    const StreamResult r =
        MixStream(out, frames, *voice.pcm, voice.position, voice.step, voice.gain, voice.loop);
    if (r.ended) {
      // The voice stops itself here, and the source learns of it at the next read-back.
      // mixedFrames_ still holds the block's start, so an end after 100 frames of a block starting
      // at 8192 is dated 8292.
      voice.state = State::Stopped;
      voice.position = 0;
      voice.ended = true;
      voice.endFrame = mixedFrames_ + r.played;
    }
  }
  for (OneShot& shot : oneShots_) {
    if (shot.finished) {
      continue;
    }
    const Voice* voice = shot.index < voices_.size() ? &voices_[shot.index] : nullptr;
    // A one-shot cannot outlast its voice, whose pitch and gain it needs; it finishes without
    // sounding.
    if (voice == nullptr || voice->generation != shot.generation) {
      shot.finished = true;
      shot.endFrame = mixedFrames_;
      continue;
    }
    if (voice->oneShotsPaused) {
      continue;
    }
    // One-shots never loop. They take the voice's step and gain, so pitch, volume and mute changes
    // reach shots already playing, and a muted shot still runs to its end.
    const StreamResult r =
        MixStream(out, frames, *shot.pcm, shot.position, voice->step, voice->gain * shot.scale, false);
    if (r.ended) {
      shot.finished = true;
      shot.endFrame = mixedFrames_ + r.played;
    }
  }
  // Advanced last, because the end times above count from the start of the block.
  mixedFrames_ += frames;
}

}  // namespace engine

/*
 * Runs a particle emitter: LateUpdate turns the frame's time into a Simulate step, which ages and
 * moves live particles, then spawns new ones from the emission rate and the bursts. The playback
 * state in run_ (clock, rate remainder, random state, flags and particles) is shared by all of
 * these and reset by Restart and Stop. While enabled, the component is registered with
 * ParticleRenderSystem, which reads it through DrawnTexture and CollectQuads.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/particles/particle_render_system.h"
#include "engine/random/random.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
// A frame never fires more than this many occurrences of one burst, however long it was.
constexpr int kMaxBurstRepeats = 10000;

std::uint32_t Mix(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  // Zero must not come out: the xorshift in Next01 would stay at zero forever, and rng == 0 there
  // means not yet seeded.
  return x != 0 ? x : 0x9e3779b9U;
}

}  // namespace

void ParticleSystem::Seed() {
  const std::uint32_t seed = useAutoRandomSeed ? random::NextUInt32() : randomSeed;
  run_.rng = Mix(seed);
}

float ParticleSystem::Next01() {
  if (run_.rng == 0) Seed();
  std::uint32_t x = run_.rng;
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  run_.rng = x;
  // Keeps the top 24 bits, which a float holds exactly, so the result is at least 0 and stays
  // below 1.
  return static_cast<float>(x >> 8) * (1.f / 16777216.f);
}

float ParticleSystem::Draw(const ParticleRange& range) {
  // A fixed value uses up no random number, so turning it into a range shifts the draws that
  // follow under a fixed seed.
  if (range.min == range.max) return range.min;
  return LerpUnclamped(range.min, range.max, Next01());
}

void ParticleSystem::Restart() {
  run_.playing = true;
  run_.paused = false;
  run_.cycleDone = false;
  // Makes the first step include its starting instant, or a burst at time 0 would be missed.
  run_.fresh = true;
  run_.time = 0;
  run_.rateCarry = 0;
  Seed();
}

void ParticleSystem::Play() {
  // Resuming keeps clock, rate remainder and random state, whereas Restart begins anew and
  // reseeds.
  if (run_.paused) {
    run_.paused = false;
    run_.playing = true;
    return;
  }
  if (run_.playing) return;
  Restart();
}

void ParticleSystem::Stop(ParticleSystemStopBehavior behavior) {
  run_.playing = false;
  run_.paused = false;
  run_.cycleDone = false;
  run_.time = 0;
  run_.rateCarry = 0;
  if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) Clear();
}

void ParticleSystem::Pause() {
  if (IsAlive()) run_.paused = true;
}

void ParticleSystem::Clear() { run_.particles.clear(); }

void ParticleSystem::Emit(int count) { Spawn(count); }

void ParticleSystem::SetTexture(const TextureRef& texture) {
  texture_ = texture;
  atlas_.reset();
  spriteName_.clear();
  frame_.reset();
}

void ParticleSystem::SetSprite(std::shared_ptr<const TextureAtlas> atlas, std::string_view name) {
  texture_.reset();
  atlas_ = std::move(atlas);
  spriteName_ = std::string(name);
  // With a null atlas or an unknown name frame_ stays empty, and DrawnTexture returns null because
  // texture_ was reset above.
  frame_ = atlas_ != nullptr ? atlas_->Find(name) : std::nullopt;
}

TexturePtr ParticleSystem::DrawnTexture(Rect& uv) const {
  if (frame_) {
    uv = frame_->uv;
    return frame_->texture;
  }
  uv = Rect{0, 0, 1, 1};
  return texture_.lock();
}

void ParticleSystem::OnEnable() {
  world().Service<ParticleRenderSystem>().Add(*this);
  run_.particles.reserve(static_cast<std::size_t>(std::clamp(maxParticles, 0, 10000)));
  if (playOnAwake) {
    // Without this, Play would return early or merely resume if the system were already playing or
    // paused.
    Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
    Play();
  }
}

void ParticleSystem::OnDisable() {
  // The render system keeps a raw pointer to this component, so it has to be taken off the list
  // here.
  if (auto* drawing = world().FindService<ParticleRenderSystem>()) drawing->Remove(*this);
  Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::LateUpdate() {
  if (run_.paused || !IsAlive()) return;
  const Clock& clock = world().clock();
  Simulate((useUnscaledTime ? clock.unscaledDeltaTime : clock.deltaTime) * simulationSpeed);
}

void ParticleSystem::Spawn(int count) {
  const Transform& t = transform();
  for (int i = 0; i < count; ++i) {
    // Particles beyond the limit are dropped, not postponed.
    if (static_cast<int>(run_.particles.size()) >= maxParticles) return;
    Particle p;
    // The root spreads particles evenly over the disc: a quarter of them fall within half the
    // radius, which is a quarter of the area.
    const float r = shape.radius * std::sqrt(Next01());
    const float around = Next01() * 2 * kPi;
    // The arc is centred on the angle: 90 with an arc of 30 gives headings from 75 to 105 degrees.
    const float heading = (shape.angle + (Next01() - 0.5f) * shape.arc) * kDeg2Rad;
    const Vec3 position{r * std::cos(around), r * std::sin(around), 0};
    const Vec3 velocity = Vec3{std::cos(heading), std::sin(heading), 0} * Draw(startSpeed);
    if (simulationSpace == ParticleSimulationSpace::World) {
      p.position = t.TransformPoint(position);
      p.velocity = t.TransformDirection(velocity);
    } else {
      p.position = position;
      p.velocity = velocity;
    }
    p.lifetime = Draw(startLifetime);
    p.startSize = Draw(startSize);
    p.rotation = Draw(startRotation);
    p.startColor = startColor;
    run_.particles.push_back(p);
  }
}

void ParticleSystem::EmitBursts(double from, double to, bool includeFrom, bool includeTo) {
  for (const auto& b : emission.bursts) {
    const int repeats = b.cycleCount > 0 ? b.cycleCount : kMaxBurstRepeats;
    for (int k = 0; k < repeats; ++k) {
      // Occurrences come in rising time, which lets the loop break at the first one too late. Time
      // 0.2, interval 0.5 and three cycles give 0.2, 0.7 and 1.2; a duration of 1 cuts off the
      // last.
      const double at = b.time + (b.repeatInterval > 0 ? k * static_cast<double>(b.repeatInterval) : 0.0);
      if (k > 0 && b.repeatInterval <= 0) break;
      if (at > to || at >= duration + 1e-9) break;
      // The start is normally left out, because the previous window already took it in as its end.
      const bool afterFrom = at > from || (includeFrom && at == from);
      const bool beforeTo = at < to || (includeTo && at == to);
      if (afterFrom && beforeTo) Spawn(b.count);
    }
  }
}

void ParticleSystem::Simulate(float dt) {
  // Live particles age and move first, so those born this frame start where they are born.
  Vec3 gravity{0, -kGravity * gravityModifier, 0};
  if (simulationSpace == ParticleSimulationSpace::Local)
    gravity = transform().InverseTransformDirection(gravity);
  auto& list = run_.particles;
  for (std::size_t i = 0; i < list.size();) {
    Particle& p = list[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // Fills the gap with the last particle and leaves i in place so that one is processed too;
      // the order of particles is not kept.
      p = list.back();
      list.pop_back();
      continue;
    }
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    ++i;
  }
  // After a Stop that only ends emission, the remaining particles still age and move above.
  if (!run_.playing) return;
  if (!run_.cycleDone) {
    double from = run_.time;
    double to = from + dt;
    bool includeFrom = run_.fresh;
    run_.fresh = false;
    const double cycle = std::max(0.0, static_cast<double>(duration));
    // Without looping, only the part of the step before the end emits: from 4.9 with a step of 0.2
    // and a duration of 5, that is 0.1.
    const double emitting = loop ? dt : std::max(0.0, std::min(to, cycle) - from);
    if (emission.enabled) {
      // Fractions carry over between frames: at 10 a second and steps of 0.016, each adds 0.16 and
      // the first particle comes on the seventh.
      run_.rateCarry += static_cast<double>(emission.rateOverTime) * emitting;
      // A little slack, so that ten a second for a second is ten and not nine.
      const double born = std::floor(run_.rateCarry + 1e-6);
      run_.rateCarry -= born;
      Spawn(static_cast<int>(born));
    }
    if (loop && cycle > 0) {
      // A time of exactly the cycle's length is the start of the next cycle.
      while (to >= cycle) {
        // A step across the end is split: from 0.9 to 1.1 in a cycle of 1 covers 0.9 up to but not
        // including 1, then 0 to 0.1 with both ends.
        if (emission.enabled) EmitBursts(from, cycle, includeFrom, false);
        to -= cycle;
        from = 0;
        includeFrom = true;
      }
      if (emission.enabled) EmitBursts(from, to, includeFrom, true);
      run_.time = static_cast<float>(to);
    } else {
      if (emission.enabled) EmitBursts(from, std::min(to, cycle), includeFrom, true);
      if (!loop && to >= cycle) {
        run_.cycleDone = true;
        run_.time = static_cast<float>(cycle);
      } else {
        run_.time = static_cast<float>(to);
      }
    }
  }
  // A finished run counts as playing until its last particle has died.
  if (run_.cycleDone && list.empty()) run_.playing = false;
}

void ParticleSystem::CollectQuads(std::vector<ParticleQuad>& out) const {
  const Transform& t = transform();
  const bool local = simulationSpace == ParticleSimulationSpace::Local;
  for (const auto& p : run_.particles) {
    // A lifetime of zero or less counts as fully aged, which avoids the division.
    const float life = p.lifetime > 0 ? p.age / p.lifetime : 1.f;
    ParticleQuad q;
    q.position = local ? t.TransformPoint(p.position) : p.position;
    q.size = p.startSize *
             (sizeOverLifetime.enabled ? Lerp(sizeOverLifetime.start, sizeOverLifetime.end, life) : 1.f);
    q.rotation = p.rotation;
    q.color = colorOverLifetime.enabled
                  ? p.startColor * Lerp(colorOverLifetime.start, colorOverLifetime.end, life)
                  : p.startColor;
    // Appends without clearing, so emptying the vector is up to the caller.
    out.push_back(q);
  }
}

}  // namespace engine

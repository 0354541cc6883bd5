#pragma once
// A simple particle emitter: particles born at a rate and in bursts, flying with a start speed
// under gravity, sized and coloured over their life, drawn as sprites on a sorting layer.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/texture.h"
#include "engine/render/texture_atlas.h"
#include "engine/scene/component.h"

namespace engine {

// A value drawn between two bounds for each particle (both the same: a constant).
struct ParticleRange {
  float min = 0;
  float max = 0;
  constexpr ParticleRange() = default;
  constexpr ParticleRange(float value) : min(value), max(value) {}  // NOLINT: a constant reads as one
  constexpr ParticleRange(float lo, float hi) : min(lo), max(hi) {}
};

// `count` particles at `time` seconds into each cycle of the system, repeated `cycleCount` times
// (0: until the cycle ends) every `repeatInterval` seconds.
struct ParticleBurst {
  float time = 0;
  int count = 1;
  int cycleCount = 1;
  float repeatInterval = 0.01f;
};

enum class ParticleSimulationSpace {
  Local,  // particles move with the emitter
  World,  // particles stay where they were born when the emitter moves
};

enum class ParticleSystemStopBehavior {
  StopEmitting,          // live particles fly on to the end of their life
  StopEmittingAndClear,  // and are removed at once
};

struct Particle {
  Vec3 position;  // in the simulation space
  Vec3 velocity;
  float age = 0;
  float lifetime = 1;
  float startSize = 1;
  float rotation = 0;  // degrees about the view axis
  Color startColor;
};

// One particle as it is to be drawn: centre in world space, size in world units.
struct ParticleQuad {
  Vec3 position;
  float size = 1;
  float rotation = 0;
  Color color;
};

class ParticleSystem : public Cloneable<ParticleSystem, Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "engine.ParticleSystem";
  std::string_view TypeName() const override { return kTypeName; }

  ParticleSystem() = default;
  // A copy takes the settings; it starts with no particles, stopped.
  ParticleSystem(const ParticleSystem& other) = default;

  // Main settings.
  float duration = 5;  // seconds of one emission cycle
  bool loop = true;
  bool playOnAwake = true;  // plays from the start whenever the component is enabled
  ParticleRange startLifetime = 5;
  ParticleRange startSpeed = 5;
  ParticleRange startSize = 1;
  ParticleRange startRotation = 0;
  Color startColor = Color::White();
  float gravityModifier = 0;  // times 9.81 units/s² downwards in world space
  float simulationSpeed = 1;
  int maxParticles = 1000;  // births beyond it are dropped
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
  bool useUnscaledTime = false;
  // Each Play draws its sequence from the engine's random generator, or with this seed when
  // useAutoRandomSeed is off (then every play looks the same).
  bool useAutoRandomSeed = true;
  std::uint32_t randomSeed = 0;

  struct Emission {
    bool enabled = true;
    float rateOverTime = 10;  // particles a second
    std::vector<ParticleBurst> bursts;
  } emission;

  // Where particles are born and which way they fly, in the emitter's x-y plane: inside a circle
  // of `radius`, towards `angle` degrees (0 along +x, 90 up) spread over `arc` degrees.
  struct Shape {
    float radius = 0;
    float angle = 90;
    float arc = 360;
  } shape;

  // Multipliers from birth to death, linear.
  struct SizeOverLifetime {
    bool enabled = false;
    float start = 1;
    float end = 1;
  } sizeOverLifetime;
  struct ColorOverLifetime {
    bool enabled = false;
    Color start = Color::White();
    Color end = Color::White();
  } colorOverLifetime;

  // Where the particles draw among the others (see ParticleRenderSystem).
  struct Renderer {
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
  } renderer;

  // What each particle shows: a whole texture (held weakly), an atlas sprite by name, or with
  // neither a square of flat colour.
  void SetTexture(const TextureRef& texture);
  void SetSprite(std::shared_ptr<const TextureAtlas> atlas, std::string_view name);
  const std::string& spriteName() const { return spriteName_; }
  // The texture to draw with and the part of it (0..1, top-left origin); null for flat colour.
  TexturePtr DrawnTexture(Rect& uv) const;

  // Starts (or resumes after Pause) emitting; a system already playing goes on as it is.
  void Play();
  void Stop(ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Pause();
  void Clear();
  // Emits `count` particles at once, playing or not.
  void Emit(int count);

  // Playing: started and not stopped; a system that does not loop stops by itself once its
  // cycle is over and its last particle has died.
  bool isPlaying() const { return run_.playing && !run_.paused; }
  bool isPaused() const { return run_.paused; }
  bool isEmitting() const { return isPlaying() && !run_.cycleDone && emission.enabled; }
  bool isStopped() const { return !run_.playing && !run_.paused && run_.particles.empty(); }
  bool IsAlive() const { return run_.playing || !run_.particles.empty(); }
  int particleCount() const { return static_cast<int>(run_.particles.size()); }
  float time() const { return run_.time; }  // seconds into the current cycle
  const std::vector<Particle>& particles() const { return run_.particles; }

  // Appends every live particle as it is to be drawn with `renderer`'s sprite and layer.
  void CollectQuads(std::vector<ParticleQuad>& out) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void Restart();
  void Simulate(float dt);
  void EmitBursts(double from, double to, bool includeFrom, bool includeTo);
  void Seed();
  void Spawn(int count);
  float Next01();
  float Draw(const ParticleRange& range);

  TextureRef texture_;
  std::shared_ptr<const TextureAtlas> atlas_;
  std::string spriteName_;
  std::optional<SpriteFrame> frame_;

  // Run-time state, which a copy of the component starts afresh.
  struct RunState {
    RunState() = default;
    RunState(const RunState&) {}
    RunState& operator=(const RunState&) { return *this; }
    std::vector<Particle> particles;
    bool playing = false;
    bool paused = false;
    bool cycleDone = false;  // a system that does not loop has emitted its one cycle
    bool fresh = true;       // the first frame of a cycle counts bursts at its very start
    float time = 0;
    double rateCarry = 0;
    std::uint32_t rng = 0;  // 0: not seeded yet
  } run_;
};

}  // namespace engine

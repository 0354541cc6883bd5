/*
 * Runs particle systems in a test world with a chosen frame time and checks births, deaths, motion
 * and the quads made from them. Tests take a silent system from MakeSystem, set the emission,
 * lifetime or shape they are about, and then run frames or call Emit for particles at once. As
 * play time moves by the frame length, the expected counts follow from rate and time. The last
 * test adds a camera and a renderer that records vertices, and so follows particles through the
 * render system to the order in which they are drawn.
 */
#include "engine/particles/particle_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/particles/particle_render_system.h"
#include "engine/random/random.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/testing/world.h"

namespace {

using engine::ParticleBurst;
using engine::ParticleSystem;

constexpr float kFrame = 0.125f;

// A system that does nothing until told: no particles by rate, long-lived ones.
ParticleSystem& MakeSystem(engine::testing::World& w, const char* name = "Effect") {
  auto& obj = w.CreateObject(name);
  // The scope stays open until the function returns, so the component is added and its fields are
  // set within it.
  engine::World::BuildScope scope(w.world());
  auto& ps = obj.AddComponent<ParticleSystem>();
  ps.emission.rateOverTime = 0;
  // The runs here last a few seconds at most, so particles die of age only in tests that set a
  // shorter lifetime.
  ps.startLifetime = 100;
  ps.useAutoRandomSeed = false;
  ps.randomSeed = 7;
  return ps;
}

TEST(ParticleSystem, RateOverTimeEmitsThatManyASecond) {
  struct Case {
    float rate;
    float frame;
    int frames;
    int expected;
  };
  // Parts of a particle must carry over between frames: at 0.5 a second a frame of 0.25 s is worth
  // 0.125 of a particle, and eight of them make one. The 1/60 rows check that a frame length with
  // no exact binary form loses none: 10 a second for 150 frames, 2.5 s, gives 25.
  const Case cases[] = {
      {10, 0.125f, 8, 10}, {10, 1.f / 60, 60, 10}, {10, 1.f / 60, 150, 25},
      {3, 0.1f, 10, 3},    {0.5f, 0.25f, 8, 1},
  };
  for (const auto& c : cases) {
    engine::testing::World w{c.frame};
    auto& ps = MakeSystem(w);
    ps.emission.rateOverTime = c.rate;
    w.RunFrames(c.frames);
    EXPECT_EQ(ps.particleCount(), c.expected) << c.rate << "/s for " << c.frames << " frames of " << c.frame;
  }
}

TEST(ParticleSystem, BurstsFireAtTheirTimesAndAgainEachCycleOfALoop) {
  engine::testing::World w{kFrame};
  auto& ps = MakeSystem(w);
  ps.duration = 1;
  // The second burst starts at 0.5 and gives 2 particles in each of 3 rounds, 0.125 s apart: at
  // 0.5, 0.625 and 0.75. That takes the count from 5 to 7, 9 and 11. Frame 8 reaches time 1, the
  // start of the next cycle, and adds 5 to make 16; frame 12 reaches 1.5 and adds 2.
  ps.emission.bursts = {ParticleBurst{0, 5}, ParticleBurst{0.5f, 2, 3, 0.125f}};
  struct Check {
    int frames;
    int count;
  };
  // Frame n covers play time ((n-1)/8, n/8]; the first frame also counts time 0.
  const Check checks[] = {{1, 5}, {3, 5}, {4, 7}, {5, 9}, {6, 11}, {8, 16}, {12, 18}};
  int run = 0;
  for (const auto& c : checks) {
    // The table counts frames from the start of play, so only the difference from the last row is
    // run.
    w.RunFrames(c.frames - run);
    run = c.frames;
    EXPECT_EQ(ps.particleCount(), c.count) << "after " << c.frames << " frames";
  }
}

TEST(ParticleSystem, ParticlesDieAtTheEndOfTheirLifetime) {
  engine::testing::World w{kFrame};
  auto& ps = MakeSystem(w);
  ps.loop = false;
  ps.duration = 0.5f;
  ps.startLifetime = 1;
  ps.emission.bursts = {ParticleBurst{0, 4}};
  w.Step();
  EXPECT_EQ(ps.particleCount(), 4);
  // Particles do not age in the frame of their birth, so after eight frames the burst is 7/8 s
  // old, and the ninth brings it to its full second.
  w.RunFrames(7);
  EXPECT_EQ(ps.particleCount(), 4) << "seven eighths of a second old";
  EXPECT_TRUE(ps.isPlaying());
  EXPECT_FALSE(ps.isEmitting()) << "the one cycle is over";
  w.Step();
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_FALSE(ps.isPlaying()) << "a system that does not loop stops with its last particle";
  EXPECT_TRUE(ps.isStopped());
}

TEST(ParticleSystem, LifetimesDrawnFromARangeEachEndTheirOwnParticle) {
  engine::testing::World w{kFrame};
  auto& ps = MakeSystem(w);
  ps.startLifetime = {0.5f, 1.5f};
  // Emit makes its particles at once, without a step, so the count can be read on the next line.
  ps.Emit(50);
  int previous = ps.particleCount();
  // Sixteen frames are 2 s, past the longest lifetime of 1.5 s. With a rate of 0 nothing is born
  // in between, so the count may only fall.
  for (int i = 0; i < 16; ++i) {
    w.Step();
    EXPECT_LE(ps.particleCount(), previous);
    previous = ps.particleCount();
  }
  EXPECT_EQ(ps.particleCount(), 0);
}

TEST(ParticleSystem, TheSameSeedGivesTheSameParticles) {
  auto run = [](bool autoSeed) {
    // An automatic seed comes from the engine's own random source, so seeding that source makes
    // even the auto-seeded runs repeatable.
    engine::random::Seed(42);
    engine::testing::World w{kFrame};
    auto& ps = MakeSystem(w);
    ps.useAutoRandomSeed = autoSeed;
    // The seed is chosen when a play starts, so the system is restarted after the flag has been
    // set; a play already under way would keep its old seed.
    ps.Stop();
    ps.Play();  // a play draws its seed
    ps.emission.rateOverTime = 20;
    ps.startSpeed = {1, 3};
    ps.startSize = {0.5f, 2};
    ps.shape.radius = 1;
    w.RunFrames(10);
    std::vector<float> values;
    for (const auto& p : ps.particles()) {
      values.insert(values.end(), {p.position.x, p.position.y, p.velocity.x, p.startSize});
    }
    return values;
  };
  for (bool autoSeed : {false, true}) {
    const auto first = run(autoSeed);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, run(autoSeed)) << "auto seed " << autoSeed;
  }
  // One run uses the fixed seed 7 and the other a drawn one. If both gave the same values, the
  // flag would have no effect and the checks above would not show it.
  EXPECT_NE(run(false), run(true));
}

TEST(ParticleSystem, StopEndsEmissionAndLetsParticlesLiveOnOrClearsThem) {
  engine::testing::World w{kFrame};
  auto& ps = MakeSystem(w);
  ps.emission.rateOverTime = 8;
  // At 8 a second, a frame of an eighth gives exactly one particle.
  w.RunFrames(4);
  EXPECT_EQ(ps.particleCount(), 4);
  ps.Stop();
  EXPECT_FALSE(ps.isPlaying());
  w.RunFrames(4);
  EXPECT_EQ(ps.particleCount(), 4) << "no more births, the old ones live on";
  // Between playing and stopped there is a third state: emission has ended but particles still
  // live. isStopped turns true only when they are gone.
  EXPECT_FALSE(ps.isStopped());
  ps.Play();
  w.RunFrames(4);
  EXPECT_EQ(ps.particleCount(), 8);
  // Clearing takes effect in the call itself, with no step in between.
  ps.Stop(engine::ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_TRUE(ps.isStopped());
}

TEST(ParticleSystem, EmissionSwitchedOffAndOnWhilePlaying) {
  engine::testing::World w{kFrame};
  auto& ps = MakeSystem(w);
  ps.emission.rateOverTime = 8;
  ps.emission.enabled = false;
  w.RunFrames(8);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_TRUE(ps.isPlaying());
  ps.emission.enabled = true;
  // The time spent switched off is not made up for: the count is 8 from these eight frames, not
  // 16.
  w.RunFrames(8);
  EXPECT_EQ(ps.particleCount(), 8);
}

TEST(ParticleSystem, DeactivatingClearsAndActivatingPlaysAgain) {
  engine::testing::World w{kFrame};
  auto& ps = MakeSystem(w);
  ps.loop = false;
  ps.duration = 1;
  ps.emission.bursts = {ParticleBurst{0, 3}};
  // Ten frames are 1.25 s, so the single cycle is over, but the three particles live on with their
  // lifetime of 100 s.
  w.RunFrames(10);
  EXPECT_EQ(ps.particleCount(), 3);
  ps.object().SetActive(false);
  // The particles are gone as soon as the object is inactive, before any frame runs.
  EXPECT_EQ(ps.particleCount(), 0);
  ps.object().SetActive(true);
  w.Step();
  EXPECT_EQ(ps.particleCount(), 3) << "the burst of a fresh play";
}

TEST(ParticleSystem, PauseAndTimeScaleFreezeItUnlessOnRealTime) {
  engine::testing::World w{kFrame};
  auto& scaled = MakeSystem(w, "Scaled");
  auto& real = MakeSystem(w, "Real");
  for (auto* ps : {&scaled, &real}) ps->emission.rateOverTime = 8;
  real.useUnscaledTime = true;
  w.RunFrames(2);
  // A time scale of 0 stops the scaled clock only. At one particle a frame, the scaled system
  // stays at 2 while the real-time one goes on to 4.
  w->clock().timeScale = 0;
  w.RunFrames(2);
  EXPECT_EQ(scaled.particleCount(), 2);
  EXPECT_EQ(real.particleCount(), 4);
  w->clock().timeScale = 1;
  scaled.Pause();
  w.RunFrames(2);
  EXPECT_EQ(scaled.particleCount(), 2);
  EXPECT_TRUE(scaled.isPaused());
  scaled.Play();
  w.RunFrames(2);
  EXPECT_EQ(scaled.particleCount(), 4) << "resumed where it was";
}

TEST(ParticleSystem, MaxParticlesCapsBirths) {
  engine::testing::World w{kFrame};
  auto& ps = MakeSystem(w);
  ps.maxParticles = 5;
  ps.Emit(3);
  ps.emission.bursts = {ParticleBurst{0, 10}};
  w.Step();
  // The burst asks for 10, but with 3 already alive only 2 more fit under the cap.
  EXPECT_EQ(ps.particleCount(), 5);
}

TEST(ParticleSystem, ParticlesFlyTheShapesWayAndFallWithGravity) {
  engine::testing::World w{kFrame};
  auto& ps = MakeSystem(w);
  ps.transform().SetLocalPosition({10, 0, 0});
  // With angle and arc at 0 a single direction is left, +x, so the flight can be checked exactly
  // without regard to the seed.
  ps.shape.angle = 0;
  ps.shape.arc = 0;
  ps.startSpeed = 2;
  ps.gravityModifier = 1;
  ps.Emit(1);
  w.RunFrames(4);
  const auto& p = ps.particles().at(0);
  EXPECT_FLOAT_EQ(p.position.x, 1) << "half a second at 2 units a second along +x";
  // For comparison, a free fall of half a second at 9.81 covers about 1.2 units.
  EXPECT_LT(p.position.y, -1);
  std::vector<engine::ParticleQuad> quads;
  ps.CollectQuads(quads);
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_FLOAT_EQ(quads[0].position.x, 11) << "local particles move with their emitter";

  // No frame runs after the move, yet the quad shifts by 10 as well: its place is worked out from
  // the emitter's transform at the time of collecting, 20 + 1 = 21.
  ps.transform().SetLocalPosition({20, 0, 0});
  quads.clear();
  ps.CollectQuads(quads);
  EXPECT_FLOAT_EQ(quads[0].position.x, 21);
}

TEST(ParticleSystem, SizeAndColourChangeOverLife) {
  engine::testing::World w{kFrame};
  auto& ps = MakeSystem(w);
  ps.startLifetime = 1;
  ps.startSize = 2;
  ps.startColor = {1, 0.5f, 0, 1};
  ps.sizeOverLifetime = {true, 1, 0};
  ps.colorOverLifetime = {true, engine::Color::White(), engine::Color(1, 1, 1, 0)};
  ps.Emit(1);
  // Two frames are a quarter of the one-second life, so both curves stand at 0.75. Size is 2 *
  // 0.75 = 1.5 and alpha 1 * 0.75. Green stays 0.5, because the colour over life multiplies the
  // start colour and does not replace it.
  w.RunFrames(2);
  std::vector<engine::ParticleQuad> quads;
  ps.CollectQuads(quads);
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_FLOAT_EQ(quads[0].size, 1.5f);
  EXPECT_FLOAT_EQ(quads[0].color.g, 0.5f);
  EXPECT_FLOAT_EQ(quads[0].color.a, 0.75f);
}

// A puff made from a template at a place: the copy has its own particles, born where it is.
TEST(ParticleSystem, ACopyOfATemplateStartsAfreshWhereItIsPlaced) {
  engine::testing::World w{kFrame};
  auto& original = MakeSystem(w, "Puff");
  // In world space the particles store world positions, so the checks below can compare them
  // directly with the place of the copy.
  original.simulationSpace = engine::ParticleSimulationSpace::World;
  original.startSpeed = 0;
  original.emission.bursts = {ParticleBurst{0, 3}};
  w.RunFrames(2);
  ASSERT_EQ(original.particleCount(), 3);
  auto& copy = w->Instantiate(original.object(), engine::Vec3{5, 2, 0}, nullptr);
  auto* ps = copy.GetComponent<ParticleSystem>();
  ASSERT_NE(ps, nullptr);
  EXPECT_EQ(ps->particleCount(), 0) << "particles are not copied";
  // The copy has its own play time and starts at 0, so its burst at time 0 fires now, although the
  // original fired its own two frames ago.
  w.Step();
  ASSERT_EQ(ps->particleCount(), 3) << "its own burst";
  EXPECT_FLOAT_EQ(ps->particles()[0].position.x, 5);
  EXPECT_FLOAT_EQ(ps->particles()[0].position.y, 2);
  EXPECT_EQ(original.particleCount(), 3);
}

// Records what is drawn, so the order of the particle quads can be read back.
class RecordingRenderer : public engine::Renderer {
 public:
  int OutputWidth() const override { return 200; }
  int OutputHeight() const override { return 100; }
  // Emptying the list here keeps the vertices of the latest frame only.
  void BeginFrame(engine::Color) override { drawn.clear(); }
  bool SetTarget(const engine::Texture*) override { return true; }
  void Clear(engine::Color, std::optional<engine::PixelRect>) override {}
  void Draw(const engine::DrawList& list) override {
    // Vertices are appended in the order they arrive, so the sequence holds even when a frame is
    // split over several Draw calls.
    for (const auto& v : list.vertices) drawn.push_back(v);
  }
  void EndFrame() override {}
  void Present() override {}
  engine::Image ReadPixels(engine::PixelRect, engine::PixelFormat) override { return {}; }
  std::vector<engine::Vertex> drawn;
};

TEST(ParticleRenderSystem, DrawsEachParticleAsAQuadSortedByLayerAndOrder) {
  engine::testing::World w{kFrame};
  RecordingRenderer renderer;
  auto& render = w->Service<engine::RenderSystem>();
  render.SetRenderer(&renderer);
  render.SetSortingLayers({"Back", "Default", "Front"});
  auto& camera = w.CreateObject("Camera").AddComponent<engine::Camera>();

  struct Setup {
    const char* name;
    const char* layer;
    int order;
    engine::Color color;
  };
  // The systems are made in an order that differs from the expected one, so creation order cannot
  // pass the test. The sorting order counts only within a layer: "back" with 5 is still drawn
  // before "default low" with 1.
  const Setup setups[] = {
      {"front", "Front", 0, {1, 0, 0, 1}},
      {"back", "Back", 5, {0, 1, 0, 1}},
      {"default high", "Default", 2, {0, 0, 1, 1}},
      {"default low", "Default", 1, {1, 1, 0, 1}},
  };
  for (const auto& s : setups) {
    auto& ps = MakeSystem(w, s.name);
    ps.renderer.sortingLayerName = s.layer;
    ps.renderer.sortingOrder = s.order;
    ps.startColor = s.color;
    ps.startSpeed = 0;
    ps.startSize = 1;
    ps.Emit(1);
  }
  w.Step();
  ASSERT_EQ(renderer.drawn.size(), 16u) << "four corners for each of four particles";
  const engine::Color expected[] = {{0, 1, 0, 1}, {1, 1, 0, 1}, {0, 0, 1, 1}, {1, 0, 0, 1}};
  for (int i = 0; i < 4; ++i) {
    // Each quad has four vertices in a row, so i * 4 is the first corner of quad i.
    EXPECT_EQ(renderer.drawn[static_cast<std::size_t>(i * 4)].color, expected[i]) << "quad " << i;
  }
  // A particle of size 1 at the origin covers the square from (-0.5, -0.5) to (0.5, 0.5).
  const auto toDraw = camera.DrawTransform();
  // Drawn positions are in output space, so the world corners go through the camera's transform
  // before they are compared. Vertex 0 is the top left corner and vertex 2 the one opposite.
  const engine::Vec2 topLeft = toDraw({-0.5f, 0.5f, 0});
  const engine::Vec2 bottomRight = toDraw({0.5f, -0.5f, 0});
  EXPECT_NEAR(renderer.drawn[0].position.x, topLeft.x, 1e-3);
  EXPECT_NEAR(renderer.drawn[0].position.y, topLeft.y, 1e-3);
  EXPECT_NEAR(renderer.drawn[2].position.x, bottomRight.x, 1e-3);
  EXPECT_NEAR(renderer.drawn[2].position.y, bottomRight.y, 1e-3);
  // Without this check, a transform that put every point in one place would pass the four
  // comparisons above.
  EXPECT_GT(bottomRight.x - topLeft.x, 1) << "the square is more than a pixel wide";
}

}  // namespace

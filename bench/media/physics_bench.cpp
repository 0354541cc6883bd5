// Physics cost: a world of 200 dynamic bodies (boxes and balls) dropped into a walled pit, stepped
// for 600 fixed steps (12 s at 50 Hz) through the frame loop, one fixed step per frame: the sync
// from the scene, the Box2D step, the write-back and the contact delivery. The pile settles as
// it would in a game, so both the busy start and the resting end are in the figure.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/testing/world.h"

namespace {

constexpr int kBodies = 200;
constexpr int kSteps = 600;
constexpr float kFixedStep = 0.02f;

// Listens to its contacts as game code would, so delivery does its full work.
class Counter : public engine::Behaviour {
 public:
  int contacts = 0;
  void OnCollision(const engine::Collision2D* c) { contacts += c != nullptr ? c->contactCount() : 0; }
  const engine::MessageTable& Messages() const override {
    static const auto table = engine::MessageTable::For<Counter>({
        {"OnCollisionEnter2D", &Counter::OnCollision},
        {"OnCollisionStay2D", &Counter::OnCollision},
    });
    return table;
  }
};

void Wall(engine::testing::World& world, engine::Vec2 at, engine::Vec2 size) {
  auto& o = world.CreateObject("wall");
  o.transform().SetPosition({at.x, at.y, 0});
  o.AddComponent<engine::BoxCollider2D>().size = size;
}

std::unique_ptr<engine::testing::World> BuildPit() {
  auto world = std::make_unique<engine::testing::World>(kFixedStep);
  world->world().Service<engine::Physics2D>().SetUnitsPerMeter(1);  // the pit is laid out in metres
  Wall(*world, {0, -0.5f}, {24, 1});
  Wall(*world, {-12.5f, 15}, {1, 32});
  Wall(*world, {12.5f, 15}, {1, 32});
  for (int i = 0; i < kBodies; ++i) {
    auto& o = world->CreateObject("body " + std::to_string(i));
    const float x = -10.f + static_cast<float>(i % 20) * 1.05f + (i / 20 % 2 == 0 ? 0 : 0.4f);
    const float y = 1.f + static_cast<float>(i / 20) * 1.2f;
    o.transform().SetPosition({x, y, 0});
    o.transform().SetLocalEulerAngles({0, 0, static_cast<float>(i * 37 % 90)});
    if (i % 2 == 0) {
      o.AddComponent<engine::BoxCollider2D>().size = {0.8f, 0.8f};
    } else {
      o.AddComponent<engine::CircleCollider2D>().radius = 0.45f;
    }
    o.AddComponent<engine::Rigidbody2D>();
    if (i % 10 == 0) o.AddComponent<Counter>();
  }
  return world;
}

void BM_Physics200BodiesFor600Steps(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto world = BuildPit();
    world->Step();  // the first step builds every shape; the figure is for the steps after
    state.ResumeTiming();
    for (int i = 0; i < kSteps; ++i) world->Step();
    benchmark::DoNotOptimize(world->world().FindObjectOfType<Counter>()->contacts);
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
  state.counters["steps/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kSteps, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Physics200BodiesFor600Steps)->Unit(benchmark::kMillisecond);

}  // namespace

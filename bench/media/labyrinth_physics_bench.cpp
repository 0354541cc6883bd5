// The letter labyrinth's physics step: its hedges (the scene's own plan), its twelve letter triggers
// and the steered sheep, a solid circle moved every fixed step by MovePosition at the scene's speed,
// laid out in UI units at the default scale. The sheep is steered right, down, left and up in turn, a
// second each, so it slides along hedges and crosses triggers as a child steering it would. The
// figure is CPU time per fixed step: the sync, the Box2D step, the write-back and the contacts.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "activities/letters/a_1_2_2/logic/maze_layout.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/testing/world.h"
#include "engine/time/clock.h"

namespace {

using a_1_2_2::Logic::MazeLayout;

constexpr int kSteps = 600;
constexpr float kFixedStep = 0.02f;
constexpr float kSpeed = 380;  // the shipped "sheepSpeed"
constexpr int kStepsPerTurn = 50;

// Steers its body as the labyrinth's sheep does, the way changing every second, and hears its contacts.
class Steered : public engine::Behaviour {
 public:
  int step = 0;
  int triggers = 0;
  void OnTrigger(engine::Collider2D* /*other*/) { ++triggers; }
  const engine::MessageTable& Messages() const override {
    static const auto table = engine::MessageTable::For<Steered>({{"OnTriggerEnter2D", &Steered::OnTrigger}});
    return table;
  }

 protected:
  void FixedUpdate() override {
    static constexpr engine::Vec2 kWays[] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
    const engine::Vec2 way = kWays[(step++ / kStepsPerTurn) % 4];
    auto* body = object().GetComponent<engine::Rigidbody2D>();
    const float d = kSpeed * engine::Time::fixedDeltaTime();
    body->MovePosition(body->position() + engine::Vec2{way.x * d, way.y * d});
  }
};

std::unique_ptr<engine::testing::World> BuildLabyrinth() {
  auto world = std::make_unique<engine::testing::World>(kFixedStep);
  int n = 0;
  for (const MazeLayout::Piece& piece : MazeLayout::Hedges()) {
    auto& o = world->CreateObject("hedge " + std::to_string(++n));
    o.transform().SetPosition({piece.centre.x, piece.centre.y, 0});
    o.AddComponent<engine::BoxCollider2D>().size = piece.size;
  }
  for (const auto& [column, row] : MazeLayout::kSlots) {
    auto& o = world->CreateObject("slot");
    const engine::Vec2 at = MazeLayout::CellCentre(column, row);
    o.transform().SetPosition({at.x, at.y, 0});
    auto& box = o.AddComponent<engine::BoxCollider2D>();
    box.size = {100, 100};
    box.isTrigger = true;
  }
  auto& sheep = world->CreateObject("sheep");
  const engine::Vec2 start = MazeLayout::CellCentre(0, 0);
  sheep.transform().SetPosition({start.x, start.y, 0});
  auto& body = sheep.AddComponent<engine::Rigidbody2D>();
  body.SetGravityScale(0);
  body.SetFreezeRotation(true);
  sheep.AddComponent<engine::CircleCollider2D>().radius = 55;
  sheep.AddComponent<Steered>();
  return world;
}

void BM_LabyrinthPhysicsStep(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto world = BuildLabyrinth();
    world->Step();  // the first step builds every shape; the figure is for the steps after
    state.ResumeTiming();
    for (int i = 0; i < kSteps; ++i) world->Step();
    benchmark::DoNotOptimize(world->world().FindObjectOfType<Steered>()->triggers);
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
  // Seconds a step, printed with its SI prefix.
  state.counters["per_step"] = benchmark::Counter(static_cast<double>(state.iterations()) * kSteps,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LabyrinthPhysicsStep)->Unit(benchmark::kMillisecond);

}  // namespace

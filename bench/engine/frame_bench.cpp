// A steady frame of the engine core on the null devices: 10,000 objects in the tree, 1,000 running
// tweens and 1,000 waiting timed steps. Reports the CPU time per frame and, through a replaced
// global operator new, the allocations per frame once warmed up ("allocs/frame"; the goal is 0).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "engine/testing/world.h"
#include "engine/tween/tween.h"

namespace {
std::atomic<long long> g_allocations{0};

void* Allocate(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  const auto align = static_cast<std::size_t>(alignment);
  const std::size_t rounded = (size + align - 1) / align * align;
  if (void* p = std::aligned_alloc(align, rounded == 0 ? align : rounded)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t a) { return AllocateAligned(size, a); }
void* operator new[](std::size_t size, std::align_val_t a) { return AllocateAligned(size, a); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

constexpr int kObjects = 10000;

// Waits, wakes, waits again: a timed step that stays alive for the whole run.
class Waiter : public engine::Behaviour {
 public:
  float period = 1;
  int wakes = 0;

 protected:
  void Start() override { StartCoroutine("Wait", Wait()); }

 private:
  engine::Routine Wait() {
    for (;;) {
      co_await engine::WaitSeconds(period);
      ++wakes;
    }
  }
};

// 100 roots, each with 9 children of 10 objects in a row below them: depth and breadth both.
void BuildScene(engine::testing::World& w, int tweenCount, int stepCount) {
  int made = 0;
  int tweens = 0;
  int steps = 0;
  auto decorate = [&](engine::Object& o) {
    ++made;
    if (tweenCount > 0 && made % (kObjects / tweenCount) == 0 && tweens < tweenCount) {
      const float phase = static_cast<float>(tweens % 60) / 60.f;
      engine::Tween::To(o.transform(), engine::Prop::LocalPosition, engine::Vec3{1, 2, 0}, 0.5f + phase)
          .Loops(-1, engine::LoopType::Yoyo)
          .Ease(engine::Ease::InOutQuad);
      ++tweens;
    }
    if (stepCount > 0 && made % (kObjects / stepCount) == 5 && steps < stepCount) {
      // Periods spread over 0.25 .. 2.25 s, so some steps wake in every frame.
      o.AddComponent<Waiter>().period = 0.25f + static_cast<float>(steps % 97) / 48.5f;
      ++steps;
    }
  };
  for (int r = 0; r < 100; ++r) {
    auto& root = w.CreateObject("root " + std::to_string(r));
    decorate(root);
    for (int c = 0; c < 9; ++c) {
      engine::Object* parent = &root.AddChild("child " + std::to_string(c));
      decorate(*parent);
      for (int d = 0; d < 10; ++d) {
        parent = &parent->AddChild("leaf " + std::to_string(d));
        decorate(*parent);
      }
    }
  }
}

// Arguments: running tweens, waiting timed steps (the tree always holds 10,000 objects).
void BM_SteadyFrame(benchmark::State& state) {
  engine::testing::World w;
  BuildScene(w, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  w.RunFor(5.f);  // every step has woken and waited again; every pool has grown to its size
  const long long before = g_allocations.load();
  if (before == 0) state.SkipWithError("operator new is not being counted");
  std::int64_t frames = 0;
  for (auto _ : state) {
    w.Step();
    ++frames;
  }
  const long long allocations = g_allocations.load() - before;
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames > 0 ? frames : 1));
  state.counters["objects"] = kObjects;
  state.counters["waiting"] = w->scheduler().WaitingCount();
}
// The figure asked for first, then the tree alone and each load alone, to show where time goes.
BENCHMARK(BM_SteadyFrame)
    ->ArgNames({"tweens", "steps"})
    ->Args({1000, 1000})
    ->Args({0, 0})
    ->Args({1000, 0})
    ->Args({0, 1000})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// Tween throughput: one animation pass over 10,000 running tweens (target: 1 ms or less in a
// release build), and the allocations such a pass makes (target: none).
#include <benchmark/benchmark.h>

#include "bench/CountingAllocator.h"
#include "engine/anim/TweenSystem.h"
#include "engine/anim/Tweens.h"
#include "engine/app/EngineModules.h"
#include "engine/core/loop/Engine.h"
#include "engine/core/loop/SceneManager.h"
#include "engine/core/object/GameObject.h"

namespace {
using namespace velbrook::engine;

constexpr int kTweens = 10000;

EngineOptions Headless() {
  EngineOptions o;
  o.modules = EngineModules();
  o.loadProject = false;
  return o;
}

void Measure(benchmark::State& state, Engine& engine) {
  for (int i = 0; i < 3; ++i) engine.Frame(1.0 / 60);
  TweenSystem& tweens = *TweenSystem::Current();
  long allocations = 0;
  int64_t passes = 0;
  for (auto _ : state) {
    long before = gAllocations.load();
    tweens.OnAnimate();
    allocations += gAllocations.load() - before;
    ++passes;
  }
  state.counters["tweens"] = Tweens::TotalPlayingTweens();
  state.counters["allocations_per_pass"] = double(allocations) / double(passes);
}

// Every tween moves its own object back and forth for ever.
void BM_Pass10000Moves(benchmark::State& state) {
  Engine engine(Headless());
  Scene& scene = engine.scenes().CreateScene("Bench");
  for (int i = 0; i < kTweens; ++i) {
    GameObject& g = GameObject::Create("Box", &scene);
    DOLocalMove(g.transform(), {float(i % 100), float(i / 100), 0}, 2.0f + float(i % 7) * 0.1f)
        .SetLoops(-1, LoopType::Yoyo)
        .SetEase(Ease::InOutSine);
  }
  Measure(state, engine);
}
BENCHMARK(BM_Pass10000Moves)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A mix as the game makes it: moves, scales, rotations, punches, float tweens with callbacks
// and short sequences, 10,000 tweens in all.
void BM_Pass10000MixedTweens(benchmark::State& state) {
  Engine engine(Headless());
  Scene& scene = engine.scenes().CreateScene("Bench");
  float sink = 0;
  int made = 0;
  for (int i = 0; made < kTweens; ++i) {
    Transform& t = GameObject::Create("Box", &scene).transform();
    switch (i % 5) {
      case 0:
        DOMove(t, {3, 2, 0}, 1.5f).SetLoops(-1, LoopType::Yoyo);
        break;
      case 1:
        DOScale(t, 2, 0.8f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::OutBack);
        break;
      case 2:
        DOPunchScale(t, {0.1f, 0.1f, 0.1f}, 1.5f, 4, 0.4f).SetLoops(-1);
        break;
      case 3:
        Tweens::To([&sink] { return sink; }, [&sink](float v) { sink = v; }, 1, 0.7f)
            .SetLoops(-1, LoopType::Yoyo)
            .OnUpdate([&sink] { sink += 0; });
        break;
      case 4: {
        Sequence s = Tweens::Sequence();
        s.Append(DOLocalRotate(t, {0, 0, 90}, 0.5f))
            .Join(DOMoveY(t, 1, 0.5f))
            .AppendCallback([&sink] { sink += 1; })
            .SetLoops(-1, LoopType::Yoyo);
        made += 2;
        break;
      }
    }
    ++made;
  }
  Measure(state, engine);
  benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_Pass10000MixedTweens)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();

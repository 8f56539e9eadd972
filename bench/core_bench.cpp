// Core costs: a busy frame, loading a large scene, resolving a reference.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/CountingAllocator.h"
#include "engine/app/EngineModules.h"
#include "engine/core/files/Files.h"
#include "engine/core/files/Log.h"
#include "engine/core/loop/Engine.h"
#include "engine/core/loop/SceneManager.h"
#include "engine/core/loop/Wait.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/reflection/Reflection.h"

namespace {
using namespace velbrook::engine;

// Two small behaviours and an endless routine give the engine per-frame work. The frame benchmark
// fills a scene with them and reads gAllocations around each frame, while the load benchmark
// writes a scene file whose objects name Spinner as their component. Each benchmark builds its own
// Engine from the same options, so none inherits another's scenes.
class Spinner : public Behaviour {
 public:
  float angle = 0;
  void OnUpdate() override { angle += Time::deltaTime(); }
};

class Mover : public Behaviour {
 public:
  // x moves by 0.001 on each update, so the setter is handed a new position every time rather than
  // a repeated one.
  void OnUpdate() override {
    Vector3 p = transform().localPosition();
    transform().SetLocalPosition({p.x + 0.001f, p.y, p.z});
  }
};

// The counter is held by reference across every suspension, so it must stay alive for as long as
// the routine can resume.
Routine Tick(int& counter) {
  while (true) {
    ++counter;
    co_await wait::NextFrame();
  }
}

EngineOptions Headless() {
  EngineOptions o;
  o.modules = EngineModules();
  o.loadProject = false;
  return o;
}

void BM_FrameOf2000ObjectsAnd1000Routines(benchmark::State& state) {
  Engine engine(Headless());
  Scene& scene = engine.scenes().CreateScene("Bench");
  int counter = 0;
  for (int i = 0; i < 2000; ++i) {
    GameObject& g = GameObject::Create("Object", &scene);
    g.AddComponent<Spinner>();
    Mover& m = g.AddComponent<Mover>();
    // Even indices only: 1000 of the 2000 objects run a routine.
    if (i % 2 == 0) m.StartRoutine(Tick(counter));
  }
  // Ten frames run before timing, keeping first-frame work out of both the time and the allocation
  // count.
  for (int i = 0; i < 10; ++i) engine.Frame(1.0 / 60);
  long allocations = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    // The counter is global to the process, so the difference also includes what other threads
    // allocate during the frame.
    long before = gAllocations.load();
    engine.Frame(1.0 / 60);
    allocations += gAllocations.load() - before;
    ++frames;
  }
  state.counters["allocations_per_frame"] = double(allocations) / double(frames);
  benchmark::DoNotOptimize(counter);
}
BENCHMARK(BM_FrameOf2000ObjectsAnd1000Routines)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Writes 1000 root objects with one child each, 2000 in all, in rows of 40: object 85 lands at x
// 5, y 2. Each call overwrites the same temporary file.
std::string WriteBigScene() {
  std::string file =
      (std::filesystem::temp_directory_path() / "hoistling_bench_1000.scene.json").string();
  std::string text = "{ \"objects\": [";
  for (int i = 0; i < 1000; ++i) {
    // The comma goes before every object but the first, since JSON allows none after the last.
    if (i) text += ",";
    text += "{ \"name\": \"Object" + std::to_string(i) + "\", \"position\": [" +
            std::to_string(i % 40) + ", " + std::to_string(i / 40) +
            ", 0], \"rotation\": [0, 0, 15], " + "\"components\": [ { \"type\": \"Spinner\" } ], " +
            "\"children\": [ { \"name\": \"Child\", \"scale\": [2, 2, 1] } ] }";
  }
  text += "] }";
  Files::WriteAllText(file, text);
  return file;
}

void BM_LoadSceneOf1000Objects(benchmark::State& state) {
  std::string file = WriteBigScene();
  Engine engine(Headless());
  engine.scenes().RegisterSceneFile("Big", file);
  for (auto _ : state) {
    auto op = engine.scenes().LoadSceneAsync("Big", LoadSceneMode::Single);
    // The load must complete within this single frame, or the run is reported as an error.
    engine.Frame(1.0 / 60);
    if (!op->isDone() || op->failed()) state.SkipWithError("the scene did not load");
  }
}
BENCHMARK(BM_LoadSceneOf1000Objects)->Unit(benchmark::kMillisecond);

void BM_ResolveRef(benchmark::State& state) {
  Engine engine(Headless());
  GameObject& g = GameObject::Create("Target", &engine.scenes().CreateScene("Refs"));
  Ref<Transform> ref = &g.transform();
  for (auto _ : state) {
    benchmark::DoNotOptimize(ref.get());
    // Makes the compiler assume memory has changed, so the reference is resolved afresh in each
    // iteration.
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ResolveRef);

}  // namespace

BENCHMARK_MAIN();

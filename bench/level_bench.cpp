// Steady frames of every shipped level, headless, as the program runs them: the level opened
// first, the start-up bringing in the main, camera, menu and game logic scenes around it, the
// crane handed over, then frames with nobody touching the screen. Each level runs twice: with no
// frame due (what a headless run does between screenshots) and with every frame drawn (the draw
// list built and rasterised, as in a window or a run taking a screenshot each frame).
//
// Targets: no heap allocation at all in a steady frame (C++ and C alike); an episode-1 level
// frame with no frame due <= 0.015 ms (median). The binary exits non-zero when a steady frame
// allocates. With HOISTLING_ALLOC_TRACE=1 it prints a backtrace for each such allocation.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "bench/CountingAllocator.h"
#include "bench/HeadlessGame.h"
#include "engine/app/EngineModules.h"
#include "engine/core/files/Log.h"
#include "engine/core/files/Paths.h"
#include "engine/core/loop/Engine.h"
#include "engine/core/loop/SceneManager.h"
#include "engine/core/object/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "game/GameModules.h"
#include "game/core/StaticLoader.h"
#include "game/core/StaticState.h"

namespace velbrook::engine {
namespace {

constexpr double kFrame = 1.0 / 60.0;
// The crane is handed over at frame 236 of a level opened first; the rest lets the level settle
// (the test level's cannons end their shooting after about 15 s). Undrawn, but for the last
// frames of a drawn run, which fill the draw caches.
constexpr int kWarmUpFrames = 1200;
constexpr int kDrawnWarmUpFrames = 60;
constexpr int kSteadyFrames = 600;
constexpr int kDrawnFrames = 60;

// Every level of the project's scene list ("E01_001_MouseGoesHome": episode, number, name), so
// that a level added to the game is measured without anyone adding it here.
std::vector<std::string> ProjectLevels() {
  static const std::regex kLevelName("E[0-9]{2}_[0-9]{3}_.+");
  Engine engine(bench::HeadlessGame());
  std::vector<std::string> levels;
  for (const std::string& scene : engine.project().scenes()) {
    if (std::regex_match(scene, kLevelName)) levels.push_back(scene);
  }
  return levels;
}

thread_local bool tInHook = false;

void TraceAllocation(std::size_t size) {
  if (tInHook) return;
  tInHook = true;
  void* frames[32];
  int n = backtrace(frames, 32);
  // Object file and offset per frame, for addr2line.
  std::fprintf(stderr, "allocation of %zu bytes:\n", size);
  for (int i = 0; i < n; ++i) {
    Dl_info info;
    if (dladdr(frames[i], &info) && info.dli_fname)
      std::fprintf(stderr, "  %s 0x%zx\n", info.dli_fname,
                   size_t(static_cast<char*>(frames[i]) - static_cast<char*>(info.dli_fbase)));
  }
  tInHook = false;
}

// As the program does: whatever scene opens first, the game starts through its loading sequence.
void StartFromAnyScene(Engine& engine) {
  auto token = std::make_shared<int>(0);
  *token = engine.scenes().sceneLoaded.AddListener([token](Scene* scene, LoadSceneMode) {
    SceneManager::Get().sceneLoaded.RemoveListener(*token);
    if (scene->name() == "LoadingScene_start") return;
    for (GameObject* root : scene->GetRootGameObjects()) {
      if (root->GetComponentInChildren<hoistling::LoadFromStart>(true)) return;
    }
    GameObject::Create("LoadFromStart", scene).AddComponent<hoistling::LoadFromStart>();
  });
}

struct LevelResult {
  long allocations = 0;
  int frames = 0;
  std::vector<double> seconds;
};

std::map<std::string, LevelResult>& Results() {
  static std::map<std::string, LevelResult> results;
  return results;
}

class LevelRun {
 public:
  LevelRun(const std::string& level, bool drawing) : drawing_(drawing) {
    hoistling::StaticState::ResetAll();
    EngineOptions options = bench::HeadlessGame();
    engine_ = std::make_unique<Engine>(options);
    StartFromAnyScene(*engine_);
    engine_->scenes().LoadSceneAsync(level, LoadSceneMode::Single);
    render_ = engine_->GetSystem<RenderSystem>();
    for (int i = 0; i < kWarmUpFrames; ++i)
      Step(drawing && i >= kWarmUpFrames - kDrawnWarmUpFrames);
  }

  void Step() { Step(drawing_); }

 private:
  void Step(bool drawn) {
    render_->SetFrameDue(drawn);
    engine_->Frame(kFrame);
    if (drawn) render_->DrawFrame();
  }

  bool drawing_;
  std::unique_ptr<Engine> engine_;
  RenderSystem* render_ = nullptr;
};

void BM_SteadyLevelFrame(benchmark::State& state, std::string level, bool drawing) {
  LevelRun run(level, drawing);
  LevelResult& result = Results()[level + (drawing ? " drawn" : "")];
  int frames = drawing ? kDrawnFrames : kSteadyFrames;
  bool trace = std::getenv("HOISTLING_ALLOC_TRACE") != nullptr;
  for (auto _ : state) {
    for (int i = 0; i < frames; ++i) {
      long before = gAllocations.load();
      if (trace) gOnAllocation = TraceAllocation;
      auto start = std::chrono::steady_clock::now();
      run.Step();
      std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
      gOnAllocation = nullptr;
      result.allocations += gAllocations.load() - before;
      result.seconds.push_back(spent.count());
      ++result.frames;
    }
  }
  state.counters["allocs/frame"] = double(result.allocations) / std::max(1, result.frames);
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace
}  // namespace velbrook::engine

int main(int argc, char** argv) {
  using namespace velbrook::engine;
  // Warms up backtrace() so that tracing does not allocate by itself.
  void* frame[1];
  backtrace(frame, 1);
  std::filesystem::path data = std::filesystem::temp_directory_path() /
                               ("hoistling-level-bench-" + std::to_string(getpid()));
  Paths::SetPersistentDataPath(data.string());
  for (const std::string& level : ProjectLevels()) {
    for (bool drawing : {false, true}) {
      std::string name = std::string("BM_SteadyLevelFrame/") + level + (drawing ? "/drawn" : "");
      benchmark::RegisterBenchmark(name.c_str(), BM_SteadyLevelFrame, level, drawing)
          ->Iterations(1)
          ->Unit(benchmark::kMillisecond);
    }
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  bool allocated = false;
  for (const auto& [name, result] : Results()) {
    double median = Median(result.seconds) * 1000;
    bool episodeOne = name.rfind("E01_", 0) == 0 && name.find(" drawn") == std::string::npos;
    std::printf(
        "%-34s median %.4f ms, %ld allocations in %d steady frames%s\n", name.c_str(), median,
        result.allocations, result.frames,
        episodeOne ? (median <= 0.015 ? " (target 0.015 ms: met)" : " (target: MISSED)") : "");
    allocated = allocated || result.allocations > 0;
  }
  std::filesystem::remove_all(data);
  benchmark::Shutdown();
  if (allocated) std::fprintf(stderr, "steady frames allocated (target: none)\n");
  return allocated ? 1 : 0;
}

// The menu's transitions, headless with every frame drawn, as the program runs them from the
// loading scene: the toolbox opening, an episode's level chooser dropping in, and a hole chosen
// until its level has started. Reports the longest frame of each, which frame it was and the
// median frame.
//
// Target: the longest frame of each transition <= 8 ms (no dropped frame at 120 Hz).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/HeadlessGame.h"
#include "engine/app/EngineModules.h"
#include "engine/core/files/Log.h"
#include "engine/core/files/Paths.h"
#include "engine/core/loop/Engine.h"
#include "engine/core/loop/SceneManager.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "game/GameModules.h"
#include "game/core/StaticState.h"
#include "game/menus/LevelButton.h"
#include "game/menus/LevelChooser.h"
#include "game/menus/MainMenuBase.h"
#include "game/persistence/GameProgressManager.h"

namespace velbrook::engine {
namespace {

using hoistling::MainMenuBase;
using hoistling::MenuState;

constexpr double kFrame = 1.0 / 60.0;
// The intro has ended and the title screen shows by then.
constexpr int kToTitleFrames = 900;
constexpr int kTransitionFrames = 120;
constexpr int kLevelStartFrames = 420;
constexpr double kTargetMs = 8;

struct Longest {
  double ms;
  int frame;
  double median;
};

std::map<std::string, Longest>& Results() {
  static std::map<std::string, Longest> longest;
  return longest;
}

class MenuRun {
 public:
  MenuRun() {
    hoistling::StaticState::ResetAll();
    EngineOptions options = bench::HeadlessGame();
    engine_ = std::make_unique<Engine>(options);
    engine_->scenes().LoadSceneAsync("LoadingScene_start", LoadSceneMode::Single);
    render_ = engine_->GetSystem<RenderSystem>();
    // Level 2 reached, so the screwdriver opens the chooser.
    hoistling::GameProgressManager::SaveLevelProgress(1, 1);
    for (int i = 0; i < kToTitleFrames; ++i) Step();
  }

  // The longest of `frames` drawn frames after `action`, in milliseconds, and which it was.
  struct Result {
    double ms = 0;
    int frame = 0;
    double median = 0;
  };
  Result Measure(const std::function<void()>& action, int frames) {
    Result longest;
    std::vector<double> all;
    action();
    for (int i = 0; i < frames; ++i) {
      auto start = std::chrono::steady_clock::now();
      Step();
      std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
      if (spent.count() > longest.ms) longest = {spent.count(), i, 0};
      all.push_back(spent.count());
    }
    std::sort(all.begin(), all.end());
    longest.median = all.empty() ? 0 : all[all.size() / 2];
    return longest;
  }

 private:
  void Step() {
    render_->SetFrameDue(true);
    engine_->Frame(kFrame);
    render_->DrawFrame();
  }
  std::unique_ptr<Engine> engine_;
  RenderSystem* render_ = nullptr;
};

MainMenuBase& Menu() {
  return *MainMenuBase::Instance();
}

void BM_MenuTransitions(benchmark::State& state) {
  for (auto _ : state) {
    MenuRun run;
    auto keep = [](const char* name, MenuRun::Result r) {
      Results()[name] = {r.ms, r.frame, r.median};
    };
    keep("toolbox opens",
         run.Measure([] { Menu().GoToState(MenuState::ChooseStory); }, kTransitionFrames));
    keep("chooser drops in", run.Measure([] { Menu().OpenEpisode(1, 0); }, kTransitionFrames));
    keep("level starts", run.Measure(
                             [] {
                               hoistling::LevelButton* hole =
                                   Menu().levelChooser1->levelButtons[0].get();
                               hole->button->Press();
                             },
                             kLevelStartFrames));
  }
}

}  // namespace
}  // namespace velbrook::engine

int main(int argc, char** argv) {
  using namespace velbrook::engine;
  std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("hoistling-menu-bench-" + std::to_string(getpid()));
  Paths::SetPersistentDataPath(data.string());
  benchmark::RegisterBenchmark("BM_MenuTransitions", BM_MenuTransitions)
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  bool missed = false;
  for (const auto& [name, longest] : Results()) {
    bool met = longest.ms <= kTargetMs;
    std::printf(
        "%-18s longest frame %.3f ms, frame %d after it began, median %.3f ms (target %.0f ms: "
        "%s)\n",
        name.c_str(), longest.ms, longest.frame, longest.median, kTargetMs, met ? "met" : "MISSED");
    missed = missed || !met;
  }
  std::filesystem::remove_all(data);
  benchmark::Shutdown();
  return missed ? 1 : 0;
}

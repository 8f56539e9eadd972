// The breakables' test level (E10_004_Breakables, headless, no frame due) with a scene of extras
// added once the level has unfolded, beside the level out of the camera's view:
// - BM_BurstAndGoals: 38 plank walls burst at once (152 flying pieces) while 40 crates lie in 20
//   goal areas; 180 frames (the pieces' flight, before they fade) are timed. Target: the level
//   runs at least 100 times faster than real time.
// - BM_IdleBreakables: 0 or 200 intact walls and 200 goal spots nobody touches, and the same 200
//   and 200 with their game components taken off (sprites and colliders only). Target: (median
//   frame with the components - median frame without them) / 400 <= 0.05 us, so idle breakables
//   and contacts cost nothing per step; what the objects cost besides is the engine's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/HeadlessGame.h"
#include "engine/app/EngineModules.h"
#include "engine/core/files/Assets.h"
#include "engine/core/files/Log.h"
#include "engine/core/loop/Engine.h"
#include "engine/core/loop/SceneLoader.h"
#include "engine/core/loop/SceneManager.h"
#include "engine/core/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/RenderSystem.h"
#include "game/GameModules.h"
#include "game/core/StaticState.h"
#include "game/objects/BreakableEffect.h"
#include "game/objects/BreakableParts.h"
#include "game/objects/ContactVisualizer.h"
#include "game/objects/CrateContact.h"

namespace velbrook::engine {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kUnfoldFrames = 240;
constexpr int kSettleFrames = 120;
constexpr int kBurstFrames = 180;
constexpr int kIdleFrames = 300;
constexpr float kFloorX = 200;

struct Level {
  Level() {
    hoistling::StaticState::ResetAll();
    EngineOptions options = bench::HeadlessGame();
    engine = std::make_unique<Engine>(options);
    auto load = engine->scenes().LoadSceneAsync("E10_004_Breakables", LoadSceneMode::Single);
    while (!load->isDone()) engine->Frame(kFrame);
    for (int i = 0; i < kUnfoldFrames; ++i) engine->Frame(kFrame);
    engine->GetSystem<RenderSystem>()->SetFrameDue(false);
    extras = &engine->scenes().CreateScene("Extras");
    GameObject& floor = GameObject::Create("Floor", extras);
    floor.transform().SetPosition({kFloorX + 100, -1, 0});
    floor.AddComponent<BoxCollider2D>().SetSize({220, 1});
    holder = &GameObject::Create("Extras", extras);
  }
  GameObject& Spawn(const std::string& prefab, Vector3 at) {
    auto asset = Assets::Load<Prefab>("prefabs/" + prefab);
    return Instantiate(*asset->root(), at, asset->root()->transform().rotation(),
                       &holder->transform());
  }
  std::unique_ptr<Engine> engine;
  Scene* extras = nullptr;
  GameObject* holder = nullptr;
};

void BM_BurstAndGoals(benchmark::State& state) {
  Level level;
  std::vector<hoistling::BreakableParts*> walls;
  for (int i = 0; i < 38; ++i) {
    GameObject& wall = level.Spawn("breakable_wall", {kFloorX + 2 + float(i) * 1.5f, -0.5f, 0});
    walls.push_back(wall.GetComponent<hoistling::BreakableParts>());
  }
  for (int i = 0; i < 20; ++i) {
    float x = kFloorX + 2 + float(i) * 3;
    level.Spawn("crate_goal_area", {x, 5.5f, 0});
    GameObject& shelf = GameObject::Create("Shelf", level.extras);
    shelf.transform().SetPosition({x, 5, 0});
    shelf.AddComponent<BoxCollider2D>().SetSize({2.4f, 1});
    level.Spawn("crate_wood_goal", {x - 0.5f, 5.9f, 0});
    level.Spawn("crate_wood_goal", {x + 0.5f, 5.9f, 0});
  }
  for (int i = 0; i < kSettleFrames; ++i) level.engine->Frame(kFrame);
  for (hoistling::BreakableParts* wall : walls) {
    for (const Ref<hoistling::BreakableEffect>& piece : wall->breakableEffects)
      piece->BreakEffect();
  }
  double wall = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    level.engine->Frame(kFrame);
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  double ratio = kBurstFrames * kFrame / wall;
  state.counters["times_real_time"] = ratio;
  std::printf(
      "152 burst pieces and 40 crates in goal areas: %.0f times real time (target 100: %s)\n",
      ratio, ratio >= 100 ? "met" : "MISSED");
}
BENCHMARK(BM_BurstAndGoals)->Iterations(kBurstFrames)->Unit(benchmark::kMicrosecond);

std::map<int, double>& Medians() {
  static std::map<int, double> medians;
  return medians;
}

template <class T>
void Strip(GameObject& root) {
  for (T* c : root.GetComponentsInChildren<T>(true)) DestroyNow(c);
}

// Range 0: how many walls and spots; range 1: 1 keeps their game components.
void BM_IdleBreakables(benchmark::State& state) {
  int count = int(state.range(0));
  bool game = state.range(1) != 0;
  Level level;
  for (int i = 0; i < count; ++i) {
    GameObject& wall = level.Spawn("breakable_wall", {kFloorX + 2 + float(i) * 1.0f, -0.5f, 0});
    GameObject& spot = level.Spawn("crate_goal_spot", {kFloorX + 2 + float(i) * 1.0f, 8, 0});
    if (game) continue;
    Strip<hoistling::BreakableParts>(wall);
    Strip<hoistling::BreakableEffect>(wall);
    Strip<hoistling::CrateContact>(spot);
    Strip<hoistling::ContactVisualizer>(spot);
  }
  for (int i = 0; i < kSettleFrames; ++i) level.engine->Frame(kFrame);
  std::vector<double> seconds;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    level.engine->Frame(kFrame);
    seconds.push_back(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(seconds.begin(), seconds.end());
  Medians()[game ? count : -count] = seconds[seconds.size() / 2];
}
BENCHMARK(BM_IdleBreakables)
    ->Args({0, 1})
    ->Args({200, 0})
    ->Args({200, 1})
    ->Iterations(kIdleFrames)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velbrook::engine

int main(int argc, char** argv) {
  using velbrook::engine::Medians;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  if (Medians().contains(0) && Medians().contains(200) && Medians().contains(-200)) {
    double all = (Medians()[200] - Medians()[0]) / 400 * 1e6;
    double game = (Medians()[200] - Medians()[-200]) / 400 * 1e6;
    std::printf(
        "idle walls and spots: %.4f us per object and frame in all, %.4f us of it the "
        "game's (target 0.05: %s)\n",
        all, game, game <= 0.05 ? "met" : "MISSED");
  }
  benchmark::Shutdown();
  return 0;
}

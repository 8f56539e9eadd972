// Cost per object as a level grows: the crane's test level (E10_001_CraneTest, headless, no frame
// due) with 0, 100 and 1,000 extra crates, each a sprite with a dynamic body and a box collider,
// stacked ten high on a floor of their own beside the level, in a scene of their own added once
// the level has unfolded. The crates settle for 20 s, then
// 300 resting frames are timed. Target: (median frame with N crates - median frame without) / N
// <= 1.0 us per crate for both 100 and 1,000, so that the cost stays flat as the level grows.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "bench/HeadlessGame.h"
#include "engine/app/EngineModules.h"
#include "engine/core/files/Log.h"
#include "engine/core/loop/Engine.h"
#include "engine/core/loop/SceneManager.h"
#include "engine/core/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameModules.h"
#include "game/core/StaticState.h"

namespace velbrook::engine {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kSettleFrames = 1200;
constexpr int kTimedFrames = 300;
constexpr int kStack = 10;
constexpr float kCrate = 0.5f;
// Far right of the level, out of the camera's view.
constexpr float kFloorX = 200;

void AddBox(Scene& scene, Vector2 at, Vector2 size, bool dynamic,
            const std::shared_ptr<Sprite>& sprite) {
  GameObject& g = GameObject::Create("Crate", &scene);
  g.transform().SetPosition({at.x, at.y, 0});
  if (dynamic) g.AddComponent<Rigidbody2D>();
  g.AddComponent<BoxCollider2D>().SetSize(size);
  if (sprite) g.AddComponent<SpriteRenderer>().sprite = sprite;
}

std::map<int, double>& Medians() {
  static std::map<int, double> medians;
  return medians;
}

void BM_RestingCrates(benchmark::State& state) {
  int crates = int(state.range(0));
  hoistling::StaticState::ResetAll();
  EngineOptions options = bench::HeadlessGame();
  Engine engine(options);
  auto load = engine.scenes().LoadSceneAsync("E10_001_CraneTest", LoadSceneMode::Single);
  while (!load->isDone()) engine.Frame(kFrame);
  // The level unfolds first.
  for (int i = 0; i < 240; ++i) engine.Frame(kFrame);
  engine.GetSystem<RenderSystem>()->SetFrameDue(false);
  Scene& scene = engine.scenes().CreateScene("Crates");
  int columns = (crates + kStack - 1) / kStack;
  float width = float(columns) * kCrate * 1.5f + 2;
  AddBox(scene, {kFloorX + width / 2, -1}, {width, 1}, false, nullptr);
  auto sprite = Sprite::Load("game/crate_small");
  for (int i = 0; i < crates; ++i) {
    float x = kFloorX + 1 + float(i / kStack) * kCrate * 1.5f;
    float y = -0.5f + kCrate * (0.5f + float(i % kStack)) * 1.02f;
    AddBox(scene, {x, y}, {kCrate, kCrate}, true, sprite);
  }
  for (int i = 0; i < kSettleFrames; ++i) engine.Frame(kFrame);
  std::vector<double> seconds;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    engine.Frame(kFrame);
    seconds.push_back(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(seconds.begin(), seconds.end());
  Medians()[crates] = seconds[seconds.size() / 2];
}
BENCHMARK(BM_RestingCrates)
    ->Arg(0)
    ->Arg(100)
    ->Arg(1000)
    ->Iterations(kTimedFrames)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velbrook::engine

int main(int argc, char** argv) {
  using velbrook::engine::Medians;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  double base = Medians()[0];
  std::printf("level frame without extra crates: median %.1f us\n", base * 1e6);
  for (int crates : {100, 1000}) {
    if (!Medians().contains(crates)) continue;
    double perCrate = (Medians()[crates] - base) / crates * 1e6;
    std::printf("%4d resting crates: median frame %.1f us, %.3f us per crate (target 1.0: %s)\n",
                crates, Medians()[crates] * 1e6, perCrate, perCrate <= 1.0 ? "met" : "MISSED");
  }
  benchmark::Shutdown();
  return 0;
}

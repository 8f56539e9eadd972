// A software-rendered 1280x720 frame: 500 atlas sprites (every fourth turned), 100 of them
// masked by 5 sprite masks, collected, sorted and drawn. The target is 5 ms per frame in a
// release build. The first argument 0 draws with the built-in rasteriser (headless runs), 1 with
// SDL's software renderer (the window's code path), for comparison; the second is the number of
// threads the rasteriser draws with (0: one per core).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/HeadlessGame.h"
#include "engine/app/EngineModules.h"
#include "engine/core/files/Log.h"
#include "engine/core/loop/Engine.h"
#include "engine/core/loop/SceneManager.h"
#include "engine/core/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameModules.h"

namespace velbrook::engine {
namespace {

constexpr int kSprites = 500;
constexpr int kMasks = 5;
constexpr int kMasked = 100;

// False when an atlas sprite is missing (the content target not built): placeholders are opaque
// squares, far cheaper to draw than the real sprites.
bool BuildScene() {
  Scene& scene = SceneManager::Get().CreateScene("Bench");
  GameObject& camera = GameObject::Create("Main Camera", &scene);
  camera.SetTag("MainCamera");
  camera.transform().SetPosition({0, 0, -10});
  camera.AddComponent<Camera>().orthographicSize = 5;
  const std::vector<std::string> names = {"game/crate_small", "game/crate_medium",
                                          "game/mouse",       "game/cheese",
                                          "game/cloud",       "game/wrecking_ball"};
  bool complete = true;
  for (int i = 0; i < kSprites; ++i) {
    GameObject& g = GameObject::Create("Sprite", &scene);
    // Spread over the view on a fixed pattern, every fourth one turned.
    g.transform().SetPosition(
        {-8.5f + float((i * 37) % 170) / 10.0f, -4.5f + float((i * 53) % 90) / 10.0f, 0});
    if (i % 4 == 0) g.transform().SetEulerAngles({0, 0, float(i % 90)});
    auto& r = g.AddComponent<SpriteRenderer>();
    r.sprite = Sprite::Load(names[size_t(i) % names.size()]);
    complete = complete && !r.sprite->isPlaceholder;
    r.sortingOrder = i % 7;
    if (i < kMasked)
      r.maskInteraction = i % 2 ? SpriteMaskInteraction::VisibleInsideMask
                                : SpriteMaskInteraction::VisibleOutsideMask;
  }
  for (int i = 0; i < kMasks; ++i) {
    GameObject& g = GameObject::Create("Mask", &scene);
    g.transform().SetPosition({-6.0f + 3.0f * float(i), 0, 0});
    g.transform().SetLocalScale({4, 4, 1});
    auto& mask = g.AddComponent<SpriteMask>();
    mask.sprite = Sprite::Load("game/white_circle");
    complete = complete && !mask.sprite->isPlaceholder;
  }
  return complete;
}

void BM_SoftwareFrame500Sprites5Masks(benchmark::State& state) {
  EngineOptions options = bench::HeadlessGame();
  Engine engine(options);
  if (!BuildScene()) {
    state.SkipWithError("atlas sprites are missing: build the content target first");
    return;
  }
  RenderSystem* render = engine.GetSystem<RenderSystem>();
  render->SetHeadlessDrawer(state.range(0) == 0 ? RenderSystem::HeadlessDrawer::Rasteriser
                                                : RenderSystem::HeadlessDrawer::SdlSoftware);
  render->SetDrawThreads(int(state.range(1)));
  engine.Frame(1.0 / 60.0);
  render->DrawFrame();
  for (auto _ : state) {
    engine.Frame(1.0 / 60.0);
    benchmark::DoNotOptimize(render->DrawFrame());
  }
  double covered = 0;
  for (const DrawCommand& c : render->lastFrame().commands)
    covered += double(c.bounds.width * c.bounds.height);
  state.counters["commands"] = double(render->lastFrame().commands.size());
  state.counters["boundsPixels"] = covered;
}
BENCHMARK(BM_SoftwareFrame500Sprites5Masks)
    ->ArgNames({"sdl", "threads"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({0, 2})
    ->Args({0, 4})
    ->Args({0, 8})
    ->Args({1, 1})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velbrook::engine

BENCHMARK_MAIN();

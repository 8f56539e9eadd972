// Collectibles: loading an episode's bundle with its atlas and every picture in it (target
// <= 30 ms), and the first frame of a level with its collectible against one without (target:
// no more than 1 ms over), the episode's bundle already loaded as the level loader leaves it.
// The save file is written in the background, so the frame does not wait for the disk.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/EngineModules.h"
#include "engine/assets/AssetBundle.h"
#include "engine/core/files/Log.h"
#include "engine/core/files/Paths.h"
#include "engine/core/loop/Engine.h"
#include "engine/core/loop/SceneManager.h"
#include "engine/core/object/GameObject.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameModules.h"
#include "game/collectibles/CollectableController.h"
#include "game/collectibles/LevelCollectibleController.h"
#include "game/core/StaticState.h"
#include "game/levels/LevelLoader.h"

namespace velbrook::engine {
namespace {

using hoistling::CollectableController;
using hoistling::LevelCollectibleController;
using hoistling::LevelLoader;

constexpr double kFrame = 1.0 / 60.0;
constexpr const char* kLevel = "E01_001_Bench";

std::unique_ptr<Engine> MakeEngine() {
  Log::SetOutputEnabled(false);
  hoistling::StaticState::ResetAll();
  EngineOptions options;
  options.modules = EngineModules(hoistling::GameModules());
  options.headless = true;
  return std::make_unique<Engine>(options);
}

void BM_LoadEpisodeBundleAndAtlas(benchmark::State& state) {
  auto engine = MakeEngine();
  int episode = int(state.range(0));
  std::string folder = Paths::StreamingAssetsPath() + "/Android/" +
                       CollectableController::bundleNames[size_t(episode)];
  for (auto _ : state) {
    auto bundle = AssetBundle::LoadFromFile(folder);
    auto atlas = bundle->LoadAsset<SpriteAtlas>(CollectableController::atlasNames[size_t(episode)]);
    auto sprites = atlas->GetSprites();
    benchmark::DoNotOptimize(sprites.data());
    bundle->Unload(true);
  }
}
BENCHMARK(BM_LoadEpisodeBundleAndAtlas)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

// A level of a few sprites, with or without the collectible the prefab gives it.
LevelCollectibleController* MakeLevel(bool withCollectible) {
  Scene& scene = SceneManager::Get().CreateScene(kLevel);
  for (int i = 0; i < 20; ++i) GameObject::Create("Scenery", &scene).AddComponent<SpriteRenderer>();
  if (!withCollectible) return nullptr;
  GameObject& item = GameObject::Create("Item", &scene);
  GameObject& picture = GameObject::Create("Picture", &scene);
  picture.transform().SetParent(&item.transform());
  auto& level = item.AddComponent<LevelCollectibleController>();
  level.collectibleSprite = &picture.AddComponent<SpriteRenderer>();
  return &level;
}

void BM_LevelFirstFrame(benchmark::State& state) {
  bool withCollectible = state.range(0) != 0;
  auto engine = MakeEngine();
  GameObject& logic = GameObject::Create("GameLogic");
  logic.AddComponent<LevelLoader>().CurrentEpisodeNumber = 1;
  auto& controller = logic.AddComponent<CollectableController>();
  engine->Frame(kFrame);
  controller.RegisterEpisodeSwitch();
  for (auto _ : state) {
    state.PauseTiming();
    controller.levelItemData.Clear();
    controller.collectibleIntegersLists[1].clear();
    controller.levelsWithItems.clear();
    LevelCollectibleController* level = MakeLevel(withCollectible);
    state.ResumeTiming();
    engine->Frame(kFrame);
    state.PauseTiming();
    if (level && !level->SpriteInstantiated()) state.SkipWithError("no picture was assigned");
    SceneManager::Get().UnloadSceneAsync(kLevel);
    engine->Frame(kFrame);
    engine->Frame(kFrame);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LevelFirstFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velbrook::engine

int main(int argc, char** argv) {
  using namespace velbrook::engine;
  std::filesystem::path data = std::filesystem::temp_directory_path() /
                               ("hoistling-collectibles-bench-" + std::to_string(getpid()));
  Paths::SetPersistentDataPath(data.string());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  std::error_code ec;
  std::filesystem::remove_all(data, ec);
  return 0;
}

#include <gtest/gtest.h>

#include <string>

#include "engine/core/loop/SceneManager.h"
#include "engine/core/object/GameObject.h"
#include "engine/render/Camera.h"
#include "game/core/StaticLoader.h"
#include "game/levels/LevelLoader.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::test {
namespace {

using hoistling::LevelLoader;

// Half the width of the hook's drawing, in world units.
constexpr float kHookHalfWidth = 0.3f;

class EpisodeOneFraming : public ::testing::TestWithParam<std::string> {};

// While the intro holds the crane folded, its hook hangs behind the cab; on a 16:9 screen it
// must still be seen whole, not cut by the screen's left edge.
TEST_P(EpisodeOneFraming, TheParkedHookIsWhollyOnScreen) {
  GameTestWorld w;
  const std::string level = GetParam();
  w.LoadScene(level, LoadSceneMode::Single);
  ASSERT_TRUE(w.RunUntil([&] { return SceneManager::Get().GetSceneByName(level) != nullptr; }));
  // As the program does for a level opened first: the game starts around it.
  GameObject::Create("LoadFromStart", SceneManager::Get().GetSceneByName(level))
      .AddComponent<hoistling::LoadFromStart>();
  ASSERT_TRUE(w.RunUntil(
      [&] {
        Scene* active = SceneManager::Get().GetActiveScene();
        return active && active->name() == level && LevelLoader::Instance();
      },
      600));
  w.RunFor(2);
  Camera* camera = Camera::main();
  ASSERT_NE(camera, nullptr);
  GameObject* hook = nullptr;
  for (GameObject* crane : GameObject::FindGameObjectsWithTag("Crane")) {
    if (Transform* found = crane->transform().Find("RopeEnd/Hook")) hook = &found->gameObject();
  }
  ASSERT_NE(hook, nullptr);
  float left = camera->ViewportToWorldPoint({0, 0.5f, 10}).x;
  EXPECT_GE(hook->transform().position().x - kHookHalfWidth, left) << level;
}

INSTANTIATE_TEST_SUITE_P(Levels, EpisodeOneFraming,
                         ::testing::Values("E01_001_MouseGoesHome", "E01_002_CrateAndCheese",
                                           "E01_003_PondRescue", "E01_004_BathTime"));

}  // namespace
}  // namespace velbrook::test

/*
 * Runs one scenario over four level scenes, reading the flippedUp flag of each prop at three
 * stages: before the page turns, after it has turned, and while the level folds. The props are
 * collected once and held by reference through all stages, because folding can unload the scene
 * and destroy them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/loop/SceneManager.h"
#include "engine/core/object/GameObject.h"
#include "game/core/StaticLoader.h"
#include "game/levels/LevelLoader.h"
#include "game/levels/flippable/FlippableLevelObject.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::test {
namespace {

using hoistling::FlippableLevelObject;
using hoistling::LevelLoader;

// The search is not limited to one scene, so objects are kept by the name of their own scene, and
// those without a scene are passed over. Refs are returned so that the caller can tell when a prop
// has been destroyed.
std::vector<Ref<FlippableLevelObject>> PageObjects(const std::string& level) {
  std::vector<Ref<FlippableLevelObject>> out;
  for (FlippableLevelObject* o : GameObject::FindObjectsOfType<FlippableLevelObject>(true)) {
    Scene* scene = o->gameObject().scene();
    if (scene && scene->name() == level) out.push_back(o);
  }
  return out;
}

class EpisodeOnePages : public ::testing::TestWithParam<std::string> {};

// A level opened first arrives like a page of a pop-up book: its props are folded down when it
// becomes the active level, all stand once the page has turned, and all lie down again when the
// level is folded away.
TEST_P(EpisodeOnePages, PropsStandUpAsThePageTurnsInAndLieDownWhenItFolds) {
  GameTestWorld w;
  const std::string level = GetParam();
  w.LoadScene(level, LoadSceneMode::Single);
  // Loading takes frames, and the starter object below needs the scene to exist before it can be
  // created in it.
  ASSERT_TRUE(w.RunUntil([&] { return SceneManager::Get().GetSceneByName(level) != nullptr; }));
  GameObject::Create("LoadFromStart", SceneManager::Get().GetSceneByName(level))
      .AddComponent<hoistling::LoadFromStart>();
  // An existing scene is not enough: it must also be the active one, with a loader instance
  // present, which the folding step later calls.
  ASSERT_TRUE(w.RunUntil([&] {
    Scene* active = SceneManager::Get().GetActiveScene();
    return active && active->name() == level && LevelLoader::Instance();
  }));
  w.RunFrames(2);
  std::vector<Ref<FlippableLevelObject>> page = PageObjects(level);
  // Without this an empty list would let every loop below pass with nothing checked.
  ASSERT_FALSE(page.empty()) << level << " has no flippable objects";
  for (const auto& o : page) {
    EXPECT_TRUE(o->isInitialized) << o->gameObject().name();
    EXPECT_FALSE(o->flippedUp) << o->gameObject().name() << " stood before the page turned";
  }

  w.RunFor(2.5);
  for (const auto& o : page) {
    EXPECT_TRUE(o->flippedUp) << o->gameObject().name();
    EXPECT_TRUE(o->gameObject().activeInHierarchy()) << o->gameObject().name();
  }

  // Remembers whether each prop was ever seen lying down, since they need not all lie in the same
  // frame and may be gone by the end.
  std::vector<bool> layDown(page.size(), false);
  LevelLoader::Instance()->FoldLevelDown(nullptr);
  // Stops as soon as the scene is unloaded, or after 300 frames if it never is.
  for (int frame = 0; frame < 300 && SceneManager::Get().GetSceneByName(level); ++frame) {
    w.RunFrames(1);
    for (size_t i = 0; i < page.size(); ++i)
      if (page[i] && !page[i]->flippedUp) layDown[i] = true;
  }
  for (size_t i = 0; i < page.size(); ++i) EXPECT_TRUE(layDown[i]) << "object " << i;
}

INSTANTIATE_TEST_SUITE_P(Levels, EpisodeOnePages,
                         ::testing::Values("E01_001_MouseGoesHome", "E01_002_CrateAndCheese",
                                           "E01_003_PondRescue", "E01_004_BathTime"));

}  // namespace
}  // namespace velbrook::test

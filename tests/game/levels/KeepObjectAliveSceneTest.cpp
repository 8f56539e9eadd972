/*
 * Unloads two hand-built scenes and checks which of two objects with the same keep-alive setting
 * is still there. One frame runs before the unloads so that the component can act on its setting,
 * and one after them so that they can finish.
 */
#include <gtest/gtest.h>

#include "engine/core/loop/SceneManager.h"
#include "game/levels/KeepObjectAlive.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::test {
namespace {

using hoistling::KeepObjectAlive;

// Only the object of the named level outlives it; the same kind elsewhere goes with its scene.
TEST(KeepObjectAlive, OutlivesOnlyTheLevelItIsKeptAfter) {
  GameTestWorld w;
  Scene& setup = SceneManager::Get().CreateScene("SetupPhone");
  Scene& other = SceneManager::Get().CreateScene("Elsewhere");
  GameObject& box = GameObject::Create("Box", &setup);
  GameObject& phone = GameObject::Create("Phone", &setup);
  phone.transform().SetParent(&box.transform());
  phone.AddComponent<KeepObjectAlive>().keepAliveAfterLevel = "SetupPhone";
  GameObject& stays = GameObject::Create("Stays", &other);
  stays.AddComponent<KeepObjectAlive>().keepAliveAfterLevel = "SetupPhone";
  // A Ref turns false once its object is destroyed, so the outcome can be read after the unload
  // without touching the objects themselves.
  Ref<GameObject> kept = &phone, lost = &stays;
  w.RunFrames(1);
  EXPECT_EQ(phone.transform().parent(), nullptr) << "detached from its parent";

  SceneManager::Get().UnloadSceneAsync(setup);
  SceneManager::Get().UnloadSceneAsync(other);
  w.RunFrames(1);
  EXPECT_TRUE(kept);
  EXPECT_FALSE(lost);
}

}  // namespace
}  // namespace velbrook::test

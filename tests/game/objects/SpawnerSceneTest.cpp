/*
 * Drives a timed cannon and a trigger-based refill through simulated time and judges both by what
 * they spawn. Each test builds its own world, wires the component's fields by hand and hands over
 * an inactive template to copy. The cannon is started by a call and counted through its parent's
 * children; the refill reacts to a crate leaving and re-entering its trigger and is counted by
 * tag.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/objects/SpawnerCannon.h"
#include "game/objects/SpawnerRefill.h"
#include "tests/game/objects/MouseRig.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

using test::GameTestWorld;

// A switched-off template with a body, as levels keep them.
GameObject& Template(GameTestWorld& w, const char* name) {
  GameObject& object = w.Create(name);
  object.SetActive(false);
  object.AddComponent<Rigidbody2D>();
  object.AddComponent<BoxCollider2D>().SetSize({0.3f, 0.3f});
  return object;
}

TEST(SpawnerSceneTest, ACannonOfTenShootsTenUpwardsAndFinishesOnce) {
  GameTestWorld w;
  GameObject& marshmallow = Template(w, "Marshmallow");
  GameObject& parent = w.Create("Shots");
  auto& cannon = w.CreateWith<SpawnerCannon>("Cannon");
  cannon.spawnPrefab = &marshmallow;
  cannon.spawnParent = &parent;
  // Equal limits remove the randomness: ten shots 0.1 s apart need about 1 s, well inside the 2.35
  // s that run after the start.
  cannon.minSpawnInterval = cannon.maxSpawnInterval = 0.1f;
  int finished = 0;
  cannon.OnFinishedSpawning.AddListener([&] { ++finished; });
  w.RunFor(0.5);
  EXPECT_EQ(parent.transform().childCount(), 0) << "nothing starts the cannon by itself";
  cannon.StartSpawning();
  w.RunFor(0.35);
  ASSERT_GT(parent.transform().childCount(), 0);
  Rigidbody2D* first = parent.transform().GetChild(0)->GetComponent<Rigidbody2D>();
  EXPECT_GT(first->velocity().y, 0) << "shot along the barrel";
  w.RunFor(2);
  EXPECT_EQ(parent.transform().childCount(), 10);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(cannon.active);
}

TEST(SpawnerSceneTest, ARefillWhoseCrateComesBackInTimeSpawnsNothing) {
  GameTestWorld w;
  GameObject& crateTemplate = Template(w, "Crate");
  crateTemplate.SetTag("PuzzleCrate");
  GameObject& point = w.Create("SpawnPoint");
  point.transform().SetPosition({0, 10, 0});
  GameObject& area = w.Create("Shelf");
  auto& box = area.AddComponent<BoxCollider2D>();
  box.SetSize({2, 2});
  box.SetIsTrigger(true);
  auto& refill = area.AddComponent<SpawnerRefill>();
  refill.spawnPrefab = &crateTemplate;
  refill.spawnPoint = &point.transform();
  GameObject& crate = Template(w, "Crate");
  crate.SetTag("PuzzleCrate");
  // Without gravity the crate stays where the test puts it; otherwise it would fall out of the
  // trigger by itself and start the refill.
  crate.GetComponent<Rigidbody2D>()->SetGravityScale(0);
  crate.SetActive(true);
  w.RunFor(0.2);
  auto count = [] {
    // The tagged template is inactive and not counted, so one means just the live crate.
    return static_cast<int>(GameObject::FindGameObjectsWithTag("PuzzleCrate").size());
  };
  crate.transform().SetPosition({5, 0, 0});
  w.RunFor(1);
  crate.transform().SetPosition({0, 0, 0});
  w.RunFor(1.5);
  EXPECT_EQ(count(), 1);
  // The second absence lasts 2.2 s with no return, unlike the first, which ended after 1 s.
  crate.transform().SetPosition({5, 0, 0});
  w.RunFor(2.2);
  EXPECT_EQ(count(), 2);
}

}  // namespace
}  // namespace velbrook::hoistling

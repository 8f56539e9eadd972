/*
 * Checks areas that spawn or respawn objects and collectibles that remember an earlier visit.
 * Visitors float without gravity, so a test decides when they enter or leave by setting their
 * position. The spawner copies inactive templates, and the copies are looked up by name. The
 * collectible tests instead depend on order: progress is recorded first, then the object is filled
 * in while inactive, and activating it starts the check.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/objects/Collectible.h"
#include "game/objects/TimedSpawnTrigger.h"
#include "game/objects/WeightBoxRespawn.h"
#include "game/persistence/GameProgressManager.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

using test::GameTestWorld;

GameObject& SpawnPad(GameTestWorld& w, const char* name) {
  GameObject& area = w.Create(name);
  auto& box = area.AddComponent<BoxCollider2D>();
  box.SetSize({2, 2});
  box.SetIsTrigger(true);
  return area;
}

// A floating body that can be put into and out of an area by hand.
GameObject& FloatingVisitor(GameTestWorld& w, const char* name, const char* tag, Vector3 at) {
  GameObject& visitor = w.Create(name);
  visitor.SetTag(tag);
  visitor.transform().SetPosition(at);
  visitor.AddComponent<Rigidbody2D>().SetGravityScale(0);
  visitor.AddComponent<BoxCollider2D>().SetSize({0.5f, 0.5f});
  return visitor;
}

GameObject& SpawnTemplate(GameTestWorld& w, const char* name) {
  GameObject& object = w.Create(name);
  // The template is switched off before it gets its body and collider, so it takes no part in the
  // scene; the copy made from it is expected to be active.
  object.SetActive(false);
  object.SetTag("PuzzleCrate");
  object.AddComponent<Rigidbody2D>().SetGravityScale(0);
  object.AddComponent<BoxCollider2D>().SetSize({0.3f, 0.3f});
  return object;
}

struct TimedSpawner {
  explicit TimedSpawner(GameTestWorld& w) {
    GameObject& point = w.Create("SpawnPoint");
    // The spawn point is well above the pad, whose top is at 1, so a spawned crate does not become
    // a visitor itself.
    point.transform().SetPosition({0, 8, 0});
    spawner = &SpawnPad(w, "Pad").AddComponent<TimedSpawnTrigger>();
    spawner->triggerTag = "Mouse";
    spawner->spawnPoint = &point.transform();
    spawner->spawnLists.push_back({{&SpawnTemplate(w, "First"), &SpawnTemplate(w, "Second")}});
  }
  // Looks for the copy's name, so the template itself does not match. A missing copy gives false
  // before the pointer is used.
  static bool Spawned(const std::string& name) {
    GameObject* copy = GameObject::Find(name + "(Clone)");
    return copy && copy->activeInHierarchy();
  }
  TimedSpawnTrigger* spawner;
};

// Each visit that lasts the trigger time brings out the next template at the spawn point,
// once; a short visit, a stranger and an exhausted list bring out nothing.
TEST(SpawnAndCollectSceneTest, EachLongEnoughVisitSpawnsTheNextTemplateOnce) {
  GameTestWorld w;
  TimedSpawner pad(w);
  GameObject& stranger = FloatingVisitor(w, "Crate", "Untagged", {0, 0, 0});
  w.RunFor(1.5);
  EXPECT_FALSE(TimedSpawner::Spawned("First")) << "an untagged visitor spawned";
  stranger.transform().SetPosition({20, 0, 0});
  GameObject& mouse = FloatingVisitor(w, "Mouse", "Mouse", {0, 0, 0});
  w.RunFor(0.7);
  EXPECT_FALSE(TimedSpawner::Spawned("First")) << "spawned before the trigger time";
  // The visit now adds up to 2.2 s. The first template has to be out by then, and the second must
  // wait for a new visit.
  w.RunFor(1.5);
  ASSERT_TRUE(TimedSpawner::Spawned("First"));
  EXPECT_NEAR(GameObject::Find("First(Clone)")->transform().position().y, 8, 0.1f);
  EXPECT_FALSE(TimedSpawner::Spawned("Second")) << "one visit spawned twice";
  // The 0.2 s away lets the pad notice that the mouse has left before it returns. The 1.3 s that
  // follow are long enough to trigger a spawn, so the second call fails to add one only because
  // the list is used up.
  auto revisit = [&] {
    mouse.transform().SetPosition({20, 0, 0});
    w.RunFor(0.2);
    mouse.transform().SetPosition({0, 0, 0});
    w.RunFor(1.3);
  };
  revisit();
  EXPECT_TRUE(TimedSpawner::Spawned("Second"));
  revisit();
  EXPECT_EQ(pad.spawner->count, 2) << "spawned past the end of its list";
}

// Only the stones are put back, at the point the level gives; every visitor is logged by name.
TEST(SpawnAndCollectSceneTest, TheStonesFallingInArePutBackAtTheRespawnPoint) {
  GameTestWorld w;
  GameObject& point = w.Create("StonesHome");
  point.transform().SetPosition({6, 3, 0});
  auto& respawn = SpawnPad(w, "Pit").AddComponent<WeightBoxRespawn>();
  respawn.respawnPoint = &point.transform();
  GameObject& stones = FloatingVisitor(w, "Movable_Stones", "Untagged", {0, 0, 0});
  // The crate reaches from -0.85 to -0.35 in x and the stones from -0.25 to 0.25, so both are
  // inside the pit without pushing each other.
  GameObject& crate = FloatingVisitor(w, "SomeCrate", "PuzzleCrate", {-0.6f, 0.6f, 0});
  w.RunFor(0.2);
  EXPECT_NEAR(stones.transform().position().x, 6, 1e-3f);
  EXPECT_NEAR(stones.transform().position().y, 3, 1e-3f);
  EXPECT_NEAR(crate.transform().position().x, -0.6f, 1e-3f);
  EXPECT_TRUE(w.Logged("SomeCrate"));
}

// One state at creation and what should be left after it. The name becomes part of the test name,
// so it must be unique and free of spaces and punctuation. A collectible not yet collected keeps
// itself even with destroySelf set.
struct CollectCase {
  const char* name;
  bool collectedBefore;
  bool destroySelf;
  bool thingsRemain;
  bool selfRemains;
};

class CollectibleWhenCreated : public ::testing::TestWithParam<CollectCase> {};

// A collectible collected in an earlier visit takes its things, and itself when it should, out
// of the level as soon as it is created; a new one leaves everything.
TEST_P(CollectibleWhenCreated, RemovesWhatItListsOnceCollected) {
  const CollectCase& c = GetParam();
  GameTestWorld w;
  // The progress manager is created before a collectible, since collecting and the lookup below
  // both work on its record.
  w.CreateWith<GameProgressManager>("Progress");
  if (c.collectedBefore) {
    auto& earlier = w.CreateWith<Collectible>("EarlierVisit");
    earlier.CollectibleName = "Spring";
    earlier.Collect();
  }
  EXPECT_EQ(GameProgressManager::HasCollectibe("Spring"), c.collectedBefore);
  // A Ref turns false once its object is destroyed, so it can be tested afterwards where a plain
  // reference could not.
  Ref<GameObject> thing = &w.Create("Sparkle");
  GameObject& object = w.Create("Collectible");
  // The object stays inactive until its name and lists are set, so that the check made on
  // activation sees them.
  object.SetActive(false);
  auto& collectible = object.AddComponent<Collectible>();
  collectible.CollectibleName = "Spring";
  collectible.destroySelf = c.destroySelf;
  collectible.thingsToDestroy = {thing};
  Ref<GameObject> self = &object;
  object.SetActive(true);
  // The removal is checked after two frames, which gives destroyed objects time to go.
  w.RunFrames(2);
  EXPECT_EQ(static_cast<bool>(thing), c.thingsRemain);
  EXPECT_EQ(static_cast<bool>(self), c.selfRemains);
}

INSTANTIATE_TEST_SUITE_P(
    Collect, CollectibleWhenCreated,
    ::testing::Values(CollectCase{"NotYetCollected", false, true, true, true},
                      CollectCase{"Collected", true, true, false, false},
                      CollectCase{"CollectedKeepsItself", true, false, false, true}),
    [](const ::testing::TestParamInfo<CollectCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velbrook::hoistling

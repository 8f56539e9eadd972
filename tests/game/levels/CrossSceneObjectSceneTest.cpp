/*
 * Follows an object carried between scenes: a marker hands a snapshot of its object to a manager,
 * and a holder in the next scene asks for it by name and places it at a hinge. The manager sits in
 * a scene of its own, so snapshots can outlive the level they came from. Registration has to come
 * before the request, since a name without a snapshot yields null or the holder's alternative.
 */
#include <gtest/gtest.h>

#include "engine/core/loop/SceneManager.h"
#include "game/core/CrossSceneObjectManager.h"
#include "game/levels/CrossSceneHolder.h"
#include "game/levels/CrossSceneObject.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::test {
namespace {

using hoistling::CrossSceneHolder;
using hoistling::CrossSceneObject;
using hoistling::CrossSceneObjectManager;

// The manager in a scene of its own, and a level scene holding the carried object.
class CrossSceneObjectSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Scene& keep = SceneManager::Get().CreateScene("Keep");
    GameObject& holder = GameObject::Create("CrossSceneObjectManager", &keep);
    manager = &holder.AddComponent<CrossSceneObjectManager>();
    level = &SceneManager::Get().CreateScene("Level");
    GameObject& robot = GameObject::Create("Robot", level);
    // The child is there to show later that a snapshot takes the hierarchy and not just the root.
    GameObject::Create("Arm", level).transform().SetParent(&robot.transform());
    marker = &robot.AddComponent<CrossSceneObject>();
    world.RunFrames(1);
  }
  // Finds a snapshot by name, or gives null; entries can be empty references, so each is tested
  // before its name is read.
  GameObject* Stored(const char* name) const {
    for (const auto& g : manager->storedObjects)
      if (g && g->name() == name) return g.get();
    return nullptr;
  }

  GameTestWorld world;
  CrossSceneObjectManager* manager = nullptr;
  Scene* level = nullptr;
  CrossSceneObject* marker = nullptr;
};

TEST_F(CrossSceneObjectSceneTest, TwoLoadsInARowKeepOnlyTheNewerSnapshot) {
  marker->transform().SetPosition({1, 0, 0});
  marker->RegisterWithManager();
  // Moving the source between the two calls tells the snapshots apart: the one kept must have x =
  // 2, not 1.
  marker->transform().SetPosition({2, 0, 0});
  marker->RegisterWithManager();
  world.RunFrames(1);
  ASSERT_EQ(manager->storedObjects.size(), 1u);
  GameObject* copy = Stored("Robot");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->transform().position().x, 2);
  EXPECT_FALSE(copy->activeSelf());
  EXPECT_EQ(copy->scene(), manager->gameObject().scene()) << "it outlives the level";
  EXPECT_TRUE(marker->enabled()) << "the source goes on taking snapshots";
  // The marker inside the copy is switched off, unlike the source's, so just one of the two stays
  // active as a source.
  EXPECT_FALSE(copy->GetComponent<CrossSceneObject>()->enabled());

  // A Ref is taken before the unload because it turns false once its object is destroyed, which a
  // raw pointer could not show.
  Ref<GameObject> kept = copy;
  SceneManager::Get().UnloadSceneAsync(*level);
  world.RunFrames(1);
  EXPECT_TRUE(kept);
}

TEST_F(CrossSceneObjectSceneTest, ACopyTakenAwayIsGoneForTheNextAsk) {
  marker->RegisterWithManager();
  // Passing true takes the snapshot out of the manager, so the same request straight afterwards
  // finds nothing and logs it.
  EXPECT_NE(manager->GetObjectCopy("Robot", true), nullptr);
  EXPECT_EQ(manager->GetObjectCopy("Robot", true), nullptr);
  EXPECT_TRUE(world.Logged("Couldn't find cross scene object with name: Robot"));
}

TEST_F(CrossSceneObjectSceneTest, AHolderPlacesTheCopyOnItsHingeOrItsAlternative) {
  marker->RegisterWithManager();
  Scene& next = SceneManager::Get().CreateScene("Next");
  GameObject& hinge = GameObject::Create("Hinge", &next);
  hinge.transform().SetPosition({5, 1, 0});
  auto& holder = GameObject::Create("Holder", &next).AddComponent<CrossSceneHolder>();
  holder.objectName = "Robot";
  holder.hinge = &hinge.transform();
  GameObject& alternative = GameObject::Create("Spare", &next);
  // Starts inactive so that being active at the end proves the holder switched it on.
  alternative.SetActive(false);
  auto& empty = GameObject::Create("EmptyHolder", &next).AddComponent<CrossSceneHolder>();
  empty.objectName = "Spaceship";
  empty.hinge = &hinge.transform();
  empty.alternativeObject = &alternative;
  // Has neither a hinge nor an alternative, and no snapshot carries its name; it must pass its
  // frame without doing anything.
  auto& nothing = GameObject::Create("NothingHolder", &next).AddComponent<CrossSceneHolder>();
  nothing.objectName = "Bike";
  // Five roots are counted before the holders act. Afterwards four must remain: the spare has
  // moved under the hinge, and the robot has not been added as a root of its own.
  size_t roots = next.GetRootGameObjects().size();
  world.RunFrames(1);

  ASSERT_TRUE(holder.received);
  GameObject& robot = *holder.received;
  EXPECT_EQ(robot.scene(), &next);
  EXPECT_TRUE(robot.activeSelf());
  EXPECT_EQ(robot.transform().position().x, 5);
  EXPECT_EQ(robot.transform().childCount(), 1) << "the whole object came along";
  EXPECT_TRUE(alternative.activeSelf());
  EXPECT_EQ(alternative.transform().parent(), &hinge.transform());
  EXPECT_EQ(next.GetRootGameObjects().size(), roots - 1) << "only the alternative moved";
}

}  // namespace
}  // namespace velbrook::test

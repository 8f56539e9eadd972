#include <gtest/gtest.h>

#include "engine/core/object/GameObject.h"
#include "game/presentation/forceDeactivate.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

using test::GameTestWorld;

// Authored in view, the balloons are off once play starts; switched on later by the win they
// stay on, as the component only acts on its first frame.
TEST(forceDeactivateSceneTest, OffOnTheFirstFrameThenLeftAlone) {
  GameTestWorld w;
  GameObject& cheer = w.Create("Cheer");
  GameObject& balloon = w.Create("Balloon", &cheer);
  cheer.AddComponent<forceDeactivate>();
  w.RunFrames(1);
  EXPECT_FALSE(cheer.activeSelf());
  EXPECT_FALSE(balloon.activeInHierarchy());
  cheer.SetActive(true);
  w.RunFrames(3);
  EXPECT_TRUE(cheer.activeSelf());
  EXPECT_TRUE(balloon.activeInHierarchy());
}

}  // namespace
}  // namespace velbrook::hoistling

#include <gtest/gtest.h>

#include "engine/core/object/GameObject.h"
#include "game/presentation/BounceOnEnable.h"
#include "tests/support/GameTestWorld.h"

namespace velbrook::hoistling {

using namespace velbrook::engine;

namespace {

using test::GameTestWorld;

// Balloons switched on pop in from nothing to their authored size; switched off they vanish at
// once; each new switch-on pops them in again.
TEST(BounceOnEnableSceneTest, EachActivationPopsInToTheAuthoredScale) {
  GameTestWorld w;
  GameObject& balloons = w.Create("Cheer");
  balloons.transform().SetLocalScale({2, 1.5f, 1});
  balloons.AddComponent<BounceOnEnable>();
  w.RunFrames(1);
  EXPECT_LT(balloons.transform().localScale().x, 2.0f) << "still swelling";
  w.RunFor(BounceOnEnable::kSeconds + 0.1);
  EXPECT_EQ(balloons.transform().localScale(), Vector3(2, 1.5f, 1));

  balloons.SetActive(false);
  EXPECT_EQ(balloons.transform().localScale(), Vector3(0, 0, 0));
  w.RunFor(1);
  balloons.SetActive(true);
  w.RunFrames(1);
  EXPECT_GT(balloons.transform().localScale().x, 0.0f);
  EXPECT_NE(balloons.transform().localScale(), Vector3(2, 1.5f, 1));
  w.RunFor(BounceOnEnable::kSeconds + 0.1);
  EXPECT_EQ(balloons.transform().localScale(), Vector3(2, 1.5f, 1));
}

// Switched off again in the middle of a pop-in, the half-done swell must not finish later.
TEST(BounceOnEnableSceneTest, SwitchedOffMidwayItStaysGone) {
  GameTestWorld w;
  GameObject& balloons = w.Create("Cheer");
  balloons.AddComponent<BounceOnEnable>();
  w.RunFor(0.2);
  balloons.SetActive(false);
  w.RunFor(1);
  EXPECT_EQ(balloons.transform().localScale(), Vector3(0, 0, 0));
}

}  // namespace
}  // namespace velbrook::hoistling
